#include "apps/sim/RunCommand.h"

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/sim/AutoBot.h"
#include "apps/sim/SimOptions.h"
#include "apps/sim/SimServices.h"
#include "engine/anim/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/DataError.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/devtools/StateReport.h"
#include "game/frame/BasePanel.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/frame/UIPanelType.h"
#include "game/player/PlayerController.h"
#include "game/scene/GameScene.h"
#include "game/skills/SkillManager.h"

namespace swarm::sim {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kStartButton = "Canvas/HomePanel(Clone)/button_Start";
// The battle start sequence needs a few frames; the thumb goes down after it.
constexpr float kStartSeconds = 0.25f;

void PrintText(const Json& out) {
  std::printf("run of level %d, seed %d: %d frames, %.3f game seconds\n", out["level"].get<int>(),
              out["seed"].get<int>(), out["frames"].get<int>(), out["gameSeconds"].get<double>());
  std::printf("status %s, top panel %s, hero at (%.3f, %.3f, %.3f)\n",
              out["status"].get<std::string>().c_str(), out["topPanel"].get<std::string>().c_str(),
              out["hero"]["x"].get<double>(), out["hero"]["y"].get<double>(),
              out["hero"]["z"].get<double>());
  std::printf("experience %d, run level %d\n", out["experience"].get<int>(),
              out["runLevel"].get<int>());
  if (out.contains("kills")) {
    std::printf("kills %d, most monsters alive %d, boss at %s, elites at %s\n",
                out["kills"].get<int>(), out["mostAlive"].get<int>(), out["bossAt"].dump().c_str(),
                out["eliteAt"].dump().c_str());
  }
  if (out.contains("result")) {
    std::printf("result %s after %.1f game seconds\n", out["result"].get<std::string>().c_str(),
                out["gameSeconds"].get<double>());
    std::string skills;
    for (const auto& t : out["skills"])
      skills += (skills.empty() ? "" : ", ") + std::to_string(t["id"].get<int>()) + " Lv." +
                std::to_string(t["level"].get<int>());
    std::printf("skills: %s\n", skills.c_str());
  }
  if (out.contains("events") && out["events"].contains("lines")) {
    std::string milestones;
    for (const auto& m : out["events"]["milestones"])
      milestones += (milestones.empty() ? "" : " ") + m.get<std::string>();
    std::printf("event log: %d lines, milestones: %s\n", out["events"]["lines"].get<int>(),
                milestones.empty() ? "none" : milestones.c_str());
  }
  std::printf("scene hash: %s\n", out["hash"].get<std::string>().c_str());
}

}  // namespace

int RunScriptedRun(const SimOptions& o) {
  const bool bot = o.bot == "auto";
  const float seconds = bot && !o.lengthGiven ? SimOptions::kBotSeconds : o.seconds;
  const int total = o.frames >= 0 ? o.frames : static_cast<int>(seconds / o.frameTime + 0.5f);
  try {
    Platform::Configure(PlatformSettings::Load());
    // Vibration, analytics and ad events stay in memory unless --events names a file.
    Platform::eventLog(EventLog::InMemory());
    SimServices services;
    std::string error;
    if (!services.Install(o, error)) {
      std::fprintf(stderr, "swarmblade-sim run: %s\n", error.c_str());
      return 2;
    }
    PlayerPrefs::UseMemory();
    if (!o.locale.empty()) Locale::Override(o.locale);
    Time::Reset();
    Input::Reset();
    Random::InitState(o.seed);
    // The catalogue's shuffles follow the seed too (the game seeds them from the clock), so one
    // seed always plays the same run.
    SkillManager::seedSource = [next = o.seed * 7919]() mutable { return next += 104729; };

    Json out;
    {
      Scene scene("Game");
      GameScene::Build(scene, {});
      int frame = 0;
      auto tick = [&] {
        if (frame >= total) return false;
        services.Frame(o.frameTime);
        scene.Tick(o.frameTime);
        ++frame;
        return true;
      };
      tick();  // every Start, the home panel, the manager start
      GameManager* gm = GameManager::instance;
      if (gm == nullptr) {
        std::fprintf(stderr, "swarmblade-sim run: the scene has no run controller\n");
        return 1;
      }
      gm->levelIndex = o.level;  // as the level selection does

      GameObject* button = scene.Find(kStartButton);
      Vector2 centre;
      if (button == nullptr || !RectTransformUtility::ScreenCenter(button, centre)) {
        std::fprintf(stderr, "swarmblade-sim run: no active %s to press\n", kStartButton);
        return 1;
      }
      Input::QueuePointerDown(centre.x, centre.y);
      tick();
      Input::QueuePointerUp(centre.x, centre.y);
      tick();
      for (float t = 0.0f; t < kStartSeconds && tick(); t += o.frameTime) {
      }

      AutoBot player(scene);
      if (bot) {
        // To the level's end: a few frames after the run is decided, so its panel is up.
        int after = 0;
        while (after < 3) {
          if (!services.Step(scene)) player.Step();
          if (!tick()) break;
          if (gm->gameOver) ++after;
        }
      } else {
        const RunSteering steering;
        const int w = Screen::width();
        const int h = Screen::height();
        const Vector2 press = steering.Press(w, h);
        Input::QueuePointerDown(press.x, press.y);
        const float pressedAt = Time::time();
        while (tick()) {
          services.Step(scene);
          const Vector2 p = steering.At(Time::time() - pressedAt, w, h);
          Input::QueuePointerMove(p.x, p.y);
        }
      }

      out["command"] = "run";
      out["level"] = gm->levelIndex;
      out["seed"] = o.seed;
      out["frames"] = frame;
      StateReport::AddRun(out);
      if (bot) {
        out["result"] = !gm->gameOver ? "running" : gm->isWin ? "victory" : "defeat";
        Json taken = Json::array();
        for (const AutoBot::Taken& t : player.taken())
          taken.push_back({{"id", t.id}, {"level", t.level}});
        out["skills"] = taken;
      }
      out["hash"] = StateReport::Hash(scene);
      scene.ApplicationQuit();
    }
    // After the scene is gone: its end (the logout and its snapshot) is part of the log.
    out["events"] = services.Summary();
    if (o.json) {
      std::printf("%s\n", out.dump().c_str());
    } else {
      PrintText(out);
    }
  } catch (const SettingsError& e) {
    std::fprintf(stderr, "swarmblade-sim run: %s\n", e.what());
    return 1;
  } catch (const DataError& e) {
    std::fprintf(stderr, "swarmblade-sim run: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace swarm::sim
