/*
 * Brings the game up in two steps: Awake picks the language and loads the data tables, and Start
 * uses them to check the saved level, set the hero's attack and open the home screen. Start relies
 * on the tables from Awake, and ChooseLanguage runs before LanguageManager::Init.
 */
#include "game/frame/GameRoot.h"

#include <cctype>
#include <exception>
#include <string>

#include "engine/anim/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/NumberText.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Platform.h"
#include "game/enemies/GameData.h"
#include "game/enemies/MonsterInfo.h"
#include "game/frame/DevicePerformanceUtil.h"
#include "game/frame/UIManager.h"
#include "game/frame/UIPanelType.h"
#include "game/home/OffLineManager.h"
#include "game/persist/LanguageManager.h"
#include "game/persist/SetInfo.h"
#include "game/progression/BuffManager.h"
#include "game/services/AdManager.h"
#include "game/services/UploadTool.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillMessage.h"

namespace swarm {
namespace {

std::string Lower(std::string text) {
  // The cast matters because tolower is undefined for negative values, which a plain char can hold
  // for bytes above 127.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void GameRoot::Awake() {
  Screen::sleepTimeout(SleepTimeout::NeverSleep);
  ChooseLanguage();
  if (AdManager* ads = AdManager::_instance) ads->InitAd();
  MonsterInfo::Init(monsterData);
  GameData::Init(levelData);
  SkillMessage::Init(skillData, magicSkillData);
  LanguageManager::Init(languageData);
}

void GameRoot::Start() {
  UploadTool::Init();
  if (SkillManager::_instance != nullptr) SkillManager::_instance->Init();
  MLog::Log("去掉广告？" + NumberText::Bool(SetInfo::Shop_RemoveAD()));
  // The attack is worked out again at each launch from the saved power level: level 0 gives 100
  // and level 5 gives 150.
  SetInfo::PlayerAttack(static_cast<float>(SetInfo::Skill_Power_Level() * 10 + 100));
  CheckLevelModel();
  if (SetInfo::Game_Level() > 1)
    if (OffLineManager* offline = OffLineManager::_instance) offline->StartOffLine(true);
  // The shadow object is kept only on devices rated Low and destroyed on the others.
  if (DevicePerformanceUtil::GetDevicePerformanceLevel() != DevicePerformanceLevel::Low) {
    if (GameObject* blob = shadow.get()) Destroy(blob);
  }
  DevicePerformanceUtil::ModifySettingsBasedOnPerformance();
  UIManager::Instance().PushPanel(UIPanelType::HomePanel);
  if (BuffManager* buffs = BuffManager::instance) {
    buffs->Init();
    // Done after the home panel is pushed, so the buffs stay in front of it if both share a
    // parent.
    buffs->transform()->SetAsLastSibling();
  }
}

// The two lookups are guarded separately: if reading the code fails, "en" still goes into the
// choice, and if the choice fails, `SetInfo::language` keeps the value it had.
void GameRoot::ChooseLanguage() {
  std::string code = "en";
  try {
    code = Lower(Platform::locale().languageCode());
    if (code.empty()) code = "en";
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("languageError") + e.what());
    code = "en";
  }
  try {
    SetInfo::language = LanguageManager::ChooseLanguage(Platform::locale().systemLanguage(), code);
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("languageError") + e.what());
  }
}

void GameRoot::CheckLevelModel() {
  const int current = SetInfo::Game_Level();
  const LevelData* level = GameData::GetLevel(current);
  if (level == nullptr) {
    // Stored by a build with a longer table (or edited by hand): reading its groups would run
    // past the table. The write clamps to the last level and draws that level's model.
    const int nearest = current < 0 ? 0 : current;
    Debug::LogWarning("GameRoot: stored Game_Level " + std::to_string(current) +
                      " is outside the level table (" + std::to_string(GameData::LevelCount()) +
                      " levels); using the nearest level");
    SetInfo::Game_Level(nearest);
    return;
  }
  // Writing the same level again draws its model anew. This happens when the saved model has fewer
  // entries than the level has monsters, such as 2 against 3.
  if (SetInfo::LevelModel().size() < level->monsters.size()) SetInfo::Game_Level(current);
}

}  // namespace swarm
