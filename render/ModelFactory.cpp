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
  // Shoulder guards in the trim colour widen the silhouette where a crowd would hide it.
  b.Box({-0.23f, 0.62f, 0.0f}, {0.14f, 0.07f, 0.17f});
  b.Box({0.23f, 0.62f, 0.0f}, {0.14f, 0.07f, 0.17f});
  // A broad blade held forward and up in the right hand: from a high camera it points where
  // the hero faces, which the round body alone cannot show.
  b.Push(Place({0.3f, 0.36f, 0.12f}, {-55, 0, 0}));
  b.Fixed(Palette::leather);
  b.Box({0.0f, 0.0f, -0.04f}, {0.05f, 0.05f, 0.12f});
  b.Fixed(Palette::heroTrim);
  b.Box({0.0f, 0.0f, 0.03f}, {0.2f, 0.04f, 0.04f});
  b.Fixed(Palette::steel);
  b.Box({0.0f, 0.0f, 0.25f}, {0.085f, 0.025f, 0.4f});
  b.TriangleAway({-0.0425f, 0.0f, 0.45f}, {0.0425f, 0.0f, 0.45f}, {0.0f, 0.0f, 0.56f},
                 {0.0f, -0.1f, 0.45f});
  b.TriangleAway({-0.0425f, 0.0f, 0.45f}, {0.0425f, 0.0f, 0.45f}, {0.0f, 0.0f, 0.56f},
                 {0.0f, 0.1f, 0.45f});
  b.Pop();
}

// Eyes on the front of a creature: pale gems with dark pupils, so its facing reads.
void Eyes(MeshBuilder& b, float y, float z, float spread, float r) {
  b.Fixed(Palette::monsterEye);
  b.Sphere({-spread, y, z}, r, 2, 6);
  b.Sphere({spread, y, z}, r, 2, 6);
  b.Fixed(Palette::pupil);
  b.Sphere({-spread * 0.93f, y, z + r * 0.9f}, r * 0.48f, 2, 4);
  b.Sphere({spread * 0.93f, y, z + r * 0.9f}, r * 0.48f, 2, 4);
}

// A cone from `at`, turned by `euler`: horns, spikes, ears, claws.
void Spike(MeshBuilder& b, const Vector3& at, const Vector3& euler, float length, float r,
           int sides = 4) {
  b.Push(Place(at, euler));
  b.Frustum(0.0f, length, r, 0.0f, sides, false, false);
  b.Pop();
}

// Hundreds of monsters share the screen, and a software rasteriser pays for every triangle,
// hidden or not: horn bases sit inside bodies and go uncapped, eyes are six-sided gems, and
// every form stays within a few hundred triangles. Each form differs in outline first (what a
// phone shows at 30 pixels), in detail second. All face +z and stand on the origin.
void HornedBlob(MeshBuilder& b) {
  b.Tinted(Gray(0.65f));
  b.Box({-0.17f, 0.07f, 0.05f}, {0.16f, 0.14f, 0.2f});
  b.Box({0.17f, 0.07f, 0.05f}, {0.16f, 0.14f, 0.2f});
  b.Tinted();
  b.Push(Place({0.0f, 0.45f, 0.0f}, {}, {1.0f, 0.85f, 1.0f}));
  b.Icosphere({}, 0.44f, 1);
  b.Pop();
  b.Fixed(Palette::horn);
  Spike(b, {-0.2f, 0.74f, 0.02f}, {0, 0, 28}, 0.24f, 0.07f, 5);
  Spike(b, {0.2f, 0.74f, 0.02f}, {0, 0, -28}, 0.24f, 0.07f, 5);
  Eyes(b, 0.53f, 0.33f, 0.14f, 0.1f);
  b.Box({0.0f, 0.34f, 0.4f}, {0.2f, 0.04f, 0.04f});
}

void Slime(MeshBuilder& b) {
  // A wide low dome with a drip on top.
  b.Tinted();
  b.Push(Place({0.0f, 0.0f, 0.0f}, {}, {1.15f, 0.62f, 1.15f}));
  b.Icosphere({0.0f, 0.46f, 0.0f}, 0.45f, 1);
  b.Pop();
  b.Tinted(Gray(1.2f));
  b.Frustum(0.5f, 0.8f, 0.13f, 0.0f, 6, false, false);
  Eyes(b, 0.34f, 0.42f, 0.17f, 0.11f);
}

void Beetle(MeshBuilder& b) {
  // A long shell on six legs, mandibles ahead.
  b.Tinted(Gray(0.5f));
  for (int i = 0; i < 3; ++i) {
    const float z = -0.22f + 0.22f * i;
    b.Box({0.0f, 0.1f, z}, {0.9f, 0.05f, 0.05f});
  }
  b.Tinted();
  b.Push(Place({0.0f, 0.3f, -0.05f}, {}, {0.85f, 0.55f, 1.25f}));
  b.Icosphere({}, 0.42f, 1);
  b.Pop();
  b.Tinted(Gray(0.7f));
  b.Box({0.0f, 0.52f, -0.05f}, {0.02f, 0.04f, 0.8f});
  b.Sphere({0.0f, 0.3f, 0.42f}, 0.16f, 2, 6);
  b.Fixed(Palette::horn);
  Spike(b, {-0.08f, 0.28f, 0.5f}, {80, 0, 25}, 0.28f, 0.05f);
  Spike(b, {0.08f, 0.28f, 0.5f}, {80, 0, -25}, 0.28f, 0.05f);
  Eyes(b, 0.38f, 0.5f, 0.09f, 0.06f);
}

void Bat(MeshBuilder& b) {
  // A small round body hovering on two wide wings.
  b.Tinted();
  b.Sphere({0.0f, 0.55f, 0.0f}, 0.24f, 3, 7);
  b.Tinted(Gray(0.7f));
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    b.TriangleFacing({0.15f * s, 0.62f, 0.0f}, {0.75f * s, 0.85f, -0.05f}, {0.6f * s, 0.35f, -0.1f},
                     Vector3::up());
    b.TriangleFacing({0.15f * s, 0.62f, 0.0f}, {0.75f * s, 0.85f, -0.05f}, {0.6f * s, 0.35f, -0.1f},
                     Vector3::down());
    b.TriangleFacing({0.15f * s, 0.55f, 0.0f}, {0.6f * s, 0.35f, -0.1f}, {0.3f * s, 0.3f, -0.05f},
                     Vector3::up());
  }
  Spike(b, {-0.1f, 0.72f, 0.0f}, {0, 0, 18}, 0.22f, 0.06f);
  Spike(b, {0.1f, 0.72f, 0.0f}, {0, 0, -18}, 0.22f, 0.06f);
  Eyes(b, 0.6f, 0.18f, 0.09f, 0.07f);
}

void Golem(MeshBuilder& b) {
  // A block of stone with heavy fists.
  b.Tinted(Gray(0.6f));
  b.Box({-0.15f, 0.1f, 0.0f}, {0.18f, 0.2f, 0.22f});
  b.Box({0.15f, 0.1f, 0.0f}, {0.18f, 0.2f, 0.22f});
  b.Tinted();
  b.Box({0.0f, 0.45f, 0.0f}, {0.62f, 0.5f, 0.45f});
  b.Box({0.0f, 0.8f, 0.05f}, {0.3f, 0.22f, 0.28f});
  b.Tinted(Gray(0.8f));
  b.Box({-0.42f, 0.35f, 0.05f}, {0.22f, 0.5f, 0.24f});
  b.Box({0.42f, 0.35f, 0.05f}, {0.22f, 0.5f, 0.24f});
  b.Fixed(Palette::monsterEye);
  b.Box({0.0f, 0.82f, 0.2f}, {0.2f, 0.05f, 0.02f});
}

void Spider(MeshBuilder& b) {
  // A round abdomen behind a small head, eight legs out to the sides.
  b.Tinted(Gray(0.45f));
  for (int i = 0; i < 4; ++i) {
    const float yaw = -45.0f + 30.0f * i;
    for (int side = -1; side <= 1; side += 2) {
      b.Push(Place({0.0f, 0.3f, 0.05f}, {0, yaw * side + (side < 0 ? 180.0f : 0.0f), 0}));
      b.Push(Place({0.3f, 0.05f, 0.0f}, {0, 0, 30}));
      b.Box({}, {0.4f, 0.04f, 0.04f});
      b.Pop();
      b.Push(Place({0.55f, -0.1f, 0.0f}, {0, 0, -55}));
      b.Box({}, {0.3f, 0.035f, 0.035f});
      b.Pop();
      b.Pop();
    }
  }
  b.Tinted();
  b.Sphere({0.0f, 0.42f, -0.2f}, 0.3f, 3, 7);
  b.Tinted(Gray(0.8f));
  b.Sphere({0.0f, 0.35f, 0.15f}, 0.17f, 2, 6);
  Eyes(b, 0.42f, 0.27f, 0.07f, 0.055f);
}

void Mushroom(MeshBuilder& b) {
  // A pale stem under a broad spotted cap.
  b.Fixed(Palette::horn);
  b.Frustum(0.0f, 0.5f, 0.22f, 0.17f, 7, false, true);
  b.Tinted();
  b.Frustum(0.45f, 0.58f, 0.5f, 0.44f, 8, true, false);
  b.Frustum(0.58f, 0.9f, 0.44f, 0.0f, 8, false, false);
  b.Fixed(Palette::monsterEye);
  b.Sphere({0.2f, 0.72f, 0.2f}, 0.07f, 2, 5);
  b.Sphere({-0.22f, 0.7f, -0.12f}, 0.08f, 2, 5);
  b.Sphere({0.0f, 0.82f, -0.05f}, 0.06f, 2, 5);
  Eyes(b, 0.3f, 0.17f, 0.08f, 0.06f);
}

void Wisp(MeshBuilder& b) {
  // A tall flame: a bulb narrowing to a flickering tip, with two sparks beside it.
  b.Tinted();
  b.Sphere({0.0f, 0.35f, 0.0f}, 0.3f, 3, 7);
  b.Frustum(0.4f, 1.0f, 0.27f, 0.0f, 7, false, false);
  b.Tinted(Gray(1.25f));
  b.Frustum(0.55f, 0.85f, 0.1f, 0.0f, 5, false, false);
  b.Sphere({-0.36f, 0.6f, 0.0f}, 0.07f, 2, 4);
  b.Sphere({0.34f, 0.75f, 0.0f}, 0.06f, 2, 4);
  Eyes(b, 0.4f, 0.24f, 0.1f, 0.075f);
}

void Crab(MeshBuilder& b) {
  // A wide flat shell with two big claws raised ahead.
  b.Tinted(Gray(0.6f));
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    for (int i = 0; i < 3; ++i) b.Box({0.35f * s, 0.08f, -0.15f + 0.12f * i}, {0.3f, 0.04f, 0.04f});
  }
  b.Tinted();
  b.Push(Place({0.0f, 0.25f, 0.0f}, {}, {1.3f, 0.45f, 0.9f}));
  b.Icosphere({}, 0.4f, 1);
  b.Pop();
  b.Tinted(Gray(1.1f));
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    b.Box({0.38f * s, 0.35f, 0.3f}, {0.08f, 0.25f, 0.08f});
    b.Push(Place({0.42f * s, 0.55f, 0.36f}, {0, 20.0f * s, 0}));
    b.Box({}, {0.22f, 0.2f, 0.26f});
    b.Pop();
    Spike(b, {0.38f * s, 0.62f, 0.45f}, {70, 0, 0}, 0.2f, 0.06f);
  }
  Eyes(b, 0.45f, 0.2f, 0.1f, 0.065f);
}

void Imp(MeshBuilder& b) {
  // A thin upright devil: tall body, long swept-back horns, a tail.
  b.Tinted(Gray(0.65f));
  b.Box({-0.1f, 0.12f, 0.0f}, {0.1f, 0.24f, 0.12f});
  b.Box({0.1f, 0.12f, 0.0f}, {0.1f, 0.24f, 0.12f});
  b.Tinted();
  b.Frustum(0.22f, 0.62f, 0.16f, 0.24f, 6, true, true, 30.0f);
  b.Sphere({0.0f, 0.74f, 0.02f}, 0.17f, 3, 7);
  b.Tinted(Gray(0.8f));
  Spike(b, {0.0f, 0.35f, -0.15f}, {-120, 0, 0}, 0.45f, 0.04f);
  b.Fixed(Palette::horn);
  Spike(b, {-0.1f, 0.8f, -0.02f}, {-35, 0, 30}, 0.3f, 0.05f);
  Spike(b, {0.1f, 0.8f, -0.02f}, {-35, 0, -30}, 0.3f, 0.05f);
  Eyes(b, 0.77f, 0.14f, 0.07f, 0.055f);
}

// The crown of a boss over any form: glowing spikes, shoulder plates and a glowing mouth.
void Crown(MeshBuilder& b, float top) {
  b.Fixed(Palette::bossGlow);
  for (int i = 0; i < 5; ++i) {
    const float x = -0.16f + 0.08f * i;
    const float h = (i == 2) ? 0.16f : (i == 1 || i == 3 ? 0.12f : 0.09f);
    b.Push(Place({x, top, 0.0f}));
    b.Frustum(0.0f, h, 0.045f, 0.0f, 4, false, false);
    b.Pop();
  }
  b.Fixed(Palette::horn);
  Spike(b, {-0.3f, top - 0.25f, 0.0f}, {0, 0, 50}, 0.22f, 0.07f);
  Spike(b, {0.3f, top - 0.25f, 0.0f}, {0, 0, -50}, 0.22f, 0.07f);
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
  Spike(b, {-0.4f, 0.7f, 0.0f}, {0, 0, 40}, 0.22f, 0.08f);
  Spike(b, {0.4f, 0.7f, 0.0f}, {0, 0, -40}, 0.22f, 0.08f);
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

// A crowned form, shrunk a little so the crown stays within the unit height.
void Crowned(MeshBuilder& b, void (*form)(MeshBuilder&), float top) {
  b.Push(Place({}, {}, Vector3::one() * 0.88f));
  form(b);
  Crown(b, top);
  b.Pop();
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
  // The top is a grid of patches a shade lighter or darker, crossed by two worn paths, so a
  // field the size of many screens shows the ground moving under the hero.
  constexpr int kPatches = 24;
  const float step = 2.0f * in / kPatches;
  const int path = kPatches / 2;
  for (int i = 0; i < kPatches; ++i) {
    for (int j = 0; j < kPatches; ++j) {
      const unsigned h =
          (static_cast<unsigned>(i) * 73856093u) ^ (static_cast<unsigned>(j) * 19349663u);
      const float shade = 0.95f + 0.02f * static_cast<float>(h % 5u);
      if (i == path || j == path)
        b.Fixed(Palette::groundPath);
      else
        b.Tinted(Gray(shade));
      const float x0 = -in + step * i, z0 = -in + step * j;
      b.QuadAway({x0, 0, z0}, {x0 + step, 0, z0}, {x0 + step, 0, z0 + step}, {x0, 0, z0 + step},
                 {0, -1, 0});
    }
  }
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
      HornedBlob(b);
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
    case MeshShape::Slime:
      Slime(b);
      break;
    case MeshShape::Beetle:
      Beetle(b);
      break;
    case MeshShape::Bat:
      Bat(b);
      break;
    case MeshShape::Golem:
      Golem(b);
      break;
    case MeshShape::Spider:
      Spider(b);
      break;
    case MeshShape::Mushroom:
      Mushroom(b);
      break;
    case MeshShape::Wisp:
      Wisp(b);
      break;
    case MeshShape::Crab:
      Crab(b);
      break;
    case MeshShape::Imp:
      Imp(b);
      break;
    case MeshShape::BossSlime:
      Crowned(b, Slime, 0.80f);
      break;
    case MeshShape::BossBeetle:
      Crowned(b, Beetle, 0.55f);
      break;
    case MeshShape::BossBat:
      Crowned(b, Bat, 0.80f);
      break;
    case MeshShape::BossGolem:
      Crowned(b, Golem, 0.91f);
      break;
    case MeshShape::BossSpider:
      Crowned(b, Spider, 0.55f);
      break;
    case MeshShape::BossMushroom:
      Crowned(b, Mushroom, 0.90f);
      break;
    case MeshShape::BossWisp:
      Crowned(b, Wisp, 1.00f);
      break;
    case MeshShape::BossCrab:
      Crowned(b, Crab, 0.42f);
      break;
    case MeshShape::BossImp:
      Crowned(b, Imp, 0.90f);
      break;
    case MeshShape::Count:
      break;
  }
  return data;
}

}  // namespace swarm
