/*
 * Turns one Values record, read from JSON, into named prefab templates for monsters, bosses,
 * bullets, weapons, drops and effects. Load reads the file and checks it; RegisterTemplates then
 * prepares materials and registers a builder per template. A builder receives a GameObject and
 * adds its components, children and settings, so the Build functions do their work when a template
 * is built, not when it is registered. Templates refer to one another by resource name: a weapon
 * builder looks up its bullet, and monster and boss builders look up the death effect, so those
 * names must be registered by the time a builder runs.
 */
#include "game/scene/BuildEnemies.h"

#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/Material.h"
#include "engine/anim/Mesh.h"
#include "engine/anim/MeshAnimator.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/math/AnimationCurve.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"
#include "game/enemies/AnimatorTool.h"
#include "game/enemies/AttackPattern.h"
#include "game/enemies/EliteMark.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAttackDrop.h"
#include "game/enemies/EnemyAttackLaser.h"
#include "game/enemies/EnemyBoss.h"
#include "game/enemies/EnemyBulletDrop.h"
#include "game/enemies/EnemyBulletLaser.h"
#include "game/enemies/EnemyBulletLine.h"
#include "game/enemies/EnemyFarAttack.h"
#include "game/enemies/EnemyNearAttack.h"
#include "game/enemies/EnemyShootAttack.h"
#include "game/enemies/ModelMaterials.h"
#include "game/player/PickUpSparkle.h"
#include "game/progression/DropItem.h"
#include "game/progression/DropType.h"
#include "game/scene/TemplateParts.h"
#include "game/skills/Debuff.h"
#include "game/skills/DebuffType.h"

namespace swarm {
namespace {

using Values = BuildEnemies::Values;
using Effect = BuildEnemies::Effect;

// First numbers of the look names that CheckValues requires. Registration does not use them: it
// takes the names from the records, so extra looks in the file are registered too.
constexpr int kMonsterFirst = 10000;
constexpr int kBossFirst = 20000;
constexpr int kLooks = 10;
// Weapons that must be in the file. CheckValues requires these names, but the file may list more,
// and RegisterTemplates registers whatever is listed.
const char* const kWeapons[] = {"Near_5", "Remote_1", "Remote_2", "Remote_4",
                                "Boss_1", "Boss_2",   "Boss_3",   "Boss_4"};

// Works on a copy of the base material, so recolouring it leaves the everyday look unchanged.
// Settings other than the name and colour carry over from the base.
std::shared_ptr<Material> Tinted(const std::shared_ptr<Material>& base, const Color& color,
                                 const std::string& name) {
  auto material = std::make_shared<Material>(*base);
  material->name(name);
  material->color(color);
  return material;
}

// The everyday look lit from inside: the flash of a monster taking a blow. None when the
// glow's alpha is 0.
std::shared_ptr<Material> HitLook(const std::shared_ptr<Material>& base, const Color& glow,
                                  const std::string& name) {
  if (glow.a <= 0.0f) return nullptr;
  auto material = std::make_shared<Material>(*base);
  material->name(name);
  material->EnableKeyword("_EMISSION");
  // Alpha serves as the strength of the glow. With the default hit colour, red 1.0 at alpha 0.7
  // gives 0.7, and green 0.95 gives 0.665.
  material->SetColor("_EmissionColor", glow * glow.a);
  return material;
}

// Shared by monsters and bosses. The agent is returned so that the caller can hand it to the Enemy
// or EnemyBoss component it adds later.
NavMeshAgent* AddAgent(GameObject* go, const BuildEnemies::Agent& a) {
  auto* agent = go->AddComponent<NavMeshAgent>();
  agent->radius(a.radius);
  agent->height(a.height);
  agent->speed(a.speed);
  agent->acceleration(a.acceleration);
  agent->angularSpeed(a.angularSpeed);
  agent->stoppingDistance(a.stoppingDistance);
  agent->avoidancePriority(a.avoidancePriority);
  return agent;
}

void AddBody(GameObject* go, const BuildEnemies::Body& b) {
  // RegisterTemplates switches off collisions between this layer and "Player", so a body left on
  // another layer would not get that exemption.
  go->layer("Enemy");
  // A sphere ignores the record's height. Whatever is not "sphere" becomes a capsule; CheckBody
  // rejects other names, but just for values that came through Load.
  if (b.shape == "sphere") {
    auto* body = go->AddComponent<SphereCollider>();
    body->radius(b.radius);
    body->center(b.center);
    return;
  }
  auto* body = go->AddComponent<CapsuleCollider>();
  body->radius(b.radius);
  body->height(b.height);
  body->center(b.center);
}

// The poison's child object, inactive until a poisoning.
Debuff* AddDebuff(GameObject* go, const Effect& poisonFX) {
  GameObject* child = TemplateParts::Child(go->transform(), "Debuff");
  auto* debuff = child->AddComponent<Debuff>();
  debuff->type = DebuffType::Poison;
  // The effect hangs under the child rather than the monster itself, so it is switched on and off
  // together with the Debuff.
  debuff->poisonFX = TemplateParts::AddEffect(child->transform(), "poisonFX", poisonFX);
  child->SetActive(false);
  return debuff;
}

// Keeps the keys in file order. The curve may refuse them with std::invalid_argument, which
// CheckValues provokes early so that a bad curve is reported at load time and not when a weapon is
// built.
AnimationCurve CurveOf(const std::vector<BuildEnemies::Key>& keys) {
  std::vector<Keyframe> frames;
  frames.reserve(keys.size());
  for (const auto& k : keys) frames.emplace_back(k.time, k.value, k.inTangent, k.outTangent);
  return AnimationCurve(std::move(frames));
}

// Materials made once per look and shared by all its copies.
struct MonsterShared {
  // A copy, because a builder can run after the Values given to RegisterTemplates are gone.
  BuildEnemies::MonsterLook look;
  // hit is null when the flash colour has alpha 0; the other three are set for each look.
  std::shared_ptr<Material> body, ice, poison, hit;
  // Animation frames in toolColors order; stays empty unless the look is texture-animated.
  std::vector<std::shared_ptr<Material>> tool;
};

// Collider, renderer and animation player all go on the same object. The helper components come
// first because Enemy is then given pointers to them. Values in `m` are common to the ordinary
// monsters, while `s.look` holds what differs between looks: model, attack, bar height and
// animation style.
void BuildMonster(GameObject* go, const BuildEnemies::Monsters& m, const MonsterShared& s) {
  auto* agent = AddAgent(go, m.agent);
  AddBody(go, m.body);
  // The model is drawn by the monster's own object: a thousand monsters are a thousand objects
  // to move, not two thousand.
  MeshRenderer* renderer = TemplateParts::AddMesh(go, s.look.model, s.body);
  auto* looks = go->AddComponent<ModelMaterials>();
  looks->mesh = {renderer};
  // These are the shared materials, not copies. Changing one of them in place would recolour other
  // monsters of this look.
  looks->defMat = s.body;
  looks->ice = s.ice;
  looks->poison = s.poison;
  looks->hit = s.hit;

  auto* enemy = go->AddComponent<Enemy>();
  enemy->agent = agent;
  enemy->modelColor = looks;
  enemy->Attack = s.look.Attack;
  enemy->barPoint = s.look.barPoint;
  enemy->attack_Distance = m.attack_Distance;
  // The timer starts at the full AttackTime, so with the default both fields hold 1.0.
  enemy->AttackTime = enemy->timer = m.AttackTime;
  enemy->dieFx = Resources::LoadPrefab("Effect/EnemyDie");
  enemy->Poison = AddDebuff(go, m.poisonFX);
  enemy->clip_attack = TemplateParts::SoundClip(m.sounds.attack);
  enemy->clip_die = TemplateParts::SoundClip(m.sounds.die);
  enemy->clip_hit = TemplateParts::SoundClip(m.sounds.hit);
  // A look gets one of the two animation components, and just the matching Enemy pointer is set
  // here. Code using animatorTool or meshAnimator has to allow for the other kind.
  if (s.look.textureAnimated) {
    auto* tool = go->AddComponent<AnimatorTool>();
    tool->mesh = renderer;
    tool->materials = s.tool;
    tool->HitTimer = m.HitTimer;
    enemy->animatorTool = tool;
  } else {
    auto* player = go->AddComponent<MeshAnimator>();
    // The clips come from the common Monsters record, so mesh-animated looks share the same names,
    // lengths and loop flags.
    for (const auto& clip : m.clips) player->AddClip(clip.name, clip.length, clip.loop);
    player->defaultClip("Idle");
    enemy->meshAnimator = player;
  }
}

// The boss counterpart of MonsterShared, without animation frames. eliteMark is the same material
// for the whole set of bosses, and null when the file asks for no mark.
struct BossShared {
  BuildEnemies::BossLook look;
  std::shared_ptr<Material> body, ice, poison, hit, eliteMark;
};

// Unlike a monster, a boss draws its model on a child object. Renderer, Animator and
// ModelMaterials sit on that child, while the agent, the collider and EnemyBoss stay on the root,
// so a lookup on one object does not find the components of the other.
void BuildBoss(GameObject* go, const BuildEnemies::Bosses& b, const BossShared& s) {
  auto* agent = AddAgent(go, b.agent);
  AddBody(go, b.body);
  GameObject* model = TemplateParts::Child(go->transform(), "Model", s.look.model.position);
  auto* skin = model->AddComponent<SkinnedMeshRenderer>(
      Mesh(TemplateParts::KindOf(s.look.model), s.look.model.size, s.look.model.mesh));
  skin->sharedMaterial(s.body);
  auto* animator = model->AddComponent<Animator>();
  auto* looks = model->AddComponent<ModelMaterials>();
  // Bosses fill bossMesh, the skinned renderer list, where BuildMonster fills mesh.
  looks->bossMesh = {skin};
  looks->defMat = s.body;
  looks->ice = s.ice;
  looks->poison = s.poison;
  looks->hit = s.hit;

  auto* boss = go->AddComponent<EnemyBoss>();
  boss->agent = agent;
  boss->animator = animator;
  boss->modelColor = looks;
  boss->Attack = s.look.Attack;
  boss->barPoint = s.look.barPoint;
  boss->track_Distance = b.track_Distance;
  boss->dieFx = Resources::LoadPrefab("Effect/EnemyDie");
  boss->Poison = AddDebuff(go, b.poisonFX);
  boss->clip_attack = TemplateParts::SoundClip(b.sounds.attack);
  boss->clip_die = TemplateParts::SoundClip(b.sounds.die);
  boss->clip_hit = TemplateParts::SoundClip(b.sounds.hit);
  boss->speedFX = TemplateParts::AddEffect(go->transform(), "speedFX", b.speedFX);
  // A null material means the file set the mark's mesh to "none"; the boss then has neither the
  // gem nor an EliteMark component.
  if (s.eliteMark) {
    GameObject* gem =
        TemplateParts::AddModel(go->transform(), "eliteMark", b.eliteMark, s.eliteMark)
            ->gameObject();
    // The gem starts hidden because this template also serves ordinary bosses. EliteMark receives
    // both the gem and the boss it belongs to.
    gem->SetActive(false);
    auto* mark = go->AddComponent<EliteMark>();
    mark->mark = gem;
    mark->monster = boss;
  }
}

// Picks the components by kind. The last branch takes whatever is neither "drop" nor "laser", so
// it relies on CheckValues having limited kinds to those two and "line".
void BuildBullet(GameObject* go, const BuildEnemies::Bullet& v) {
  if (v.kind == "drop") {
    auto* bomb = go->AddComponent<EnemyBulletDrop>();
    GameObject* ring = TemplateParts::AddModel(go->transform(), "Ring", v.ring,
                                               TemplateParts::LookMaterial(v.ring, v.name + "Ring"))
                           ->gameObject();
    // Starts hidden; the bullet component holds the pointer through which the ring can be shown.
    ring->SetActive(false);
    bomb->ring = ring;
    bomb->bullet = TemplateParts::AddEffect(go->transform(), "Bomb", v.bullet);
    bomb->Boom = TemplateParts::AddEffect(go->transform(), "Boom", v.boom);
    bomb->speed = v.speed;
    bomb->HitRange = v.HitRange;
  } else if (v.kind == "laser") {
    auto* box = go->AddComponent<BoxCollider>();
    // A trigger reports overlaps without pushing bodies away, so the beam can pass through what it
    // hits.
    box->isTrigger(true);
    box->size(v.box);
    // The centre moves the box forward so that the beam starts at the object. With the defaults,
    // length 10 centred at z 5 covers z 0 to 10; a new length needs a centre at half of it.
    box->center(v.boxCenter);
    auto* laser = go->AddComponent<EnemyBulletLaser>();
    laser->boxCollider = box;
    laser->firePoint = TemplateParts::AddEffect(go->transform(), "FirePoint", v.charge);
    laser->laser = TemplateParts::AddEffect(go->transform(), "Beam", v.bullet);
    laser->lifeTime = v.lifeTime;
  } else {
    auto* trigger = go->AddComponent<SphereCollider>();
    trigger->isTrigger(true);
    trigger->radius(v.radius);
    TemplateParts::AddModel(go->transform(), "Shot", v.look,
                            TemplateParts::LookMaterial(v.look, v.name));
    auto* shot = go->AddComponent<EnemyBulletLine>();
    shot->moveSpeed = v.moveSpeed;
    shot->lifeTime = v.lifeTime;
  }
}

// Adds the attack component for the weapon's kind. Fields of other kinds in the record are
// ignored, and an unlisted kind would end in the "shoot" branch, so CheckValues has to reject it
// first.
void BuildWeapon(GameObject* go, const BuildEnemies::Weapon& v) {
  // Looked up when the weapon is built, so the bullet must be registered by then. Near and far
  // weapons do not use the pointer and may leave the name empty, which gives null.
  const Prefab* bullet =
      v.bullet.empty() ? nullptr : Resources::LoadPrefab("Enemy/Bullet/" + v.bullet);
  if (v.kind == "near") {
    auto* melee = go->AddComponent<EnemyNearAttack>();
    // The cast does no checking of its own; CheckValues keeps attackType within 0 to 2 for near
    // weapons.
    melee->attackType = static_cast<AttackPattern>(v.attackType);
    melee->curve = CurveOf(v.curve);
    melee->addHeight = v.addHeight;
  } else if (v.kind == "far") {
    GameObject* mark =
        TemplateParts::AddModel(go->transform(), "Range", v.range,
                                TemplateParts::LookMaterial(v.range, v.name + "Range"))
            ->gameObject();
    auto* artillery = go->AddComponent<EnemyFarAttack>();
    artillery->range = mark;
    artillery->fire = TemplateParts::AddEffect(go->transform(), "Fire", v.fire);
    artillery->bullet = TemplateParts::AddEffect(go->transform(), "Shell", v.shell);
    artillery->Boom = TemplateParts::AddEffect(go->transform(), "Boom", v.boom);
    artillery->HitRange = v.HitRange;
    artillery->flySpeed = v.flySpeed;
    artillery->clip_fire = TemplateParts::SoundClip(v.sounds.fire);
    artillery->clip_boom = TemplateParts::SoundClip(v.sounds.boom);
  } else if (v.kind == "drop") {
    // Takes the same fields as the laser branch below except addHeight, which has no effect on a
    // drop weapon.
    auto* drop = go->AddComponent<EnemyAttackDrop>();
    drop->bullet = bullet;
    drop->bulletSize = v.bulletSize;
    drop->bulletDistance = v.bulletDistance;
    drop->waitTimer = v.waitTimer;
    drop->minusAngle = v.minusAngle;
  } else if (v.kind == "laser") {
    auto* laser = go->AddComponent<EnemyAttackLaser>();
    laser->bullet = bullet;
    laser->bulletSize = v.bulletSize;
    laser->bulletDistance = v.bulletDistance;
    laser->waitTimer = v.waitTimer;
    laser->minusAngle = v.minusAngle;
    laser->addHeight = v.addHeight;
  } else {
    GameObject* line = TemplateParts::Child(go->transform(), "Line");
    auto* lineTemplate = line->AddComponent<LineRenderer>();
    // Made anew on each build, so a weapon can change its line's colour without touching another
    // weapon's line.
    auto lineMaterial = std::make_shared<Material>("Unlit/Transparent");
    lineMaterial->name(v.name + "Line");
    lineMaterial->color(v.lineColor);
    lineMaterial->renderQueue(3000);
    lineTemplate->sharedMaterial(lineMaterial);
    // With no points the template line draws nothing until positions are given to it.
    lineTemplate->positionCount(0);
    GameObject* tips = TemplateParts::AddModel(go->transform(), "shootTips", v.tips,
                                               TemplateParts::LookMaterial(v.tips, v.name + "Tips"))
                           ->gameObject();
    auto* shoot = go->AddComponent<EnemyShootAttack>();
    shoot->bullet = bullet;
    shoot->size = v.size;
    shoot->buildTimer = v.buildTimer;
    shoot->distance = v.distance;
    shoot->shotTimer = v.shotTimer;
    shoot->angleSpace = v.angleSpace;
    shoot->disSpace = v.disSpace;
    shoot->angleByWord = v.angleByWord;
    shoot->addHeight = v.addHeight;
    // Holds at least one entry for values that came through Load, because CheckValues refuses an
    // empty list for this kind.
    shoot->timers = v.timers;
    // Just a switch: the line child and its material above are built even when this is false.
    shoot->Line = v.Line;
    shoot->lineTemplate = lineTemplate;
    shoot->shootTips = tips;
  }
}

// `material` is made once at registration and shared by the orbs of this drop, while the trail's
// material is requested again at each build.
void BuildDrop(GameObject* go, const BuildEnemies::Drop& v,
               const std::shared_ptr<Material>& material) {
  GameObject* model =
      TemplateParts::AddModel(go->transform(), "model", v.model, material)->gameObject();
  TrailRenderer* trail =
      TemplateParts::AddTrail(go, v.trail, TemplateParts::TrailMaterial(v.trail, v.name + "Trail"));
  auto* item = go->AddComponent<DropItem>();
  // An unchecked cast that depends on CheckValues keeping type within 0 to 2.
  item->type = static_cast<DropType>(v.type);
  item->moveSpeed = v.moveSpeed;
  item->model = model;
  item->trail = trail;
  // The file gives the bare name: "CoinFx" becomes "Effect/CoinFx", the template RegisterTemplates
  // makes from coinFx.
  item->fx = v.fx.empty() ? nullptr : Resources::LoadPrefab("Effect/" + v.fx);
  // Zero or a negative count adds no component at all.
  if (v.sparkle > 0) go->AddComponent<PickUpSparkle>()->count = v.sparkle;
}

// The builder captures the name and effect by value, because it can run after the caller's
// references have ended. The prefix is added here, so callers pass the bare name.
void RegisterEffect(const std::string& name, const Effect& effect) {
  Resources::Register("Effect/" + name, Prefab{name, [effect, name](GameObject* go) {
                                                 TemplateParts::AddEffect(go->transform(), name,
                                                                          effect);
                                               }});
}

// Returns the first match, or null when there is none. The pointer refers into `list` and lasts
// only as long as that vector is left unchanged; CheckValues uses it just as a yes or no.
template <class T>
const T* FindNamed(const std::vector<T>& list, const std::string& name) {
  for (const T& item : list)
    if (item.name == name) return &item;
  return nullptr;
}

// Builds the record path for error messages: "looks" and 2 give "looks[2]", counted from zero as
// in the JSON array.
std::string Indexed(const char* list, std::size_t i) {
  return std::string(list) + "[" + std::to_string(i) + "]";
}

void CheckBody(const BuildEnemies::Body& body, const std::string& file, const std::string& record) {
  if (body.shape != "capsule" && body.shape != "sphere")
    throw DataError(file, record, "shape",
                    "expected \"capsule\" or \"sphere\", found \"" + body.shape + "\"");
}

// Stops at the first problem by throwing DataError with the file, record and field. The Build
// functions depend on these rules for their casts and last branches, yet only Load calls this:
// code that passes its own Values to RegisterTemplates must keep the rules itself.
void CheckValues(const Values& v, const std::string& file) {
  CheckBody(v.monsters.body, file, "monsters.body");
  CheckBody(v.bosses.body, file, "bosses.body");
  // Covers both number ranges in one pass: i = 3 requires monster "10003" and boss "20003". The
  // order in the file does not matter, and further looks are allowed.
  for (int i = 0; i < kLooks; ++i) {
    const std::string monster = std::to_string(kMonsterFirst + i);
    if (!FindNamed(v.monsters.looks, monster))
      throw DataError(file, "monsters", "looks", "no look named \"" + monster + "\"");
    const std::string boss = std::to_string(kBossFirst + i);
    if (!FindNamed(v.bosses.looks, boss))
      throw DataError(file, "bosses", "looks", "no look named \"" + boss + "\"");
  }
  for (std::size_t i = 0; i < v.monsters.looks.size(); ++i) {
    const auto& look = v.monsters.looks[i];
    const std::string record = "monsters." + Indexed("looks", i);
    TemplateParts::CheckLook(look.model, file, record + ".model");
    // Five matches the AnimType order that toolColors follows. Looks with a mesh-animation player
    // may have a different number, since their colours are not used.
    if (look.textureAnimated && look.toolColors.size() != 5)
      throw DataError(file, record, "toolColors", "a texture-animated look needs 5 colours");
  }
  for (std::size_t i = 0; i < v.bosses.looks.size(); ++i)
    TemplateParts::CheckLook(v.bosses.looks[i].model, file,
                             "bosses." + Indexed("looks", i) + ".model");
  TemplateParts::CheckLook(v.bosses.eliteMark, file, "bosses.eliteMark");
  for (std::size_t i = 0; i < v.bullets.size(); ++i) {
    const auto& b = v.bullets[i];
    const std::string record = Indexed("bullets", i);
    if (b.kind != "drop" && b.kind != "laser" && b.kind != "line")
      throw DataError(file, record, "kind", "unknown bullet kind \"" + b.kind + "\"");
    // Both looks are checked whatever the kind, so a laser with a bad ring is refused although
    // BuildBullet would not draw it.
    TemplateParts::CheckLook(b.look, file, record + ".look");
    TemplateParts::CheckLook(b.ring, file, record + ".ring");
  }
  // Must match the kinds BuildWeapon handles. A kind added here without a branch there would be
  // built as "shoot".
  const std::set<std::string> kinds{"near", "far", "drop", "laser", "shoot"};
  for (std::size_t i = 0; i < v.weapons.size(); ++i) {
    const auto& w = v.weapons[i];
    const std::string record = Indexed("weapons", i);
    if (!kinds.count(w.kind))
      throw DataError(file, record, "kind", "unknown weapon kind \"" + w.kind + "\"");
    if (w.kind == "near" && (w.attackType < 0 || w.attackType > 2))
      throw DataError(file, record, "attackType", "expected 0 (jump), 1 (shock) or 2 (def)");
    // Near and far weapons are left out because they hit without a bullet template. For the
    // others, the name must be in this same file's bullet list.
    const bool needsBullet = w.kind == "drop" || w.kind == "laser" || w.kind == "shoot";
    if (needsBullet && !FindNamed(v.bullets, w.bullet))
      throw DataError(file, record, "bullet", "no bullet named \"" + w.bullet + "\"");
    if (w.kind == "shoot" && w.timers.empty())
      throw DataError(file, record, "timers", "a shot fan needs at least one timer");
    try {
      // Built only to see whether the keys are accepted; the result is dropped. This runs for each
      // weapon, not just near ones, and the catch adds the file and record that the curve's own
      // error lacks.
      CurveOf(w.curve);
    } catch (const std::invalid_argument& e) {
      throw DataError(file, record, "curve", e.what());
    }
    TemplateParts::CheckLook(w.tips, file, record + ".tips");
    TemplateParts::CheckLook(w.range, file, record + ".range");
  }
  // Runs after the per-weapon checks, so a faulty record is reported before a missing one. The
  // record name is empty because the fault lies in the list as a whole.
  for (const char* name : kWeapons)
    if (!FindNamed(v.weapons, name))
      throw DataError(file, "", "weapons", std::string("no weapon named \"") + name + "\"");
  for (std::size_t i = 0; i < v.drops.size(); ++i) {
    const auto& d = v.drops[i];
    if (d.type < 0 || d.type > 2)
      throw DataError(file, Indexed("drops", i), "type", "expected 0 (coin), 1 (buff) or 2 (exp)");
    TemplateParts::CheckLook(d.model, file, Indexed("drops", i) + ".model");
  }
  // These two orbs are required; other drops are optional.
  for (const char* name : {"Exp", "Coin"})
    if (!FindNamed(v.drops, name))
      throw DataError(file, "", "drops", std::string("no orb named \"") + name + "\"");
}

}  // namespace

// The path is passed on to the parser and the checks so that their errors can name the file.
// Nothing is registered here, so a file that fails leaves the templates as they were.
BuildEnemies::Values BuildEnemies::Load(const std::string& path) {
  const TextAsset asset = AssetFiles::Load(path);
  Values values = ReadJson<Values>(asset.text, path);
  CheckValues(values, path);
  return values;
}

// Load finishes before registration begins, so a DataError leaves no half-registered set behind.
void BuildEnemies::RegisterTemplates(const std::string& path) {
  RegisterTemplates(Load(path));
}

// Makes the shared materials now and leaves the objects to the builders. Each builder owns copies
// or shared pointers of what it needs, so `values` may be destroyed once this returns. The values
// are taken as given, without a check.
void BuildEnemies::RegisterTemplates(const Values& values) {
  // Set for the layers as a whole, so it covers each body AddBody makes and needs no step per
  // monster.
  Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Player"), LayerMask::NameToLayer("Enemy"));

  // BuildMonster and BuildBoss load this effect by name for dieFx.
  RegisterEffect("EnemyDie", values.dieFx);
  RegisterEffect("CoinFx", values.coinFx);

  // One copy of the common settings, held jointly by the monster builders instead of being copied
  // into each.
  auto monsters = std::make_shared<const Monsters>(values.monsters);
  for (const MonsterLook& look : values.monsters.looks) {
    auto shared = std::make_shared<MonsterShared>();
    shared->look = look;
    shared->body = TemplateParts::LookMaterial(look.model, "Monster" + look.name);
    // The variants are copied from the finished body material, so body must be made first. For
    // look 10003 the names are "Monster10003", "Monster10003Ice", "Monster10003Poison" and
    // "Monster10003Hit".
    shared->ice = Tinted(shared->body, values.monsters.ice, "Monster" + look.name + "Ice");
    shared->poison = Tinted(shared->body, values.monsters.poison, "Monster" + look.name + "Poison");
    shared->hit = HitLook(shared->body, values.monsters.hit, "Monster" + look.name + "Hit");
    if (look.textureAnimated) {
      for (std::size_t k = 0; k < look.toolColors.size(); ++k) {
        auto frame = Tinted(shared->body, look.toolColors[k],
                            "Monster" + look.name + "Anim" + std::to_string(k));
        // Replaces the texture on the copy alone, so the frames use the atlas while body, ice,
        // poison and hit keep the model's own look.
        frame->mainTexture(values.monsters.atlas);
        shared->tool.push_back(std::move(frame));
      }
    }
    // Capturing the shared pointers keeps the settings and materials alive as long as the builder.
    // Every monster built from this template gets the same material objects.
    Resources::Register("Enemy/" + look.name, Prefab{look.name, [monsters, shared](GameObject* go) {
                                                       BuildMonster(go, *monsters, *shared);
                                                     }});
  }

  auto bosses = std::make_shared<const Bosses>(values.bosses);
  // One material for every elite's mark.
  std::shared_ptr<Material> elite;
  // Stays null for mesh "none". BuildBoss reads that null as the sign to add no mark.
  if (values.bosses.eliteMark.mesh != "none")
    elite = TemplateParts::LookMaterial(values.bosses.eliteMark, "EliteMark");
  for (const BossLook& look : values.bosses.looks) {
    auto shared = std::make_shared<BossShared>();
    shared->look = look;
    shared->body = TemplateParts::LookMaterial(look.model, "Boss" + look.name);
    shared->ice = Tinted(shared->body, values.bosses.ice, "Boss" + look.name + "Ice");
    shared->poison = Tinted(shared->body, values.bosses.poison, "Boss" + look.name + "Poison");
    shared->hit = HitLook(shared->body, values.bosses.hit, "Boss" + look.name + "Hit");
    shared->eliteMark = elite;
    // Registered under "Boss/", not "Enemy/", so code that spawns by look number must choose the
    // prefix too.
    Resources::Register("Boss/" + look.name, Prefab{look.name, [bosses, shared](GameObject* go) {
                                                      BuildBoss(go, *bosses, *shared);
                                                    }});
  }

  // Each builder captures its own copy of the record, since the loop's reference would not outlive
  // `values`.
  for (const Bullet& bullet : values.bullets)
    Resources::Register("Enemy/Bullet/" + bullet.name,
                        Prefab{bullet.name, [bullet](GameObject* go) { BuildBullet(go, bullet); }});
  for (const Weapon& weapon : values.weapons)
    Resources::Register("Enemy/Weapon/" + weapon.name,
                        Prefab{weapon.name, [weapon](GameObject* go) { BuildWeapon(go, weapon); }});
  for (const Drop& drop : values.drops) {
    // Made outside the builder so that orbs of one kind share a material, however many are
    // dropped.
    auto material = TemplateParts::LookMaterial(drop.model, drop.name);
    Resources::Register("Drop/" + drop.name, Prefab{drop.name, [drop, material](GameObject* go) {
                                                      BuildDrop(go, drop, material);
                                                    }});
  }
}

}  // namespace swarm
