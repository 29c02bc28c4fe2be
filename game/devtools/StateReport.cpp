/*
 * Turns the live game objects and the stored preferences into JSON and short strings. AddRun
 * reaches the run controller, hero and spawner through their static instance pointers, tests each
 * for null before use, and asks TopPanelName for the open panel. StoredValues and Hash work
 * independently of a run. The functions keep no state of their own, so each result describes the
 * moment of the call.
 */
#include "game/devtools/StateReport.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/enemies/EnemySpwan.h"
#include "game/enemies/HitSource.h"
#include "game/frame/BasePanel.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameStatus.h"
#include "game/frame/UIManager.h"
#include "game/frame/UIPanelType.h"
#include "game/persist/SetInfo.h"
#include "game/player/PlayerController.h"

namespace swarm {

// The type is found by searching panelDict for the entry that holds the same pointer. An open
// panel with no entry there falls through to its object's name.
std::string StateReport::TopPanelName() {
  UIManager& ui = UIManager::Instance();
  BasePanel* top = ui.TopPanel();
  if (top == nullptr) return "";
  for (const auto& [type, panel] : ui.panelDict)
    if (panel.get() == top) return PanelTypeName(type);
  return top->gameObject()->name();
}

std::string StateReport::Hash(const Scene& scene) {
  // Sixteen hex digits plus the terminating NUL. Zero padding keeps the width fixed: a hash of 255
  // prints as fourteen zeros followed by ff.
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(scene.StateHash()));
  return hash;
}

void StateReport::AddRun(nlohmann::ordered_json& out) {
  using Json = nlohmann::ordered_json;
  out["gameSeconds"] = static_cast<double>(Time::time());
  const GameManager* gm = GameManager::instance;
  // Without a run controller the key is left out rather than set to null, as are hero, experience
  // and runLevel below.
  if (gm != nullptr) out["status"] = GameStatusName(gm->mStatus);
  out["topPanel"] = TopPanelName();
  if (gm != nullptr) {
    const PlayerController* hero = PlayerController::instance;
    // If the controller exists but the hero does not, the origin is reported, so the hero field
    // keeps its shape.
    const Vector3 at = hero != nullptr ? hero->transform()->position() : Vector3::zero();
    out["hero"] = {{"x", at.x}, {"y", at.y}, {"z", at.z}};
    out["experience"] = gm->Experience;
    out["runLevel"] = gm->level;
  }
  // The wave spawner's record: kills, the most monsters alive at once, and when (seconds of the
  // level clock) the boss (null before it came) and each elite appeared.
  if (const EnemySpwan* spawner = EnemySpwan::instance) {
    const SpawnRecord& record = spawner->record;
    out["kills"] = record.kills;
    Json by = Json::object();
    for (const auto& [source, kills] : record.killsBy) by[HitSource::Name(source)] = kills;
    out["killsBySkill"] = by;
    out["mostAlive"] = record.mostAlive;
    // A negative time means the boss has not appeared and becomes null; 0.0 still counts as a real
    // time.
    out["bossAt"] = record.bossAt >= 0.0f ? Json(record.bossAt) : Json(nullptr);
    out["eliteAt"] = record.eliteAt;
  }
}

// The keys are written out by hand, so a new preference appears in the report only after a line is
// added here.
nlohmann::ordered_json StateReport::StoredValues() {
  nlohmann::ordered_json v;
  v["Coin_Count"] = SetInfo::Coin_Count();
  v["Gem_Count"] = SetInfo::Gem_Count();
  v["Game_Level"] = SetInfo::Game_Level();
  v["LevelModel"] = SetInfo::LevelModel();
  v["Unlock1"] = SetInfo::Unlock1();
  v["Unlock2"] = SetInfo::Unlock2();
  v["Skill_Power_Level"] = SetInfo::Skill_Power_Level();
  v["Skill_Speed_Level"] = SetInfo::Skill_Speed_Level();
  v["Skill_Life_Level"] = SetInfo::Skill_Life_Level();
  v["Skill_PickRange_Level"] = SetInfo::Skill_PickRange_Level();
  v["Skill_Offline_Level"] = SetInfo::Skill_Offline_Level();
  v["Skill_Count_Level"] = SetInfo::Skill_Count_Level();
  v["HeroLevel"] = SetInfo::HeroLevel();
  v["PlayerAttack"] = SetInfo::PlayerAttack();
  v["SwordsCount"] = SetInfo::SwordsCount();
  v["SwordsSpeed"] = SetInfo::SwordsSpeed();
  v["AnimSpeed"] = SetInfo::AnimSpeed();
  v["SkillLife"] = SetInfo::SkillLife();
  v["PlayCount"] = SetInfo::PlayCount();
  v["AdCount"] = SetInfo::AdCount();
  v["FreeGemCount"] = SetInfo::FreeGemCount();
  v["RewardedAdTotalSize"] = SetInfo::RewardedAdTotalSize();
  v["IntersAdTotalSize"] = SetInfo::IntersAdTotalSize();
  v["Shop_RemoveAD"] = SetInfo::Shop_RemoveAD();
  v["GameVolume"] = SetInfo::GameVolume();
  v["GameSound"] = SetInfo::GameSound();
  v["ShowNewSkill"] = SetInfo::ShowNewSkill();
  v["ABTest_Type"] = SetInfo::ABTest_Type();
  v["ReviewCount"] = SetInfo::ReviewCount();
  return v;
}

}  // namespace swarm
