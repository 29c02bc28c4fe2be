#include "apps/desktop/SceneSource.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "engine/anim/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/battle_ui/GamePanel.h"
#include "game/enemies/EnemySpwan.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/player/PlayerController.h"
#include "game/progression/NewLevelUpPanel.h"
#include "game/scene/GameScene.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillMessage.h"
#include "game/skills/Skilltype.h"

namespace swarm {

namespace {

// A skill of --show, through the paths the game grants it by: an element three times over the
// hero's stat effects (the fire through the older panel's skill, whose AddBuff is the fire form),
// a thunder skill three levels from the run's catalogue.
void GiveSkill(PlayerController& hero, const std::string& show) {
  const struct {
    const char* name;
    Skilltype type;
  } elements[] = {{"ice", Skilltype::Ice_Damage},
                  {"fire", Skilltype::Fire_Damage},
                  {"poison", Skilltype::Poison_Damage},
                  {"thunder", Skilltype::Thunder_Damage},
                  {"wind", Skilltype::WindSize}};
  const struct {
    const char* name;
    int id;
  } thunder[] = {{"chain", 104}, {"coil", 105}, {"aura", 116}};
  for (int i = 0; i < 3; ++i) {
    for (const auto& e : elements) {
      if (show != e.name) continue;
      const auto row = static_cast<std::size_t>(e.type);
      if (e.type == Skilltype::Fire_Damage && row < SkillMessage::datas.size())
        hero.AddSkill(SkillMessage::datas[row]);
      else
        hero.AddBuff(static_cast<int>(e.type), 0.0f);
    }
    for (const auto& t : thunder)
      if (show == t.name && SkillManager::_instance)
        hero.AddMagic(SkillManager::_instance->GetSkillByID(t.id));
  }
}

// An elite's capsule beside the hero and two skill boxes, one in sight and one far off (its
// arrow at the screen's edge); for "box", a box at the hero's feet, which opens at once.
void ShowDrops(PlayerController& hero, bool open) {
  EnemySpwan* spawner = EnemySpwan::instance;
  if (spawner == nullptr) return;
  const Vector3 at = hero.transform()->position();
  spawner->dropSkillCount = 0;
  for (const Vector3& offset :
       open ? std::vector<Vector3>{Vector3(0.5f, 0.0f, 0.0f)}
            : std::vector<Vector3>{Vector3(3.0f, 0.0f, -4.0f), Vector3(30.0f, 0.0f, 12.0f)}) {
    spawner->Bufftimer -= EnemySpwan::kSkillBoxPeriod + 1.0f;
    spawner->DropDefault(at + offset);
  }
  if (!open) spawner->DropBuff(at + Vector3(-4.0f, 0.0f, 6.0f));
}

// One of the screens of --show, reached through the game's own paths 5 s into play (with some
// coins gathered and a few hits dealt).
void ShowScreen(Scene& scene, const std::string& show) {
  auto left = std::make_shared<float>(5.0f);
  auto hook = std::make_shared<int>(0);
  *hook = scene.AddHook(FramePhase::AfterUpdate, [&scene, show, left, hook] {
    *left -= Time::deltaTime();
    if (*left > 0.0f) return;
    GameManager* gm = GameManager::instance;
    PlayerController* hero = PlayerController::instance;
    if (gm == nullptr || hero == nullptr) {
    } else if (show == "boss") {
      // The level's time is up: the spawner warns and sends the boss.
      if (EnemySpwan* spawner = EnemySpwan::instance)
        spawner->GameTimer -= spawner->levelTimeLength;
    } else if (show == "revive") {
      hero->TakeDamage(hero->curryHp + 1);
    } else if (show == "victory") {
      gm->GameEnd(true);
    } else if (show == "drops" || show == "box") {
      ShowDrops(*hero, show == "box");
    } else if (show == "pause") {
      if (auto* battle = dynamic_cast<GamePanel*>(UIManager::Instance().TopPanel()))
        battle->OnPushClicked();
    } else {
      GiveSkill(*hero, show);
    }
    // Last: removing the hook lets go of this function and what it holds.
    scene.RemoveHook(*hook);
  });
}

}  // namespace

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

void AddScriptedTaps(Scene& scene, const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  struct Taps {
    int hook = 0;
    std::vector<std::string> paths;
    std::size_t next = 0;
    int frame = 0;
    int step = -1;  // frames into the current touch; -1 between touches
    Vector2 from, to;
  };
  // Frames: the home screen is up; half a second between touches; a swipe's length.
  constexpr int kFirstTap = 20, kGap = 30, kSwipeFrames = 15;
  auto state = std::make_shared<Taps>();
  state->paths = paths;
  state->hook = scene.AddHook(FramePhase::AfterUpdate, [&scene, state] {
    ++state->frame;
    Taps& s = *state;
    if (s.step >= 0) {
      const int frames = s.from == s.to ? 1 : kSwipeFrames;
      ++s.step;
      const float t = static_cast<float>(s.step) / static_cast<float>(frames);
      const Vector2 at = s.from + (s.to - s.from) * (t < 1.0f ? t : 1.0f);
      if (s.step < frames) {
        Input::QueuePointerMove(at.x, at.y);
        return;
      }
      Input::QueuePointerUp(at.x, at.y);
      s.step = -1;
      if (s.next == s.paths.size()) scene.RemoveHook(s.hook);
      return;
    }
    if (s.frame < kFirstTap + kGap * static_cast<int>(s.next)) return;
    const std::string& action = s.paths[s.next++];
    int dx = 0, dy = 0;
    if (std::sscanf(action.c_str(), "swipe:%d,%d", &dx, &dy) == 2) {
      s.from = Vector2(static_cast<float>(Screen::width()) * 0.5f,
                       static_cast<float>(Screen::height()) * 0.5f);
      s.to = s.from + Vector2(static_cast<float>(dx), static_cast<float>(dy));
    } else {
      GameObject* target = scene.Find(action);
      if (target == nullptr || !RectTransformUtility::ScreenCenter(target, s.from)) {
        Debug::LogWarning("--tap: no active interface element at " + action);
        if (s.next == s.paths.size()) scene.RemoveHook(s.hook);
        return;
      }
      s.to = s.from;
    }
    Input::QueuePointerDown(s.from.x, s.from.y);
    s.step = 0;
  });
}

void AddAutoPlay(Scene& scene) {
  auto pressed = std::make_shared<bool>(false);
  auto at = std::make_shared<Vector2>();
  scene.AddHook(FramePhase::AfterUpdate, [&scene, pressed, at] {
    if (*pressed) {
      Input::QueuePointerUp(at->x, at->y);
      *pressed = false;
      return;
    }
    if (PlayerController* hero = PlayerController::instance) hero->curryHp = hero->maxHP;
    auto press = [&](const char* path) {
      GameObject* target = scene.Find(path);
      if (target == nullptr || !target->activeInHierarchy() ||
          !RectTransformUtility::ScreenCenter(target, *at))
        return false;
      Input::QueuePointerDown(at->x, at->y);
      *pressed = true;
      return true;
    };
    // The review prompt comes after a choice now and then: "Not now".
    if (press("Canvas/RevivewUI/card/close")) return;
    BasePanel* top = UIManager::Instance().TopPanel();
    if (auto* choice = dynamic_cast<NewLevelUpPanel*>(top)) {
      if (!choice->buttons.empty() && choice->buttons[0] && choice->buttons[0]->interactable())
        choice->OnItemClicked(0);
      return;
    }
    auto* battle = dynamic_cast<GamePanel*>(top);
    if (battle == nullptr || Time::timeScale() > 0.0f) return;
    // The combine notice waits for its button; the paused battle for a tap on the arena.
    if (press("Canvas/GamePanel(Clone)/CombinePanel/button")) return;
    *at = Vector2(static_cast<float>(Screen::width()) * 0.5f,
                  static_cast<float>(Screen::height()) * 0.4f);
    Input::QueuePointerDown(at->x, at->y);
    *pressed = true;
  });
}

void BuildStartScene(Scene& scene, int level, bool levelUp, const std::string& show) {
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
  state->hook = scene.AddHook(FramePhase::AfterUpdate, [&scene, level, levelUp, show, state] {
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
      if (!show.empty()) ShowScreen(scene, show);
      // Last: removing the hook lets go of this function and what it holds.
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
