/*
 * Tests three small widgets: a hold-to-repeat button, a two-state switch and a row of toggles with
 * a sliding marker. The button gets hand-made pointer events, and its two callbacks store the time
 * they fire, so a test can advance the clock and compare counts and times. Clicks and repeats
 * arrive as frames pass, not inside Down or Up. The switch and toggle tests reuse the fixture for
 * its scene and clock.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/home/PressButton.h"
#include "game/home/SwitchButton.h"
#include "game/home/Toggles.h"
#include "tests/support/SceneFixture.h"

namespace swarm::test {
namespace {

// A hold-to-repeat button alone in a scene, pressed and released from code; each event is
// recorded with the time it came.
class HoldButton : public SceneFixture {
 protected:
  // The base SetUp runs first because the objects made here need its scene. The closing frame lets
  // the new button go through one update before a test presses it.
  void SetUp() override {
    SceneFixture::SetUp();
    GameObject* go = GameObject::Create("press");
    button = go->AddComponent<PressButton>();
    button->image = go->AddComponent<Image>();
    button->Color_Normal = Color(1, 1, 1, 1);
    button->Color_Disabled = Color(0.5f, 0.5f, 0.5f, 1);
    button->onPress.Add([this] { presses.push_back(Time::time()); });
    button->onClick.Add([this] { clicks.push_back(Time::time()); });
    Frames(1);
  }
  void Down() {
    PointerEventData e;
    button->OnPointerDown(e);
  }
  void Up() {
    PointerEventData e;
    button->OnPointerUp(e);
  }
  PressButton* button = nullptr;
  std::vector<float> presses;
  std::vector<float> clicks;
};

struct HoldCase {
  float seconds;
  int presses;
  int clicks;
};

class HoldTimes : public HoldButton, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldTimes, ATapClicksOnceAndAHoldRepeatsWithoutAClick) {
  const HoldCase c = GetParam();
  Down();
  // Taken before any frame passes, so the repeat times are measured from the press itself.
  const float start = Time::time();
  EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.2f);
  Seconds(c.seconds);
  Up();
  EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);
  EXPECT_TRUE(clicks.empty());  // a click comes in the frame after the release
  Frames(3);
  EXPECT_EQ(static_cast<int>(presses.size()), c.presses);
  EXPECT_EQ(static_cast<int>(clicks.size()), c.clicks);
  // Repeats at 1.0, 1.1, 1.2, ... s of holding, each within a frame.
  for (std::size_t i = 0; i < presses.size(); ++i)
    EXPECT_NEAR(presses[i] - start, 1.0f + 0.1f * static_cast<float>(i), 1.5f / 60.0f) << i;
}

// A 0.95 s hold ends before the first repeat and still counts as a tap. In 1.35 s repeats come at
// 1.0, 1.1, 1.2 and 1.3, which makes 4; in 2.02 s they run from 1.0 to 2.0, which makes 11.
INSTANTIATE_TEST_SUITE_P(Holds, HoldTimes,
                         ::testing::Values(HoldCase{0.1f, 0, 1}, HoldCase{0.95f, 0, 1},
                                           HoldCase{1.35f, 4, 0}, HoldCase{2.02f, 11, 0}));

TEST_F(HoldButton, MadeNonInteractableWhileHeldItStopsAndComesBackClean) {
  Down();
  Seconds(1.15f);
  ASSERT_EQ(presses.size(), 2u);
  // No release follows, so switching off has to end the hold by itself. If isDown or clickTimes
  // survived, the button would repeat or click on its own once it is switched on again.
  button->interactable(false);
  EXPECT_FALSE(button->interactable());
  EXPECT_FALSE(button->enabled());
  EXPECT_EQ(button->image->color(), button->Color_Disabled);
  Seconds(1.0f);
  EXPECT_EQ(presses.size(), 2u);
  EXPECT_TRUE(clicks.empty());
  button->interactable(true);
  EXPECT_EQ(button->image->color(), button->Color_Normal);
  EXPECT_FALSE(button->isDown);
  EXPECT_EQ(button->clickTimes, 0);
  Seconds(1.0f);
  EXPECT_EQ(presses.size(), 2u);
  EXPECT_TRUE(clicks.empty());
  // Press and release fall between two frames, and the click must still come.
  Down();
  Up();
  Frames(1);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(HoldButton, ASwitchChangesItsPictureAndTellsOnlyWhenAsked) {
  GameObject* go = GameObject::Create("switch");
  // The Image is added before the switch, which has to find it there: the test does not set
  // mImage.
  go->AddComponent<Image>();
  auto* s = go->AddComponent<SwitchButton>();
  s->on = "ui/on";
  s->off = "ui/off";
  std::vector<bool> told;
  s->onValueChanged.Add([&told](bool v) { told.push_back(v); });
  s->SetValue(true, false);
  EXPECT_TRUE(s->m_IsOn);
  EXPECT_EQ(s->mImage->sprite(), "ui/on");
  EXPECT_TRUE(told.empty());
  PointerEventData e;
  // The click turns the switch off and reports false. With the silent SetValue before it and the
  // asked-for one after it, the record is false, true.
  s->OnPointerClick(e);
  EXPECT_EQ(s->mImage->sprite(), "ui/off");
  s->SetValue(true, true);
  EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

TEST_F(HoldButton, TogglesSlideTheMarkerThenPopThePointAndIgnoreAnUnknownItem) {
  GameObject* row = GameObject::Create("toggles");
  auto* t = row->AddComponent<Toggles>();
  std::vector<Button*> buttons;
  for (int i = 0; i < 3; ++i) {
    GameObject* b = GameObject::Create("b" + std::to_string(i));
    b->transform()->SetParent(row->transform());
    t->buttons.push_back(b->AddComponent<Button>());
  }
  t->points = {{0, 0, 0}, {0, 100, 0}, {0, 200, 0}};
  t->pointer = GameObject::Create("pointer")->transform();
  t->point = GameObject::Create("point")->transform();
  std::vector<int> chosen;
  t->onValueChanged.Add([&chosen](int i) { chosen.push_back(i); });
  // SetValue puts the marker in place at once and tells nobody, unlike ChangeItem below.
  t->SetValue(1);
  EXPECT_EQ(t->pointer->localPosition(), Vector3(0, 100, 0));
  EXPECT_TRUE(chosen.empty());

  t->ChangeItem(2);
  // Listeners hear the choice at once, before the marker has moved.
  EXPECT_EQ(chosen, std::vector<int>{2});
  EXPECT_EQ(t->point->localScale(), Vector3::zero());
  Seconds(0.1f);
  EXPECT_GT(t->pointer->localPosition().y, 100.0f);
  EXPECT_LT(t->pointer->localPosition().y, 200.0f);
  // 0.1 + 0.12 = 0.22 s, just past the arrival, so the point has started to grow but is not yet at
  // full size.
  Seconds(0.12f);  // 0.2 s to arrive
  EXPECT_EQ(t->pointer->localPosition(), Vector3(0, 200, 0));
  EXPECT_LT(t->point->localScale().x, 1.0f);
  Seconds(0.2f);  // another 0.2 s to pop in
  EXPECT_EQ(t->point->localScale(), Vector3::one());

  // The row has items 0 to 2, so both calls must leave the marker and the record alone.
  t->ChangeItem(5);
  t->SetValue(-1);
  EXPECT_EQ(chosen, std::vector<int>{2});
  EXPECT_EQ(t->pointer->localPosition(), Vector3(0, 200, 0));
}

}  // namespace
}  // namespace swarm::test
