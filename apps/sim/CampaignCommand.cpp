#include "apps/sim/CampaignCommand.h"

#include <array>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/sim/AutoBot.h"
#include "apps/sim/CliNumber.h"
#include "apps/sim/SimOptions.h"
#include "apps/sim/SimServices.h"
#include "apps/sim/SimStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/DataError.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/SettingsError.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/frame/GameManager.h"
#include "game/home/GuideTool.h"
#include "game/home/SkillUpdateItem.h"
#include "game/persist/SetInfo.h"
#include "game/scene/GameScene.h"
#include "game/skills/SkillManager.h"

namespace swarm::sim {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kHome = "Canvas/HomePanel(Clone)";
// Buying order on equal prices: attack, life, move speed, pick-up range (rows 0, 3, 1, 2).
constexpr std::array<int, 4> kRule = {0, 3, 1, 2};
const char* const kKinds[5] = {"attack", "speed", "range", "life", "offline"};
// Frames on the home screen before the start button, purchases or not: runs with and without
// upgrades then start on the same frame and draw the same numbers.
constexpr int kHomeFrames = 1200;

struct CampaignOptions {
  SimOptions sim;
  int runs = 5;
  bool upgrades = true;
};

bool Parse(const std::vector<std::string>& args, CampaignOptions& o, std::string& error) {
  std::vector<std::string> rest{"run"};
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--no-upgrades") {
      o.upgrades = false;
    } else if (args[i] == "--runs") {
      std::string why = "needs a value";
      if (i + 1 >= args.size() || CliNumber::IsOption(args[i + 1]) ||
          !CliNumber::Int(args[i + 1], 1, 1000, o.runs, why)) {
        error = "--runs: " + why;
        return false;
      }
      ++i;
    } else {
      rest.push_back(args[i]);
    }
  }
  return ParseSimOptions(rest, o.sim, error);
}

// One run's scene with the frame loop the player's hands act in.
class Session {
 public:
  Session(SimServices& services, float frameTime) : services_(services), dt_(frameTime) {
    GameScene::Build(scene_, {});
  }
  ~Session() { scene_.ApplicationQuit(); }
  Scene& scene() { return scene_; }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      services_.Frame(dt_);
      scene_.Tick(dt_);
      ++frame_;
    }
  }
  int frame() const { return frame_; }
  // A tap on the element at `path`: down, a frame, up, a frame, and one more for the clicks
  // that come the frame after the release.
  bool Tap(const std::string& path) {
    GameObject* go = scene_.Find(path);
    Vector2 at;
    if (go == nullptr || !RectTransformUtility::ScreenCenter(go, at)) return false;
    Input::QueuePointerDown(at.x, at.y);
    Tick();
    Input::QueuePointerUp(at.x, at.y);
    Tick(2);
    return true;
  }
  SimServices& services() { return services_; }

 private:
  SimServices& services_;
  float dt_;
  Scene scene_{"Game"};
  int frame_ = 0;
};

// The row of upgrade kind `row` in the hero panel's list.
SkillUpdateItem* Row(Scene& scene, int row) {
  GameObject* go = scene.Find(std::string(kHome) + "/skillPanel/skills_" + std::to_string(row));
  return go != nullptr ? go->GetComponent<SkillUpdateItem>() : nullptr;
}

// Spends the coins by the rule through the upgrade list; the kinds bought, in order.
Json BuyUpgrades(Session& s) {
  Json bought = Json::array();
  if (!s.Tap(std::string(kHome) + "/PlayerParam/button_Update")) return bought;
  // Leaves room for the list's close and the wait of the home phase.
  while (s.frame() < kHomeFrames - 60) {
    int best = -1, price = 0;
    for (int row : kRule) {
      SkillUpdateItem* item = Row(s.scene(), row);
      if (item == nullptr || item->needCoin <= 0) continue;
      if (item->needCoin <= SetInfo::Coin_Count() && (best < 0 || item->needCoin < price)) {
        best = row;
        price = item->needCoin;
      }
    }
    if (best < 0) break;
    const std::string button =
        std::string(kHome) + "/skillPanel/skills_" + std::to_string(best) + "/button_Coin";
    const int before = SetInfo::Coin_Count();
    if (!s.Tap(button) || SetInfo::Coin_Count() == before) break;  // the button refused
    bought.push_back({{"kind", kKinds[best]}, {"price", price}});
  }
  s.Tap(std::string(kHome) + "/skillPanel/button_CloseSkill");
  return bought;
}

Json UpgradeLevels() {
  return {{"attack", SetInfo::Skill_Power_Level()},
          {"speed", SetInfo::Skill_Speed_Level()},
          {"range", SetInfo::Skill_PickRange_Level()},
          {"life", SetInfo::Skill_Life_Level()},
          {"offline", SetInfo::Skill_Offline_Level()}};
}

// One run from the home screen to its end; the run's record.
Json PlayRun(Session& s, const CampaignOptions& o, bool& ok) {
  ok = false;
  Json out;
  s.Tick(30);  // every Start, then the home screen settles
  GameManager* gm = GameManager::instance;
  if (gm == nullptr) return out;
  out["bought"] = o.upgrades ? BuyUpgrades(s) : Json::array();
  while (s.frame() < kHomeFrames) s.Tick();
  out["upgrades"] = UpgradeLevels();
  out["level"] = SetInfo::Game_Level();
  const int coinsBefore = SetInfo::Coin_Count();
  if (!s.Tap(std::string(kHome) + "/button_Start")) return out;
  s.Tick(15);
  // The bot plays to the run's end and through its pages (the revive offer, the settlement's
  // plain payout) until the game is back home.
  AutoBot bot(s.scene(), o.sim.ads == "watch");
  const int limit = static_cast<int>(SimOptions::kBotSeconds / o.sim.frameTime);
  bool decided = false, won = false;
  float played = 0.0f;
  int home = 0;
  for (int f = 0; f < limit && home < 3; ++f) {
    if (!s.services().Step(s.scene())) bot.Step();
    s.Tick();
    if (!gm->gameOver && gm->mStatus == GameStatus::playing) {
      decided = false;  // still, or again after a revive, in play
      played = Time::time();
    } else if (gm->gameOver && !decided) {
      decided = true;
      won = gm->isWin;
    }
    if (decided && gm->mStatus == GameStatus::idle) ++home;
  }
  out["result"] = !decided ? "running" : won ? "victory" : "defeat";
  out["gameSeconds"] = static_cast<double>(played);
  out["coinsEarned"] = SetInfo::Coin_Count() - coinsBefore;
  out["coins"] = SetInfo::Coin_Count();
  ok = true;
  return out;
}

void PrintText(const Json& out) {
  std::printf("campaign of %d runs, seed %d, %s\n", out["runs"].get<int>(), out["seed"].get<int>(),
              out["upgradesBought"].get<bool>() ? "buying upgrades" : "without upgrades");
  for (const Json& r : out["runList"]) {
    const Json& u = r["upgrades"];
    std::printf(
        "run %d: level %d %s after %.0f s, +%d coins (%d left), bought %zu; "
        "attack %d speed %d range %d life %d\n",
        r["run"].get<int>(), r["level"].get<int>() + 1, r["result"].get<std::string>().c_str(),
        r["gameSeconds"].get<double>(), r["coinsEarned"].get<int>(), r["coins"].get<int>(),
        r["bought"].size(), u["attack"].get<int>(), u["speed"].get<int>(), u["range"].get<int>(),
        u["life"].get<int>());
  }
  std::printf("levels cleared: %d\n", out["levelsCleared"].get<int>());
}

}  // namespace

int RunCampaign(const std::vector<std::string>& args) {
  CampaignOptions o;
  std::string error;
  if (!Parse(args, o, error)) {
    std::fprintf(stderr, "swarmblade-sim campaign: %s\n", error.c_str());
    return 2;
  }
  try {
    Platform::Configure(PlatformSettings::Load());
    Platform::eventLog(EventLog::InMemory());
    SimServices services;
    if (!services.Install(o.sim, error)) {
      std::fprintf(stderr, "swarmblade-sim campaign: %s\n", error.c_str());
      return 2;
    }
    PlayerPrefs::UseMemory();  // a fresh player, and nothing of the real one is touched
    // The sim's players have been through the tutorial and play the level they are given.
    GuideTool::MarkAllDone();
    if (!o.sim.locale.empty()) Locale::Override(o.sim.locale);
    Json runs = Json::array();
    for (int i = 0; i < o.runs; ++i) {
      const int seed = o.sim.seed + i;
      GameScene::ResetGameState();
      Time::Reset();
      Input::Reset();
      Random::InitState(seed);
      SkillManager::seedSource = [next = seed * 7919]() mutable { return next += 104729; };
      bool ok = false;
      Json run;
      {
        Session session(services, o.sim.frameTime);
        run = PlayRun(session, o, ok);
      }
      if (!ok) {
        std::fprintf(stderr, "swarmblade-sim campaign: run %d could not start\n", i + 1);
        return 1;
      }
      Json record = {{"run", i + 1}, {"seed", seed}};
      record.update(run);
      runs.push_back(record);
    }
    Json out = {{"command", "campaign"},
                {"runs", o.runs},
                {"seed", o.sim.seed},
                {"upgradesBought", o.upgrades},
                {"levelsCleared", SetInfo::Game_Level()},
                {"runList", runs}};
    if (o.sim.json)
      std::printf("%s\n", out.dump().c_str());
    else
      PrintText(out);
  } catch (const SettingsError& e) {
    std::fprintf(stderr, "swarmblade-sim campaign: %s\n", e.what());
    return 1;
  } catch (const DataError& e) {
    std::fprintf(stderr, "swarmblade-sim campaign: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace swarm::sim
