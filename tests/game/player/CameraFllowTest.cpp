/*
 * Checks the hero camera in a booted game, then two simpler followers in a bare scene. CameraFllow
 * blends its offset between a home and a play value by `fill`, eases the camera towards hero plus
 * offset, and hides trees that its rays hit while `toray` is on. ToIdle, Ready, ToPlay and Skill
 * switch between those states, so many tests call several in a row and check what each leaves
 * behind. Moves are checked after one frame against the easing formula and again after seconds for
 * the resting point.
 */
#include <gtest/gtest.h>

#include "engine/anim/Camera.h"
#include "engine/anim/Material.h"
#include "engine/anim/Renderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "game/frame/GameManager.h"
#include "game/player/CameraFllow.h"
#include "game/player/CameriaTrack.h"
#include "game/player/FllowPlayer.h"
#include "game/player/PlayerController.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/harness.h"

namespace swarm {
namespace {

class CameraHome : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Boot();
    h.Seconds(4.0f);  // the camera has glided into the home view
    follow = CameraFllow::instance;
    ASSERT_NE(follow, nullptr);
    camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(follow->gameObject(), camera->gameObject());
    hero = PlayerController::instance->transform();
  }

  // A tree (layer "Tree", trigger trunk) on the ray through the screen centre.
  GameObject* TreeInView(float along) {
    // The ray goes through the screen point the camera itself uses for its tree check, so the tree
    // is sure to be in the way.
    const Ray ray = camera->ScreenPointToRay(Vector3(follow->rayPoint));
    GameObject* tree = GameObject::Create("Tree");
    tree->layer("Tree");
    // The trunk's centre lies 2 above the tree's origin, so the tree is lowered by 2 to put that
    // centre on the ray.
    tree->transform()->position(ray.GetPoint(along) - Vector3(0.0f, 2.0f, 0.0f));
    auto* trunk = tree->AddComponent<CapsuleCollider>();
    trunk->isTrigger(true);
    trunk->radius(0.6f);
    trunk->height(4.0f);
    trunk->center(Vector3(0.0f, 2.0f, 0.0f));
    // Makes the new collider's position known to physics at once, so the ray cast in the next
    // frame can hit it.
    Physics::SyncTransforms();
    return tree;
  }

  test::Harness h;
  CameraFllow* follow = nullptr;
  Camera* camera = nullptr;
  Transform* hero = nullptr;
};

TEST_F(CameraHome, HomeViewIsPerspectiveLookingAtTheHero) {
  EXPECT_FALSE(camera->orthographic());
  EXPECT_FLOAT_EQ(follow->fill, 0.0f);
  EXPECT_TRUE(follow->toray);
  EXPECT_TRUE(follow->lookAt);
  EXPECT_EQ(follow->lookAtAdd, Vector3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(follow->offset, follow->offsetIdle);
  EXPECT_LT((camera->transform()->position() - (hero->position() + follow->offsetIdle)).magnitude(),
            0.05f);
  const Vector3 toTarget = (hero->position() + follow->lookAtAdd - camera->transform()->position());
  // A dot product of 0.9999 between unit vectors allows an angle of about 0.8 degrees.
  EXPECT_GT(Vector3::Dot(camera->transform()->forward(), toTarget.normalized()), 0.9999f);
  EXPECT_TRUE(follow->secondCamera->activeSelf());
  EXPECT_FALSE(follow->door->activeSelf());
  EXPECT_FLOAT_EQ(follow->rayPoint_L_T.x, 0.1f * 720.0f);
  EXPECT_FLOAT_EQ(follow->rayPoint_L_T.y, 1280.0f / 4.0f);
}

// `share` differs from `fill` only where the fill lies outside 0 to 1: 1.7 gives 1 and -0.5 gives
// 0.
struct BlendCase {
  float fill;
  float share;  // of the way from the home offset to the play offset
};

class CameraBlend : public CameraHome, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(CameraBlend, OffsetIsTheClampedBlendAndTheCameraEasesTowardsIt) {
  const BlendCase& c = GetParam();
  follow->fill = c.fill;
  // Taken before the frame runs, because one easing step starts from this position.
  const Vector3 before = camera->transform()->position();
  h.Frames(1);
  // The offset takes its new value within a single frame; only the camera's position lags behind.
  const Vector3 expected = follow->offsetIdle + (follow->offsetPlay - follow->offsetIdle) * c.share;
  EXPECT_LT((follow->offset - expected).magnitude(), 1e-4f);
  const Vector3 target = hero->position() + expected;
  // Each frame covers deltaTime * 2 of the remaining distance, clamped so that a very long frame
  // cannot overshoot the target.
  const Vector3 eased = before + (target - before) * Mathf::Clamp01(Time::deltaTime() * 2.0f);
  EXPECT_LT((camera->transform()->position() - eased).magnitude(), 1e-3f);
  // At a rate of 2 per second the distance left after 6 seconds is about e^-12 of the start, far
  // inside the tolerance.
  h.Seconds(6.0f);
  EXPECT_LT((camera->transform()->position() - target).magnitude(), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Fills, CameraBlend,
                         ::testing::Values(BlendCase{0.33f, 0.33f}, BlendCase{0.0f, 0.0f},
                                           BlendCase{1.0f, 1.0f}, BlendCase{1.7f, 1.0f},
                                           BlendCase{-0.5f, 0.0f}));

TEST_F(CameraHome, ReadyGoesAThirdOfTheWayToThePlayView) {
  follow->Ready();
  EXPECT_FALSE(follow->toray);
  EXPECT_EQ(follow->lookAtAdd, Vector3(0.0f, 1.5f, 0.0f));
  h.Frames(1);
  // The blend is 0.33 and not an exact third, which the tolerance of 1e-4 would tell apart.
  const Vector3 third = follow->offsetIdle + (follow->offsetPlay - follow->offsetIdle) * 0.33f;
  EXPECT_LT((follow->offset - third).magnitude(), 1e-4f);
}

TEST_F(CameraHome, PlayViewIsOrthographicAtOnce) {
  follow->SetCameraPlaying();
  EXPECT_TRUE(camera->orthographic());
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 18.0f);
  // Exact equality without running a frame: the camera is placed here, not eased.
  EXPECT_EQ(camera->transform()->position(), hero->position() + follow->offsetPlay);
  const Vector3 toHero = (hero->position() - camera->transform()->position()).normalized();
  EXPECT_GT(Vector3::Dot(camera->transform()->forward(), toHero), 0.9999f);

  follow->ToIdle();
  EXPECT_FALSE(camera->orthographic());
  // A size that no view uses, so the 18 checked at the end must have been set again by ToPlay.
  camera->orthographicSize(7.0f);
  follow->SetCameraPlaying2();
  EXPECT_FALSE(camera->orthographic()) << "the second form keeps the projection";
  EXPECT_FLOAT_EQ(follow->fill, 1.0f);
  follow->ToPlay();
  EXPECT_TRUE(camera->orthographic());
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 18.0f);
}

TEST_F(CameraHome, HomeViewResetsTheImageEffectAndHidesTheDoor) {
  follow->SetCameraPlaying();
  // Door, second camera and effect are each put in the wrong state first, so the checks below can
  // only pass if ToIdle resets them.
  follow->door->SetActive(true);
  follow->secondCamera->SetActive(false);
  Renderer* effect = follow->testImage->GetComponent<Renderer>();
  ASSERT_NE(effect, nullptr);
  effect->material()->SetFloat("_Magnitude", 3.0f);
  follow->ToIdle();
  EXPECT_FLOAT_EQ(effect->material()->GetFloat("_Magnitude"), 0.0f);
  EXPECT_FALSE(follow->door->activeSelf());
  EXPECT_TRUE(follow->secondCamera->activeSelf());
}

TEST_F(CameraHome, TreesInTheWayAreHiddenUntilTheBattleStarts) {
  // A tree 4 units along the view ray is switched off in the next frame and remembered in `trees`.
  // That list is the only record of what to show again, so clearing it leaves the tree hidden.
  GameObject* tree = TreeInView(4.0f);
  h.Frames(1);
  EXPECT_FALSE(tree->activeSelf());
  ASSERT_EQ(follow->trees.size(), 1u);
  EXPECT_EQ(follow->trees[0].get(), tree);

  // Forgotten by the home view: it stays hidden, and Ready has nothing to show again.
  follow->ToIdle();
  EXPECT_TRUE(follow->trees.empty());
  follow->Ready();
  EXPECT_FALSE(tree->activeSelf());

  // Without tree hiding a blocking tree stays.
  tree->SetActive(true);
  // Reactivating the tree brings its collider back, and physics has to know before the next frame,
  // or the tree would stay visible merely because no ray could hit it.
  Physics::SyncTransforms();
  h.Frames(1);
  EXPECT_TRUE(tree->activeSelf());

  // The ultimate skill hides them and gives them back when it ends.
  follow->Skill(true);
  EXPECT_TRUE(follow->isSkill);
  follow->isSkill = false;  // the skill effect drives the camera; let the rays run here
  h.Frames(1);
  EXPECT_FALSE(tree->activeSelf());
  follow->Skill(false);
  EXPECT_TRUE(tree->activeSelf());
  EXPECT_TRUE(follow->trees.empty());
  EXPECT_FALSE(follow->toray);
}

// Unlike the test above, the list is still filled when Ready runs, so the tree comes back.
TEST_F(CameraHome, ReadyShowsHiddenTreesAgain) {
  GameObject* tree = TreeInView(4.0f);
  h.Frames(1);
  ASSERT_FALSE(tree->activeSelf());
  follow->Ready();
  EXPECT_TRUE(tree->activeSelf());
  EXPECT_TRUE(follow->trees.empty());
}

TEST_F(CameraHome, SkillStopsTheFollowing) {
  follow->Skill(true);
  const Vector3 before = camera->transform()->position();
  // A jump of 5 units would move a following camera in the very first frame, so exact equality
  // after ten frames shows that it stands still.
  hero->position(hero->position() + Vector3(5.0f, 0.0f, 0.0f));
  h.Frames(10);
  EXPECT_EQ(camera->transform()->position(), before);
  follow->Skill(false);
  h.Frames(1);
  EXPECT_NE(camera->transform()->position(), before);
}

class Followers : public test::SceneFixture {};

TEST_F(Followers, FllowPlayerEasesTowardsTheOffsetPoint) {
  GameObject* hero = GameObject::Create("hero");
  hero->transform()->position(Vector3(10.0f, 0.0f, 0.0f));
  GameObject* go = GameObject::Create("follower");
  auto* f = go->AddComponent<FllowPlayer>();
  f->player = hero->transform();
  f->offset = Vector3(0.0f, 1.0f, 0.0f);
  f->speed = 3.0f;
  Frames(1);
  // One frame of 1/60 s at speed 3 covers 0.05 of the way. The follower starts at the origin, so
  // it reaches (0.5, 0.05, 0).
  const float share = (1.0f / 60.0f) * 3.0f;
  EXPECT_LT((go->transform()->position() - Vector3(10.0f, 1.0f, 0.0f) * share).magnitude(), 1e-4f);
  // 300 frames leave 0.95^300 of the distance, about two ten-millionths.
  Seconds(5.0f);
  EXPECT_LT((go->transform()->position() - Vector3(10.0f, 1.0f, 0.0f)).magnitude(), 1e-3f);
}

TEST_F(Followers, CameriaTrackSitsBehindAndAboveTheHeroAndTurnsToIt) {
  GameObject* hero = GameObject::Create("hero");
  hero->transform()->position(Vector3(4.0f, 0.0f, 4.0f));
  hero->transform()->rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));  // facing +x
  GameObject* go = GameObject::Create("tracker");
  auto* t = go->AddComponent<CameriaTrack>();
  t->player = hero->transform();
  t->hight = 3.0f;
  t->foward = 6.0f;
  t->speed = 4.0f;
  Frames(1);
  // The hero faces +x, so 6 behind is x = 4 - 6 = -2. The height of 3 goes to y, and z stays 4.
  const Vector3 expected(4.0f - 6.0f, 3.0f, 4.0f);
  EXPECT_LT((t->off - expected).magnitude(), 1e-4f);
  EXPECT_LT((go->transform()->position() - expected).magnitude(), 1e-3f) << "arrives at once";
  // Position is reached in one frame but the turn takes time, so the direction is checked only
  // after 3 seconds.
  Seconds(3.0f);
  const Vector3 toHero = (hero->transform()->position() - expected).normalized();
  EXPECT_GT(Vector3::Dot(go->transform()->forward(), toHero), 0.999f);
}

}  // namespace
}  // namespace swarm
