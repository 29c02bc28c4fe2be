#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace swarm {
namespace {

// What the primary pointer and a key report in one frame, as a compact string:
// D/H/U for down / held / up this frame, "-" for nothing.
std::string Primary() {
  std::string s;
  if (Input::GetMouseButtonDown(0)) s += 'D';
  if (Input::GetMouseButton(0)) s += 'H';
  if (Input::GetMouseButtonUp(0)) s += 'U';
  return s.empty() ? "-" : s;
}

std::string Key(KeyCode k) {
  std::string s;
  if (Input::GetKeyDown(k)) s += 'D';
  if (Input::GetKey(k)) s += 'H';
  if (Input::GetKeyUp(k)) s += 'U';
  return s.empty() ? "-" : s;
}

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    Input::Reset();
  }
  void TearDown() override {
    Input::Reset();
    Time::Reset();
  }
  // One frame as the frame loop runs it: time first, then the input phase.
  void Step() {
    Time::BeginFrame(1.0f / 60.0f);
    Input::BeginFrame();
  }
  std::vector<std::string> PrimaryOver(int frames) {
    std::vector<std::string> out;
    for (int i = 0; i < frames; ++i) {
      Step();
      out.push_back(Primary());
    }
    return out;
  }
};

using V = std::vector<std::string>;

TEST_F(InputTest, PressedAndReleasedFlagsHoldForExactlyOneFrame) {
  for (int finger : {Input::kMouseId, 0}) {
    SCOPED_TRACE(finger);
    Input::Reset();
    Input::QueuePointerDown(10, 20, finger);
    Step();
    EXPECT_EQ(Primary(), "DH");
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
    Step();
    EXPECT_EQ(Primary(), "H");
    Input::QueuePointerMove(30, 40, finger);
    Step();
    EXPECT_EQ(Primary(), "H");
    EXPECT_EQ(Input::mousePosition(), Vector3(30, 40, 0));
    Input::QueuePointerUp(35, 45, finger);
    Step();
    EXPECT_EQ(Primary(), "U");
    EXPECT_EQ(Input::mousePosition(), Vector3(35, 45, 0));
    Step();
    EXPECT_EQ(Primary(), "-");
  }
}

TEST_F(InputTest, TransitionsQueuedTogetherAreSpreadOverFrames) {
  struct Case {
    const char* name;
    std::vector<PointerAction> events;
    V frames;
  };
  const std::vector<Case> cases = {
      {"press and release", {PointerAction::Down, PointerAction::Up}, {"DH", "U", "-"}},
      {"double tap",
       {PointerAction::Down, PointerAction::Up, PointerAction::Down, PointerAction::Up},
       {"DH", "U", "DH", "U", "-"}},
      {"press, drag, release",
       {PointerAction::Down, PointerAction::Move, PointerAction::Up},
       {"DH", "U", "-"}},
      {"release of nothing", {PointerAction::Up}, {"-", "-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int finger : {Input::kMouseId, 3}) {
      Input::Reset();
      float x = 0;
      for (PointerAction a : c.events) Input::QueuePointer(a, x += 10, 5, finger);
      EXPECT_EQ(PrimaryOver(static_cast<int>(c.frames.size())), c.frames);
      EXPECT_FALSE(Input::hasQueuedEvents());
    }
  }
  // The move queued before the deferred release is applied in the press frame.
  Input::Reset();
  Input::QueuePointerDown(1, 1);
  Input::QueuePointerMove(50, 60);
  Input::QueuePointerUp(70, 80);
  Step();
  EXPECT_EQ(Input::mousePosition(), Vector3(50, 60, 0));
  Step();
  EXPECT_EQ(Input::mousePosition(), Vector3(70, 80, 0));
  EXPECT_EQ(Primary(), "U");
}

TEST_F(InputTest, TouchesReportPhasesAndTheFirstFingerDrivesThePrimaryPointer) {
  Input::QueuePointerDown(100, 100, 7);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_FALSE(Input::mousePresent());

  Input::QueuePointerDown(300, 300, 8);  // a second finger: not the primary pointer
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(Primary(), "H");
  EXPECT_EQ(Input::mousePosition(), Vector3(100, 100, 0));

  Input::QueuePointerMove(110, 120, 7);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 20));
  EXPECT_EQ(Input::mousePosition(), Vector3(110, 120, 0));

  Input::QueuePointerUp(110, 120, 7);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Primary(), "U");
  Step();
  // The ended touch is gone; finger 8 is still down but never became the primary pointer.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 8);
  EXPECT_EQ(Primary(), "-");

  Input::QueuePointer(PointerAction::Cancel, 300, 300, 8);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  InputPointer p;
  ASSERT_TRUE(Input::TryGetPointer(8, p));
  EXPECT_TRUE(p.releasedThisFrame && p.canceled);
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::TryGetPointer(8, p));
  EXPECT_EQ(Input::GetTouch(5).phase, TouchPhase::Began);  // out of range: a default touch
}

TEST_F(InputTest, KeysAndAnyKey) {
  Input::QueueKey(KeyCode::A, true);
  Input::QueueKey(KeyCode::A, false);
  Input::QueueKey(KeyCode::Escape, true);
  Step();
  EXPECT_EQ(Key(KeyCode::A), "DH");
  EXPECT_EQ(Key(KeyCode::Escape), "DH");
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_EQ(Key(KeyCode::S), "-");
  Input::QueueKey(KeyCode::Escape, true);  // a repeat while held changes nothing
  Step();
  EXPECT_EQ(Key(KeyCode::A), "U");
  EXPECT_EQ(Key(KeyCode::Escape), "H");
  EXPECT_TRUE(Input::anyKey());
  EXPECT_FALSE(Input::anyKeyDown());
  Input::QueueKey(KeyCode::Escape, false);
  Step();
  Step();
  EXPECT_FALSE(Input::anyKey());

  // The primary pointer counts as a key for anyKey, and reads through Mouse0.
  Input::QueuePointerDown(1, 1, 0);
  Step();
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_EQ(Key(KeyCode::Mouse0), "DH");
  Input::QueueKey(KeyCode::None, true);  // ignored
  Input::QueueKey(static_cast<KeyCode>(100000), true);
  Step();
  EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputTest, BeginFrameAppliesOnlyOncePerFrame) {
  Input::QueuePointerDown(5, 5, Input::kMouseId);
  Step();
  Input::BeginFrame();  // a second call in the same frame must not clear the press
  EXPECT_EQ(Primary(), "DH");
  Input::QueuePointerUp(5, 5, Input::kMouseId);
  Input::BeginFrame();
  EXPECT_EQ(Primary(), "DH");  // still the same frame: the release waits
  Step();
  EXPECT_EQ(Primary(), "U");
}

}  // namespace
}  // namespace swarm
