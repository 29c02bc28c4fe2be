/*
 * Turns a JSON file of sword and effect records into prefabs held by Resources. Load parses and
 * checks the values; RegisterTemplates then makes the materials and stores, per record, a Prefab
 * whose lambda does the real building later, on the GameObject it is handed. The lambdas keep
 * copies of their records and share materials by shared_ptr, so the Values may be destroyed once
 * registration returns. The overload that takes Values runs no checks, so a caller that makes its
 * own must already meet the rules in CheckValues.
 */
#include "game/scene/BuildSwords.h"

#include <memory>
#include <set>
#include <utility>

#include "engine/anim/Material.h"
#include "engine/anim/Mesh.h"
#include "engine/anim/MeshFilter.h"
#include "engine/anim/MeshKind.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/scene/EffectSettings.h"
#include "game/skills/SwordsAttack.h"
#include "game/skills/WeaponType.h"

namespace swarm {
namespace {

using Values = BuildSwords::Values;
using Sword = BuildSwords::Sword;
using Effect = BuildSwords::Effect;

const char* const kSwordPath = "Skill/Swords/";
const char* const kEffectPath = "Effect/";

// Labels a record for error messages, counting from 0 as the array does: Indexed("swords", 2)
// gives "swords[2]".
std::string Indexed(const char* list, std::size_t i) {
  return std::string(list) + "[" + std::to_string(i) + "]";
}

std::shared_ptr<Material> BladeMaterial(const BuildSwords::Look& look, const std::string& name) {
  auto material = std::make_shared<Material>(look.shader);
  material->name(name);
  material->color(look.color);
  // Alpha is the switch, whatever the other channels hold: an emission of (1, 0, 0, 0) sets
  // neither the colour nor the keyword.
  if (look.emission.a > 0.0f) {
    material->SetColor("_EmissionColor", look.emission);
    material->EnableKeyword("_EMISSION");
  }
  return material;
}

// Takes only the start colour; the blend towards endColor is set on each TrailRenderer in
// BuildSword.
std::shared_ptr<Material> TrailMaterial(const BuildSwords::Trail& trail, const std::string& name) {
  auto material = std::make_shared<Material>(trail.shader);
  material->name(name);
  material->color(trail.startColor);
  return material;
}

std::shared_ptr<Material> EffectMaterial(const Effect& e, const std::string& name) {
  auto material = std::make_shared<Material>(e.shader);
  material->name(name);
  material->mainTexture(e.texture);
  material->color(e.color);
  return material;
}

// Hit effects and flames both pass through here, so they are configured alike. The record's
// position is not applied: BuildSword sets it on the flame's child object.
void SetUpEffect(ParticleSystem* ps, const Effect& e, std::shared_ptr<Material> material) {
  ApplyEffectSettings(ps, e);
  ps->sharedMaterial(std::move(material));
}

// Materials are made once per form and shared by every copy of it.
struct SwordShared {
  // A copy, because the prefab lambda that reads it outlives the Values given to
  // RegisterTemplates.
  Sword sword;
  MeshKind kind = MeshKind::Sword;
  // The flame material stays null for a form without a flame; BuildSword reads it only under
  // withFlame.
  std::shared_ptr<Material> blade, trail, flame;
};

// Runs once for each copy of a form and only reads the shared data, so whatever differs between
// copies has to live in the components added here.
void BuildSword(GameObject* go, const SwordShared& s) {
  // The blade is drawn by the sword's own object: two thousand swords are two thousand objects
  // to move, not four thousand.
  go->AddComponent<MeshFilter>(Mesh(s.kind, s.sword.look.size, s.sword.look.mesh));
  go->AddComponent<MeshRenderer>()->sharedMaterial(s.blade);

  const BuildSwords::Trail& t = s.sword.trail;
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->time(t.time);
  trail->startWidth(t.startWidth);
  trail->endWidth(t.endWidth);
  trail->startColor(t.startColor);
  trail->endColor(t.endColor);
  trail->minVertexDistance(t.minVertexDistance);
  trail->sharedMaterial(s.trail);

  if (s.sword.withFlame) {
    GameObject* flame = GameObject::Create("flame");
    // The local position set next counts from the sword's origin, and as a child the flame travels
    // with the blade.
    flame->transform()->SetParent(go->transform(), false);
    flame->transform()->localPosition(s.sword.flame.position);
    SetUpEffect(flame->AddComponent<ParticleSystem>(), s.sword.flame, s.flame);
  }

  auto* sword = go->AddComponent<SwordsAttack>();
  sword->movespeed = s.sword.movespeed;
  sword->isfire = s.sword.isfire;
  // The file holds a plain number; CheckValues has limited it to the enum's range, so the cast
  // gives a named weapon type.
  sword->type = static_cast<WeaponType>(s.sword.type);
  // Looked up per copy, as the monsters do with their death effect: the table may be re-registered.
  sword->fx = s.sword.fx.empty() ? nullptr : Resources::LoadPrefab(kEffectPath + s.sword.fx);
  sword->trailRenderer = trail;
}

// Serves listed effects and sword flames alike; the caller's label, such as "swords[1].flame",
// tells them apart in the message. Zero is accepted: a burst of 0 means that ApplyEffectSettings
// adds no burst.
void CheckEffect(const Effect& e, const std::string& file, const std::string& record) {
  if (e.lifetime < 0.0f) throw DataError(file, record, "lifetime", "must not be negative");
  if (e.burst < 0) throw DataError(file, record, "burst", "must not be negative");
  if (e.rateOverTime < 0.0f) throw DataError(file, record, "rateOverTime", "must not be negative");
}

// Throws at the first bad field. Effects go first because the names collected from them are what
// each sword's fx is tested against.
void CheckValues(const Values& v, const std::string& file) {
  std::set<std::string> effects;
  for (std::size_t i = 0; i < v.effects.size(); ++i) {
    const Effect& e = v.effects[i];
    const std::string record = Indexed("effects", i);
    if (e.name.empty()) throw DataError(file, record, "name", "an effect needs a name");
    // insert reports false for a name already in the set. Two effects of one name would be
    // registered under the same resource path.
    if (!effects.insert(e.name).second)
      throw DataError(file, record, "name", "effect \"" + e.name + "\" is listed twice");
    CheckEffect(e, file, record);
  }
  std::set<std::string> swords;
  for (std::size_t i = 0; i < v.swords.size(); ++i) {
    const Sword& s = v.swords[i];
    const std::string record = Indexed("swords", i);
    if (s.name.empty()) throw DataError(file, record, "name", "a sword needs a name");
    if (!swords.insert(s.name).second)
      throw DataError(file, record, "name", "sword \"" + s.name + "\" is listed twice");
    // Negated on purpose: a NaN speed fails "> 0" and is rejected, whereas a test for "<= 0" would
    // let it pass.
    if (!(s.movespeed > 0.0f))
      throw DataError(file, record, "movespeed", "must be above 0");
    // Both ends are allowed, so 4 passes and 5 throws. The message spells out the range and the
    // names, so a weapon type added at the end means changing the upper bound and the text
    // together.
    if (s.type < static_cast<int>(WeaponType::Def) || s.type > static_cast<int>(WeaponType::Thunder))
      throw DataError(file, record, "type",
                      "expected a weapon type 0..4 (Def, Ice, Poison, Fire, Thunder), found " +
                          std::to_string(s.type));
    // An empty fx is valid and leaves the sword's fx prefab null.
    if (!s.fx.empty() && !effects.count(s.fx))
      throw DataError(file, record, "fx", "no effect named \"" + s.fx + "\"");
    MeshKind kind;
    // Only the success flag matters here; RegisterTemplates repeats the lookup to get the kind
    // itself.
    if (!MeshKindFromName(s.look.mesh, kind))
      throw DataError(file, record + ".look", "mesh", "unknown mesh kind \"" + s.look.mesh + "\"");
    const BuildSwords::Trail& t = s.trail;
    if (t.time < 0.0f) throw DataError(file, record + ".trail", "time", "must not be negative");
    if (t.startWidth < 0.0f)
      throw DataError(file, record + ".trail", "startWidth", "must not be negative");
    if (t.endWidth < 0.0f)
      throw DataError(file, record + ".trail", "endWidth", "must not be negative");
    if (s.withFlame) CheckEffect(s.flame, file, record + ".flame");
  }
  // Further forms may be listed and are registered too; only these names are required. The record
  // is left blank in the error because the fault belongs to the whole list.
  for (const char* form : BuildSwords::kForms)
    if (!swords.count(form))
      throw DataError(file, "", "swords", std::string("no sword named \"") + form + "\"");
}

}  // namespace

// Nothing is registered until this has returned, so a DataError leaves Resources as it was.
BuildSwords::Values BuildSwords::Load(const std::string& path) {
  const TextAsset asset = AssetFiles::Load(path);
  Values values = ReadJson<Values>(asset.text, path);
  CheckValues(values, path);
  return values;
}

void BuildSwords::RegisterTemplates(const std::string& path) { RegisterTemplates(Load(path)); }

void BuildSwords::RegisterTemplates(const Values& values) {
  for (const Effect& effect : values.effects) {
    // Made outside the lambda and captured by it, so that every copy of the effect uses this one
    // material.
    auto material = EffectMaterial(effect, effect.name);
    Resources::Register(kEffectPath + effect.name,
                        Prefab{effect.name, [effect, material](GameObject* go) {
                                 SetUpEffect(go->AddComponent<ParticleSystem>(), effect, material);
                               }});
  }
  for (const Sword& sword : values.swords) {
    auto shared = std::make_shared<SwordShared>();
    shared->sword = sword;
    MeshKindFromName(sword.look.mesh, shared->kind);  // checked by Load
    // For the form "Fire" the prefab and blade material are called "SwordFire", the others
    // "SwordFireTrail" and "SwordFireFlame", while the resource path is "Skill/Swords/Fire".
    const std::string name = "Sword" + sword.name;
    shared->blade = BladeMaterial(sword.look, name);
    shared->trail = TrailMaterial(sword.trail, name + "Trail");
    if (sword.withFlame) shared->flame = EffectMaterial(sword.flame, name + "Flame");
    Resources::Register(kSwordPath + sword.name,
                        Prefab{name, [shared](GameObject* go) { BuildSword(go, *shared); }});
  }
}

}  // namespace swarm
