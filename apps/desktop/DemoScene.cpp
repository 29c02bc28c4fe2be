/*
 * Builds a small playable arena and supplies the components that animate it. Build makes the scene
 * current, clears the freeze flag, then creates the ground, hero, swarm, camera and canvas in
 * turn. The hero comes before the swarm and camera because both keep a raw pointer to its
 * transform. The freeze flag is the other shared state: the canvas button flips it and each
 * circling monster reads it before moving. After that the components run on their own, with
 * movement in Update and the camera following in LateUpdate.
 */
#include "apps/desktop/DemoScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Camera.h"
#include "engine/anim/Material.h"
#include "engine/anim/Mesh.h"
#include "engine/anim/MeshAnimator.h"
#include "engine/anim/MeshFilter.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/RenderSettings.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render/Palette.h"

namespace swarm {
namespace {

using MaterialPtr = std::shared_ptr<Material>;

// A rim above zero turns the emission keyword on even when the emission colour is black, while a
// material with neither stays plain.
MaterialPtr Lit(const Color& color, const Color& emission = Color::clear(), float rim = 0.0f) {
  auto m = std::make_shared<Material>("Standard");
  m->color(color);
  if (emission.maxColorComponent() > 0.0f || rim > 0.0f) {
    m->EnableKeyword("_EMISSION");
    m->SetColor("_EmissionColor", emission);
  }
  if (rim > 0.0f) m->SetFloat("_Rim", rim);
  return m;
}

MaterialPtr Additive(const Color& color) {
  auto m = std::make_shared<Material>("Particles/Additive");
  m->color(color);
  m->renderQueue(3000);
  return m;
}

// The parent is attached before the local position is set, so the position is read in the parent's
// space, or as a world position when there is no parent.
GameObject* Model(const std::string& name, MeshKind kind, const Vector3& size,
                  const MaterialPtr& material, const Vector3& at, Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name);
  if (parent) go->transform()->SetParent(parent, false);
  go->transform()->localPosition(at);
  go->AddComponent<MeshFilter>(Mesh(kind, size));
  go->AddComponent<MeshRenderer>()->sharedMaterial(material);
  return go;
}

// Walks where the thumb drags from where it went down, as the game's joystick will; plays Run
// while moving. Escape quits.
class DemoHero : public Component {
 public:
  float speed = 6.0f;
  void Update() override {
    // Escape leaves, as the game's own scene will have it.
    if (Input::GetKeyDown(KeyCode::Escape)) Platform::application().Quit();
    auto* anim = GetComponent<MeshAnimator>();
    Vector3 dir;
    // The anchor is stored before the drag is measured, so on the frame of the press the distance
    // is zero and the hero stays still.
    if (Input::GetMouseButtonDown(0)) anchor_ = Input::mousePosition();
    if (Input::GetMouseButton(0)) {
      const Vector3 d = Input::mousePosition() - anchor_;
      // Drags of 8 pixels or less are ignored, so a tap does not move the hero. Screen y becomes
      // world z, and normalising makes the speed independent of drag length: a drag of (30, 40)
      // gives (0.6, 0, 0.8), or 3.6 and 4.8 units a second at speed 6.
      if (d.magnitude() > 8.0f) dir = Vector3(d.x, 0.0f, d.y).normalized();
    }
    // Also keeps a zero direction away from LookRotation, which needs one to face.
    if (dir.sqrMagnitude() > 0.0f) {
      Vector3 p = transform()->position() + dir * (speed * Time::deltaTime());
      // The limits keep the hero on the tiles, whose centres span -14 to 14 in x and -14 to 24 in
      // z.
      p.x = Mathf::Clamp(p.x, -11.0f, 11.0f);
      p.z = Mathf::Clamp(p.z, -11.0f, 17.0f);
      transform()->position(p);
      transform()->rotation(Quaternion::LookRotation(dir));
      if (anim) anim->Play("Run");
    } else if (anim) {
      anim->Play("Idle");
    }
  }

 private:
  Vector3 anchor_;
};

// Keeps the camera at a fixed offset behind and above its target.
class DemoFollow : public Component {
 public:
  Transform* target = nullptr;
  Vector3 offset{0.0f, 15.0f, -11.5f};
  void LateUpdate() override {
    if (!target) return;
    const Vector3 goal = target->position() + offset;
    // Closes a share of the remaining gap each frame, about 13% at 60 frames a second, so the
    // camera eases in and slows as it nears the goal.
    transform()->position(Vector3::Lerp(transform()->position(), goal, 8.0f * Time::deltaTime()));
  }
};

// Turns its object about the vertical axis (the sword ring) and bobs children like orbs.
class DemoSpin : public Component {
 public:
  float degreesPerSecond = 180.0f;
  // Zero turns the bob off and leaves the height alone, as the sword ring needs. The bob moves
  // this object itself, in its parent's space.
  float bob = 0.0f;
  float phase = 0.0f;
  void Update() override {
    transform()->Rotate(Vector3(0.0f, degreesPerSecond * Time::deltaTime(), 0.0f), Space::World);
    if (bob > 0.0f) {
      Vector3 p = transform()->localPosition();
      p.y = base_ + bob * std::sin(Time::time() * 3.0f + phase);
      transform()->localPosition(p);
    }
  }
  // The bob swings around the height found here, so the object must be placed before Start. An orb
  // at 0.45 with a bob of 0.12 moves between 0.33 and 0.57.
  void Start() override { base_ = transform()->localPosition().y; }

 private:
  float base_ = 0.0f;
};

// Circles the hero at a distance, facing it, as a swarm closing in would.
class DemoMonster : public Component {
 public:
  Transform* hero = nullptr;
  float radius = 6.0f;
  float angle = 0.0f;
  float speed = 0.25f;  // radians per second
  // Shared with the button and not owned, so it must outlive this component. Null means the
  // monster cannot be frozen.
  bool* frozen = nullptr;
  void Update() override {
    // Returning before the angle advances lets a frozen monster resume at the same point of its
    // circle. It also stops tracking the hero meanwhile.
    if (!hero || (frozen && *frozen)) return;
    angle += speed * Time::deltaTime();
    const Vector3 c = hero->position();
    // The position is worked out afresh from the hero's, so the ring travels with the hero. At
    // 0.25 radians a second one lap takes about 25 seconds.
    const Vector3 p(c.x + std::cos(angle) * radius, 0.0f, c.z + std::sin(angle) * radius);
    transform()->position(p);
    transform()->rotation(Quaternion::LookRotation(Vector3(c.x - p.x, 0.0f, c.z - p.z)));
  }
};

// Fills the experience bar over time and counts coins, so the canvas shows live values.
class DemoHud : public Component {
 public:
  Image* bar = nullptr;
  Text* coins = nullptr;
  void Update() override {
    fill_ += 0.08f * Time::deltaTime();
    // Subtracting 1 instead of resetting to 0 keeps the overshoot, so the bar's pace stays even. A
    // full sweep takes 12.5 seconds.
    if (fill_ > 1.0f) fill_ -= 1.0f;
    if (bar) bar->fillAmount(fill_);
    if (coins) {
      const int shown = 1280 + static_cast<int>(Time::time() * 3.0f);
      // The count follows the clock, not the frames: 10 seconds in it shows 1310. The text is set
      // only when the number changes, about three times a second.
      if (shown != last_) coins->text(std::to_string(shown));
      last_ = shown;
    }
  }

 private:
  float fill_ = 0.35f;
  // No shown value can equal -1, so the first update writes the text.
  int last_ = -1;
};

GameObject* UiElement(const std::string& name, Transform* parent, const Vector2& anchor,
                      const Vector2& size, const Vector2& position) {
  GameObject* go = GameObject::Create(name);
  go->layer(5);
  go->transform()->SetParent(parent, false);
  RectTransform::Ensure(go)->SetLayout(anchor, anchor, {0.5f, 0.5f}, size, position);
  return go;
}

// Labels give up raycasts so that one lying over a button, as the Start label does, leaves the tap
// to the button.
Text* Label(GameObject* go, const std::string& text, int size, TextAnchor align,
            const Color& color = Palette::uiInk) {
  auto* t = go->AddComponent<Text>();
  t->text(text);
  t->fontSize(size);
  t->alignment(align);
  t->color(color);
  t->raycastTarget(false);
  auto* outline = go->AddComponent<Outline>();
  outline->effectColor(Palette::uiShadow);
  outline->effectDistance({2.0f, -2.0f});
  return t;
}

void BuildCanvas(bool* frozen, int levelNumber) {
  GameObject* canvasGo = GameObject::Create("Canvas");
  canvasGo->layer(5);
  canvasGo->AddComponent<Canvas>();
  Transform* canvas = canvasGo->transform();
  auto* hud = canvasGo->AddComponent<DemoHud>();

  GameObject* barBg = UiElement("ExpBar", canvas, {0.5f, 1.0f}, {640, 34}, {0, -150});
  auto* bg = barBg->AddComponent<Image>();
  bg->sprite("exp_bar_bg");
  bg->type(Image::Type::Sliced);
  // The fill is 12 narrower and 10 lower than its background, so centring it leaves a border of 6
  // at the sides and 5 above and below.
  GameObject* fillGo = UiElement("Fill", barBg->transform(), {0.5f, 0.5f}, {628, 24}, {0, 0});
  auto* fill = fillGo->AddComponent<Image>();
  fill->sprite("exp_bar_fill");
  fill->type(Image::Type::Filled);
  fill->fillMethod(Image::FillMethod::Horizontal);
  hud->bar = fill;

  GameObject* level = UiElement("LevelText", canvas, {0.5f, 1.0f}, {400, 60}, {0, -100});
  Label(level, "Level " + std::to_string(levelNumber), 40, TextAnchor::MiddleCenter);

  GameObject* coinIcon = UiElement("CoinIcon", canvas, {0.0f, 1.0f}, {64, 64}, {60, -60});
  coinIcon->AddComponent<Image>()->sprite("icon_coin");
  GameObject* coinText = UiElement("CoinText", canvas, {0.0f, 1.0f}, {200, 60}, {200, -60});
  hud->coins = Label(coinText, "1280", 36, TextAnchor::MiddleLeft, Palette::buffDrop);

  GameObject* pause = UiElement("PauseIcon", canvas, {1.0f, 1.0f}, {72, 72}, {-60, -60});
  pause->AddComponent<Image>()->sprite("icon_pause");

  GameObject* button = UiElement("button_Start", canvas, {0.5f, 0.0f}, {320, 110}, {0, 150});
  auto* image = button->AddComponent<Image>();
  image->sprite("btn_green");
  image->type(Image::Type::Sliced);
  // Sounds without samples: the front end's mixer makes them from their names.
  static AudioClip click("Sound/ui_click", 0.06f);
  // Both clips are static because the sources and the click handler use them after this function
  // returns.
  static AudioClip music("Sound/bgm_demo", 8.0f);
  // Separate sources let a click sound over the looping music, and the music's lower volume is set
  // on its own source.
  auto* sfx = canvasGo->AddComponent<AudioSource>();
  auto* bgm = canvasGo->AddComponent<AudioSource>();
  bgm->clip(&music);
  bgm->loop(true);
  bgm->volume(0.35f);
  bgm->Play();
  auto* b = button->AddComponent<Button>();
  // The handler holds a copy of the flag's pointer, so the flag must live as long as the button
  // does.
  b->onClick.Add(
      [frozen, sfx] {
        *frozen = !*frozen;
        sfx->PlayOneShot(&click);
      },
      nullptr);
  GameObject* label = UiElement("Text", button->transform(), {0.5f, 0.5f}, {320, 110}, {0, 4});
  Label(label, "开始 <b>Start</b>", 44, TextAnchor::MiddleCenter);
}

void BuildArena() {
  // Ground: a checker of tiles with a ring of trees and rocks around the arena.
  const MaterialPtr groundA = Lit(Palette::groundA), groundB = Lit(Palette::groundB);
  GameObject* ground = GameObject::Create("Ground");
  for (int x = -7; x <= 7; ++x)
    for (int z = -7; z <= 12; ++z)
      Model("Tile", MeshKind::GroundTile, {2.0f, 1.0f, 2.0f}, ((x + z) & 1) ? groundA : groundB,
            {x * 2.0f, 0.0f, z * 2.0f}, ground->transform());
  const MaterialPtr leaf = Lit(Palette::treeLeaf), stone = Lit(Palette::rock);
  for (int i = 0; i < 24; ++i) {
    // Two files of props along the arena's sides, staggered, leaving the middle open.
    const float side = (i % 2) ? 1.0f : -1.0f;
    const float z = -8.0f + i * 1.2f;
    // The fractional part of i * 0.618 scatters the props between 5.2 and 7.0 from the middle
    // without a random generator. For i = 1 it gives x = 5.2 + 1.8 * 0.618, about 6.31, and for i
    // = 2 about -5.62.
    const Vector3 p(side * (5.2f + 1.8f * std::fmod(i * 0.618f, 1.0f)), 0.0f, z);
    GameObject* prop =
        Model(i % 3 ? "Tree" : "Rock", i % 3 ? MeshKind::Tree : MeshKind::Rock,
              Vector3::one() * (i % 3 ? 3.2f : 1.6f), i % 3 ? leaf : stone, p, ground->transform());
    prop->transform()->localEulerAngles({0.0f, i * 47.0f, 0.0f});
  }
}

GameObject* BuildHero() {
  // The hero, its swords and sparkles.
  GameObject* hero =
      Model("Hero", MeshKind::Hero, Vector3::one() * 1.8f, Lit(Palette::hero), {0.0f, 0.0f, 0.0f});
  hero->tag("Player");
  hero->layer(10);
  // DemoHero finds this animator on the same object and plays these clips by name, so "Idle" and
  // "Run" must match there.
  auto* heroAnim = hero->AddComponent<MeshAnimator>();
  heroAnim->AddClip("Idle", 1.6f);
  heroAnim->AddClip("Run", 0.55f);
  heroAnim->Play("Idle");
  hero->AddComponent<DemoHero>();
  // The ring is a child of the hero and so moves with it, while DemoSpin turns the ring and the
  // three swords it carries.
  GameObject* ring = GameObject::Create("SwordRing");
  ring->transform()->SetParent(hero->transform(), false);
  ring->AddComponent<DemoSpin>()->degreesPerSecond = 220.0f;
  const MaterialPtr blade = Lit(Palette::heroTrim, Palette::heroShot * 0.35f, 0.6f);
  const MaterialPtr trail = Additive(Palette::heroShot);
  for (int i = 0; i < 3; ++i) {
    const float a = i * 120.0f * Mathf::Deg2Rad;
    GameObject* sword = Model("Sword", MeshKind::Sword, Vector3::one() * 1.4f, blade,
                              {std::cos(a) * 1.3f, 0.55f, std::sin(a) * 1.3f}, ring->transform());
    // A positive yaw turns the opposite way to the cos/sin angle used for placement, so the minus
    // sign makes each sword's own x axis point away from the ring's centre.
    sword->transform()->localEulerAngles({0.0f, -i * 120.0f, 0.0f});
    auto* tr = sword->AddComponent<TrailRenderer>();
    // At 220 degrees a second, a quarter of a second of trail covers about 55 degrees of arc
    // behind each sword.
    tr->time(0.25f);
    tr->startWidth(0.45f);
    tr->endWidth(0.0f);
    tr->startColor({1.0f, 1.0f, 1.0f, 0.8f});
    tr->endColor({1.0f, 1.0f, 1.0f, 0.0f});
    tr->minVertexDistance(0.05f);
    tr->sharedMaterial(trail);
  }
  auto* sparkles = GameObject::Create("Sparkles");
  sparkles->transform()->SetParent(hero->transform(), false);
  sparkles->transform()->localPosition({0.0f, 0.3f, 0.0f});
  // Tips the cone from facing forward to facing up, so the sparkles rise.
  sparkles->transform()->localEulerAngles({-90.0f, 0.0f, 0.0f});
  auto* ps = sparkles->AddComponent<ParticleSystem>();
  ps->main.startLifetime = {0.6f, 1.1f};
  ps->main.startSpeed = {1.0f, 2.2f};
  ps->main.startSize = {0.12f, 0.25f};
  ps->main.startColor = Palette::heroShot;
  // In world space, sparkles already emitted stay where they are when the hero walks on.
  ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
  ps->emission.rateOverTime = 14.0f;
  ps->shape.shapeType = ParticleSystemShapeType::Cone;
  ps->shape.angle = 35.0f;
  ps->shape.radius = 0.4f;
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.start = Color::white();
  ps->colorOverLifetime.end = {1.0f, 1.0f, 1.0f, 0.0f};
  ps->sharedMaterial(Additive(Color::white()));

  return hero;
}

void BuildSwarm(Transform* hero, int level, bool* frozen) {
  // The swarm: a ring of monsters around the hero, every fifth an elite.
  const MaterialPtr red = Lit(Palette::monster), violet = Lit(Palette::monsterAlt);
  const MaterialPtr elite = Lit(Palette::monster, Palette::eliteRim * 0.03f, 0.7f);
  // Levels below 1 count as 1, so there are at least 12 monsters and the angle step below never
  // divides by zero. Level 3 gives 16.
  const int count = 10 + 2 * (level < 1 ? 1 : level);
  for (int i = 0; i < count; ++i) {
    const bool isElite = i % 5 == 0;
    // The empty position is only a placeholder: DemoMonster sets the real one from the hero,
    // radius and angle at its first unfrozen update.
    GameObject* m = Model(isElite ? "Elite" : "Monster", MeshKind::Monster,
                          Vector3::one() * (isElite ? 1.6f : 1.25f),
                          isElite ? elite : (i % 2 ? violet : red), {});
    m->layer(8);
    m->tag("Enemy");
    auto* clip = m->AddComponent<MeshAnimator>();
    clip->AddClip("Run", 0.5f + 0.05f * (i % 4));
    clip->Play("Run");
    auto* mover = m->AddComponent<DemoMonster>();
    mover->hero = hero;
    mover->radius = 3.6f + (i % 3) * 0.7f;
    // Spaces the monsters evenly round the circle, 30 degrees apart for 12 of them, while the
    // radius cycles through 3.6, 4.3 and 5.0.
    mover->angle = i * 6.2831853f / count;
    mover->frozen = frozen;
  }
  if (level >= 2) {
    // The boss gets no DemoMonster, so it neither circles nor answers to the freeze flag. It is
    // turned half round to face the hero's starting point.
    GameObject* boss =
        Model("Boss", MeshKind::Boss, Vector3::one() * 3.6f,
              Lit(Palette::boss, Palette::bossGlow * 0.12f, 0.5f), {0.0f, 0.0f, 7.5f});
    boss->layer(8);
    boss->transform()->localEulerAngles({0.0f, 180.0f, 0.0f});
    boss->AddComponent<MeshAnimator>()->AddClip("Idle", 2.0f);
  }

  // Experience orbs scattered in front of the hero.
  const MaterialPtr orb = Lit(Palette::exp, Palette::exp * 0.45f);
  for (int i = 0; i < 9; ++i) {
    // Each step turns about 137.5 degrees, so neighbouring orbs land far apart. The x reach grows
    // from 2.5 to 5.7, while z stays between -0.5 and 4.5.
    const float a = i * 2.399963f;
    GameObject* o = Model("Exp", MeshKind::Orb, Vector3::one() * 0.45f, orb,
                          {std::cos(a) * (2.5f + i * 0.4f), 0.45f, 2.0f + std::sin(a) * 2.5f});
    auto* spin = o->AddComponent<DemoSpin>();
    spin->degreesPerSecond = 90.0f;
    spin->bob = 0.12f;
    spin->phase = i * 0.7f;
  }
}

void BuildCamera(Transform* hero) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag("MainCamera");
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView(50.0f);
  camera->farClipPlane(120.0f);
  // Equal to DemoFollow's default offset with the hero at the origin, so the camera starts at its
  // goal and does not glide in. Change the two together.
  cam->transform()->position({0.0f, 15.0f, -11.5f});
  cam->transform()->eulerAngles({52.0f, 0.0f, 0.0f});
  cam->AddComponent<DemoFollow>()->target = hero;
}

}  // namespace

void DemoScene::Build(Scene& scene, int level) {
  scene.MakeCurrent();
  RenderSettings::fog(true);
  RenderSettings::fogMode(FogMode::Linear);
  RenderSettings::fogColor(Palette::sky);
  RenderSettings::fogStartDistance(16.0f);
  RenderSettings::fogEndDistance(46.0f);
  // The swarm's freeze switch lives as long as the scene: the button flips it.
  static bool frozen = false;
  // A static is initialised only once, so without this a second Build could start with the swarm
  // still frozen from the last one.
  frozen = false;
  BuildArena();
  GameObject* hero = BuildHero();
  BuildSwarm(hero->transform(), level, &frozen);
  BuildCamera(hero->transform());
  BuildCanvas(&frozen, level);
}

}  // namespace swarm
