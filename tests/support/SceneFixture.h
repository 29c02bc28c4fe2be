/*
 * Gives each test its own current scene, with time and input reset and log lines captured in a
 * vector. Tests add objects to the scene, then step it through Frames or Seconds.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace swarm::test {

// A fresh scene and clock per test, stepping at a fixed frame time.
class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    Input::Reset();
    scene = std::make_unique<Scene>("Test");
    scene->MakeCurrent();
    Debug::quiet(true);
    previousSink =
        Debug::SetSink([this](LogType, const std::string& line) { logs.push_back(line); });
  }
  void TearDown() override {
    // Destroyed before the sink is put back, so lines logged during teardown still land in logs.
    scene.reset();
    Debug::SetSink(previousSink);
    Debug::quiet(false);
    Time::Reset();
  }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) scene->Tick(dt);
  }
  void Seconds(float s, float dt = 1.0f / 60.0f) {
    // Rounds to the nearest frame: 0.5 s at 1/60 gives 30.5, cut to 30.
    const int n = static_cast<int>(s / dt + 0.5f);
    Frames(n, dt);
  }
  bool Logged(const std::string& part) const {
    for (const auto& l : logs)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::unique_ptr<Scene> scene;
  std::vector<std::string> logs;
  Debug::Sink previousSink;
};

}  // namespace swarm::test
