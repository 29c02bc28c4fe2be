#include "apps/sim/RunCommand.h"

#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/sim/AutoBot.h"
#include "apps/sim/SimOptions.h"
#include "apps/sim/SimServices.h"
#include "apps/sim/SimStore.h"
#include "engine/anim/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/DataError.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"
#include "engine/math/Random.h"
#include "engine/platform/BuildVersion.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/battle_ui/WinPanel.h"
#include "game/devtools/StateReport.h"
#include "game/frame/BasePanel.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/frame/UIPanelType.h"
#include "game/home/GuideTool.h"
#include "game/persist/SetInfo.h"
#include "game/player/PlayerController.h"
#include "game/scene/GameScene.h"
#include "game/scene/RunSeed.h"
#include "game/skills/SkillManager.h"

namespace swarm::sim {
namespace {

// Names the panel's instantiated copy, hence "(Clone)". The run ends with an error when no active
// object is found at this path.
constexpr const char* kStartButton = "Canvas/HomePanel(Clone)/button_Start";
// The battle start sequence needs a few frames; the thumb goes down after it.
constexpr float kStartSeconds = 0.25f;

void ResetRun(int seed) {
  Time::Reset();
  Input::Reset();
  SeedRun(seed);  // one seed always plays the same run
}

// The end of a bot's run, watched frame by frame: the figures of its last frame of play, and
// when the game got back home after it.
struct RunEnd {
  bool decided = false;
  bool won = false;
  bool home = false;
  Vector3 hero;
  int experience = 0;
  int level = 0;

  void Watch(const GameManager& gm) {
    if (!gm.gameOver && gm.mStatus == GameStatus::playing) {
      // Still (or again, after a revive) in play.
      decided = false;
      const PlayerController* p = PlayerController::instance;
      if (p != nullptr) hero = p->transform()->position();
      experience = gm.Experience;
      level = gm.level;
      return;
    }
    if (gm.gameOver && !decided) {
      decided = true;
      won = gm.isWin;
    }
    home = decided && gm.mStatus == GameStatus::idle;
  }
};

// The settlement's payout, read from the panel once it has paid.
struct Payout {
  static const WinPanel* Panel() {
    UIManager& ui = UIManager::Instance();
    const auto it = ui.panelDict.find(UIPanelType::WinPanel);
    const auto* panel =
        it == ui.panelDict.end() ? nullptr : dynamic_cast<const WinPanel*>(it->second.get());
    return panel != nullptr && panel->paid ? panel : nullptr;
  }
  static const char* Taken() {
    const WinPanel* p = Panel();
    return p == nullptr ? "none" : p->showVideo ? "video" : "plain";
  }
  static int Coins() {
    const WinPanel* p = Panel();
    return p == nullptr ? 0 : p->showVideo ? p->maxCoin : p->minCoin;
  }
};

// What every run reports once its frames are played; a decided run reports the figures of its
// last frame of play.
void Summarise(Scene& scene, int seed, int frame, const RunEnd& end, Json& out) {
  out["command"] = "run";
  out["level"] = GameManager::instance->levelIndex;
  out["seed"] = seed;
  out["frames"] = frame;
  StateReport::AddRun(out);
  if (end.decided) {
    out["hero"] = {{"x", end.hero.x}, {"y", end.hero.y}, {"z", end.hero.z}};
    out["experience"] = end.experience;
    out["runLevel"] = end.level;
  }
  out["result"] = !end.decided ? "running" : end.won ? "victory" : "defeat";
  // What the settlement paid ("none" when the run ended without one) and the stored coins after it.
  out["payout"] = {{"taken", Payout::Taken()}, {"coins", Payout::Coins()}};
  out["coinsStored"] = SetInfo::Coin_Count();
  out["hash"] = StateReport::Hash(scene);
}

}  // namespace

void PrintRun(const Json& out) {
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
    std::printf("kills by skill %s\n", out["killsBySkill"].dump().c_str());
  }
  if (out.contains("result")) {
    std::printf("result %s after %.1f game seconds\n", out["result"].get<std::string>().c_str(),
                out["gameSeconds"].get<double>());
  }
  if (out.contains("skills")) {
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

bool PlayRun(const SimOptions& o, int level, Json& out, std::string& error, InputRecording* record,
             SimServices* services) {
  const bool bot = o.bot == "auto";
  const int total = bot && !o.lengthGiven ? o.FramesFor(SimOptions::kBotSeconds) : o.TotalFrames();
  ResetRun(o.seed);
  std::unique_ptr<InputRecorder> recorder;
  if (record != nullptr) {
    record->build = BuildVersion();
    record->source = "sim";
    record->seed = o.seed;
    record->level = level;
    record->locale = o.locale;
    record->frameTime = o.frameTime;
    record->screenWidth = Screen::width();
    record->screenHeight = Screen::height();
    record->events.clear();
    recorder = std::make_unique<InputRecorder>(*record);
  }

  Scene scene("Game");
  GameScene::Build(scene, {});
  if (o.traceStore) TraceStore(scene);
  int frame = 0;
  auto tick = [&] {
    if (frame >= total) return false;
    if (services) services->Frame(o.frameTime);
    scene.Tick(o.frameTime);
    ++frame;
    if (recorder) recorder->SetFrame(frame);
    return true;
  };
  tick();  // every Start, the home panel, the manager start
  GameManager* gm = GameManager::instance;
  if (gm == nullptr) {
    error = "the scene has no run controller";
    return false;
  }
  gm->levelIndex = level;  // as the level selection does

  GameObject* button = scene.Find(kStartButton);
  Vector2 centre;
  if (button == nullptr || !RectTransformUtility::ScreenCenter(button, centre)) {
    error = std::string("no active ") + kStartButton + " to press";
    return false;
  }
  Input::QueuePointerDown(centre.x, centre.y);
  tick();
  Input::QueuePointerUp(centre.x, centre.y);
  tick();
  for (float t = 0.0f; t < kStartSeconds && tick(); t += o.frameTime) {
  }

  AutoBot player(scene, o.ads == "watch");
  RunEnd end;
  if (bot) {
    // To the run's end and through its panels (revive, settlement) until the game is back
    // home; the run's figures are those of its last frame of play.
    int after = 0;
    while (after < 3) {
      if (!(services && services->Step(scene))) player.Step();
      if (!tick()) break;
      end.Watch(*gm);
      if (end.home) ++after;
    }
  } else {
    const RunSteering steering;
    const int w = Screen::width();
    const int h = Screen::height();
    const Vector2 press = steering.Press(w, h);
    Input::QueuePointerDown(press.x, press.y);
    const float pressedAt = Time::time();
    while (tick()) {
      if (services) services->Step(scene);
      const Vector2 p = steering.At(Time::time() - pressedAt, w, h);
      Input::QueuePointerMove(p.x, p.y);
    }
  }

  Summarise(scene, o.seed, frame, end, out);
  if (bot) {
    Json taken = Json::array();
    for (const AutoBot::Taken& t : player.taken())
      taken.push_back({{"id", t.id}, {"level", t.level}});
    out["skills"] = taken;
    // The capsules and boxes the bot opened, and what each gave.
    Json buffs = Json::array();
    int capsules = 0;
    for (const AutoBot::Buff& b : player.buffs()) {
      capsules += b.from == "capsule";
      buffs.push_back({{"from", b.from}, {"skill", b.skill}, {"reward", b.reward}});
    }
    out["drops"] = {{"capsules", capsules},
                    {"boxes", static_cast<int>(player.buffs().size()) - capsules}};
    out["buffs"] = buffs;
  } else {
    // A scripted thumb plays for a time, not to an end.
    for (const char* key : {"result", "payout", "coinsStored"}) out.erase(key);
  }
  if (record != nullptr) {
    // What the bot or the thumb queued after the last frame was never applied.
    record->frames = frame;
    while (!record->events.empty() && record->events.back().frame >= frame)
      record->events.pop_back();
  }
  scene.ApplicationQuit();
  return true;
}

bool PlayReplay(const InputRecording& replay, Json& out, std::string& error,
                SimServices* services) {
  ResetRun(replay.seed);
  Screen::SetResolution(replay.screenWidth, replay.screenHeight);
  InputPlayback playback(replay);
  Scene scene("Game");
  GameScene::Build(scene, {});
  int frame = 0;
  RunEnd end;
  for (; frame < replay.frames; ++frame) {
    playback.Queue(frame);
    // The review prompt is answered by pressing its button, not by input: the same hand
    // answers it again here (a recording never has --ads, so that is all it does).
    if (services && frame > 0) services->Step(scene);
    if (services) services->Frame(replay.frameTime);
    scene.Tick(replay.frameTime);
    if (frame > 0) {
      end.Watch(*GameManager::instance);
      continue;
    }
    // As PlayRun chose the level: after the first frame, before any input.
    if (GameManager::instance == nullptr) {
      error = "the scene has no run controller";
      return false;
    }
    GameManager::instance->levelIndex = replay.level;
  }
  Summarise(scene, replay.seed, frame, end, out);
  scene.ApplicationQuit();
  return true;
}

int RunScriptedRun(const SimOptions& o) {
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
    if (!o.record.empty() && !o.ads.empty()) {
      std::fprintf(stderr,
                   "swarmblade-sim run: --record does not keep the outcomes of --ads; "
                   "record without --ads\n");
      return 2;
    }
    if (!UseSimStore(o.store, error)) {
      std::fprintf(stderr, "swarmblade-sim run: %s\n", error.c_str());
      return 1;
    }
    if (!o.locale.empty()) Locale::Override(o.locale);
    // The sim's players have been through the tutorial and play the level they are given.
    GuideTool::MarkAllDone();
    Json out;
    InputRecording record;
    if (!o.record.empty()) record.CaptureStore();
    if (!PlayRun(o, o.level, out, error, o.record.empty() ? nullptr : &record, &services)) {
      std::fprintf(stderr, "swarmblade-sim run: %s\n", error.c_str());
      return 1;
    }
    if (!o.record.empty() && !record.Save(o.record, error)) {
      std::fprintf(stderr, "swarmblade-sim run: %s\n", error.c_str());
      return 1;
    }
    // After the scene is gone: its end (the logout and its snapshot) is part of the log.
    out["events"] = services.Summary();
    if (o.json) {
      std::printf("%s\n", out.dump().c_str());
    } else {
      PrintRun(out);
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
