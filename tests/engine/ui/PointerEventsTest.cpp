/*
 * Feeds queued pointer input through whole frames and checks which objects receive press, release,
 * click, enter, exit and drag calls, and in what order. Handlers and button callbacks append to
 * one shared log, gEvents, which SetUp clears and Take empties, so an expectation covers just what
 * happened since the previous Take. Queued input has no effect until Frames runs, while the
 * ExecuteEvents calls deliver at once. Most positions are written as pixels on a screen whose
 * centre is (360, 640).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/UiFixture.h"

namespace swarm {
namespace {

std::vector<std::string> gEvents;

// Logs every pointer event it gets as "<object>.<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
 public:
  void OnPointerDown(PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("click", e); }
  void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
  void OnPointerExit(PointerEventData& e) override { Note("exit", e); }
  // The object's name goes into the entry, so one log can show the order of events across several
  // objects.
  void Note(const char* what, const PointerEventData&) { gEvents.push_back(name() + "." + what); }
};

// Only takes clicks: a press on it makes it the pressed object anyway.
class ClickOnly : public Component, public IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData&) override { gEvents.push_back(name() + ".click"); }
};

class Dragger : public Component,
                public IBeginDragHandler,
                public IDragHandler,
                public IEndDragHandler {
 public:
  void OnBeginDrag(PointerEventData&) override { gEvents.push_back("beginDrag"); }
  // Moves are kept apart from the shared log so that their distances can be compared too.
  void OnDrag(PointerEventData& e) override { deltas.push_back(e.delta()); }
  void OnEndDrag(PointerEventData&) override { gEvents.push_back("endDrag"); }
  std::vector<Vector2> deltas;
};

// Counts the clicks it has seen from its own Update, as game components do.
class ClickWatcher : public Component {
 public:
  void Awake() override {
    // The button must be set before Awake runs, because it is dereferenced here. The callback
    // holds a raw this, so the watcher has to be alive whenever the button is clicked.
    button->onClick.Add([this] {
      ++clicks;
      clickFrame = Time::frameCount();
    });
  }
  void Update() override {
    if (clicks > seen) {
      seen = clicks;
      seenFrame = Time::frameCount();
    }
  }
  Button* button = nullptr;
  int clicks = 0;
  int seen = 0;
  long long clickFrame = -1;
  long long seenFrame = -1;
};

class PointerEventsTest : public test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    gEvents.clear();
    canvas = MakeCanvas();
  }
  // Swapping hands over the log and leaves it empty for the next step.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(gEvents);
    return out;
  }
  Button* MakeButton(const std::string& name, Vector2 position = {0, 0}) {
    GameObject* go = Panel(name, canvas, {100, 100}, position);
    auto* b = go->AddComponent<Button>();
    b->onClick.Add([name] { gEvents.push_back(name + ".onClick"); });
    return b;
  }
  GameObject* canvas = nullptr;
};

using V = std::vector<std::string>;

TEST_F(PointerEventsTest, PressGoesToTheNearestHandlerAndClickNeedsTheSameOneOnRelease) {
  GameObject* card = Panel("Card", canvas, {300, 300});
  card->AddComponent<Recorder>();
  GameObject* icon = Panel("Icon", card, {100, 100});  // no handler: the card takes its events
  GameObject* other = Panel("Other", canvas, {100, 100}, {0, 400});
  other->AddComponent<Recorder>();

  Tap(CenterOf(icon));
  // The extra parentheses keep the commas inside the braces from being read as separate macro
  // arguments.
  EXPECT_EQ(Take(), (V{"Card.enter", "Card.down", "Card.up", "Card.click", "Card.exit"}));

  // Pressed on the card, released on the other object: no click anywhere; the up goes to the
  // pressed object.
  Input::QueuePointerDown(360, 640, 0);
  Frames(1);
  Input::QueuePointerMove(360, 1040, 0);
  Frames(1);
  Input::QueuePointerUp(360, 1040, 0);
  Frames(1);
  EXPECT_EQ(Take(),
            (V{"Card.enter", "Card.down", "Card.exit", "Other.enter", "Card.up", "Other.exit"}));

  // Leaving and coming back before the release still clicks.
  Input::QueuePointerDown(360, 640, 0);
  Frames(1);
  Input::QueuePointerMove(10, 10, 0);
  Frames(1);
  // The return and the release are queued together, and no second enter is expected before the up.
  // The click depends on what is under the pointer at release, not on an unbroken hover.
  Input::QueuePointerMove(360, 640, 0);
  Input::QueuePointerUp(360, 640, 0);
  Frames(2);
  EXPECT_EQ(Take(), (V{"Card.enter", "Card.down", "Card.exit", "Card.up", "Card.click"}));

  // A click-only handler becomes the pressed object too.
  GameObject* link = Panel("Link", canvas, {50, 50}, {0, -300});
  link->AddComponent<ClickOnly>();
  Tap(link);
  EXPECT_EQ(Take(), (V{"Link.click"}));
}

TEST_F(PointerEventsTest, ButtonClicksOnlyWhenItCanTakeInput) {
  Button* button = MakeButton("Start");
  Tap(button->gameObject());
  EXPECT_EQ(Take(), (V{"Start.onClick"}));

  // Each blocking condition is undone before the next is set, so an empty log can be put down to
  // that condition alone.
  button->interactable(false);
  Tap(button->gameObject());
  EXPECT_EQ(Take(), V{});
  button->interactable(true);

  auto* group = canvas->AddComponent<CanvasGroup>();
  group->interactable(false);
  Tap(button->gameObject());
  EXPECT_EQ(Take(), V{});
  group->interactable(true);

  button->enabled(false);
  Tap(button->gameObject());
  EXPECT_EQ(Take(), V{});
  button->enabled(true);

  // Deactivated between press and release: no click.
  const Vector2 p = CenterOf(button->gameObject());
  Input::QueuePointerDown(p.x, p.y, 0);
  Frames(1);
  button->gameObject()->SetActive(false);
  Input::QueuePointerUp(p.x, p.y, 0);
  Frames(1);
  button->gameObject()->SetActive(true);
  EXPECT_EQ(Take(), V{});

  // A non-interactable button still covers what is behind it.
  Button* behind = MakeButton("Behind");
  // Both buttons are centred on the canvas. Created later, this one would be in front, so it is
  // moved to the back of the sibling order.
  behind->transform()->SetAsFirstSibling();
  button->interactable(false);
  Tap(p);
  EXPECT_EQ(Take(), V{});
}

TEST_F(PointerEventsTest, OnClickIsSeenByUpdateInTheFrameAfterTheRelease) {
  Button* button = MakeButton("Start");
  // Construction is held open so that the watcher's button is set before its Awake subscribes to
  // it.
  scene->BeginConstruction();
  auto* watcher = GameObject::Create("Watcher")->AddComponent<ClickWatcher>();
  watcher->button = button;
  scene->EndConstruction();
  Frames(1);

  const Vector2 p = CenterOf(button->gameObject());
  Input::QueuePointerDown(p.x, p.y, 0);
  // The release is queued with the press but is handled one frame later, so the press frame ends
  // with no click.
  Input::QueuePointerUp(p.x, p.y, 0);
  Frames(1);  // press frame
  EXPECT_EQ(watcher->clicks, 0);
  // The next Frames call advances the counter by one before the release is handled.
  const long long releaseFrame = Time::frameCount() + 1;
  Frames(1);  // release frame: the click runs after Update
  EXPECT_EQ(watcher->clicks, 1);
  // The click has been counted but Update hasn't noticed it, which shows that Update had already
  // run in this frame.
  EXPECT_EQ(watcher->seen, 0);
  EXPECT_EQ(watcher->clickFrame, releaseFrame);
  Frames(1);
  EXPECT_EQ(watcher->seen, 1);
  EXPECT_EQ(watcher->seenFrame, releaseFrame + 1);
}

TEST_F(PointerEventsTest, ClicksSentFromCodeReachOnlyThatObject) {
  Button* button = MakeButton("Entry");
  GameObject* child = Panel("Child", button->gameObject(), {10, 10});
  EXPECT_TRUE(ExecuteEvents::SendPointerClick(button->gameObject()));
  EXPECT_EQ(Take(), (V{"Entry.onClick"}));  // at once, not at the next dispatch
  // The child has no click handler, and the call doesn't climb to the button above it as a real
  // tap would.
  EXPECT_FALSE(ExecuteEvents::SendPointerClick(child));
  EXPECT_EQ(Take(), V{});
  button->interactable(false);
  EXPECT_TRUE(ExecuteEvents::SendPointerClick(button->gameObject()));  // handled, ignored
  EXPECT_EQ(Take(), V{});
  EXPECT_FALSE(ExecuteEvents::SendPointerClick(nullptr));

  auto* rec = child->AddComponent<Recorder>();
  EXPECT_TRUE(ExecuteEvents::SendPointerDown(child));
  EXPECT_TRUE(ExecuteEvents::SendPointerUp(child));
  EXPECT_EQ(Take(), (V{"Child.down", "Child.up"}));
  // A disabled handler counts as no handler and gives false, unlike the non-interactable button
  // above, which accepts the call and does nothing.
  rec->enabled(false);
  EXPECT_FALSE(ExecuteEvents::SendPointerDown(child));
}

TEST_F(PointerEventsTest, DraggingPastTheThresholdTakesThePressOver) {
  GameObject* list = Panel("List", canvas, {400, 400});
  auto* dragger = list->AddComponent<Dragger>();
  Button* row = MakeButton("Row");
  // Keeping the local values leaves the row centred in the list, so the press at (360, 640) lands
  // on it and the list above it can take the drag.
  row->transform()->SetParent(list->transform(), false);

  // Small moves stay a click.
  Input::QueuePointerDown(360, 640, 0);
  Frames(1);
  // Five pixels on each axis is about 7.1 in all, which is under the threshold.
  Input::QueuePointerMove(365, 645, 0);
  Frames(1);
  Input::QueuePointerUp(365, 645, 0);
  Frames(1);
  EXPECT_EQ(Take(), (V{"Row.onClick"}));
  EXPECT_TRUE(dragger->deltas.empty());

  // Past 10 pixels the drag starts and the row lets go without a click.
  Input::QueuePointerDown(360, 640, 0);
  Frames(1);
  Input::QueuePointerMove(360, 660, 0);
  Frames(1);
  Input::QueuePointerMove(360, 670, 0);
  Frames(1);
  EXPECT_FALSE(row->IsPressed());
  Input::QueuePointerUp(360, 670, 0);
  Frames(1);
  EXPECT_EQ(Take(), (V{"beginDrag", "endDrag"}));
  // The first delta is the full 20 pixels from the press point, so the distance used up by the
  // threshold isn't lost. The second is the 10 moved since.
  EXPECT_EQ(dragger->deltas, (std::vector<Vector2>{{0, 20}, {0, 10}}));
}

TEST_F(PointerEventsTest, TwoFingersAreSeparatePointers) {
  Button* left = MakeButton("Left", {-200, 0});
  Button* right = MakeButton("Right", {200, 0});
  const Vector2 l = CenterOf(left->gameObject()), r = CenterOf(right->gameObject());
  Input::QueuePointerDown(l.x, l.y, 0);
  Input::QueuePointerDown(r.x, r.y, 1);
  Frames(1);
  Input::QueuePointerUp(r.x, r.y, 1);
  Frames(1);
  // Finger 0 is still down here, so one finger's release neither clicks nor cancels the other's
  // press.
  EXPECT_EQ(Take(), (V{"Right.onClick"}));
  Input::QueuePointerUp(l.x, l.y, 0);
  Frames(1);
  EXPECT_EQ(Take(), (V{"Left.onClick"}));
  // The data for finger 1 is still there after it was lifted. The ASSERT guards the dereference
  // that follows.
  ASSERT_NE(EventSystem::current()->GetPointerEventData(1), nullptr);
  EXPECT_EQ(EventSystem::current()->GetPointerEventData(1)->pressPosition(), r);
}

}  // namespace
}  // namespace swarm
