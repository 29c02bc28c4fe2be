/*
 * Turns the skill values file into prefabs for hit effects, projectiles and the thunder sword, and
 * builds the ultimate's effect object directly. Load reads and checks the record;
 * RegisterTemplates makes the materials once per template and registers a builder function that
 * runs for each copy. The values last registered are kept in a static, which CheckCatalogue and
 * BuildSkillFX consult later, so registration should come before both. The registering and
 * building code relies on the checks in Load and does not repeat them.
 */
#include "game/scene/BuildSkillBullets.h"

#include <cmath>
#include <memory>
#include <optional>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/Material.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/math/PortableMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"
#include "game/scene/TemplateParts.h"
#include "game/skills/Bulltes.h"
#include "game/skills/ExistType.h"
#include "game/skills/MoveBase.h"
#include "game/skills/MoveType.h"
#include "game/skills/SkillFX.h"
#include "game/skills/SkillMsg2.h"
#include "game/skills/SwordsRain.h"
#include "game/skills/ThunderBullets.h"
#include "game/skills/ThunderCompose.h"
#include "game/skills/ThunderRing.h"
#include "game/skills/ThunderSwords.h"

namespace swarm {
namespace {

using Values = BuildSkillBullets::Values;
using Effect = BuildSkillBullets::Effect;

constexpr const char* kHitPrefix = "Skill/Hit/";

// Empty until templates are registered or BuildSkillFX loads the default file. Being a
// function-local static, it is constructed on first use, whatever the order of static
// initialisation.
std::optional<Values>& LastValues() {
  static std::optional<Values> values;
  return values;
}

// The kinds a record may name. Every entry but "bullet" needs its own branch in AddProjectile,
// since a kind without one silently becomes a plain Bulltes.
const char* const kKinds[] = {"bullet", "swordsRain", "thunderBullets", "thunderCompose",
                              "thunderRing"};

bool KnownKind(const std::string& kind) {
  for (const char* k : kKinds)
    if (kind == k) return true;
  return false;
}

// Joins the kinds for an error message, as in "bullet", "swordsRain"; the comma is skipped while
// the string is still empty.
std::string KindList() {
  std::string out;
  for (const char* k : kKinds) out += std::string(out.empty() ? "" : ", ") + "\"" + k + "\"";
  return out;
}

// The order must match the MoveType enum, because MoveTypeFromName casts the index straight to it.
// The loop there is bounded by 7, so a new name needs that number raised too.
const char* const kMoveTypes[] = {"forward",     "traceCurve",  "traceLine", "round",
                                  "popupScreen", "popupTarget", "moveCurve"};

// On an unknown name it returns false and leaves out untouched. For example, "traceLine" is found
// at index 2 and becomes the MoveType of value 2.
bool MoveTypeFromName(const std::string& name, MoveType& out) {
  for (int i = 0; i < 7; ++i)
    if (name == kMoveTypes[i]) {
      out = static_cast<MoveType>(i);
      return true;
    }
  return false;
}

// A trail of time 0 is left out.
void AddTrail(GameObject* go, const BuildSkillBullets::Trail& t,
              const std::shared_ptr<Material>& material) {
  if (t.time > 0.0f) TemplateParts::AddTrail(go, t, material);
}

// A radius of 0 means no trigger at all, not a tiny one.
void AddTrigger(GameObject* go, float radius) {
  if (radius <= 0.0f) return;
  auto* trigger = go->AddComponent<SphereCollider>();
  trigger->isTrigger(true);
  trigger->radius(radius);
}

// What a projectile copy shares with every other copy of its template.
struct BulletShared {
  // A copy of the record, so the registered builder does not depend on the caller's Values staying
  // alive.
  BuildSkillBullets::Bullet values;
  MoveType moveType = MoveType::forward;
  int layer = 0;
  std::shared_ptr<Material> model;
  std::shared_ptr<Material> trail;
  std::shared_ptr<Material> particles;
  // Set only for the kind "thunderBullets", the one branch that reads it.
  std::shared_ptr<Material> line;
  // Runs parallel to values.extraLooks: extra[i] is the material of extraLooks[i].
  std::vector<std::shared_ptr<Material>> extra;
};

// An empty name means no effect and gives null; otherwise the name is looked up under the same
// prefix RegisterTemplates uses.
const Prefab* HitEffect(const std::string& name) {
  return name.empty() ? nullptr : Resources::LoadPrefab(kHitPrefix + name);
}

// The projectile component of a kind, with what that kind reads from the record.
Bulltes* AddProjectile(GameObject* go, const BulletShared& s) {
  const auto& v = s.values;
  if (v.kind == "swordsRain") return go->AddComponent<SwordsRain>();
  if (v.kind == "thunderBullets") {
    auto* chain = go->AddComponent<ThunderBullets>();
    chain->hitfx = HitEffect(v.fx);
    auto* line = go->AddComponent<LineRenderer>();
    // The two points of the line are world positions, so moving or turning the projectile does not
    // drag the line along.
    line->useWorldSpace(true);
    line->startWidth(v.line.width);
    line->endWidth(v.line.width);
    line->startColor(v.line.startColor);
    line->endColor(v.line.endColor);
    line->sharedMaterial(s.line);
    line->positionCount(2);
    chain->LTenderer = line;
    return chain;
  }
  if (v.kind == "thunderCompose") {
    auto* aura = go->AddComponent<ThunderCompose>();
    aura->fx2 = HitEffect(v.fx);
    aura->clip = v.clip.empty() ? nullptr : Resources::Load<AudioClip>(v.clip);
    aura->AddAttack = v.AddAttack;
    aura->coolingTimer = v.coolingTimer;
    // Works because BuildBullet adds the trigger before it calls AddProjectile; with the order
    // swapped, the collider would not be there to find.
    aura->sphereCollider = go->GetComponent<SphereCollider>();
    return aura;
  }
  if (v.kind == "thunderRing") {
    auto* ring = go->AddComponent<ThunderRing>();
    ring->hitfx = HitEffect(v.fx);
    return ring;
  }
  return go->AddComponent<Bulltes>();
}

// The kinds that get a MoveBase. The three thunder kinds are built without one and have a null
// move.
bool Moves(const std::string& kind) {
  return kind == "bullet" || kind == "swordsRain";
}

// Assembles one copy on an empty object: trigger and visuals first, then the mover, then the
// projectile component that refers to them. The flags common to all kinds are set last, on the
// Bulltes base.
void BuildBullet(GameObject* go, const BulletShared& s) {
  const auto& v = s.values;
  go->layer(s.layer);
  AddTrigger(go, v.radius);
  TemplateParts::AddModel(go->transform(), "model", v.look, s.model);
  // Extra models are numbered from 1, so extraLooks[0] becomes "model_1" beside the main "model".
  for (std::size_t i = 0; i < v.extraLooks.size(); ++i)
    TemplateParts::AddModel(go->transform(), "model_" + std::to_string(i + 1), v.extraLooks[i],
                            s.extra[i]);
  AddTrail(go, v.trail, s.trail);
  if (v.hasParticles)
    TemplateParts::AddEffect(go->transform(), "particles", v.particles, s.particles);

  MoveBase* move = nullptr;
  if (Moves(v.kind)) {
    move = go->AddComponent<MoveBase>();
    move->moveType = s.moveType;
    move->angleSpeed = v.angleSpeed;
  }
  Bulltes* b = AddProjectile(go, s);
  b->move = move;
  b->moveType = s.moveType;
  // Fills the effect only if the component does not already have one, so a kind that brings its
  // own keeps it.
  if (!b->fx) b->fx = HitEffect(v.fx);
  b->ice = v.ice;
  b->pois = v.pois;
  b->thund = v.thund;
  b->hitBack = v.hitBack;
  b->frozen = v.frozen;
  b->stand = v.stand;
}

struct SwordShared {
  BuildSkillBullets::ThunderSword values;
  int layer = 0;
  std::shared_ptr<Material> model;
  std::shared_ptr<Material> trail;
};

// Like BuildBullet, but the sword has neither MoveBase nor Bulltes: ThunderSwords gets its move
// and turn speeds directly from the record.
void BuildThunderSword(GameObject* go, const SwordShared& s) {
  const auto& v = s.values;
  go->layer(s.layer);
  AddTrigger(go, v.radius);
  TemplateParts::AddModel(go->transform(), "model", v.look, s.model);
  AddTrail(go, v.trail, s.trail);
  auto* sword = go->AddComponent<ThunderSwords>();
  sword->movespeed = v.movespeed;
  sword->rotatrSpeed = v.rotatrSpeed;
  sword->coolingTimer = v.coolingTimer;
  sword->AddAttack = v.AddAttack;
  sword->fx2 = v.fx2.empty() ? nullptr : Resources::LoadPrefab(kHitPrefix + v.fx2);
  sword->clip = v.clip.empty() ? nullptr : Resources::Load<AudioClip>(v.clip);
}

// Names a list entry for error messages: "bullets" and 2 give "bullets[2]".
std::string Indexed(const char* list, std::size_t i) {
  return std::string(list) + "[" + std::to_string(i) + "]";
}

// An empty name passes, since it stands for no effect; any other must be among the effects
// declared in the same file.
void CheckFx(const std::string& fx, const std::set<std::string>& effects, const std::string& file,
             const std::string& record, const char* field) {
  if (!fx.empty() && !effects.count(fx))
    throw DataError(file, record, field, "no hit effect named \"" + fx + "\"");
}

// Throws at the first problem found. Effect names are gathered before the projectiles are looked
// at, because each projectile's fx is checked against that set.
void CheckValues(const Values& v, const std::string& file) {
  if (LayerMask::NameToLayer(v.layer) < 0)
    throw DataError(file, "", "layer", "unknown layer \"" + v.layer + "\"");
  std::set<std::string> effects;
  for (std::size_t i = 0; i < v.effects.size(); ++i) {
    if (v.effects[i].name.empty())
      throw DataError(file, Indexed("effects", i), "name", "a hit effect needs a name");
    effects.insert(v.effects[i].name);
  }
  std::set<std::string> names;
  for (std::size_t i = 0; i < v.bullets.size(); ++i) {
    const auto& b = v.bullets[i];
    const std::string record = Indexed("bullets", i);
    if (b.name.empty()) throw DataError(file, record, "name", "a projectile needs a name");
    // insert reports false in second when the name is already taken. Names must be unique because
    // each one becomes a resource key, "Skill/Bullets/" plus the name.
    if (!names.insert(b.name).second)
      throw DataError(file, record, "name", "a second projectile named \"" + b.name + "\"");
    if (!KnownKind(b.kind))
      throw DataError(file, record, "kind",
                      "expected one of " + KindList() + ", found \"" + b.kind + "\"");
    // A pulse exactly equal to kOnSeconds is refused as well. Writing it as a negated "greater
    // than" also rejects NaN, which a plain "less or equal" would let through.
    if (b.kind == "thunderCompose" && !(b.coolingTimer > ThunderCompose::kOnSeconds))
      throw DataError(file, record, "coolingTimer",
                      "an aura's pulse must be longer than the 0.1 s its trigger is on");
    if (b.line.width < 0.0f)
      throw DataError(file, record, "line", "a line width cannot be negative");
    // Only the success of the lookup matters here; RegisterTemplates converts the name again and
    // does not look at the result, relying on this check.
    MoveType type;
    if (!MoveTypeFromName(b.moveType, type))
      throw DataError(file, record, "moveType", "unknown path \"" + b.moveType + "\"");
    // Each flag counts as 0 or 1: ice with thund sums to 2 and is refused, while a projectile with
    // none sums to 0 and passes.
    if (static_cast<int>(b.ice) + static_cast<int>(b.pois) + static_cast<int>(b.thund) > 1)
      throw DataError(file, record, "thund", "at most one of ice, pois and thund");
    if (b.radius < 0.0f) throw DataError(file, record, "radius", "a radius cannot be negative");
    if (b.stand < 0.0f) throw DataError(file, record, "stand", "a stand time cannot be negative");
    CheckFx(b.fx, effects, file, record, "fx");
    TemplateParts::CheckLook(b.look, file, record + ".look");
    for (std::size_t k = 0; k < b.extraLooks.size(); ++k)
      TemplateParts::CheckLook(b.extraLooks[k], file,
                               record + ".extraLooks[" + std::to_string(k) + "]");
  }
  CheckFx(v.thunderSwords.fx2, effects, file, "thunderSwords", "fx2");
  TemplateParts::CheckLook(v.thunderSwords.look, file, "thunderSwords.look");
  TemplateParts::CheckLook(v.skillFX.ring, file, "skillFX.ring");
  TemplateParts::CheckLook(v.skillFX.sword, file, "skillFX.sword");
  if (v.skillFX.swordCount < 0)
    throw DataError(file, "skillFX", "swordCount", "a sword count cannot be negative");
}

}  // namespace

BuildSkillBullets::Values BuildSkillBullets::Load(const std::string& path) {
  const TextAsset asset = AssetFiles::Load(path);
  Values values = ReadJson<Values>(asset.text, path);
  CheckValues(values, path);
  return values;
}

void BuildSkillBullets::RegisterTemplates(const std::string& path) {
  RegisterTemplates(Load(path));
}

// Expects values that have passed CheckValues, as those from Load have. Unchecked ones fail
// quietly or late: an unknown moveType, for instance, would just leave the default, forward.
void BuildSkillBullets::RegisterTemplates(const Values& values) {
  LastValues() = values;
  // Projectiles meet the monsters only: never each other (a crowd of them would pair by the
  // thousand), the hero, the ground or the trees.
  const int layer = LayerMask::NameToLayer(values.layer);
  const int enemy = LayerMask::NameToLayer("Enemy");
  // Visits all 32 layers, the projectile layer itself included. The last argument is true to
  // ignore a pair, so the Enemy layer gets false, which also switches that pair back on if it was
  // off.
  for (int other = 0; other < 32; ++other)
    Physics::IgnoreLayerCollision(layer, other, other != enemy);

  for (const auto& hit : values.effects) {
    // Local copies for the lambda to capture by value: it runs whenever a hit is spawned, long
    // after this loop and possibly after values is gone.
    const Effect effect = hit.effect;
    const std::string name = hit.name;
    auto material = TemplateParts::EffectMaterial(effect, name);
    Resources::Register(kHitPrefix + name, Prefab{name, [effect, name, material](GameObject* go) {
                                                    // One object per hit: the crowds make many.
                                                    TemplateParts::AddEffectOn(go, name, effect,
                                                                               material);
                                                  }});
  }

  for (const auto& bullet : values.bullets) {
    // The builder captures this shared pointer, so the record and its materials live as long as
    // the prefab, and copying the prefab does not copy them. BuildBullet takes it as const and
    // must not alter it, since all copies read the same one.
    auto shared = std::make_shared<BulletShared>();
    shared->values = bullet;
    MoveTypeFromName(bullet.moveType, shared->moveType);
    shared->layer = layer;
    shared->model = TemplateParts::LookMaterial(bullet.look, "Skill" + bullet.name);
    shared->trail = TemplateParts::TrailMaterial(bullet.trail, "Skill" + bullet.name + "Trail");
    shared->particles =
        TemplateParts::EffectMaterial(bullet.particles, "Skill" + bullet.name + "Particles");
    // One material per extra look, pushed in the same order, so that BuildBullet can index both
    // lists with the same i. The suffix counts from 1, like the model names.
    for (std::size_t k = 0; k < bullet.extraLooks.size(); ++k)
      shared->extra.push_back(TemplateParts::LookMaterial(
          bullet.extraLooks[k], "Skill" + bullet.name + std::to_string(k + 1)));
    if (bullet.kind == "thunderBullets") {
      shared->line = std::make_shared<Material>(bullet.line.shader);
      shared->line->name("Skill" + bullet.name + "Line");
      shared->line->color(Color::white());
    }
    Resources::Register(
        "Skill/Bullets/" + bullet.name,
        Prefab{bullet.name, [shared](GameObject* go) { BuildBullet(go, *shared); }});
  }

  auto sword = std::make_shared<SwordShared>();
  sword->values = values.thunderSwords;
  sword->layer = layer;
  sword->model = TemplateParts::LookMaterial(values.thunderSwords.look, "ThunderSwords");
  sword->trail = TemplateParts::TrailMaterial(values.thunderSwords.trail, "ThunderSwordsTrail");
  Resources::Register("Skill/ThunderSwords", Prefab{"ThunderSwords", [sword](GameObject* go) {
                                                      BuildThunderSword(go, *sword);
                                                    }});
}

// Cross-checks the skill catalogue against the registered projectiles. If no values have been kept
// yet there is nothing to compare with, and it returns without an error.
void BuildSkillBullets::CheckCatalogue(const std::map<int, std::shared_ptr<SkillMsg2>>& records,
                                       const std::string& file) {
  if (!LastValues()) return;
  std::set<std::string> auras;
  for (const auto& b : LastValues()->bullets)
    if (b.kind == "thunderCompose") auras.insert(b.name);
  for (const auto& [id, record] : records) {
    // Skips null records, records without a prefab and those whose prefab is not an aura; the rule
    // on existType concerns auras alone.
    if (!record || !record->prefabName || !auras.count(*record->prefabName)) continue;
    if (record->existType == ExistType::always) continue;
    throw DataError(file, "skillData (SkillID " + std::to_string(id) + ")", "existType",
                    "the thunder aura \"" + *record->prefabName +
                        "\" only ends with its releaser, so its record must keep it alive "
                        "(existType 2, always), found " +
                        std::to_string(static_cast<int>(record->existType)));
  }
}

// Uses the registered values, or else loads the default file and keeps it. That fallback registers
// no templates; it only supplies the record.
SkillFX* BuildSkillBullets::BuildSkillFX() {
  if (!LastValues()) LastValues() = Load();
  return BuildSkillFX(*LastValues());
}

// Builds the object in the scene rather than as a prefab, and wires each part into SkillFX as it
// is made.
SkillFX* BuildSkillBullets::BuildSkillFX(const Values& values) {
  const UltimateValues& v = values.skillFX;
  GameObject* go = GameObject::Create("SkillFX");
  Transform* root = go->transform();
  auto* fx = go->AddComponent<SkillFX>();
  fx->animator = go->AddComponent<Animator>();
  fx->build = TemplateParts::AddEffect(root, "build", v.build);
  fx->drop = TemplateParts::AddEffect(root, "drop", v.drop);
  // The ring mesh has radius 1; the drop's scale (range / 10) makes it the zone's edge.
  TemplateParts::AddModel(fx->drop->transform(), "ring", v.ring,
                          TemplateParts::LookMaterial(v.ring, "SkillFXRing"));
  fx->down = TemplateParts::AddEffect(root, "down", v.down)->gameObject();
  fx->finish = TemplateParts::AddEffect(root, "finish", v.finish)->gameObject();

  GameObject* swords = TemplateParts::Child(root, "swords");
  // One material is handed to all the swords and kept in fx->material, so the component can reach
  // their look through a single reference.
  fx->material = TemplateParts::LookMaterial(v.sword, "SkillFXSword");
  for (int i = 0; i < v.swordCount; ++i) {
    // Spreads the swords evenly over a full turn (2 pi). With 4 swords, number 1 gets a quarter
    // turn and sits at x 0, z swordRadius. A count of 0 never enters the loop, so nothing is
    // divided by zero.
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(v.swordCount);
    MeshRenderer* model = TemplateParts::AddModel(swords->transform(), "sword" + std::to_string(i),
                                                  v.sword, fx->material);
    Transform* t = model->transform();
    t->localPosition(Vector3(v.swordRadius * PortableMath::Cos(angle), v.swordHeight,
                             v.swordRadius * PortableMath::Sin(angle)));
    // Point down, blade first, as they fall.
    t->localRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
  }
  fx->swords = swords;
  fx->points.push_back(TemplateParts::Child(root, "point0")->transform());
  fx->color_Light = v.color_Light;
  fx->color_Def = v.color_Def;
  fx->color_Emission = v.color_Emission;
  fx->color_ = v.color_;
  // Switched off only after every part is in place; the caller receives an inactive object and it
  // has to be activated to show.
  go->SetActive(false);
  return fx;
}

}  // namespace swarm
