#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"
#include "game/devtools/StateReport.h"
#include "game/frame/BasePanel.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/frame/UIPanelType.h"
#include "tests/support/harness.h"

namespace swarm {
// Readable statuses in failure messages.
inline void PrintTo(GameStatus status, std::ostream* os) {
  *os << GameStatusName(status);
}
}  // namespace swarm

namespace swarm::test {

inline constexpr const char* kStartButton = "Canvas/HomePanel(Clone)/button_Start";

// The real scene booted headless, with helpers to start a run and to read the panel stack.
class RunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Boot();
    gm = GameManager::instance;
    ASSERT_NE(gm, nullptr);
  }

  // Presses the home panel's start button, lets the battle start sequence finish and presses
  // the screen once, which is what lets play run.
  void StartRun() {
    ASSERT_TRUE(h.Tap(kStartButton));
    h.Seconds(0.25f);
    ASSERT_EQ(gm->mStatus, GameStatus::playing);
    ASSERT_EQ(TopPanel(), "GamePanel");
    Resume();
    ASSERT_EQ(Time::timeScale(), 1.0f);
  }

  // The battle screen keeps the run frozen until the screen is pressed: one press and release
  // on the arena, clear of the buttons.
  void Resume() {
    const float x = Screen::width() * 0.5f;
    const float y = Screen::height() * 0.4f;
    h.PointerDown(x, y);
    h.Frames(1);
    h.PointerUp(x, y);
    h.Frames(1);
  }

  // Member name of the top panel's type, "" on an empty stack.
  static std::string TopPanel() { return StateReport::TopPanelName(); }

  // How often a panel type stands on the stack.
  static int OnStack(UIPanelType type) {
    UIManager& ui = UIManager::Instance();
    BasePanel* panel = ui.panelDict.count(type) ? ui.panelDict[type].get() : nullptr;
    int n = 0;
    for (const auto& p : ui.panelStac) n += panel != nullptr && p.get() == panel;
    return n;
  }

  Harness h;
  GameManager* gm = nullptr;
};

// A stand-in monster as the queries see one: tagged "Enemy", on layer "Enemy", with a collider.
inline GameObject* AddEnemy(const std::string& name, const Vector3& position,
                            const char* tag = "Enemy") {
  GameObject* go = GameObject::Create(name);
  go->tag(tag);
  go->layer("Enemy");
  go->transform()->position(position);
  go->AddComponent<SphereCollider>()->radius(0.5f);
  return go;
}

// Every OnStatusChanged as (previous, new), from the moment it is made.
struct StatusLog {
  explicit StatusLog(GameManager* gm) : gm_(gm) {
    gm_->OnStatusChanged.Add([this](GameStatus a, GameStatus b) { changes.emplace_back(a, b); },
                             this);
  }
  ~StatusLog() {
    if (GameManager::instance == gm_) gm_->OnStatusChanged.RemoveOwner(this);
  }
  StatusLog(const StatusLog&) = delete;
  StatusLog& operator=(const StatusLog&) = delete;

  std::vector<std::pair<GameStatus, GameStatus>> changes;

 private:
  GameManager* gm_;
};

}  // namespace swarm::test
