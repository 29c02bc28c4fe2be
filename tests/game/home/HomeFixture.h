#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/MemoryPrefsBackend.h"
#include "engine/store/PrefValue.h"
#include "engine/ui/Text.h"
#include "game/frame/BasePanel.h"
#include "game/frame/UIManager.h"
#include "game/frame/UIPanelType.h"
#include "game/scene/HomePanel.h"
#include "tests/support/harness.h"

namespace swarm::test {

inline constexpr const char* kHome = "Canvas/HomePanel(Clone)";

// The real scene booted headless on the home screen, with a store the test fills first.
class HomeTest : public ::testing::Test {
 protected:
  // Stores `value` under `key` for the boot (call before Boot).
  void Put(const std::string& key, int value) { h.store().Put(key, PrefValue::Int(value)); }
  void Boot() {
    h.Boot();
    // The menu bar re-enters the home page at its start, and the first tweens settle.
    h.Seconds(0.5f);
  }
  HomePanel* Home() const {
    return static_cast<HomePanel*>(UIManager::Instance().panelDict[UIPanelType::HomePanel].get());
  }
  GameObject* Find(const std::string& path) const {
    GameObject* go = h.Find(path);
    EXPECT_NE(go, nullptr) << path;
    return go;
  }
  std::string TextAt(const std::string& path) const {
    GameObject* go = Find(path);
    const Text* t = go != nullptr ? go->GetComponent<Text>() : nullptr;
    return t != nullptr ? t->text() : "<no text>";
  }
  // Member name of the top panel's type, "" on an empty stack.
  static std::string TopPanel() {
    UIManager& ui = UIManager::Instance();
    BasePanel* top = ui.TopPanel();
    if (top == nullptr) return "";
    for (const auto& [type, panel] : ui.panelDict)
      if (panel.get() == top) return PanelTypeName(type);
    return top->gameObject()->name();
  }

  Harness h;
};

}  // namespace swarm::test
