/*
 * Drives the slider, toggle and drop-down both from code and by simulated touches. Callbacks
 * collect what they hear in a vector, so a test can check not only the final value but also which
 * changes were announced and which stayed silent. Queued pointer events take effect when a frame
 * runs, so each press or move is followed by Frames before the control is read. The positions used
 * are pixels on a 720 x 1280 screen at scale 1, whose centre is (360, 640).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace swarm {
namespace {

class ControlsTest : public test::UiFixture {
 protected:
  // The base set-up runs first, then each test gets a fresh canvas to hang its controls on.
  void SetUp() override {
    UiFixture::SetUp();
    canvas = MakeCanvas();
  }
  GameObject* canvas = nullptr;
};

TEST_F(ControlsTest, SliderValueNotifiesOnlyWhenWrittenAsValue) {
  auto* slider = Panel("Slider", canvas, {200, 20})->AddComponent<Slider>();
  slider->minValue(0);
  slider->maxValue(10);
  // Set before subscribing: nobody hears it.
  slider->value(2.5f);
  std::vector<float> heard;
  slider->onValueChanged.Add([&](float v) { heard.push_back(v); });

  slider->SetValueWithoutNotify(4);
  EXPECT_FLOAT_EQ(slider->value(), 4);
  slider->value(4);  // unchanged: silent
  slider->value(7);
  slider->value(30);  // clamped
  slider->value(-1);
  // 30 and -1 are clamped to 10 and 0, and it is the clamped value that listeners receive. The
  // silent write and the unchanged one leave no entry.
  EXPECT_EQ(heard, (std::vector<float>{7, 10, 0}));
  heard.clear();

  slider->wholeNumbers(true);
  // Whole numbers round to the nearest, so 2.7 becomes 3 and listeners hear 3.
  slider->value(2.7f);
  EXPECT_FLOAT_EQ(slider->value(), 3);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);
  slider->maxValue(2);  // re-clamps and notifies
  EXPECT_FLOAT_EQ(slider->value(), 2);
  EXPECT_EQ(heard, (std::vector<float>{3, 2}));
  slider->minValue(2);
  // Minimum and maximum are both 2 here, so the usual (value - min) / (max - min) would divide by
  // zero; the result is 0 instead.
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);  // empty range
}

TEST_F(ControlsTest, SliderFillHandleAndDragFollowTheValue) {
  GameObject* root = Panel("Slider", canvas, {200, 20});
  auto* slider = root->AddComponent<Slider>();
  // Anchors from (0, 0) to (1, 1) with no extra size stretch this area over the whole track, so a
  // fraction of it is the same fraction of the slider.
  GameObject* fillArea = Element("Fill Area", root, {0, 0}, {0, 0}, {0, 0}, {1, 1});
  GameObject* fill = Element("Fill", fillArea, {0, 0}, {0, 0}, {0, 0}, {1, 1});
  fill->AddComponent<Image>();
  GameObject* handleArea = Element("Handle Slide Area", root, {0, 0}, {0, 0}, {0, 0}, {1, 1});
  GameObject* handle = Panel("Handle", handleArea, {20, 20});
  slider->fillRect(RectTransform::Of(fill));
  slider->handleRect(RectTransform::Of(handle));
  slider->minValue(0);
  slider->maxValue(100);
  slider->value(25);
  EXPECT_EQ(RectTransform::Of(fill)->anchorMax(), Vector2(0.25f, 1));
  // The track is 200 wide and centred on 360, so it starts at 260, and a quarter of it is 50.
  EXPECT_FLOAT_EQ(RectTransform::Of(handle)->position().x, 260 + 50);

  // A press on the track jumps there; a drag follows the finger along x.
  Input::QueuePointerDown(360, 640, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 50);
  // (410 - 260) / 200 = 0.75. The finger is now well above the track, which must not matter, since
  // only x counts once the drag has begun.
  Input::QueuePointerMove(410, 700, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 75);
  // Far beyond the right end at 460, so the value stops at the maximum.
  Input::QueuePointerMove(900, 700, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 100);
  Input::QueuePointerUp(900, 700, 0);
  Frames(1);

  // Grabbing the handle off its centre does not make it jump.
  slider->value(50);
  // The handle is centred on 360 and 20 wide, so this press is on it but 5 pixels off centre. That
  // offset is kept while dragging: at 385 the centre is 380, and (380 - 260) / 200 gives 60.
  Input::QueuePointerDown(365, 640, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 50);
  Input::QueuePointerMove(385, 640, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 60);
  Input::QueuePointerUp(385, 640, 0);
  Frames(1);

  slider->interactable(false);
  // This point would set the value to 10 if the slider still accepted input.
  Tap(Vector2(280, 640));
  EXPECT_FLOAT_EQ(slider->value(), 60);
}

TEST_F(ControlsTest, ToggleClickFlipsAndGroupsKeepOneOn) {
  auto* toggle = Panel("Toggle", canvas, {50, 50})->AddComponent<Toggle>();
  auto* check = Panel("Checkmark", toggle->gameObject(), {40, 40})->GetComponent<Image>();
  toggle->graphic(check);
  std::vector<bool> heard;
  toggle->onValueChanged.Add([&](bool on) { heard.push_back(on); });
  // A new toggle starts on, so the first tap turns it off.
  EXPECT_TRUE(toggle->isOn());
  EXPECT_FLOAT_EQ(check->rendererAlpha(), 1);

  Tap(toggle->gameObject());
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FLOAT_EQ(check->rendererAlpha(), 0);
  toggle->SetIsOnWithoutNotify(true);
  toggle->isOn(true);
  toggle->isOn(false);
  // One false comes from the tap and one from the last write. Switching on without notifying is
  // silent, and so is writing true when it is already on.
  EXPECT_EQ(heard, (std::vector<bool>{false, false}));

  auto* group = Element("Group", canvas)->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    auto* t = Panel("T" + std::to_string(i), canvas, {50, 50}, {-100.0f + 100 * i, -300})
                  ->AddComponent<Toggle>();
    // Set before joining the group, so only the first toggle is on as the group fills up.
    t->isOn(i == 0);
    t->group(group);
    toggles.push_back(t);
  }
  Tap(toggles[2]->gameObject());
  // Turning the third on makes the group switch the first one off.
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  Tap(toggles[2]->gameObject());  // the last one on stays on
  EXPECT_TRUE(toggles[2]->isOn());
  group->allowSwitchOff(true);
  Tap(toggles[2]->gameObject());
  // With allowSwitchOff the same tap that was refused above now leaves the group with none on.
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, DropdownOptionsValueAndCaption) {
  GameObject* root = Panel("Dropdown", canvas, {300, 40});
  auto* dropdown = root->AddComponent<Dropdown>();
  auto* caption = Element("Label", root, {200, 40})->AddComponent<Text>();
  auto* icon = Panel("Icon", root, {30, 30})->GetComponent<Image>();
  dropdown->captionText(caption);
  dropdown->captionImage(icon);
  std::vector<int> heard;
  dropdown->onValueChanged.Add([&](int v) { heard.push_back(v); });

  dropdown->value(3);  // no options: ignored
  EXPECT_EQ(dropdown->value(), 0);
  dropdown->AddOptions(std::vector<std::string>{"Choose a skill"});
  // The explicit vector type selects the overload that takes a sprite along with the text. These
  // options are appended, so their indices are 1 and 2.
  dropdown->AddOptions(
      std::vector<Dropdown::OptionData>{{"Fire", "Skill/fire"}, {"Ice", "Skill/ice"}});
  EXPECT_EQ(caption->text(), "Choose a skill");
  // The value is still 0 and that option has no sprite, so the icon is disabled instead of shown
  // empty.
  EXPECT_FALSE(icon->enabled());

  dropdown->value(2);
  EXPECT_EQ(caption->text(), "Ice");
  EXPECT_EQ(icon->sprite(), "Skill/ice");
  EXPECT_TRUE(icon->enabled());
  dropdown->value(9);  // clamped to the last option, which is already shown: silent
  dropdown->SetValueWithoutNotify(1);
  EXPECT_EQ(caption->text(), "Fire");
  dropdown->value(0);
  // Only the writes of 2 and 0 are heard. SetValueWithoutNotify(1) still updates the caption, and
  // it is what makes the later 0 a real change.
  EXPECT_EQ(heard, (std::vector<int>{2, 0}));

  // Clearing also resets the value and empties the caption, so no text of a removed option stays
  // visible.
  dropdown->ClearOptions();
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_EQ(caption->text(), "");
  EXPECT_TRUE(dropdown->options().empty());
}

TEST_F(ControlsTest, DropdownListOpensOnClickAndChoosingClosesIt) {
  GameObject* root = Panel("Dropdown", canvas, {300, 40}, {0, 200});
  auto* dropdown = root->AddComponent<Dropdown>();
  dropdown->AddOptions(std::vector<std::string>{"A", "B", "C"});
  std::vector<int> heard;
  dropdown->onValueChanged.Add([&](int v) { heard.push_back(v); });

  Tap(root);
  // Asserted because the next line dereferences the result of Find, which is null while the list
  // is closed.
  ASSERT_TRUE(dropdown->IsExpanded());
  // The open list is a child of the canvas, not of the drop-down, so it is looked up there.
  GameObject* list = canvas->transform()->Find("Dropdown List")->gameObject();
  // The list hangs below the drop-down, one row per option in its height.
  GameObject* third = list->transform()->Find("Content")->GetChild(2)->gameObject();
  const Vector2 p = CenterOf(third);
  EXPECT_FLOAT_EQ(p.x, 360);
  // The drop-down is centred at 640 + 200 and its lower edge is 20 below that. Rows are 40 high,
  // so the centre of the third is 2.5 rows further down: 820 - 100 = 720.
  EXPECT_FLOAT_EQ(p.y, 640 + 200 - 20 - 40 * 2.5f);
  Tap(p);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(heard, (std::vector<int>{2}));
  // Choosing removes the list object, so the row pointers taken above must not be used after the
  // tap.
  EXPECT_EQ(canvas->transform()->Find("Dropdown List"), nullptr);

  // A press elsewhere closes it without a choice.
  Tap(root);
  ASSERT_TRUE(dropdown->IsExpanded());
  // Near the bottom-left corner, outside both the drop-down and its list.
  Tap(Vector2(20, 20));
  EXPECT_FALSE(dropdown->IsExpanded());
  // Still only the earlier choice: closing this way announces nothing.
  EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
}  // namespace swarm
