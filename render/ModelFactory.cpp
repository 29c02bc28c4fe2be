#include "render/ModelFactory.h"

#include "render/MeshBuilder.h"
#include "render/Palette.h"

namespace swarm {
namespace {

Color Gray(float k) {
  return {k, k, k, 1.0f};
}

Mat4 Place(const Vector3& p, const Vector3& eulerDegrees = {}, const Vector3& s = Vector3::one()) {
  return Mat4::TRS(p, Quaternion::Euler(eulerDegrees), s);
}

void Hero(MeshBuilder& b) {
  // Legs and boots.
  b.Fixed(Palette::leather);
  b.Box({-0.085f, 0.14f, 0.0f}, {0.11f, 0.28f, 0.13f});
  b.Box({0.085f, 0.14f, 0.0f}, {0.11f, 0.28f, 0.13f});
  // Tunic: a faceted cone widening to the shoulders.
  b.Tinted();
  b.Frustum(0.26f, 0.62f, 0.17f, 0.21f, 7, true, true, 90.0f / 7.0f);
  b.Fixed(Palette::heroTrim);
  b.Frustum(0.35f, 0.40f, 0.19f, 0.195f, 7, false, false, 90.0f / 7.0f);
  // Arms.
  b.Tinted(Gray(0.9f));
  b.Push(Place({-0.25f, 0.47f, 0.02f}, {0, 0, -12}));
  b.Box({}, {0.09f, 0.25f, 0.1f});
  b.Pop();
  b.Push(Place({0.25f, 0.47f, 0.02f}, {0, 0, 12}));
  b.Box({}, {0.09f, 0.25f, 0.1f});
  b.Pop();
  // Cape, hung behind the shoulders and flaring out.
  b.Fixed(Palette::heroTrim);
  b.Push(Place({0.0f, 0.43f, -0.2f}, {-10, 0, 0}));
  b.Box({}, {0.32f, 0.36f, 0.035f});
  b.Pop();
  // Head, visor slit and a pointed helm.
  b.Fixed(Palette::skin);
  b.Sphere({0.0f, 0.76f, 0.0f}, 0.14f, 4, 8);
  b.Fixed(Palette::pupil);
  b.Box({0.0f, 0.765f, 0.125f}, {0.15f, 0.035f, 0.04f});
  b.Tinted(Gray(0.95f));
  b.Frustum(0.79f, 0.98f, 0.155f, 0.03f, 8, true, true);
  b.Fixed(Palette::heroTrim);
  b.Frustum(0.78f, 0.81f, 0.158f, 0.158f, 8, false, false);
}

void Monster(MeshBuilder& b) {
  // A squat faceted blob with feet, horns and big eyes: reads as a creature from above.
  b.Tinted(Gray(0.65f));
  b.Box({-0.17f, 0.07f, 0.05f}, {0.16f, 0.14f, 0.2f});
  b.Box({0.17f, 0.07f, 0.05f}, {0.16f, 0.14f, 0.2f});
  b.Tinted();
  b.Push(Place({0.0f, 0.45f, 0.0f}, {}, {1.0f, 0.85f, 1.0f}));
  b.Icosphere({}, 0.44f, 1);
  b.Pop();
  // Hundreds of monsters share the screen, and a software rasteriser pays for every triangle,
  // hidden or not: the horns' bases sit inside the body and go uncapped, and the eyes are
  // six-sided gems, which read the same at the size a monster is drawn.
  b.Fixed(Palette::horn);
  b.Push(Place({-0.2f, 0.74f, 0.02f}, {0, 0, 28}));
  b.Frustum(0.0f, 0.24f, 0.07f, 0.0f, 5, false, false);
  b.Pop();
  b.Push(Place({0.2f, 0.74f, 0.02f}, {0, 0, -28}));
  b.Frustum(0.0f, 0.24f, 0.07f, 0.0f, 5, false, false);
  b.Pop();
  b.Fixed(Palette::monsterEye);
  b.Sphere({-0.14f, 0.53f, 0.33f}, 0.1f, 2, 6);
  b.Sphere({0.14f, 0.53f, 0.33f}, 0.1f, 2, 6);
  b.Fixed(Palette::pupil);
  b.Sphere({-0.13f, 0.53f, 0.42f}, 0.048f, 2, 4);
  b.Sphere({0.13f, 0.53f, 0.42f}, 0.048f, 2, 4);
  b.Box({0.0f, 0.34f, 0.4f}, {0.2f, 0.04f, 0.04f});
}

void Boss(MeshBuilder& b) {
  // Broad armoured trunk, small head, a crown of glowing spikes and glowing eyes.
  b.Tinted(Gray(0.6f));
  b.Box({-0.18f, 0.1f, 0.0f}, {0.18f, 0.2f, 0.22f});
  b.Box({0.18f, 0.1f, 0.0f}, {0.18f, 0.2f, 0.22f});
  b.Tinted();
  b.Frustum(0.16f, 0.72f, 0.34f, 0.44f, 6, true, true, 30.0f);
  b.Tinted(Gray(0.8f));
  b.Push(Place({-0.47f, 0.5f, 0.04f}, {0, 0, -10}));
  b.Box({}, {0.18f, 0.42f, 0.2f});
  b.Pop();
  b.Push(Place({0.47f, 0.5f, 0.04f}, {0, 0, 10}));
  b.Box({}, {0.18f, 0.42f, 0.2f});
  b.Pop();
  b.Fixed(Palette::horn);
  b.Push(Place({-0.4f, 0.7f, 0.0f}, {0, 0, 40}));
  b.Frustum(0.0f, 0.22f, 0.08f, 0.0f, 4, false, false);
  b.Pop();
  b.Push(Place({0.4f, 0.7f, 0.0f}, {0, 0, -40}));
  b.Frustum(0.0f, 0.22f, 0.08f, 0.0f, 4, false, false);
  b.Pop();
  b.Tinted(Gray(0.85f));
  b.Push(Place({0.0f, 0.72f, 0.05f}));
  b.Frustum(0.0f, 0.2f, 0.24f, 0.2f, 6, false, true, 30.0f);
  b.Pop();
  b.Fixed(Palette::bossGlow);
  for (int i = 0; i < 5; ++i) {
    const float x = -0.16f + 0.08f * i;
    const float h = (i == 2) ? 0.16f : (i == 1 || i == 3 ? 0.12f : 0.09f);
    b.Push(Place({x, 0.9f, 0.05f}));
    b.Frustum(0.0f, h, 0.045f, 0.0f, 4, false, false);
    b.Pop();
  }
  b.Box({-0.08f, 0.82f, 0.25f}, {0.08f, 0.04f, 0.02f});
  b.Box({0.08f, 0.82f, 0.25f}, {0.08f, 0.04f, 0.02f});
  b.Box({0.0f, 0.5f, 0.42f}, {0.3f, 0.05f, 0.03f});
}

void Sword(MeshBuilder& b) {
  // Lies along z (tip at +0.5), blade flat in XZ so it reads from a high camera.
  b.Fixed(Palette::steel);
  b.Box({0.0f, 0.0f, 0.08f}, {0.11f, 0.025f, 0.62f});
  b.TriangleAway({-0.055f, 0.0125f, 0.39f}, {0.055f, 0.0125f, 0.39f}, {0.0f, 0.0f, 0.5f},
                 {0.0f, -0.1f, 0.4f});
  b.TriangleAway({-0.055f, -0.0125f, 0.39f}, {0.055f, -0.0125f, 0.39f}, {0.0f, 0.0f, 0.5f},
                 {0.0f, 0.1f, 0.4f});
  b.TriangleAway({-0.055f, 0.0125f, 0.39f}, {-0.055f, -0.0125f, 0.39f}, {0.0f, 0.0f, 0.5f},
                 {0.0f, 0.0f, 0.42f});
  b.TriangleAway({0.055f, 0.0125f, 0.39f}, {0.055f, -0.0125f, 0.39f}, {0.0f, 0.0f, 0.5f},
                 {0.0f, 0.0f, 0.42f});
  b.Tinted();
  b.Box({0.0f, 0.0f, -0.25f}, {0.26f, 0.05f, 0.05f});
  b.Fixed(Palette::leather);
  b.Box({0.0f, 0.0f, -0.36f}, {0.05f, 0.05f, 0.18f});
  b.Tinted();
  b.Box({0.0f, 0.0f, -0.47f}, {0.08f, 0.08f, 0.06f});
}

void Projectile(MeshBuilder& b) {
  // A long octahedron pointing +z: a bolt with a clear heading.
  const Vector3 tip(0, 0, 0.5f), tail(0, 0, -0.5f);
  const Vector3 ring[4] = {
      {0.15f, 0, 0.12f}, {0, 0.15f, 0.12f}, {-0.15f, 0, 0.12f}, {0, -0.15f, 0.12f}};
  const Vector3 inside(0, 0, 0.12f);
  for (int i = 0; i < 4; ++i) {
    b.TriangleAway(ring[i], ring[(i + 1) % 4], tip, inside);
    b.TriangleAway(ring[i], ring[(i + 1) % 4], tail, inside);
  }
}

void GroundTile(MeshBuilder& b) {
  // Top face at y = 0 with a bevelled rim, so a grid of tiles shows its seams.
  const float in = 0.46f, out = 0.5f, bevel = -0.03f, bottom = -0.12f;
  b.Tinted();
  b.QuadAway({-in, 0, -in}, {in, 0, -in}, {in, 0, in}, {-in, 0, in}, {0, -1, 0});
  b.Tinted(Gray(0.82f));
  const Vector3 inside(0, -0.5f, 0);
  const Vector3 ti[4] = {{-in, 0, -in}, {in, 0, -in}, {in, 0, in}, {-in, 0, in}};
  const Vector3 to[4] = {
      {-out, bevel, -out}, {out, bevel, -out}, {out, bevel, out}, {-out, bevel, out}};
  for (int i = 0; i < 4; ++i) b.QuadAway(ti[i], ti[(i + 1) % 4], to[(i + 1) % 4], to[i], inside);
  b.Tinted(Gray(0.6f));
  for (int i = 0; i < 4; ++i) {
    Vector3 lo0 = to[i], lo1 = to[(i + 1) % 4];
    lo0.y = lo1.y = bottom;
    b.QuadAway(to[i], to[(i + 1) % 4], lo1, lo0, {0, bottom, 0});
  }
}

void Tree(MeshBuilder& b) {
  b.Fixed(Palette::treeTrunk);
  b.Frustum(0.0f, 0.3f, 0.08f, 0.06f, 6, false, true);
  b.Tinted(Gray(0.88f));
  b.Frustum(0.2f, 0.58f, 0.38f, 0.0f, 7, true, false);
  b.Tinted();
  b.Frustum(0.42f, 0.8f, 0.3f, 0.0f, 7, true, false, 25.0f);
  b.Tinted({1.1f, 1.1f, 1.05f, 1.0f});
  b.Frustum(0.62f, 1.0f, 0.21f, 0.0f, 7, true, false, 50.0f);
}

void Rock(MeshBuilder& b) {
  b.Tinted();
  b.Push(Place({0.0f, 0.28f, 0.0f}, {0, 20, 0}, {1.2f, 0.62f, 1.0f}));
  b.Icosphere({}, 0.5f, 0, 0.22f, 7);
  b.Pop();
}

void Marker(MeshBuilder& b) {
  // A floating downward-pointing gem over a target.
  b.Tinted();
  b.Frustum(0.35f, 0.72f, 0.0f, 0.2f, 4, false, false, 45.0f);
  b.Tinted(Gray(0.8f));
  b.Frustum(0.72f, 0.86f, 0.2f, 0.0f, 4, false, false, 45.0f);
}

void Crystal(MeshBuilder& b) {
  // A six-sided shard: a short foot widening to the shoulder, then a long point. The lighter
  // upper facets catch the eye from the high camera.
  b.Tinted(Gray(0.8f));
  b.Frustum(0.0f, 0.22f, 0.12f, 0.2f, 6, true, false);
  b.Tinted({1.15f, 1.15f, 1.15f, 1.0f});
  b.Frustum(0.22f, 1.0f, 0.2f, 0.0f, 6, false, false);
}

void Quad(MeshBuilder& b) {
  const Vector3 a(-0.5f, -0.5f, 0), c(0.5f, -0.5f, 0), d(0.5f, 0.5f, 0), e(-0.5f, 0.5f, 0);
  b.TriangleFacing(a, c, d, Vector3::back());
  b.TriangleFacing(a, d, e, Vector3::back());
  b.TriangleFacing(a, c, d, Vector3::forward());
  b.TriangleFacing(a, d, e, Vector3::forward());
}

}  // namespace

MeshData ModelFactory::Build(MeshShape shape) {
  MeshData data;
  MeshBuilder b(data);
  switch (shape) {
    case MeshShape::Cube:
      b.Box({}, Vector3::one());
      break;
    case MeshShape::Sphere:
      b.Sphere({}, 0.5f, 6, 10);
      break;
    case MeshShape::Capsule:
      b.Capsule({}, 2.0f, 0.5f, 10, 3);
      break;
    case MeshShape::Cylinder:
      b.Frustum(-1.0f, 1.0f, 0.5f, 0.5f, 12, true, true);
      break;
    case MeshShape::Quad:
      Quad(b);
      break;
    case MeshShape::Hero:
      Hero(b);
      break;
    case MeshShape::Monster:
      Monster(b);
      break;
    case MeshShape::Boss:
      Boss(b);
      break;
    case MeshShape::Sword:
      Sword(b);
      break;
    case MeshShape::Projectile:
      Projectile(b);
      break;
    case MeshShape::Orb:
      // Drops come by the hundred and are small on screen: the plain icosahedron, sized so it
      // spans the unit box like the other primitives (its corners lie off the axes).
      b.Icosphere({}, 0.5878f, 0);
      break;
    case MeshShape::GroundTile:
      GroundTile(b);
      break;
    case MeshShape::Tree:
      Tree(b);
      break;
    case MeshShape::Rock:
      Rock(b);
      break;
    case MeshShape::Ring:
      b.Annulus(0.9f, 1.0f, 0.04f, 48);
      break;
    case MeshShape::Marker:
      Marker(b);
      break;
    case MeshShape::Crystal:
      Crystal(b);
      break;
    case MeshShape::Count:
      break;
  }
  return data;
}

}  // namespace swarm
