/*
 * Tests the tween shortcuts for interface elements: colour and alpha, fill amount, anchored
 * position, size and scale. Each test builds its elements in the fixture's scene, starts several
 * tweens together and reads the elements back part way and at the end. The mid-point checks show
 * the interpolation, while those at the end show that the target value is reached.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/SceneFixture.h"

namespace swarm {
namespace {

// Exact in binary, so the quarter-second steps below end precisely on a frame.
constexpr float kDt = 1.0f / 64.0f;

class UiTweensTest : public test::SceneFixture {
 protected:
  void Run(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f), kDt); }
};

// The damage flash: the image is set to the hurt colour and tweened back over 1 s.
TEST_F(UiTweensTest, GraphicColourAndFade) {
  auto* image = GameObject::Create("Flash")->AddComponent<Image>();
  auto* label = GameObject::Create("Label")->AddComponent<Text>();
  image->color(Color(1, 0, 0, 0.5f));
  DOColor(image, Color(1, 1, 1, 0), 1.0f).SetEase(Ease::Linear);
  label->color(Color(0.2f, 0.4f, 0.6f, 1.0f));
  DOFade(label, 0.0f, 0.5f).SetEase(Ease::Linear);
  Run(0.25f);
  // A quarter of the way: green and blue rise from 0 to 0.25, and alpha falls from 0.5 to 0.5 *
  // 0.75 = 0.375.
  EXPECT_EQ(image->color(), Color(1, 0.25f, 0.25f, 0.375f));
  EXPECT_EQ(label->color(), Color(0.2f, 0.4f, 0.6f, 0.5f));  // only alpha moves
  Run(0.75f);
  EXPECT_EQ(image->color(), Color(1, 1, 1, 0));
  EXPECT_EQ(label->color().a, 0.0f);
}

TEST_F(UiTweensTest, CanvasGroupAndFill) {
  GameObject* panel = GameObject::Create("Panel");
  auto* group = panel->AddComponent<CanvasGroup>();
  auto* bar = panel->AddComponent<Image>();
  bar->fillAmount(0.0f);
  // No ease is set, so the default out-quad applies: half way, 0.75 of the fade is done and alpha
  // is 0.25. The linear fill beside it is at half of 0.8.
  DOFade(group, 0.0f, 0.5f);
  DOFillAmount(bar, 0.8f, 0.5f).SetEase(Ease::Linear);
  Run(0.25f);
  EXPECT_NEAR(group->alpha(), 0.25f, 1e-5f);  // out-quad
  EXPECT_NEAR(bar->fillAmount(), 0.4f, 1e-5f);
  Run(0.25f);
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.8f);
}

TEST_F(UiTweensTest, RectTransformAnchorsSizeAndScale) {
  GameObject* go = GameObject::Create("Button");
  RectTransform* rect = RectTransform::Ensure(go);
  rect->anchoredPosition(Vector2(10, 20));
  rect->sizeDelta(Vector2(100, 50));
  DOAnchorPos(rect, Vector2(30, 0), 0.5f).SetEase(Ease::Linear);
  DOSizeDelta(rect, Vector2(200, 100), 0.5f).SetEase(Ease::Linear);
  DOScale(rect, 0.5f, 0.5f).SetEase(Ease::Linear);
  Run(0.25f);
  // Half way on each: (10, 20) to (30, 0) gives (20, 10), the size grows by half of (100, 50), and
  // the scale falls from 1 to 0.75.
  EXPECT_EQ(rect->anchoredPosition(), Vector2(20, 10));
  EXPECT_EQ(rect->sizeDelta(), Vector2(150, 75));
  EXPECT_EQ(go->transform()->localScale(), Vector3(0.75f, 0.75f, 0.75f));
  // All three shortcuts register the rect itself as target, DOScale included, so one call stops
  // them and freezes the values where they are.
  EXPECT_EQ(Tween::Kill(rect), 3);

  // These run at the same time on the same property. Each must write only its own axis, or the
  // later write would undo the other's progress.
  DOAnchorPosX(rect, 0.0f, 0.25f);
  DOAnchorPosY(rect, 5.0f, 0.25f);
  Run(0.25f);
  EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 5));
}

// The box buttons are scaled back in real time while the game is paused.
TEST_F(UiTweensTest, UnscaledScaleRunsWhileTheGameIsPaused) {
  RectTransform* rect = RectTransform::Ensure(GameObject::Create("Box"));
  rect->transform()->localScale(Vector3::zero());
  Time::timeScale(0.0f);
  // SetUpdate(true) puts the tween on real time; on scaled time it would stay at zero scale for as
  // long as the game is paused.
  DOScale(rect, 1.0f, 0.3f).SetUpdate(true);
  // 20 frames of 0.015 s make up the 0.3 s duration.
  Frames(20, 0.015f);
  EXPECT_EQ(rect->transform()->localScale(), Vector3::one());
}

TEST_F(UiTweensTest, DestroyedElementsStopAndNullsAreRefused) {
  auto* image = GameObject::Create("Gone")->AddComponent<Image>();
  Tween t = DOColor(image, Color::clear(), 1.0f);
  Destroy(image->gameObject());
  Run(0.5f);
  EXPECT_FALSE(t.IsActive());

  // The cast picks the overload: DOFade takes graphics as well as canvas groups, so a bare nullptr
  // would be ambiguous.
  EXPECT_FALSE(DOFade(static_cast<Graphic*>(nullptr), 0.0f, 1.0f).IsActive());
  EXPECT_FALSE(DOAnchorPos(nullptr, Vector2(), 1.0f).IsActive());
  EXPECT_TRUE(Logged("DOAnchorPos"));
}

}  // namespace
}  // namespace swarm
