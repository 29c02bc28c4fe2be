/*
 * Builds a scene full of moving bodies and changing labels to load the renderer, with the same
 * starting layout on each run. BuildBenchScene makes the scene current, sets the fog, then creates
 * ground, monsters, shots, orbs, camera and canvas, drawing positions from a seeded generator. It
 * hands raw transform and text pointers to one BenchMotion component, which owns none of them and
 * moves them in its Update. Placement shares a single generator, so adding or reordering a draw
 * shifts the random positions that follow.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "apps/desktop/SceneSource.h"
#include "engine/anim/Camera.h"
#include "engine/anim/Material.h"
#include "engine/anim/Mesh.h"
#include "engine/anim/MeshAnimator.h"
#include "engine/anim/MeshFilter.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/RenderSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render/Palette.h"

namespace swarm {
namespace {

// A fixed, deterministic load for --bench-render: the numbers are what a late wave of the game
// shows at once (monsters, shots and drops), and every body moves every frame so transforms,
// culling and uploads are all on the clock.
constexpr int kMonsters = 400, kProjectiles = 300, kOrbs = 300, kDamageTexts = 60;

// The emission keyword goes on only when some channel of the emission is above zero, so the
// default colour leaves a plain lit material.
std::shared_ptr<Material> Lit(const Color& c, const Color& emission = Color::clear()) {
  auto m = std::make_shared<Material>("Standard");
  m->color(c);
  if (emission.maxColorComponent() > 0.0f) {
    m->EnableKeyword("_EMISSION");
    m->SetColor("_EmissionColor", emission);
  }
  return m;
}

GameObject* Body(MeshKind kind, float size, const std::shared_ptr<Material>& m, const Vector3& at) {
  GameObject* go = GameObject::Create(std::string(MeshKindName(kind)));
  go->transform()->position(at);
  go->AddComponent<MeshFilter>(Mesh(kind, Vector3::one() * size));
  go->AddComponent<MeshRenderer>()->sharedMaterial(m);
  return go;
}

// The state wraps at 32 bits, and the fixed seed repeats the same sequence. Next drops the low 8
// bits and divides the other 24 by 2^24, so it can return 0 but not 1. The first call moves the
// state from 12345 to 87628868 and returns 342300 / 16777216, about 0.0204.
struct Lcg {
  std::uint32_t s = 12345u;
  float Next() {  // 0..1
    s = s * 1664525u + 1013904223u;
    return (s >> 8) / 16777216.0f;
  }
  float Range(float a, float b) { return a + (b - a) * Next(); }
};

// Moves every body of the bench each frame: monsters close in on the centre and respawn at the
// rim, shots fly outward and wrap, orbs bob; damage numbers rise, fade and change.
class BenchMotion : public Component {
 public:
  std::vector<Transform*> monsters, shots, orbs;
  // numbers[i] and numberRects[i] belong to the same label, so both lists must be filled in the
  // same order, and completely, before Start runs.
  std::vector<Text*> numbers;
  std::vector<RectTransform*> numberRects;

  void Update() override {
    const float dt = Time::deltaTime(), t = Time::time();
    for (std::size_t i = 0; i < monsters.size(); ++i) {
      Transform* m = monsters[i];
      Vector3 p = m->position();
      Vector3 to = Vector3(0, 0, 4) - p;
      to.y = 0;
      // Testing the distance first keeps a near-zero vector out of the normalising below. A
      // monster from the rim walks 14.5 units at 1.5 a second, so it comes back here after about
      // 9.7 seconds.
      if (to.magnitude() < 1.5f) {
        const float a = rng_.Range(0.0f, 6.2831853f);
        p = Vector3(std::cos(a) * 16.0f, 0.0f, 4.0f + std::sin(a) * 16.0f);
      } else {
        p += to.normalized() * (1.5f * dt);
      }
      m->position(p);
      m->rotation(Quaternion::LookRotation(to));
    }
    for (std::size_t i = 0; i < shots.size(); ++i) {
      Transform* s = shots[i];
      // Nothing here turns a shot, so it keeps the heading set at build time. From the centre it
      // needs 16 / 14, about 1.1 seconds, to reach the limit.
      Vector3 p = s->position() + s->forward() * (14.0f * dt);
      if ((p - Vector3(0, 0.8f, 4)).magnitude() > 16.0f) p = Vector3(0, 0.8f, 4);
      s->position(p);
    }
    for (std::size_t i = 0; i < orbs.size(); ++i) {
      Vector3 p = orbs[i]->position();
      p.y = 0.4f + 0.12f * std::sin(t * 3.0f + static_cast<float>(i));
      orbs[i]->position(p);
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      // The index staggers the labels within a 1.2 second cycle. At t = 1, label 2 has age 1.74 -
      // 1.2 = 0.54, which gives alpha 0.55 and a rise of 43.2.
      const float age = std::fmod(t + i * 0.37f, 1.2f);
      Color c = numbers[i]->color();
      c.a = 1.0f - age / 1.2f;
      numbers[i]->color(c);
      const Vector2 base = bases_.empty() ? Vector2() : bases_[i];
      numberRects[i]->anchoredPosition({base.x, base.y + age * 80.0f});
      // Age falls below one frame's step just after the cycle wraps, so the text changes about
      // once per cycle and not on each frame. Values run from 100 to 9099.
      if (age < dt) numbers[i]->text(std::to_string(100 + static_cast<int>(rng_.Next() * 9000)));
    }
  }
  // Update places each label relative to these resting positions. Adding the rise to the current
  // position instead would pile it up frame after frame.
  void Start() override {
    for (RectTransform* r : numberRects) bases_.push_back(r->anchoredPosition());
  }

 private:
  Lcg rng_;
  std::vector<Vector2> bases_;
};

}  // namespace

void BuildBenchScene(Scene& scene) {
  scene.MakeCurrent();
  RenderSettings::fog(true);
  RenderSettings::fogMode(FogMode::Linear);
  RenderSettings::fogColor(Palette::sky);
  RenderSettings::fogStartDistance(18.0f);
  RenderSettings::fogEndDistance(50.0f);
  Lcg rng;

  GameObject* root = GameObject::Create("Bench");
  auto* motion = root->AddComponent<BenchMotion>();
  const auto ga = Lit(Palette::groundA), gb = Lit(Palette::groundB);
  // The low bit of x + z picks the colour and works for negative sums too: -7 + -6 = -13 is odd
  // and takes ga.
  for (int x = -7; x <= 7; ++x)
    for (int z = -6; z <= 12; ++z)
      Body(MeshKind::GroundTile, 2.0f, ((x + z) & 1) ? ga : gb, {x * 2.0f, 0.0f, z * 2.0f});
  Body(MeshKind::Hero, 1.8f, Lit(Palette::hero), {0, 0, 4});

  const auto red = Lit(Palette::monster), violet = Lit(Palette::monsterAlt);
  for (int i = 0; i < kMonsters; ++i) {
    // The angle is drawn before the radius. The radius starts at 2.5, outside the 1.5 at which
    // BenchMotion sends a monster back to the rim.
    const float a = rng.Range(0.0f, 6.2831853f), r = rng.Range(2.5f, 15.0f);
    GameObject* m = Body(MeshKind::Monster, 1.2f, i % 2 ? red : violet,
                         {std::cos(a) * r, 0.0f, 4.0f + std::sin(a) * r});
    m->AddComponent<MeshAnimator>()->AddClip("Run", 0.5f);
    m->GetComponent<MeshAnimator>()->Play("Run");
    motion->monsters.push_back(m->transform());
  }
  const auto shot = Lit(Palette::heroShot, Palette::heroShot * 0.6f);
  for (int i = 0; i < kProjectiles; ++i) {
    const float a = rng.Range(0.0f, 6.2831853f), r = rng.Range(0.0f, 15.0f);
    GameObject* s =
        Body(MeshKind::Projectile, 0.6f, shot, {std::cos(a) * r, 0.8f, 4.0f + std::sin(a) * r});
    // Reuses the placement angle, turned from radians to degrees, so the heading costs no extra
    // draw.
    s->transform()->rotation(Quaternion::Euler(0.0f, a * 57.29578f, 0.0f));
    motion->shots.push_back(s->transform());
  }
  const auto orb = Lit(Palette::exp, Palette::exp * 0.45f);
  for (int i = 0; i < kOrbs; ++i) {
    const float a = rng.Range(0.0f, 6.2831853f), r = rng.Range(1.0f, 15.0f);
    GameObject* o = Body(MeshKind::Orb, 0.4f, orb, {std::cos(a) * r, 0.4f, 4.0f + std::sin(a) * r});
    motion->orbs.push_back(o->transform());
  }

  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag("MainCamera");
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView(50.0f);
  cam->transform()->position({0.0f, 16.0f, -9.0f});
  cam->transform()->eulerAngles({52.0f, 0.0f, 0.0f});

  GameObject* canvasGo = GameObject::Create("Canvas");
  canvasGo->AddComponent<Canvas>();
  auto element = [&](const std::string& name, const Vector2& anchor, const Vector2& size,
                     const Vector2& at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(canvasGo->transform(), false);
    RectTransform::Ensure(go)->SetLayout(anchor, anchor, {0.5f, 0.5f}, size, at);
    return go;
  };
  auto* bar = element("HpBar", {0.5f, 1.0f}, {640, 30}, {0, -120})->AddComponent<Image>();
  bar->sprite("hp_bar_fill");
  bar->type(Image::Type::Filled);
  bar->fillMethod(Image::FillMethod::Horizontal);
  bar->fillAmount(0.7f);
  for (int i = 0; i < 4; ++i)
    element("Skill" + std::to_string(i), {0.5f, 0.0f}, {110, 110}, {-195.0f + i * 130.0f, 120})
        ->AddComponent<Image>()
        ->sprite("skill_" + std::to_string(10001 + i));
  auto* title = element("Timer", {0.5f, 1.0f}, {300, 60}, {0, -60})->AddComponent<Text>();
  title->text("02:15");
  title->fontSize(44);
  title->alignment(TextAnchor::MiddleCenter);
  for (int i = 0; i < kDamageTexts; ++i) {
    // Braces guarantee that x is drawn before y, which plain function arguments would not, so the
    // layout stays repeatable.
    GameObject* go = element("Damage", {0.0f, 0.0f}, {160, 50},
                             {rng.Range(60.0f, 660.0f), rng.Range(250.0f, 1100.0f)});
    auto* t = go->AddComponent<Text>();
    t->text(std::to_string(100 + i * 37));
    t->fontSize(i % 7 == 0 ? 42 : 32);
    t->alignment(TextAnchor::MiddleCenter);
    t->color(i % 7 == 0 ? Palette::critical : Palette::damage);
    t->raycastTarget(false);
    auto* outline = go->AddComponent<Outline>();
    outline->effectColor(Palette::uiShadow);
    outline->effectDistance({2.0f, -2.0f});
    motion->numbers.push_back(t);
    motion->numberRects.push_back(RectTransform::Of(go));
  }
}

}  // namespace swarm
