/*
 * Checks the geometry that the model factory builds in code, and the matrix maths that places it
 * on screen. The mesh tests build shapes by enum value and walk their vertices, testing form,
 * facing, size and origin, so a new shape within the counted range is picked up by the general
 * checks without being listed. The matrix test compares results with the engine's own vector and
 * quaternion operations. No window or graphics device is used, only plain numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/MeshKind.h"
#include "render/Mat4.h"
#include "render/MeshShape.h"
#include "render/ModelFactory.h"

namespace swarm {
namespace {

// Starts inside out, with min above max, so the first vertex replaces both. A mesh without
// vertices keeps these values and fails the size checks below.
struct Extent {
  Vector3 min{1e9f, 1e9f, 1e9f}, max{-1e9f, -1e9f, -1e9f};
};

Extent ExtentOf(const MeshData& d) {
  Extent e;
  for (const MeshVertex& v : d.vertices) {
    e.min = Vector3::Min(e.min, {v.px, v.py, v.pz});
    e.max = Vector3::Max(e.max, {v.px, v.py, v.pz});
  }
  return e;
}

TEST(MeshModelTest, EngineMeshKindsAreTheRendererShapesInOrder) {
  // The scene names a model by MeshKind; the renderer indexes its shapes by the same number.
  ASSERT_EQ(static_cast<int>(MeshKind::None), kMeshShapeCount);
  for (int i = 0; i < kMeshShapeCount; ++i)
    EXPECT_EQ(MeshKindName(static_cast<MeshKind>(i)), MeshShapeName(static_cast<MeshShape>(i)));
  MeshShape s;
  // Lookup must accept this hyphenated spelling, and report an unknown name by returning false.
  EXPECT_TRUE(MeshShapeFromName("Ground-Tile", s));
  EXPECT_EQ(s, MeshShape::GroundTile);
  EXPECT_FALSE(MeshShapeFromName("dragon", s));
}

TEST(MeshModelTest, EveryModelIsWellFormedWithUnitNormals) {
  for (int i = 0; i < kMeshShapeCount; ++i) {
    const MeshData d = ModelFactory::Build(static_cast<MeshShape>(i));
    const auto name = MeshShapeName(static_cast<MeshShape>(i));
    // ASSERT ends the whole test at the first empty model, while the EXPECT checks go on and
    // report each shape that fails.
    ASSERT_GT(d.triangleCount(), 0) << name;
    // Vertices are stored three to a triangle, without sharing, so a remainder would mean a broken
    // last face.
    EXPECT_EQ(d.vertices.size() % 3, 0u) << name;
    EXPECT_LT(d.triangleCount(), 3000) << name << " is no longer low-poly";
    for (const MeshVertex& v : d.vertices) {
      ASSERT_TRUE(std::isfinite(v.px) && std::isfinite(v.py) && std::isfinite(v.pz)) << name;
      EXPECT_NEAR(std::sqrt(v.nx * v.nx + v.ny * v.ny + v.nz * v.nz), 1.0f, 1e-3f) << name;
      // Alpha holds one of two exact values, with nothing in between, so it is compared without a
      // tolerance.
      EXPECT_TRUE(v.a == 0.0f || v.a == 1.0f) << name;
    }
  }
}

TEST(MeshModelTest, ConvexModelsFaceOutward) {
  // Culling depends on it: every face of a convex model points away from its centre.
  for (MeshShape shape : {MeshShape::Cube, MeshShape::Sphere, MeshShape::Capsule,
                          MeshShape::Cylinder, MeshShape::Orb, MeshShape::Projectile}) {
    const MeshData d = ModelFactory::Build(shape);
    // Written as t + 2 < size because size - 2 would wrap around to a huge unsigned number for an
    // empty mesh.
    for (std::size_t t = 0; t + 2 < d.vertices.size(); t += 3) {
      const MeshVertex& a = d.vertices[t];
      // The face's centre. These models are centred on the origin, so this is also the direction
      // from the model's centre to the face.
      const Vector3 c =
          (Vector3(a.px, a.py, a.pz) +
           Vector3(d.vertices[t + 1].px, d.vertices[t + 1].py, d.vertices[t + 1].pz) +
           Vector3(d.vertices[t + 2].px, d.vertices[t + 2].py, d.vertices[t + 2].pz)) /
          3.0f;
      // On the cube's +x side the centre has x = 0.5 and the normal is (1, 0, 0), giving 0.5; a
      // normal turned inward would give -0.5. The first vertex's normal speaks for the face.
      EXPECT_GT(Vector3::Dot(c, {a.nx, a.ny, a.nz}), 0.0f)
          << MeshShapeName(shape) << " face " << t / 3;
    }
  }
}

TEST(MeshModelTest, ModelsHaveTheAgreedSizesAndOrigins) {
  struct Case {
    MeshShape shape;
    Vector3 min, max;
    float tolerance;
  };
  // Scene scales rely on these sizes. The capsule and cylinder are 2 tall and 1 wide, the ring has
  // radius 1, and the ground tile's top lies at y = 0 with its thickness below. The wider 0.03
  // leaves room for round shapes whose facets fall slightly short of the true curve.
  const Case cases[] = {
      {MeshShape::Cube, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 1e-4f},
      {MeshShape::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, 0.03f},
      {MeshShape::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, 0.03f},
      {MeshShape::Orb, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 0.03f},
      {MeshShape::GroundTile, {-0.5f, -0.12f, -0.5f}, {0.5f, 0.0f, 0.5f}, 1e-4f},
      {MeshShape::Ring, {-1.0f, -0.02f, -1.0f}, {1.0f, 0.02f, 1.0f}, 1e-3f},
      {MeshShape::Sword, {-0.13f, -0.04f, -0.5f}, {0.13f, 0.04f, 0.5f}, 1e-3f},
      {MeshShape::Projectile, {-0.15f, -0.15f, -0.5f}, {0.15f, 0.15f, 0.5f}, 1e-3f},
  };
  for (const Case& c : cases) {
    const Extent e = ExtentOf(ModelFactory::Build(c.shape));
    const auto name = MeshShapeName(c.shape);
    EXPECT_NEAR(e.min.x, c.min.x, c.tolerance) << name;
    EXPECT_NEAR(e.min.y, c.min.y, c.tolerance) << name;
    EXPECT_NEAR(e.min.z, c.min.z, c.tolerance) << name;
    EXPECT_NEAR(e.max.x, c.max.x, c.tolerance) << name;
    EXPECT_NEAR(e.max.y, c.max.y, c.tolerance) << name;
    EXPECT_NEAR(e.max.z, c.max.z, c.tolerance) << name;
  }
  // Characters and props stand on their origin and are about one unit tall.
  std::vector<MeshShape> standing{MeshShape::Hero, MeshShape::Monster, MeshShape::Boss,
                                  MeshShape::Tree, MeshShape::Rock,    MeshShape::Marker};
  // Covers all kinds from Slime to BossImp by number, so the enum must keep the standing
  // characters together in this range.
  for (int i = static_cast<int>(MeshShape::Slime); i <= static_cast<int>(MeshShape::BossImp); ++i)
    standing.push_back(static_cast<MeshShape>(i));
  for (MeshShape s : standing) {
    const Extent e = ExtentOf(ModelFactory::Build(s));
    // The lowest point may not sink below the ground, and the height must end between 0.4 and
    // 1.06. An unfilled extent would pass the first two checks but fail the third.
    EXPECT_GE(e.min.y, -0.01f) << MeshShapeName(s);
    EXPECT_LE(e.max.y, 1.06f) << MeshShapeName(s);
    EXPECT_GE(e.max.y, 0.4f) << MeshShapeName(s);
  }
}

TEST(Mat4Test, MatchesTheEngineTransformConventions) {
  const Quaternion q = Quaternion::Euler(30.0f, 45.0f, 10.0f);
  // Uneven scale and three non-zero angles make a wrong order show up.
  const Vector3 p(1, 2, 3), s(2, 1, 0.5f), v(0.3f, -1.2f, 2.0f);
  const Mat4 m = Mat4::TRS(p, q, s);
  // Scale first, then rotate, then move: v becomes (0.6, -1.2, 1.0) before it is turned and
  // shifted by p.
  const Vector3 expected = p + q * Vector3::Scale(v, s);
  const Vector3 got = m.MultiplyPoint(v);
  EXPECT_NEAR(got.x, expected.x, 1e-4f);
  EXPECT_NEAR(got.y, expected.y, 1e-4f);
  EXPECT_NEAR(got.z, expected.z, 1e-4f);
  // The inverse must undo all three steps and lead back to v.
  const Vector3 back = m.Inverse().MultiplyPoint(got);
  EXPECT_NEAR(back.x, v.x, 1e-4f);
  EXPECT_NEAR(back.z, v.z, 1e-4f);
  // A camera looks along its +z in the world; in view space that is -z, in front of it.
  const Mat4 view = Mat4::View({0, 10, -10}, Quaternion::Euler(45, 0, 0));
  // Pitched down 45 degrees from (0, 10, -10), the camera looks straight at the origin, about
  // 14.14 units away, so this comes out near (0, 0, -14.14).
  const Vector3 ahead = view.MultiplyPoint({0, 0, 0});
  EXPECT_LT(ahead.z, 0.0f);
  EXPECT_NEAR(ahead.x, 0.0f, 1e-4f);
  // And the projection puts a point straight ahead in the middle of the screen.
  const Mat4 vp = Mat4::Perspective(50, 9.0f / 16.0f, 0.3f, 100) * view;
  // The view is applied first, then the projection. MultiplyPoint has to divide by w here: 14.14
  // lies between the planes at 0.3 and 100, yet without the division the depth would be far above
  // 1.
  const Vector3 ndc = vp.MultiplyPoint({0, 0, 0});
  EXPECT_NEAR(ndc.x, 0.0f, 1e-4f);
  EXPECT_NEAR(ndc.y, 0.0f, 1e-4f);
  EXPECT_GT(ndc.z, -1.0f);
  EXPECT_LT(ndc.z, 1.0f);
}

}  // namespace
}  // namespace swarm
