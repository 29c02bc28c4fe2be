/*
 * Checks which notifications the joystick raises, and in what order, when simulated pointer input
 * is fed to a booted game. The fixture starts a run, adds one handler to each of the four static
 * events and writes a word per call, so a whole gesture can be compared as a list such as start,
 * move, end. Every pointer call is followed by at least one frame before its result is read. The
 * handlers capture the fixture and name it as their owner, which is how they are removed again
 * after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/GameManager.h"
#include "game/player/Joystick.h"
#include "game/scene/PanelWidgets.h"
#include "tests/support/harness.h"

namespace swarm {
namespace {

// A run in play (the battle panel lets presses through to the arena), with every joystick
// notification written down in order.
class JoystickRun : public ::testing::Test {
 protected:
  // The stick has to be active before a test begins: a hidden one ignores presses, and the event
  // lists would stay empty for the wrong reason.
  void SetUp() override {
    h.Boot();
    ASSERT_TRUE(h.Tap("Canvas/HomePanel(Clone)/button_Start"));
    h.Seconds(0.5f);
    stick = Joystick::instance;
    ASSERT_NE(stick, nullptr);
    ASSERT_TRUE(stick->isActived);
    Joystick::OnJoystickMoveStart.Add([this] { events.push_back("start"); }, this);
    Joystick::OnJoystickMoving.Add(
        [this](Vector2 d) {
          events.push_back("move");
          last = d;
        },
        this);
    Joystick::OnJoystickMoveEnd.Add([this] { events.push_back("end"); }, this);
    Joystick::OnJoystickTap.Add([this] { events.push_back("tap"); }, this);
  }

  // The events are static and can outlive the fixture, while the handlers hold its address; one
  // left behind could write into a destroyed vector. googletest also runs this after a failed
  // assertion in SetUp, when no handler has been added yet.
  void TearDown() override {
    Joystick::OnJoystickMoveStart.RemoveOwner(this);
    Joystick::OnJoystickMoving.RemoveOwner(this);
    Joystick::OnJoystickMoveEnd.RemoveOwner(this);
    Joystick::OnJoystickTap.RemoveOwner(this);
  }

  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& e : events) n += e == name;
    return n;
  }

  test::Harness h;
  Joystick* stick = nullptr;
  std::vector<std::string> events;
  Vector2 last;
};

// The release 40 pixels to the side still counts as the button's click, and the stick must stay
// silent through the whole gesture, including the frames in which the pointer has moved.
TEST_F(JoystickRun, PressOnAButtonStartsNothing) {
  Button* button =
      PanelWidgets::AddButton(h.Find("Canvas")->transform(), "probe", "probe", Vector2(0.5f, 0.5f),
                              Vector2(200.0f, 100.0f), Vector2(0.0f, 0.0f));
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  h.Frames(1);
  h.PointerDown(360.0f, 640.0f);
  h.Frames(1);
  h.PointerMove(400.0f, 640.0f);
  h.Frames(2);
  h.PointerUp(400.0f, 640.0f);
  h.Frames(1);
  EXPECT_EQ(clicks, 1) << "the press belonged to the button";
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(stick->isInputing);

  // Beside the button the same press drives the stick.
  h.PointerDown(360.0f, 300.0f);
  h.Frames(1);
  // A press alone raises only start, because without a drag there is no direction to report as a
  // move.
  EXPECT_EQ(events, (std::vector<std::string>{"start"}));
  EXPECT_TRUE(stick->isInputing);
  h.PointerUp(360.0f, 300.0f);
  h.Frames(1);
}

// dx and dy are pixels from the press point, and expectedLength is the drag length divided by 200,
// capped at 1. The drag (60, 80) is 100 pixels long and gives 0.5, while (0, -300) gives 1 rather
// than 1.5.
struct DragCase {
  float dx;
  float dy;
  float expectedLength;
};

class JoystickDrag : public JoystickRun, public ::testing::WithParamInterface<DragCase> {};

TEST_P(JoystickDrag, LengthGrowsWithTheDragUpToTheRadius) {
  const DragCase& c = GetParam();
  h.PointerDown(300.0f, 400.0f);
  h.Frames(1);
  h.PointerMove(300.0f + c.dx, 400.0f + c.dy);
  h.Frames(1);
  ASSERT_EQ(Count("move"), 1);
  EXPECT_NEAR(last.magnitude(), c.expectedLength, 1e-4f);
  // Scaling the unit vector of the drag gives the expected components: (120, 160) is 200 long, so
  // (0.6, 0.8) is expected. A case with no drag at all would divide by zero here.
  const float along = std::sqrt(c.dx * c.dx + c.dy * c.dy);
  EXPECT_NEAR(last.x, c.dx / along * c.expectedLength, 1e-4f);
  EXPECT_NEAR(last.y, c.dy / along * c.expectedLength, 1e-4f);
  // The knob travels the radius times the direction on the canvas.
  const Vector3 knob = stick->joystickNode->localPosition();
  EXPECT_NEAR(knob.x, last.x * 200.0f, 1e-2f);
  EXPECT_NEAR(knob.y, last.y * 200.0f, 1e-2f);
  h.Frames(2);
  EXPECT_EQ(Count("move"), 3) << "every held frame with a direction raises it";
}

INSTANTIATE_TEST_SUITE_P(Drags, JoystickDrag,
                         ::testing::Values(DragCase{100.0f, 0.0f, 0.5f},
                                           DragCase{0.0f, -300.0f, 1.0f},
                                           DragCase{120.0f, 160.0f, 1.0f},
                                           DragCase{60.0f, 80.0f, 0.5f},
                                           DragCase{200.0f, 0.0f, 1.0f}));

// The cases place the tap limit between 0.05 and 0.2 seconds of holding still. When a tap counts,
// it is raised before the end of the same press.
struct TapCase {
  const char* name;
  float held;
  std::vector<std::string> expected;
};

class JoystickTap : public JoystickRun, public ::testing::WithParamInterface<TapCase> {};

TEST_P(JoystickTap, ShortStillPressIsATap) {
  const TapCase& c = GetParam();
  h.PointerDown(300.0f, 400.0f);
  h.Frames(1);
  h.Seconds(c.held);
  h.PointerUp(300.0f, 400.0f);
  h.Frames(1);
  EXPECT_EQ(events, c.expected);
}

// The case name becomes part of the test name, where googletest accepts only letters, digits and
// underscores, hence 0_05 for 0.05.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoystickTap,
    ::testing::Values(TapCase{"released_after_0_05_s", 0.05f, {"start", "tap", "end"}},
                      TapCase{"released_after_0_2_s", 0.2f, {"start", "end"}},
                      TapCase{"released_next_frame", 0.0f, {"start", "tap", "end"}}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

// The second move returns to the press point, so the direction is zero again and that frame raises
// no further move. The tap stays lost although the press was brief and ended where it began.
TEST_F(JoystickRun, AnyMoveSpoilsTheTap) {
  h.PointerDown(300.0f, 400.0f);
  h.Frames(1);
  h.PointerMove(301.0f, 400.0f);
  h.Frames(1);
  h.PointerMove(300.0f, 400.0f);
  h.Frames(1);
  h.PointerUp(300.0f, 400.0f);
  h.Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "move", "end"}));
}

TEST_F(JoystickRun, PressPlacesTheBaseAndReleaseSendsItBack) {
  RectTransform* base = stick->joystickRoot;
  const Vector2 rest = stick->joystickDefaultPos;
  EXPECT_EQ(base->anchoredPosition(), rest);
  h.PointerDown(500.0f, 700.0f);
  h.Frames(1);
  // Screen pixels to canvas units, from the bottom centre.
  EXPECT_EQ(base->anchoredPosition(),
            Vector2((500.0f - static_cast<float>(stick->screenWidth / 2)) * stick->w2x,
                    700.0f * stick->h2y));
  EXPECT_TRUE(stick->joystickDirection->gameObject()->activeSelf());
  h.PointerMove(600.0f, 700.0f);
  h.Frames(1);
  h.PointerUp(600.0f, 700.0f);
  h.Frames(1);
  EXPECT_FALSE(stick->joystickDirection->gameObject()->activeSelf());
  EXPECT_TRUE(stick->needToRevertRoot);
  // One frame leaves a quarter of the remaining distance, so 80 units would become 20, then 5.
  // Shrinking alone only approaches the rest position, so the longer wait below also checks that
  // the glide finishes and both revert flags clear.
  const float before = (base->anchoredPosition() - rest).magnitude();
  h.Frames(1);
  EXPECT_NEAR((base->anchoredPosition() - rest).magnitude(), before * 0.25f, 1e-2f);
  h.Frames(20);
  EXPECT_FALSE(stick->needToRevertRoot);
  EXPECT_FALSE(stick->needToRevertNode);
  EXPECT_EQ(base->anchoredPosition(), rest);
  EXPECT_EQ(stick->joystickNode->localPosition(), Vector3::zero());
}

// Both ends are raised inside the ActiveJoystick call, before another frame runs, so a listener
// must cope with being told twice that one drag is over.
TEST_F(JoystickRun, HidingDuringADragEndsItTwice) {
  h.PointerDown(300.0f, 400.0f);
  h.Frames(1);
  h.PointerMove(400.0f, 400.0f);
  h.Frames(1);
  events.clear();
  stick->ActiveJoystick(false);
  EXPECT_EQ(events, (std::vector<std::string>{"end", "end"}));
  EXPECT_FALSE(stick->isInputing);
  EXPECT_FALSE(stick->joystickRoot->gameObject()->activeSelf());
  EXPECT_EQ(stick->joystickRoot->anchoredPosition(), stick->joystickDefaultPos);

  // Hidden, it ignores the rest of the drag and new presses; hiding again does nothing.
  h.Frames(2);
  h.PointerUp(400.0f, 400.0f);
  h.Frames(1);
  h.PointerDown(300.0f, 400.0f);
  h.Frames(1);
  stick->ActiveJoystick(false);
  EXPECT_EQ(events, (std::vector<std::string>{"end", "end"}));
  h.PointerUp(300.0f, 400.0f);
  h.Frames(1);

  stick->ActiveJoystick(true);
  EXPECT_TRUE(stick->joystickRoot->gameObject()->activeSelf());
  h.PointerDown(300.0f, 400.0f);
  h.Frames(1);
  EXPECT_EQ(events.back(), "start");
}

// An unmoved press that is still short enough for a tap is settled by hiding: one end comes first,
// then the tap with its own end. An ordinary short release raises the tap before a single end.
TEST_F(JoystickRun, HidingDuringAStillPressRaisesThePendingTap) {
  h.PointerDown(300.0f, 400.0f);
  h.Frames(1);
  events.clear();
  stick->ActiveJoystick(false);
  EXPECT_EQ(events, (std::vector<std::string>{"end", "tap", "end"}));
}

}  // namespace
}  // namespace swarm
