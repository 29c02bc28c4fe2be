/*
 * Drives monster models through level changes, hits, status effects and animation events, and
 * checks which material the renderer ends up showing. The first and third tests spawn real enemies
 * through the fixture, while the other two build a bare object, so only the components they add
 * take part. Timed effects need game time to pass, so a test reads the material straight after the
 * trigger and again once the effect should have run out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Material.h"
#include "engine/anim/Mesh.h"
#include "engine/anim/MeshFilter.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/core/GameObject.h"
#include "game/enemies/AnimatorEvent.h"
#include "game/enemies/AnimatorTool.h"
#include "game/enemies/ModelMaterials.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace swarm::test {
namespace {

TEST_F(EnemyTest, ATextureAnimatedLookMakesItsNineColourVariantsOnce) {
  // Looks 10005..10009 are texture-animated.
  Enemy* e = Spawn("Enemy/10005", Vector3(2.0f, 0.0f, 2.0f), 3);
  AnimatorTool* tool = e->animatorTool;
  ASSERT_NE(tool, nullptr);
  ASSERT_EQ(tool->materials.size(), 45u);
  // The copies lie look by look, five to a look, so look 2 with state 1 is at index 11. All five
  // share the look's texture offset.
  for (std::size_t look = 0; look < 9; ++look)
    for (std::size_t k = 0; k < 5; ++k)
      EXPECT_EQ(tool->materials[look * 5 + k]->mainTextureOffset(), tool->offset[look]);
  // range is the index of the look's first material: (3 - 1) × 5 = 10.
  EXPECT_EQ(tool->range, 10);                                        // level 3: the third look
  EXPECT_EQ(tool->mesh->sharedMaterial(), tool->materials[10 + 1]);  // running

  tool->SetLevel(10);  // wraps to the first look, without making more copies
  EXPECT_EQ(tool->range, 0);
  EXPECT_EQ(tool->materials.size(), 45u);
  // Level 0 has no look of its own; range must still not go negative, because it is used as an
  // index into materials.
  tool->SetLevel(0);
  EXPECT_GE(tool->range, 0);

  e->enabled(false);  // its running would show the move material every frame
  tool->SetLevel(2);
  tool->PlayAnim(AnimType::takeDamage);
  EXPECT_EQ(tool->mesh->sharedMaterial(), tool->materials[5 + 3]);
  // Long enough for the damage material to give way to the look's first one.
  h.Seconds(0.25f);
  EXPECT_EQ(tool->mesh->sharedMaterial(), tool->materials[5]);
}

TEST_F(EnemyTest, ModelMaterialsSwapLooksAndKeepTheDefaultWithoutOne) {
  GameObject* go = GameObject::Create("model");
  go->AddComponent<MeshFilter>(Mesh(MeshKind::Monster));
  auto* renderer = go->AddComponent<MeshRenderer>();
  auto plain = std::make_shared<Material>("Standard");
  renderer->sharedMaterial(plain);
  auto* looks = go->AddComponent<ModelMaterials>();
  // Set before the first frame, because that is when defMat is read from the renderer.
  looks->mesh = {renderer};
  looks->ice = std::make_shared<Material>("Standard");
  h.Frames(1);
  // Before the first frame: the default from the renderer and an AnimatorEvent.
  EXPECT_EQ(looks->defMat, plain);
  EXPECT_NE(go->GetComponent<AnimatorEvent>(), nullptr);
  looks->Ice(true);
  EXPECT_EQ(renderer->sharedMaterial(), looks->ice);
  looks->Poison(true);  // no poison material: nothing
  EXPECT_EQ(renderer->sharedMaterial(), looks->ice);
  // No look exists for level 4, so the default comes back, replacing the ice material too.
  looks->SetLevel(4);
  EXPECT_EQ(renderer->sharedMaterial(), plain);
}

TEST_F(EnemyTest, AHitFlashesTheModelAndReturnsToTheLookThatWasOn) {
  Enemy* e = Spawn("Enemy/10000", Vector3(2.0f, 0.0f, 2.0f), 1);
  ModelMaterials* looks = e->modelColor;
  ASSERT_NE(looks->hit, nullptr);
  Renderer* renderer = looks->mesh.front();
  e->TakeDamage(1, false, WeaponType::Def, false, false);
  EXPECT_EQ(renderer->sharedMaterial(), looks->hit);
  h.Seconds(0.3f);
  EXPECT_EQ(renderer->sharedMaterial(), looks->defMat);
  // A freeze during a flash shows at once and is still on when the flash would have ended.
  looks->Flash();
  looks->Ice(true);
  EXPECT_EQ(renderer->sharedMaterial(), looks->ice);
  h.Seconds(0.3f);
  EXPECT_EQ(renderer->sharedMaterial(), looks->ice);
}

TEST_F(EnemyTest, AnimationEventsBecomeNotifications) {
  GameObject* go = GameObject::Create("model");
  auto* animator = go->AddComponent<Animator>();
  auto* events = go->AddComponent<AnimatorEvent>();
  int attacked = 0;
  std::vector<int> indexes;
  events->OnAttacked.Add([&] { ++attacked; });
  events->OnAttackedInt.Add([&](int i) { indexes.push_back(i); });
  animator->FireEvent("AttackPoint");
  // The int overload reaches only OnAttackedInt; attacked must stay at 1.
  animator->FireEvent("AttackPointInt", 4);
  EXPECT_EQ(attacked, 1);
  EXPECT_EQ(indexes, std::vector<int>{4});
}

}  // namespace
}  // namespace swarm::test
