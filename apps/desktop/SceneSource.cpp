#include "apps/desktop/SceneSource.h"

#include <memory>

#include "engine/anim/Screen.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "game/battle_ui/GamePanel.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/scene/GameScene.h"
#include "game/skills/SkillManager.h"

namespace swarm {

std::unique_ptr<Scene> MakeFrontEndScene(const float& realFrameSeconds) {
  Time::Reset();
  auto scene = std::make_unique<Scene>("Swarmblade");
  scene->MakeCurrent();
  scene->AddHook(
      FramePhase::Input, [&realFrameSeconds] { Platform::Tick(realFrameSeconds); }, -1900);
  return scene;
}

void MakeRunsRepeatable() {
  SkillManager::seedSource = [next = 0]() mutable { return next += 104729; };
}

void BuildStartScene(Scene& scene, int level, bool levelUp) {
  GameSceneOptions options;
  options.tickPlatform = false;  // the front end ticks the platform services with real time
  GameScene::Build(scene, options);
  if (level < 0) return;
  // A run of the given level starts once start-up has shown the home screen, as if the start
  // button had been pressed; then one tap on the arena, as the battle screen waits for before
  // play runs.
  struct Start {
    int hook = 0;
    bool started = false;
    bool pressed = false;
  };
  auto state = std::make_shared<Start>();
  state->hook = scene.AddHook(FramePhase::AfterUpdate, [&scene, level, levelUp, state] {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    if (!state->started) {
      gm->levelIndex = level;  // the stored progress is left alone
      gm->StartGame();
      state->started = true;
      return;
    }
    const float x = static_cast<float>(Screen::width()) * 0.5f;
    const float y = static_cast<float>(Screen::height()) * 0.4f;
    if (state->pressed) {
      Input::QueuePointerUp(x, y);
      // A whole level's experience at once: the level-up routine then opens the choice.
      if (levelUp) gm->AddExp(gm->GetMaxExp() - gm->Experience);
      scene.RemoveHook(state->hook);
      return;
    }
    auto* battle = dynamic_cast<GamePanel*>(UIManager::Instance().TopPanel());
    if (battle == nullptr || !battle->push) return;
    Input::QueuePointerDown(x, y);
    state->pressed = true;
  });
}

}  // namespace swarm
