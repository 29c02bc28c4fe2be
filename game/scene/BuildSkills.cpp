/*
 * Reads the skill values and creates the SkillManager object, after pointing the monster table's
 * attack source at the player's stats.
 */
#include "game/scene/BuildSkills.h"

#include "engine/core/GameObject.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/Json.h"
#include "engine/data/TextAsset.h"
#include "game/enemies/MonsterInfo.h"
#include "game/skills/PlayerMessage.h"
#include "game/skills/SkillManager.h"

namespace swarm {

BuildSkills::Values BuildSkills::Load(const std::string& path) {
  const TextAsset asset = AssetFiles::Load(path);
  return ReadJson<Values>(asset.text, path);
}

SkillManager* BuildSkills::Build(const std::string& path) {
  return Build(Load(path));
}

SkillManager* BuildSkills::Build(const Values& values) {
  // The lambda captures nothing and asks PlayerMessage on each call, so a caller gets the current
  // attack, not the one at build time.
  MonsterInfo::defaultAttackSource = [] { return PlayerMessage::Default_Attack(); };
  GameObject* go = GameObject::Create("SkillManager");
  auto* manager = go->AddComponent<SkillManager>();
  manager->testID = values.testID;
  return manager;
}

}  // namespace swarm
