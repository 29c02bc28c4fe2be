#pragma once

#include "engine/anim/RenderSettings.h"
#include "engine/anim/Screen.h"
#include "tests/support/SceneFixture.h"

namespace swarm::test {

// A scene fixture that also puts the screen and the render settings back to their defaults.
class AnimFixture : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Screen::Reset();
    RenderSettings::Reset();
  }
  void TearDown() override {
    SceneFixture::TearDown();
    Screen::Reset();
    RenderSettings::Reset();
  }
  int CountLogged(const std::string& part) const {
    int n = 0;
    for (const auto& l : logs)
      if (l.find(part) != std::string::npos) ++n;
    return n;
  }
};

}  // namespace swarm::test
