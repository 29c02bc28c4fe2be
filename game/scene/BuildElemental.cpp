/*
 * Builds the elemental attack prefabs, the hero's missile and magnet components, the skill
 * showcase and the rows of skill icons from one data file. Load validates the records, and
 * RegisterTemplates stores them and registers one prefab per attack; Build and FrameHeroPicture
 * later read the stored values, loading the default file if nothing was stored. Each attack copy
 * is assembled by BuildAttack, which makes the common parts first and then those of its kind.
 * FrameHeroPicture has to follow Build, because it searches the scene for the showcase made there.
 */
#include "game/scene/BuildElemental.h"

#include <memory>
#include <optional>
#include <set>

#include "engine/anim/Camera.h"
#include "engine/anim/Material.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerController.h"
#include "game/progression/OnTrialSkillUI.h"
#include "game/progression/ShowTemp.h"
#include "game/scene/PanelWidgets.h"
#include "game/scene/TemplateParts.h"
#include "game/skills/AutoRota.h"
#include "game/skills/FireAttack.h"
#include "game/skills/IceAnim.h"
#include "game/skills/IceAttack.h"
#include "game/skills/MagicAttack.h"
#include "game/skills/MagnetRing.h"
#include "game/skills/PoisonAttack.h"
#include "game/skills/ThunderAttack.h"
#include "game/skills/WindAttack.h"

namespace swarm {
namespace {

using Values = BuildElemental::Values;
using Attack = BuildElemental::Attack;

// Used both to register templates and to strip the paths in CheckValues, so it must agree with the
// path constants of MagicAttack and ShowTemp.
constexpr const char* kPrefix = "Elemental/";
constexpr const char* kHitPrefix = "Skill/Hit/";
// The kinds CheckAttack accepts. A new kind needs an entry here and a branch in BuildAttack;
// "spike" has no branch because it gets no attack component.
const char* const kKinds[] = {"ice", "fire", "poison", "thunder", "wind", "spike"};

// The one piece of state kept between calls. It is empty until RegisterTemplates fills it or Build
// or FrameHeroPicture falls back to the default file.
std::optional<Values>& LastValues() {
  static std::optional<Values> values;
  return values;
}

// What the copies of one template share.
struct Shared {
  Attack values;
  int layer = 0;
  // One material per entry of values.models, in the same order: AddModels reads both lists with
  // one index.
  std::vector<std::shared_ptr<Material>> models;
  std::shared_ptr<Material> particles;
  std::shared_ptr<Material> trail;
  std::shared_ptr<Material> sword;
  std::shared_ptr<Material> patch;
  std::shared_ptr<Material> flames;
  std::shared_ptr<Material> strike;
  std::shared_ptr<Material> land;
};

// A radius of 0 means no trigger at all. BuildFire and BuildThunder fetch the collider made here,
// so this has to run before them.
void AddTrigger(GameObject* go, float radius) {
  if (radius <= 0.0f) return;
  auto* trigger = go->AddComponent<SphereCollider>();
  trigger->isTrigger(true);
  trigger->radius(radius);
}

// The holder of the models, turned as the record says, and the models under it: each in a
// "shard_<i>" placed and turned as its look says, drawn by a child "model" (the shard is what
// the ice shrinks, the model what it pops in).
GameObject* AddModels(GameObject* go, const Shared& s, std::vector<Transform*>* shards,
                      std::vector<Transform*>* models) {
  GameObject* holder = TemplateParts::Child(go->transform(), "look");
  holder->transform()->localRotation(Quaternion::Euler(s.values.turn));
  for (std::size_t i = 0; i < s.values.models.size(); ++i) {
    // A copy, because the placement moves from the look to the shard and is then cleared. Left in
    // place it would count twice: an unturned look at height 1 would put the shard at 1 and its
    // model at 2.
    TemplateLook look = s.values.models[i];
    GameObject* shard =
        TemplateParts::Child(holder->transform(), "shard_" + std::to_string(i), look.position);
    shard->transform()->localRotation(Quaternion::Euler(look.eulerAngles));
    look.position = Vector3::zero();
    look.eulerAngles = Vector3::zero();
    MeshRenderer* model = TemplateParts::AddModel(shard->transform(), "model", look, s.models[i]);
    // The lists are optional outputs. Ice needs them to drive its pieces; the other kinds pass
    // null.
    if (shards) shards->push_back(shard->transform());
    if (models) models->push_back(model->transform());
  }
  return holder;
}

void BuildIce(GameObject* go, Transform*, const Shared& s) {
  std::vector<Transform*> shards;
  std::vector<Transform*> models;
  AddModels(go, s, &shards, &models);
  auto* anim = go->AddComponent<IceAnim>();
  // The animation gets the models and the attack gets the shards above them, so the two can change
  // scale on different transforms without overwriting each other.
  anim->gos = models;
  go->AddComponent<IceAttack>()->ices = shards;
}

void BuildFire(GameObject* go, Transform* holder, const Shared& s) {
  const Attack& v = s.values;
  GameObject* sword = TemplateParts::AddModel(holder, "sword", v.sword, s.sword)->gameObject();
  MeshRenderer* patch = TemplateParts::AddModel(holder, "fx", v.patch, s.patch);
  // The flames hang under the patch, not the holder, so they move and hide together with it.
  if (v.hasFlames) TemplateParts::AddEffect(patch->transform(), "flames", v.flames, s.flames);
  auto* fire = go->AddComponent<FireAttack>();
  fire->sword = sword;
  fire->startpos = v.startpos;
  fire->endpos = v.endpos;
  fire->speed = v.speed;
  fire->fx = patch;
  fire->color_def = v.color_def;
  fire->color_end = v.color_end;
  // The trigger that AddTrigger put on the root earlier in BuildAttack.
  fire->sphereCollider = go->GetComponent<SphereCollider>();
}

void BuildThunder(GameObject* go, Transform* holder, const Shared& s) {
  const Attack& v = s.values;
  auto* bolt = go->AddComponent<ThunderAttack>();
  bolt->strike = TemplateParts::AddModel(holder, "strike", v.strike, s.strike)->gameObject();
  if (v.hasLand) {
    bolt->landFx = TemplateParts::AddEffect(holder, "land", v.land, s.land);
    // Keeps the landing effect from playing as soon as the object becomes active; the attack holds
    // the pointer to start it.
    bolt->landFx->main.playOnAwake = false;
  }
  // Looked up when a copy is built, not when the template is registered. The hit templates can
  // therefore be registered after this one, but must be there before the first thunder object is
  // made.
  bolt->fx = v.fx.empty() ? nullptr : Resources::LoadPrefab(kHitPrefix + v.fx);
  bolt->sphereCollider = go->GetComponent<SphereCollider>();
}

void BuildWind(GameObject* go, Transform* holder, const Shared& s) {
  const Attack& v = s.values;
  // The spin goes on the holder, so the look turns while the root, which carries the attack and
  // the trigger, keeps its own rotation. A zero spin adds no component.
  if (v.spin != Vector3::zero()) holder->gameObject()->AddComponent<AutoRota>()->speed = v.spin;
  auto* gust = go->AddComponent<WindAttack>();
  gust->moveSpeed = v.moveSpeed;
  gust->angle = v.angle;
  // Finds the particles BuildAttack has already put under the holder, which is why the kind's
  // parts come after the common ones.
  gust->fx = holder->GetComponentInChildren<ParticleSystem>();
}

// Runs once for each copy of a template. The order matters: trigger, models and particles come
// first because the kind builders look them up or attach to the holder.
void BuildAttack(GameObject* go, const Shared& s) {
  const Attack& v = s.values;
  // Set on the root, where the trigger sits; the children are not touched here.
  go->layer(s.layer);
  AddTrigger(go, v.radius);
  const bool ice = v.kind == "ice";
  // Ice makes its holder inside BuildIce, which needs the lists of shards and models, so the
  // holder is found again by name below. The name "look" must match the one in AddModels.
  Transform* holder = ice ? nullptr : AddModels(go, s, nullptr, nullptr)->transform();
  if (ice) {
    BuildIce(go, nullptr, s);
    holder = go->transform()->Find("look");
    // The frost under the shards.
    if (v.patch.mesh != "none") TemplateParts::AddModel(holder, "frost", v.patch, s.patch);
  }
  // The trail goes on the root and follows its movement, unaffected by the holder's turn or spin.
  // The particles go under the holder and do turn with it.
  if (v.trail.time > 0.0f) TemplateParts::AddTrail(go, v.trail, s.trail);
  if (v.hasParticles) TemplateParts::AddEffect(holder, "particles", v.particles, s.particles);
  if (v.kind == "fire") BuildFire(go, holder, s);
  if (v.kind == "poison") go->AddComponent<PoisonAttack>();
  if (v.kind == "thunder") BuildThunder(go, holder, s);
  if (v.kind == "wind") BuildWind(go, holder, s);
}

// The record name used in error messages: index 2 gives "attacks[2]", and CheckAttack extends it
// to forms such as "attacks[2].models[0]".
std::string Indexed(std::size_t i) {
  return "attacks[" + std::to_string(i) + "]";
}

// Checks all fields whatever the kind, so a bad sword look is refused even in a wind record. This
// fits RegisterTemplates, which makes the sword, patch and strike materials for every record.
void CheckAttack(const Attack& a, const std::string& file, const std::string& record) {
  bool known = false;
  for (const char* k : kKinds) known = known || a.kind == k;
  if (!known)
    throw DataError(file, record, "kind",
                    "expected ice, fire, poison, thunder, wind or spike, found \"" + a.kind + "\"");
  if (a.radius < 0.0f) throw DataError(file, record, "radius", "a radius cannot be negative");
  // Zero is refused here but allowed for moveSpeed. Records of other kinds pass by the default of
  // 3 when they leave the field out.
  if (a.speed <= 0.0f) throw DataError(file, record, "speed", "the sword needs a speed above 0");
  if (a.moveSpeed < 0.0f) throw DataError(file, record, "moveSpeed", "a speed cannot be negative");
  for (std::size_t i = 0; i < a.models.size(); ++i)
    TemplateParts::CheckLook(a.models[i], file, record + ".models[" + std::to_string(i) + "]");
  TemplateParts::CheckLook(a.sword, file, record + ".sword");
  TemplateParts::CheckLook(a.patch, file, record + ".patch");
  TemplateParts::CheckLook(a.strike, file, record + ".strike");
  TemplateParts::CheckEffect(a.particles, file, record + ".particles");
  TemplateParts::CheckEffect(a.flames, file, record + ".flames");
  TemplateParts::CheckEffect(a.land, file, record + ".land");
  TemplateParts::CheckTrail(a.trail, file, record + ".trail");
}

void CheckValues(const Values& v, const std::string& file) {
  // A negative index marks a name the engine does not know. Refusing it here means
  // RegisterTemplates can use the index without a test of its own.
  if (LayerMask::NameToLayer(v.layer) < 0)
    throw DataError(file, "", "layer", "unknown layer \"" + v.layer + "\"");
  std::set<std::string> names;
  for (std::size_t i = 0; i < v.attacks.size(); ++i) {
    const Attack& a = v.attacks[i];
    if (a.name.empty()) throw DataError(file, Indexed(i), "name", "a template needs a name");
    // insert reports false in second when the name is already in the set. Names form the resource
    // paths, so two equal ones would claim the same path.
    if (!names.insert(a.name).second)
      throw DataError(file, Indexed(i), "name", "a second template named \"" + a.name + "\"");
    CheckAttack(a, file, Indexed(i));
  }
  // The paths loaded elsewhere by constant. Checking them at load turns a missing record into an
  // error that names the file, instead of a failed lookup during play.
  const std::string needed[] = {MagicAttack::kIcePath,     MagicAttack::kFirePath,
                                MagicAttack::kThunderPath, MagicAttack::kPoisonPath,
                                MagicAttack::kWindPath,    ShowTemp::kSpikePath};
  for (const std::string& path : needed) {
    // Drops the 10 characters of "Elemental/", leaving the bare template name that the records
    // use.
    const std::string name = path.substr(std::string(kPrefix).size());
    if (!names.count(name))
      throw DataError(file, "attacks", "name", "no template named \"" + name + "\" (" + path + ")");
  }
  TemplateParts::CheckLook(v.magnetRing.look, file, "magnetRing.look");
  // A count of 0 is valid; for the row of lent skills it gives a row without icons.
  if (v.showTemp.size < 0) throw DataError(file, "showTemp", "size", "a count cannot be negative");
  if (v.trialRow.slots < 0)
    throw DataError(file, "trialRow", "slots", "a count cannot be negative");
}

std::shared_ptr<Material> EffectMaterial(const TemplateEffect& e, const std::string& name) {
  return TemplateParts::EffectMaterial(e, name);
}

void BuildMagnetRing(const Values& values, PlayerController* hero) {
  GameObject* go = hero->gameObject();
  GameObject* ring = TemplateParts::Child(go->transform(), "MagnetRing");
  TemplateParts::AddLook(ring, values.magnetRing.look);
  // The ring starts hidden under the hero, so it follows the hero's movement, and the component
  // keeps a pointer to it for showing it.
  ring->SetActive(false);
  auto* magnet = go->AddComponent<MagnetRing>();
  magnet->ring = ring;
}

void BuildMissiles(const Values& values, PlayerController* hero) {
  auto* missiles = hero->gameObject()->AddComponent<MagicAttack>();
  const BuildElemental::Missiles& m = values.magicAttack;
  // The working value and its default both start from the file's number: with 3 for ice,
  // adverbs_Ice and adverbs_Ice_Def are both 3. Setting only one would leave the pair out of step
  // at the start.
  missiles->adverbs_Ice = missiles->adverbs_Ice_Def = m.adverbs_Ice_Def;
  missiles->adverbs_Fire = missiles->adverbs_Fire_Def = m.adverbs_Fire_Def;
  missiles->adverbs_Thunder = missiles->adverbs_Thunder_Def = m.adverbs_Thunder_Def;
  missiles->adverbs_Poison = missiles->adverbs_Poison_Def = m.adverbs_Poison_Def;
  missiles->adverbs_Wind = missiles->adverbs_Wind_Def = m.adverbs_Wind_Def;
  missiles->distance_Thunder = m.distance_Thunder;
  hero->magicAttack = missiles;
}

// The ground under the home screen: the reference tile of the arena, whose colour the showcase
// blends.
std::shared_ptr<Material> GroundMaterial() {
  // Returns null when there is no scene, no tile or no renderer, and BuildShowcase copes with
  // that. The map has to be built before the showcase for the tile to be found.
  Scene* scene = Scene::current();
  if (!scene) return nullptr;
  // Looked up by hand: the objects of the construction batch are not active yet.
  for (Transform* root : scene->roots()) {
    if (root->name() != "MapManager") continue;
    Transform* tile = root->Find("ground_0");
    auto* renderer = tile ? tile->gameObject()->GetComponent<MeshRenderer>() : nullptr;
    if (renderer) return renderer->material();
  }
  return nullptr;
}

void BuildShowcase(const Values& values, Transform* canvas) {
  const BuildElemental::Showcase& v = values.showTemp;
  GameObject* go = GameObject::Create("ShowTemp");
  go->transform()->position(v.position);
  auto* showcase = go->AddComponent<ShowTemp>();
  showcase->size = v.size;
  showcase->material = GroundMaterial();
  // Takes the tile's colour as it is at this moment, so the ground must already have its normal
  // look. Without a material, def keeps the component's own initial value.
  if (showcase->material) showcase->def = showcase->material->color();
  showcase->show = v.show;
  // The showcase itself does not need a canvas; only the touch blocker does, and it is left out
  // without one.
  if (!canvas) return;
  GameObject* mask = PanelWidgets::Element(canvas, "UIMask", Vector2(0.5f, 0.5f), Vector2::zero(),
                                           Vector2::zero());
  PanelWidgets::Stretch(mask);
  // The image is there to take touches, not to be seen: the default colour has an alpha of 0.01.
  // It starts inactive, so the screen below stays usable until it is switched on.
  mask->AddComponent<Image>()->color(v.mask);
  mask->SetActive(false);
  showcase->UIMask = mask;
}

}  // namespace

void BuildElemental::FrameHeroPicture(Transform* hero) {
  // Made by BuildShowcase; the scene has not woken yet, so neither its instance nor a search
  // for active objects finds it.
  ShowTemp* showcase = nullptr;
  for (Transform* root : Scene::current()->roots())
    if (root->name() == "ShowTemp") showcase = root->gameObject()->GetComponent<ShowTemp>();
  Transform* eye = hero ? hero->Find("HeroCamera") : nullptr;
  Camera* camera = eye ? eye->gameObject()->GetComponent<Camera>() : nullptr;
  // Leaves before the values are needed, so a scene without a showcase or hero camera never causes
  // a file read here.
  if (!showcase || !camera) return;
  if (!LastValues()) LastValues() = Load();
  const BuildHome::HeroCameraValues& v = LastValues()->showTemp.view;
  // The showcase gets the camera together with the framing to use; the camera's present position
  // and field of view are not changed here.
  showcase->view = camera;
  showcase->viewPosition = v.position;
  showcase->viewEuler = v.eulerAngles;
  showcase->viewFieldOfView = v.fieldOfView;
}

BuildElemental::Values BuildElemental::Load(const std::string& path) {
  const TextAsset asset = AssetFiles::Load(path);
  Values values = ReadJson<Values>(asset.text, path);
  CheckValues(values, path);
  return values;
}

// Load comes first and throws on bad data, so a failed call leaves the stored values and the
// registered templates as they were.
void BuildElemental::RegisterTemplates(const std::string& path) {
  RegisterTemplates(Load(path));
}

// Takes the values without checking them; the checks run in Load.
void BuildElemental::RegisterTemplates(const Values& values) {
  LastValues() = values;
  const int layer = LayerMask::NameToLayer(values.layer);
  for (const Attack& a : values.attacks) {
    // One block per record, kept alive by the build function registered below. Copies of a
    // template thus share materials, and changing one of those materials shows on all of them.
    auto shared = std::make_shared<Shared>();
    shared->values = a;
    shared->layer = layer;
    // The index keeps the material names apart: a record "X" with two models gives "ElementalX0"
    // and "ElementalX1".
    for (std::size_t i = 0; i < a.models.size(); ++i)
      shared->models.push_back(
          TemplateParts::LookMaterial(a.models[i], "Elemental" + a.name + std::to_string(i)));
    shared->particles = EffectMaterial(a.particles, "Elemental" + a.name + "Particles");
    shared->trail = TemplateParts::TrailMaterial(a.trail, "Elemental" + a.name + "Trail");
    shared->sword = TemplateParts::LookMaterial(a.sword, "Elemental" + a.name + "Sword");
    shared->patch = TemplateParts::LookMaterial(a.patch, "Elemental" + a.name + "Patch");
    shared->flames = EffectMaterial(a.flames, "Elemental" + a.name + "Flames");
    shared->strike = TemplateParts::LookMaterial(a.strike, "Elemental" + a.name + "Strike");
    shared->land = EffectMaterial(a.land, "Elemental" + a.name + "Land");
    Resources::Register(kPrefix + a.name,
                        Prefab{a.name, [shared](GameObject* go) { BuildAttack(go, *shared); }});
  }
}

void BuildElemental::Build(PlayerController* hero, Transform* canvas) {
  if (!LastValues()) LastValues() = Load();
  Build(*LastValues(), hero, canvas);
}

// Uses the values it is given and does not store them, so a later FrameHeroPicture still reads
// those of the last registration or the default file. Without a hero the showcase is still built,
// and without a canvas the icon row is left out.
void BuildElemental::Build(const Values& values, PlayerController* hero, Transform* canvas) {
  if (hero) {
    BuildMissiles(values, hero);
    BuildMagnetRing(values, hero);
  }
  BuildShowcase(values, canvas);
  if (canvas) AddTrialRow(canvas, "TrialSkills", values.trialRow, false, true);
}

OnTrialSkillUI* BuildElemental::AddTrialRow(Transform* parent, const std::string& name,
                                            const TrialRow& v, bool showSkill, bool showTemp) {
  GameObject* row = PanelWidgets::Element(parent, name, v.anchor, Vector2::zero(), v.position);
  auto* ui = row->AddComponent<OnTrialSkillUI>();
  ui->showSkill = showSkill;
  ui->showTemp = showTemp;
  ui->refresh = true;
  for (int i = 0; i < v.slots; ++i) {
    // Offsets count from the row's own position: with icons of 64 and a gap of 10 the pitch is 74,
    // so icon 2 stands 148 units to the right.
    const Vector2 at((v.iconSize + v.gap) * static_cast<float>(i), 0.0f);
    GameObject* slot =
        PanelWidgets::Element(row->transform(), "icon_" + std::to_string(i), Vector2(0.5f, 0.5f),
                              Vector2(v.iconSize, v.iconSize), at);
    auto* icon = slot->AddComponent<Image>();
    icon->raycastTarget(false);
    // The box scales with the icon and the font and hangs from the icon's lower edge. With the
    // defaults it is 64 * 1.4 = 89.6 wide and 20 * 1.4 = 28 high, moved down by 10.
    Text* level = PanelWidgets::AddLabel(
        slot->transform(), "level", "", v.fontSize, Vector2(0.5f, 0.0f),
        Vector2(v.iconSize * 1.4f, v.fontSize * 1.4f), Vector2(0.0f, -0.5f * v.fontSize));
    level->color(v.textColor);
    // Slots begin hidden, so an unfilled one shows no blank square.
    slot->SetActive(false);
    // Icon and text are added as a pair, so the same index in both lists means the same slot.
    ui->icons.push_back(icon);
    ui->texts.push_back(level);
  }
  return ui;
}

}  // namespace swarm
