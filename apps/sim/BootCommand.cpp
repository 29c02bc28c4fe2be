#include "apps/sim/BootCommand.h"

#include <cstdio>
#include <exception>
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
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/QualitySettings.h"
#include "engine/time/Time.h"
#include "game/devtools/StateReport.h"
#include "game/enemies/GameData.h"
#include "game/enemies/MonsterInfo.h"
#include "game/frame/BasePanel.h"
#include "game/frame/DevicePerformanceUtil.h"
#include "game/frame/UIManager.h"
#include "game/frame/UIPanelType.h"
#include "game/persist/SetInfo.h"
#include "game/scene/GameScene.h"

namespace swarm::sim {
namespace {

using Json = nlohmann::ordered_json;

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

std::string Plain(const Json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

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
}

}  // namespace

int RunBoot(const SimOptions& o) {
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

    Json out;
    {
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
      out["qualityName"] =
          quality.levels()[static_cast<std::size_t>(quality.GetQualityLevel())].name;
      out["store"] = o.store;
      out["setInfo"] = StateReport::StoredValues();
      scene.ApplicationQuit();
    }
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
