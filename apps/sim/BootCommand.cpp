/*
 * Boots the game headless and reports the state that start-up leaves behind. RunBoot configures
 * the platform and store, resets time and input, seeds the random generator, runs the scene for
 * the requested frames and gathers the results in one ordered JSON object, which is printed as it
 * is or through PrintText. When offline hours are given, a short earlier session is played and
 * quit first under a manual clock, which is then moved forward before the reported boot. Both
 * sessions share one process, store and set of statics, so the order of resets and clock changes
 * matters.
 */
#include "apps/sim/BootCommand.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/sim/SimOptions.h"
#include "apps/sim/SimStore.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/DataError.h"
#include "engine/data/NumberText.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/platform/Locale.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/QualitySettings.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Text.h"
#include "game/devtools/StateReport.h"
#include "game/enemies/GameData.h"
#include "game/enemies/MonsterInfo.h"
#include "game/frame/BasePanel.h"
#include "game/frame/DevicePerformanceUtil.h"
#include "game/frame/UIManager.h"
#include "game/frame/UIPanelType.h"
#include "game/home/OffLineManager.h"
#include "game/persist/SetInfo.h"
#include "game/scene/GameScene.h"

namespace swarm::sim {
namespace {

using Json = nlohmann::ordered_json;

// The return after the switch covers a value outside the enumerators, which then reports as "Low".
const char* ClassName(DevicePerformanceLevel level) {
  switch (level) {
    case DevicePerformanceLevel::Low:
      return "Low";
    case DevicePerformanceLevel::Mid:
      return "Mid";
    case DevicePerformanceLevel::High:
      return "High";
  }
  return "Low";
}

// dump() would put a string in quotes, so strings are taken out directly; numbers and booleans
// print in their JSON form.
std::string Plain(const Json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// The player's first session, which ends now: offline earnings are switched on (as the first
// victory over level 0 does) in a fresh in-memory store, where they would be off; a store the
// command was given is left as the player has it.
void LeaveNow(const SimOptions& o) {
  Scene scene("Game");
  GameScene::Build(scene, {});
  scene.Tick(o.frameTime);
  // A frame runs before the manager is looked up and another after the switch, so the session goes
  // on for a frame with earnings on before it quits.
  if (o.store == "memory")
    if (OffLineManager* offline = OffLineManager::_instance) offline->StartOffLine(true);
  scene.Tick(o.frameTime);
  scene.ApplicationQuit();
}

// Must be called while the booted scene still exists, since it reads the live manager and the
// widget's text. Without a manager it reports off and zeros; without the label, an empty widget
// text.
Json OfflineReport(double hours) {
  Json r;
  r["hours"] = hours;
  const OffLineManager* offline = OffLineManager::_instance;
  r["on"] = offline != nullptr && offline->StartOffLine();
  r["secondsCounted"] = offline != nullptr ? offline->counted() : 0;
  r["coinsPerMinute"] = OffLineManager::earnings_Size();
  r["coins"] = offline != nullptr ? offline->GetCurry() : 0;
  const GameObject* time = GameObject::Find("Canvas/HomePanel(Clone)/OffLineUI/text_Time");
  const Text* label = time != nullptr ? time->GetComponent<Text>() : nullptr;
  r["widget"] = label != nullptr ? label->text() : "";
  return r;
}

// The object is const, and indexing a const JSON object by a missing key is undefined, so RunBoot
// must fill each key read here. Only "offline" may be absent, and it is tested first.
void PrintText(const Json& out) {
  std::printf("boot after %s frame(s): top panel %s\n", Plain(out["frames"]).c_str(),
              Plain(out["topPanel"]).c_str());
  std::printf("language index %s (locale \"%s\", system language %s)\n",
              Plain(out["language"]).c_str(), Plain(out["locale"]).c_str(),
              Plain(out["systemLanguage"]).c_str());
  std::printf("tables: %s levels, %s monster records\n", Plain(out["levels"]).c_str(),
              Plain(out["monsters"]).c_str());
  std::printf("device class %s, quality level %s (%s)\n", Plain(out["deviceClass"]).c_str(),
              Plain(out["qualityLevel"]).c_str(), Plain(out["qualityName"]).c_str());
  std::printf("store %s:\n", Plain(out["store"]).c_str());
  for (const auto& [key, value] : out["setInfo"].items())
    std::printf("  %s = %s\n", key.c_str(), Plain(value).c_str());
  if (out.contains("offline")) {
    const Json& f = out["offline"];
    std::printf("offline after %s h: %s coins (%s s counted at %s a minute; widget \"%s\"%s)\n",
                Plain(f["hours"]).c_str(), Plain(f["coins"]).c_str(),
                Plain(f["secondsCounted"]).c_str(), Plain(f["coinsPerMinute"]).c_str(),
                Plain(f["widget"]).c_str(), f["on"].get<bool>() ? "" : "; switched off");
  }
}

}  // namespace

int RunBoot(const SimOptions& o) {
  // A negative count means that none was given. An explicit 0 is kept, and the report then shows
  // the scene as built, before a tick.
  const int frames = o.frames >= 0 ? o.frames : 1;
  std::string error;
  try {
    Platform::Configure(PlatformSettings::Load());
    if (!UseSimStore(o.store, error)) {
      std::fprintf(stderr, "swarmblade-sim boot: %s\n", error.c_str());
      return 1;
    }
    if (!o.locale.empty()) Locale::Override(o.locale);
    Time::Reset();
    Input::Reset();
    Random::InitState(o.seed);

    // The command owns the calendar: the player leaves at the system's now and comes back
    // --offline-hours later.
    std::shared_ptr<ManualWallClock> clock;
    // Holds the clock that was in use before, so that it can be put back after the report.
    std::shared_ptr<WallClock> previous;
    // A negative value means no offline report. 0 still plays both sessions, with no time added
    // between them.
    if (o.offlineHours >= 0.0) {
      clock = std::make_shared<ManualWallClock>(DateTime::UtcNow());
      previous = WallClock::Use(clock);
      LeaveNow(o);
      // The first session's scene is gone by now, but its statics would carry over into the
      // second, so game state and time are reset as for a new launch. The clock moves only after
      // the player has left and before the boot, which places the whole gap between the sessions:
      // 2.5 hours advance it by 9000 seconds.
      GameScene::ResetGameState();
      Time::Reset();
      clock->AdvanceSeconds(o.offlineHours * 3600.0);
    }
    Json out;
    {
      // The block ends the scene's life before the earlier clock is put back. The values are read
      // before ApplicationQuit, while the panels and managers are still there.
      Scene scene("Game");
      GameScene::Build(scene, {});
      for (int f = 0; f < frames; ++f) scene.Tick(o.frameTime);
      QualitySettings& quality = Platform::qualitySettings();
      out["command"] = "boot";
      out["frames"] = frames;
      out["topPanel"] = StateReport::TopPanelName();
      out["language"] = SetInfo::language;
      out["locale"] = Platform::locale().languageCode();
      out["systemLanguage"] = Locale::LanguageName(Platform::locale().systemLanguage());
      out["levels"] = GameData::LevelCount();
      out["monsters"] = static_cast<int>(MonsterInfo::MonsterDic.size());
      out["deviceClass"] = ClassName(DevicePerformanceUtil::GetDevicePerformanceLevel());
      out["qualityLevel"] = quality.GetQualityLevel();
      // The current quality level is used as an index, so it must lie within levels().
      out["qualityName"] =
          quality.levels()[static_cast<std::size_t>(quality.GetQualityLevel())].name;
      out["store"] = o.store;
      out["setInfo"] = StateReport::StoredValues();
      if (clock) out["offline"] = OfflineReport(o.offlineHours);
      scene.ApplicationQuit();
    }
    if (clock) WallClock::Use(previous);
    // Printing waits until the boot has finished, so a start-up that fails with one of the errors
    // below leaves stdout empty and its message on stderr.
    if (o.json) {
      std::printf("%s\n", out.dump().c_str());
    } else {
      PrintText(out);
    }
  } catch (const SettingsError& e) {
    std::fprintf(stderr, "swarmblade-sim boot: %s\n", e.what());
    return 1;
  } catch (const DataError& e) {
    std::fprintf(stderr, "swarmblade-sim boot: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace swarm::sim
