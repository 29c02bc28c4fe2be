/*
 * Checks the scene's lists of enabled renderers, the links from a renderer to its mesh and
 * animator, and the static fog and screen settings. The first two tests build objects in the
 * fixture's scene, change their state and read the results back through the pointers and
 * references they already hold, so stale lists or cached links would show up. Enabling and
 * activation take effect at once, while destruction needs a frame to run before the lists change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/MeshFilter.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/RenderRegistry.h"
#include "engine/anim/RenderSettings.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/anim/TrailRenderer.h"
#include "tests/engine/anim/AnimFixture.h"

namespace swarm {
namespace {

class RenderRegistryTest : public test::AnimFixture {};

TEST_F(RenderRegistryTest, ListsExactlyTheEnabledRenderersOfActiveObjects) {
  GameObject* tree = GameObject::Create("Tree");
  tree->AddComponent<MeshFilter>(Mesh(MeshKind::Tree));
  auto* mesh = tree->AddComponent<MeshRenderer>();
  GameObject* boss = GameObject::Create("Boss");
  auto* skinned = boss->AddComponent<SkinnedMeshRenderer>(Mesh(MeshKind::Boss));
  auto* sprite = GameObject::Create("Icon")->AddComponent<SpriteRenderer>();
  auto* trail = GameObject::Create("Sword")->AddComponent<TrailRenderer>();
  auto* line = GameObject::Create("Liner_0")->AddComponent<LineRenderer>();

  const RenderRegistry& reg = scene->System<RenderRegistry>();
  EXPECT_EQ(RenderRegistry::current(), &reg);
  // Comparing addresses shows that AllEnabled hands out the registry's own list rather than a
  // copy.
  EXPECT_EQ(&Renderer::AllEnabled(*scene), &reg.renderers());
  // The order matters here: renderers are listed in the order they were added. The extra
  // parentheses stop the macro from splitting the braced list at its commas.
  EXPECT_EQ(reg.renderers(), (std::vector<Renderer*>{mesh, skinned, sprite, trail, line}));
  EXPECT_EQ(reg.meshRenderers(), std::vector<MeshRenderer*>{mesh});
  EXPECT_EQ(reg.skinnedMeshRenderers(), std::vector<SkinnedMeshRenderer*>{skinned});
  EXPECT_EQ(reg.spriteRenderers(), std::vector<SpriteRenderer*>{sprite});
  EXPECT_EQ(reg.trailRenderers(), std::vector<TrailRenderer*>{trail});
  EXPECT_EQ(reg.lineRenderers(), std::vector<LineRenderer*>{line});

  mesh->enabled(false);
  // The tree is already active, so this call must not bring back the renderer that was disabled on
  // its own.
  tree->SetActive(true);
  boss->SetActive(false);
  EXPECT_EQ(reg.renderers(), (std::vector<Renderer*>{sprite, trail, line}));
  EXPECT_TRUE(reg.meshRenderers().empty());
  EXPECT_TRUE(reg.skinnedMeshRenderers().empty());
  mesh->enabled(true);
  boss->SetActive(true);
  // Renderers that return go to the end of the list instead of their old places, with mesh first
  // because it was enabled before boss was activated.
  EXPECT_EQ(reg.renderers(), (std::vector<Renderer*>{sprite, trail, line, mesh, skinned}));

  // Destroyed renderers stay listed until the end-of-frame flush, then leave.
  Destroy(trail->gameObject());
  // Only the component is destroyed here, while the line above destroys a whole object; both must
  // leave the lists in the same way.
  Destroy(line);
  EXPECT_EQ(reg.renderers().size(), 5u);
  Frames(1);
  EXPECT_EQ(reg.renderers(), (std::vector<Renderer*>{sprite, mesh, skinned}));
  EXPECT_TRUE(reg.trailRenderers().empty());
  EXPECT_TRUE(reg.lineRenderers().empty());
}

TEST_F(RenderRegistryTest, RenderersCarryTheirMeshAndAnimator) {
  GameObject* monster = GameObject::Create("Enemy_1");
  auto* animator = monster->AddComponent<Animator>();
  GameObject* model = GameObject::Create("Model");
  model->transform()->SetParent(monster->transform());
  auto* skinned = model->AddComponent<SkinnedMeshRenderer>(Mesh(MeshKind::Monster, {2, 2, 2}));
  // The animator sits on the parent, so the lookup has to climb the hierarchy.
  EXPECT_EQ(skinned->animator(), animator);
  EXPECT_EQ(skinned->mesh()->kind(), MeshKind::Monster);
  // Detaching the model must break that link, so an animator found earlier may not be kept across
  // a change of parent.
  model->transform()->SetParent(nullptr);
  EXPECT_EQ(skinned->animator(), nullptr);

  GameObject* rock = GameObject::Create("Rock");
  auto* r = rock->AddComponent<MeshRenderer>();
  EXPECT_EQ(r->mesh(), nullptr);  // no filter yet
  rock->AddComponent<MeshFilter>(Mesh(MeshKind::Rock));
  // The filter arrives after the renderer and must still be found. The assertion stops the test
  // before the next line could dereference null.
  ASSERT_NE(r->mesh(), nullptr);
  EXPECT_EQ(r->mesh()->kind(), MeshKind::Rock);
  EXPECT_EQ(r->rendererKind(), RendererKind::Mesh);

  // World bounds of a cube turned 45° about y and scaled 2: sqrt(2) × 2 wide, 2 high.
  GameObject* box = GameObject::Create("Box");
  box->AddComponent<MeshFilter>(Mesh(MeshKind::Cube));
  auto* boxRenderer = box->AddComponent<MeshRenderer>();
  box->transform()->position({1, 2, 3});
  box->transform()->rotation(Quaternion::Euler(0, 45, 0));
  box->transform()->localScale({2, 2, 2});
  const Bounds b = boxRenderer->bounds();
  // The cube is centred on its own origin, so rotation and scale leave the centre at the object's
  // position.
  EXPECT_EQ(b.center, Vector3(1, 2, 3));
  // A square of side 2 turned by 45° spans 2 × cos 45° + 2 × sin 45°, about 2.83, along both x and
  // z.
  EXPECT_NEAR(b.size().x, 2.0f * std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(b.size().y, 2.0f, 1e-4f);
  EXPECT_NEAR(b.size().z, 2.0f * std::sqrt(2.0f), 1e-4f);
}

TEST_F(RenderRegistryTest, FogSettingsAndTheirFactor) {
  EXPECT_FALSE(RenderSettings::fog());
  // With fog off the factor is 1 at this distance, meaning that nothing is hidden.
  EXPECT_FLOAT_EQ(RenderSettings::FogFactor(100.0f), 1.0f);
  RenderSettings::fog(true);
  RenderSettings::fogColor(Color(0.2f, 0.3f, 0.4f));
  RenderSettings::fogMode(FogMode::Linear);
  RenderSettings::fogStartDistance(20.0f);
  RenderSettings::fogEndDistance(60.0f);
  EXPECT_EQ(RenderSettings::fogColor(), Color(0.2f, 0.3f, 0.4f));
  EXPECT_FLOAT_EQ(RenderSettings::FogFactor(10.0f), 1.0f);
  // Linear fog gives (60 - 40) / (60 - 20) = 0.5 here. The same formula gives 1.25 at distance 10
  // and -0.5 at 80, so the checks around this one show the clamp to 0..1.
  EXPECT_FLOAT_EQ(RenderSettings::FogFactor(40.0f), 0.5f);
  EXPECT_FLOAT_EQ(RenderSettings::FogFactor(80.0f), 0.0f);
  RenderSettings::fogMode(FogMode::Exponential);
  RenderSettings::fogDensity(0.1f);
  // Density times distance is 0.1 × 10 = 1, hence exp(-1).
  EXPECT_NEAR(RenderSettings::FogFactor(10.0f), std::exp(-1.0f), 1e-6f);
  RenderSettings::fogMode(FogMode::ExponentialSquared);
  // Here the product is squared: (0.1 × 20)² = 4.
  EXPECT_NEAR(RenderSettings::FogFactor(20.0f), std::exp(-4.0f), 1e-6f);
  RenderSettings::Reset();
  EXPECT_FALSE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::fogMode(), FogMode::ExponentialSquared);

  Screen::sleepTimeout(SleepTimeout::NeverSleep);
  EXPECT_EQ(Screen::sleepTimeout(), -1);
  EXPECT_GT(Screen::dpi(), 0.0f);
}

}  // namespace
}  // namespace swarm
