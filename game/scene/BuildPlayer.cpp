/*
 * Assembles the player's character and joins it to objects that already stand in the scene: the
 * main camera, the interface canvas and the shadow. The hero comes first, because the camera, its
 * companion camera and the shadow follower each take his transform. Loading checks the parts of
 * the file that would otherwise fail halfway through building. Components are wired by filling
 * their fields with the pieces made here, so a new piece has to be created before the component
 * that refers to it is filled in.
 */
#include "game/scene/BuildPlayer.h"

#include <memory>
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/anim/Camera.h"
#include "engine/anim/Material.h"
#include "engine/anim/Mesh.h"
#include "engine/anim/MeshFilter.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/CameraFllow.h"
#include "game/player/CameriaTrack.h"
#include "game/player/FllowPlayer.h"
#include "game/player/IK.h"
#include "game/player/Joystick.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerDamage.h"
#include "game/scene/TemplateParts.h"
#include "game/skills/RevolveManager.h"

namespace swarm {
namespace {

constexpr int kUiLayer = 5;
// The thrown-sword templates in the order of PlayerController::swords: normal, rage, fire.
constexpr const char* kSwordTemplates[3] = {"Skill/Swords/Normal", "Skill/Swords/Rage",
                                            "Skill/Swords/Fire"};

// Looks only among the top-level objects, not their children, and gives the first match. Objects
// already marked destroyed can still be listed and are passed over. Null means no match or no
// current scene, and callers have to test for it.
GameObject* FindRoot(const std::string& name) {
  Scene* scene = Scene::current();
  if (scene == nullptr) return nullptr;
  for (Transform* root : scene->roots()) {
    GameObject* go = root->gameObject();
    if (!go->destroyed() && go->name() == name) return go;
  }
  return nullptr;
}

// The constructor throws std::invalid_argument on a definition it refuses; Load relies on that to
// check the file.
std::shared_ptr<const AnimatorController> MakeController(const BuildPlayer::Animation& a) {
  return std::make_shared<const AnimatorController>(a.name, a.parameters, a.layers);
}

// The hero's effects are played by the code that needs them.
ParticleSystem* AddEffect(Transform* parent, const std::string& name,
                          const BuildPlayer::Effect& e) {
  ParticleSystem* ps = TemplateParts::AddEffect(parent, name, e);
  ps->main.playOnAwake = false;
  return ps;
}

// The same point serves as both anchors, so the element keeps its own size and `position` is an
// offset from that point of the parent.
RectTransform* StickElement(Transform* parent, const std::string& name,
                            const BuildPlayer::StickImage& values, const Vector2& anchor,
                            const Vector2& position) {
  GameObject* go = GameObject::Create(name);
  go->layer(kUiLayer);
  go->transform()->SetParent(parent, false);
  RectTransform* rect = RectTransform::Ensure(go);
  rect->SetLayout(anchor, anchor, values.pivot, values.size, position);
  auto* image = go->AddComponent<Image>();
  image->sprite(values.sprite);
  image->color(values.color);
  // The stick is drawn over the arena, but a press on it is a press on the arena.
  image->raycastTarget(false);
  return rect;
}

// Anchors at opposite corners with no extra size make the child exactly as large as its parent,
// and it follows when the parent is resized.
RectTransform* StretchedChild(Transform* parent, const std::string& name) {
  GameObject* go = GameObject::Create(name);
  go->layer(kUiLayer);
  go->transform()->SetParent(parent, false);
  RectTransform* rect = RectTransform::Ensure(go);
  rect->SetLayout(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f), Vector2(0.5f, 0.5f),
                  Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
  return rect;
}

// Puts the components on one object and the visible extras below it as children. PlayerController
// is added late because most of its fields point at what was made before.
PlayerController* BuildHero(const BuildPlayer::Hero& v) {
  GameObject* go = GameObject::Create("Player");
  go->tag("Player");
  go->layer("Player");
  Transform* t = go->transform();
  t->position(v.position);
  t->rotation(Quaternion::Euler(v.eulerAngles));

  auto* cc = go->AddComponent<CharacterController>();
  cc->radius(v.radius);
  cc->height(v.height);
  cc->center(v.center);
  cc->stepOffset(v.stepOffset);

  auto* animator = go->AddComponent<Animator>();
  animator->runtimeAnimatorController(MakeController(v.animator));

  auto* body = go->AddComponent<SkinnedMeshRenderer>(
      Mesh(TemplateParts::KindOf(v.body), v.body.size, "hero"));
  body->material(TemplateParts::LookMaterial(v.body, "hero_body"));

  GameObject* shield = TemplateParts::Child(t, "shield");
  TemplateParts::AddLook(shield, v.shield);
  // Hidden at the start; the player's `shield` field keeps it within reach.
  shield->SetActive(false);

  GameObject* left = TemplateParts::Child(t, "leftFoot", v.leftFoot);
  GameObject* right = TemplateParts::Child(t, "rightFoot", v.rightFoot);
  auto* ik = go->AddComponent<IK>();
  ik->animator = animator;
  ik->leftFoot = left->transform();
  ik->rightFoot = right->transform();
  ik->takeIK = v.takeIK;
  ik->Head = v.Head;
  ik->foot = v.foot;
  ik->footRota = v.footRota;

  // A root object rather than a child of the hero, so it stays at its place in the world while he
  // moves.
  GameObject* flyCenter = GameObject::Create("FlyCenter");
  flyCenter->transform()->position(v.flyCenter);

  auto* player = go->AddComponent<PlayerController>();
  player->animator = animator;
  player->cc = cc;
  player->shield = shield;
  player->die = AddEffect(t, "die", v.die);
  player->level = AddEffect(t, "level", v.level);
  player->OffLineFx = AddEffect(t, "OffLineFx", v.OffLineFx);
  // Not kept in a field here, so the child's name is what identifies it.
  AddEffect(t, "pickup", v.pickup);
  player->particle_Rage = AddEffect(t, "particle_Rage", v.rage);
  player->bodyRender = body;
  // Taken from the renderer after its material is set, so this is the normal look. The rage
  // material starts from the same look and differs by its name and colour.
  player->body_Def = body->sharedMaterial();
  player->body_Rage = TemplateParts::LookMaterial(v.body, "hero_body_rage");
  player->body_Rage->color(v.rageColor);
  player->revolve = go->AddComponent<RevolveManager>();
  // Fetched by resource path, so these templates are expected to be registered before the hero is
  // built.
  for (std::size_t i = 0; i < player->swords.size(); ++i)
    player->swords[i] = Resources::LoadPrefab(kSwordTemplates[i]);
  player->currentSword = player->swords[0];
  player->thunderSwords = Resources::LoadPrefab("Skill/ThunderSwords");
  // The hero starts at full life, and in the next line at his default speed; both pairs come from
  // a single value.
  player->maxHP = player->curryHp = v.maxHP;
  player->defSpeed = player->moveSpeed = v.defSpeed;
  player->invincibleTimer = v.invincibleTimer;
  player->barPoint = v.barPoint;
  player->lookAt = v.lookAt;
  player->maxDistance = v.maxDistance;
  player->flying = v.flying;
  player->center = flyCenter->transform();
  player->flyspeed = v.flyspeed;
  player->yMinLimit = v.yMinLimit;
  player->yMaxLimit = v.yMaxLimit;
  return player;
}

// Equips the existing main camera to follow the hero, and creates the second camera, the door and
// the image effect that the follow component refers to.
void BuildCameraPieces(const BuildPlayer::Follow& v, GameObject* camera, Transform* hero) {
  auto* follow = camera->AddComponent<CameraFllow>();
  follow->player = hero;
  follow->offsetIdle = v.offsetIdle;
  follow->offsetPlay = v.offsetPlay;
  follow->offsetLoading = v.offsetLoading;
  follow->speed = v.speed;

  GameObject* second = GameObject::Create("secondCamera");
  auto* secondCamera = second->AddComponent<Camera>();
  secondCamera->fieldOfView(v.secondCamera.fieldOfView);
  secondCamera->depth(v.secondCamera.depth);
  // Clearing depth alone keeps the picture drawn so far, so this camera draws its layers on top of
  // it. That needs a depth value above the main camera's.
  secondCamera->clearFlags(CameraClearFlags::Depth);
  // Collects one bit per named layer: indices 5 and 13 would give 32 + 8192 = 8224. An empty list
  // leaves 0, and the camera then draws nothing.
  std::uint32_t mask = 0;
  for (const std::string& layer : v.secondCamera.cullingLayers) {
    const int index = LayerMask::NameToLayer(layer);
    // An unknown name gives a negative index. It is left out, because shifting by a negative
    // amount is undefined.
    if (index >= 0) mask |= 1u << index;
  }
  secondCamera->cullingMask(LayerMask(mask));
  auto* track = second->AddComponent<CameriaTrack>();
  track->player = hero;
  track->hight = v.secondCamera.hight;
  track->foward = v.secondCamera.foward;
  track->speed = v.secondCamera.speed;
  follow->secondCamera = second;

  GameObject* door = GameObject::Create("door");
  TemplateParts::AddLook(door, v.door);
  follow->door = door;

  // A child of the main camera, so the effect object moves with it.
  GameObject* effect = TemplateParts::Child(camera->transform(), "testImage");
  effect->AddComponent<MeshFilter>();  // drawn by the front end's image-effect pass, not as a model
  auto* renderer = effect->AddComponent<MeshRenderer>();
  auto material = std::make_shared<Material>(v.testImageShader);
  material->name("testImage");
  material->SetFloat("_Magnitude", 0.0f);
  renderer->material(material);
  follow->testImage = effect;
}

// The joystick area is made before the damage flash, so the flash draws over the stick.
void BuildCanvasPieces(const BuildPlayer::Values& v, GameObject* canvas) {
  RectTransform* area = StretchedChild(canvas->transform(), "Joystick");
  auto* joystick = area->gameObject()->AddComponent<Joystick>();
  const BuildPlayer::Stick& s = v.joystick;
  // The root is anchored to the bottom centre of the area. The node and the direction mark are its
  // children, anchored at its middle, so moving the root carries the whole stick.
  joystick->joystickRoot =
      StickElement(area->transform(), "joystickRoot", s.root, Vector2(0.5f, 0.0f), s.restPosition);
  joystick->joystickNode = StickElement(joystick->joystickRoot->transform(), "joystickNode", s.node,
                                        Vector2(0.5f, 0.5f), Vector2::zero());
  joystick->joystickDirection =
      StickElement(joystick->joystickRoot->transform(), "joystickDirection", s.direction,
                   Vector2(0.5f, 0.5f), Vector2::zero());
  joystick->joystickRadius = s.joystickRadius;
  joystick->revertPositionSpeed = s.revertPositionSpeed;
  joystick->tapDuration = s.tapDuration;
  joystick->ShowStick = s.ShowStick;
  joystick->ShowDirUI = s.ShowDirUI;
  joystick->restAlpha = s.restAlpha;

  RectTransform* flash = StretchedChild(canvas->transform(), "PlayerDamage");
  auto* image = flash->gameObject()->AddComponent<Image>();
  // Starts in the same colour that PlayerDamage receives as `def`, so the first frame matches its
  // resting state.
  image->color(v.damage.def);
  // The image covers the whole canvas and would otherwise take the presses meant for the joystick
  // below it.
  image->raycastTarget(false);
  auto* damage = flash->gameObject()->AddComponent<PlayerDamage>();
  damage->image = image;
  damage->def = v.damage.def;
  damage->hurt = v.damage.hurt;
}

}  // namespace

// Returns only values whose looks and animator definition have passed their checks, with failures
// reported against the file.
BuildPlayer::Values BuildPlayer::Load(const std::string& path) {
  const TextAsset asset = AssetFiles::Load(path);
  Values values = ReadJson<Values>(asset.text, path);
  TemplateParts::CheckLook(values.hero.body, path, "hero.body");
  TemplateParts::CheckLook(values.hero.shield, path, "hero.shield");
  TemplateParts::CheckLook(values.camera.door, path, "camera.door");
  try {
    // The controller is built only to see whether the definition is accepted, and is dropped at
    // once. Without this trial the exception would come out of BuildHero, with the player object
    // already created and no file named.
    MakeController(values.hero.animator);
  } catch (const std::invalid_argument& e) {
    throw DataError(path, "hero", "animator", e.what());
  }
  return values;
}

PlayerController* BuildPlayer::Build(const std::string& path) {
  return Build(Load(path));
}

// A missing camera or canvas is logged and the rest is still built, so the hero is returned either
// way. A missing shadow is normal and passes without a message.
PlayerController* BuildPlayer::Build(const Values& values) {
  PlayerController* player = BuildHero(values.hero);
  Transform* hero = player->transform();
  if (GameObject* camera = FindRoot("Main Camera"))
    BuildCameraPieces(values.camera, camera, hero);
  else
    Debug::LogError("BuildPlayer: no \"Main Camera\" to follow the hero with");
  if (GameObject* canvas = FindRoot("Canvas"))
    BuildCanvasPieces(values, canvas);
  else
    Debug::LogError("BuildPlayer: no \"Canvas\" for the joystick");
  // The blob shadow (kept on the weakest devices only) trails the hero's feet.
  if (GameObject* shadow = FindRoot("shadow")) {
    auto* follower = shadow->AddComponent<FllowPlayer>();
    follower->player = hero;
    follower->offset = values.camera.shadowOffset;
    follower->speed = values.camera.shadowSpeed;
  }
  return player;
}

}  // namespace swarm
