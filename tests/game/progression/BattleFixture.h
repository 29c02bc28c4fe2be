#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LocalAdMediation.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/time/Time.h"
#include "game/frame/BasePanel.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/frame/UIPanelType.h"
#include "game/player/PlayerController.h"
#include "game/progression/NewLevelUpPanel.h"
#include "game/skills/SkillManager.h"
#include "tests/support/harness.h"

namespace swarm::test {

inline constexpr const char* kLevelUp = "Canvas/NewLevelUpPanel(Clone)";
inline constexpr const char* kBattle = "Canvas/GamePanel(Clone)";

// The real scene with a run in play, and a local ad stand-in whose rewarded videos take 1 s and
// that fills only the loads a test scripts (LoadVideo).
class BattleTest : public ::testing::Test {
 protected:
  static HarnessOptions Options() {
    HarnessOptions o;
    o.configure = [] {
      AdStandInConfig config;
      config.initSeconds = 0.05f;
      config.loadSeconds = 0.1f;
      config.rewardedSeconds = 1.0f;
      config.fillRate = 0.0;
      Platform::ads(std::make_shared<LocalAdMediation>(config));
    };
    return o;
  }

  void SetUp() override {
    wasLogging_ = MLog::enabled();
    MLog::enabled(true);  // the game's log lines are part of what is checked
    h.Boot();
    gm = GameManager::instance;
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(h.Tap("Canvas/HomePanel(Clone)/button_Start"));
    h.Seconds(0.25f);
    ASSERT_EQ(TopName(), "GamePanel(Clone)");
    PressScreen();
    ASSERT_EQ(Time::timeScale(), 1.0f);
    hero = PlayerController::instance;
    ASSERT_NE(hero, nullptr);
  }

  void TearDown() override { MLog::enabled(wasLogging_); }

  // One press and release on the arena, clear of every button.
  void PressScreen() {
    const float x = Screen::width() * 0.5f;
    const float y = Screen::height() * 0.4f;
    h.PointerDown(x, y);
    h.Frames(1);
    h.PointerUp(x, y);
    h.Frames(1);
  }

  static std::string TopName() {
    BasePanel* top = UIManager::Instance().TopPanel();
    return top ? top->gameObject()->name() : "";
  }

  static NewLevelUpPanel* LevelUpPanel() {
    auto& dict = UIManager::Instance().panelDict;
    const auto it = dict.find(UIPanelType::NewLevelUpPanel);
    return it == dict.end() ? nullptr : dynamic_cast<NewLevelUpPanel*>(it->second.get());
  }

  // `count` level-ups in one frame, then the 0.9 s until the run controller opens the panel.
  void LevelUp(int count) {
    for (int i = 0; i < count; ++i) gm->AddExp(gm->GetMaxExp());
    h.Seconds(1.0f);
  }

  // A rewarded video loaded and ready on the game's ad unit.
  void LoadVideo() {
    const std::string unit = Platform::settings().RewardID;
    auto& ads = static_cast<LocalAdMediation&>(Platform::ads());
    ads.InitializeSdk(Platform::settings().SdkKey);
    ads.Script(unit, AdOutcome::Completes);
    ads.LoadRewardedAd(unit);
    for (int i = 0; i < 60 && !ads.IsRewardedAdReady(unit); ++i) h.Frames(1);
    ASSERT_TRUE(ads.IsRewardedAdReady(unit));
  }

  Harness h{Options()};
  GameManager* gm = nullptr;
  PlayerController* hero = nullptr;

 private:
  bool wasLogging_ = false;
};

}  // namespace swarm::test
