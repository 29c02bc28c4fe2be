/*
 * Turns the sword data file into prefabs registered with Resources. The file is parsed and checked
 * as a whole, then each hit effect and each sword form is registered under its path with a
 * function that fills a bare object. Materials are made during registration and captured by those
 * functions, so copies of a form draw with the same ones. The overload that takes values registers
 * them as given, without the checks.
 */
#include "game/scene/BuildSwords.h"

#include <memory>
#include <set>

#include "engine/anim/Material.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/scene/TemplateParts.h"
#include "game/skills/SwordsAttack.h"
#include "game/skills/WeaponType.h"

namespace swarm {
namespace {

using Values = BuildSwords::Values;
using Sword = BuildSwords::Sword;
using HitEffect = BuildSwords::HitEffect;

// Names are appended directly, so both prefixes keep their final slash: "Normal" becomes
// "Skill/Swords/Normal".
const char* const kSwordPath = "Skill/Swords/";
const char* const kEffectPath = "Effect/";

// Labels a list entry for an error message: "swords" and 2 give "swords[2]".
std::string Indexed(const char* list, std::size_t i) {
  return std::string(list) + "[" + std::to_string(i) + "]";
}

// Materials are made once per form and shared by every copy of it.
struct SwordShared {
  Sword sword;
  // `flame` stays null for a form without one; BuildSword reads it only under the same `withFlame`
  // flag.
  std::shared_ptr<Material> blade, trail, flame;
};

// Fills one new copy from the shared record. It does not check the record again, so the weapon
// type cast below relies on the range test in CheckValues.
void BuildSword(GameObject* go, const SwordShared& s) {
  // The blade is drawn by the sword's own object: two thousand swords are two thousand objects
  // to move, not four thousand.
  TemplateParts::AddMesh(go, s.sword.look, s.blade);
  TrailRenderer* trail = TemplateParts::AddTrail(go, s.sword.trail, s.trail);
  if (s.sword.withFlame) TemplateParts::AddEffect(go->transform(), "flame", s.sword.flame, s.flame);

  auto* sword = go->AddComponent<SwordsAttack>();
  sword->movespeed = s.sword.movespeed;
  sword->isfire = s.sword.isfire;
  sword->type = static_cast<WeaponType>(s.sword.type);
  // Looked up per copy, as the monsters do with their death effect: the table may be re-registered.
  sword->fx = s.sword.fx.empty() ? nullptr : Resources::LoadPrefab(kEffectPath + s.sword.fx);
  sword->trailRenderer = trail;
}

// Throws at the first fault found. Effects go first, because the swords' `fx` names are looked up
// in the set collected from them.
void CheckValues(const Values& v, const std::string& file) {
  std::set<std::string> effects;
  for (std::size_t i = 0; i < v.effects.size(); ++i) {
    const HitEffect& e = v.effects[i];
    const std::string record = Indexed("effects", i);
    if (e.name.empty()) throw DataError(file, record, "name", "an effect needs a name");
    // `insert` reports false for a name already in the set; two equal names would claim the same
    // resource path.
    if (!effects.insert(e.name).second)
      throw DataError(file, record, "name", "effect \"" + e.name + "\" is listed twice");
    TemplateParts::CheckEffect(e, file, record);
  }
  std::set<std::string> swords;
  for (std::size_t i = 0; i < v.swords.size(); ++i) {
    const Sword& s = v.swords[i];
    const std::string record = Indexed("swords", i);
    if (s.name.empty()) throw DataError(file, record, "name", "a sword needs a name");
    if (!swords.insert(s.name).second)
      throw DataError(file, record, "name", "sword \"" + s.name + "\" is listed twice");
    // Written as a negated comparison so that NaN is refused along with zero and negative speeds.
    if (!(s.movespeed > 0.0f)) throw DataError(file, record, "movespeed", "must be above 0");
    if (s.type < static_cast<int>(WeaponType::Def) ||
        s.type > static_cast<int>(WeaponType::Thunder))
      throw DataError(file, record, "type",
                      "expected a weapon type 0..4 (Def, Ice, Poison, Fire, Thunder), found " +
                          std::to_string(s.type));
    if (!s.fx.empty() && !effects.count(s.fx))
      throw DataError(file, record, "fx", "no effect named \"" + s.fx + "\"");
    TemplateParts::CheckLook(s.look, file, record + ".look");
    TemplateParts::CheckTrail(s.trail, file, record + ".trail");
    if (s.withFlame) TemplateParts::CheckEffect(s.flame, file, record + ".flame");
  }
  // Forms beyond the required ones are accepted. The record is left empty here because a missing
  // form belongs to no entry.
  for (const char* form : BuildSwords::kForms)
    if (!swords.count(form))
      throw DataError(file, "", "swords", std::string("no sword named \"") + form + "\"");
}

}  // namespace

BuildSwords::Values BuildSwords::Load(const std::string& path) {
  const TextAsset asset = AssetFiles::Load(path);
  Values values = ReadJson<Values>(asset.text, path);
  CheckValues(values, path);
  return values;
}

void BuildSwords::RegisterTemplates(const std::string& path) {
  RegisterTemplates(Load(path));
}

void BuildSwords::RegisterTemplates(const Values& values) {
  for (const HitEffect& effect : values.effects) {
    auto material = TemplateParts::EffectMaterial(effect, effect.name);
    Resources::Register(kEffectPath + effect.name,
                        Prefab{effect.name, [effect, material](GameObject* go) {
                                 TemplateParts::AddEffectOn(go, effect.name, effect, material);
                               }});
  }
  for (const Sword& sword : values.swords) {
    // Held by pointer, so the prefab's function carries a reference to one record instead of a
    // copy of it.
    auto shared = std::make_shared<SwordShared>();
    shared->sword = sword;
    const std::string name = "Sword" + sword.name;
    shared->blade = TemplateParts::LookMaterial(sword.look, name);
    shared->trail = TemplateParts::TrailMaterial(sword.trail, name + "Trail");
    if (sword.withFlame) shared->flame = TemplateParts::EffectMaterial(sword.flame, name + "Flame");
    Resources::Register(kSwordPath + sword.name,
                        Prefab{name, [shared](GameObject* go) { BuildSword(go, *shared); }});
  }
}

}  // namespace swarm
