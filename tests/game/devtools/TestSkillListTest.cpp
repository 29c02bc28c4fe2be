/*
 * Exercises the list of test skills on the tuning panel: adding, choosing, levelling and removing
 * rows, then handing the skills to the hero. Rows are TestSkillItem objects kept in
 * manager->skillItems. TakeSkillToPlayer, like the start of a run, clears the hero and then hands
 * over row by row in later frames, with one AddMagic for each level. The tests read the outcome
 * from hero->currySkills, which grows with each grant, so they empty it by hand where earlier
 * grants would blur the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/devtools/TestManager.h"
#include "game/devtools/TestSkillItem.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/player/PlayerController.h"
#include "game/progression/NewLevelUpPanel.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillMessage.h"
#include "game/skills/SkillMsg2.h"
#include "tests/support/harness.h"

namespace swarm::test {
namespace {

constexpr const char* kAddButton = "Canvas/TestPanel/button_AddSkill";

// The real scene with the tuning panel open on the home screen.
class TestSkillList : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Boot();
    manager = TestManager::instance;
    hero = PlayerController::instance;
    // A fatal failure in SetUp keeps the test body from running, so the tests use both pointers
    // without checking them again.
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(hero, nullptr);
    manager->ShowPanel();
  }

  // The button appends, so the newest row is the last. With twenty rows the tap adds nothing and
  // the old last row comes back.
  TestSkillItem* Add() {
    EXPECT_TRUE(h.Tap(kAddButton));
    return manager->skillItems.empty() ? nullptr : manager->skillItems.back();
  }

  // Every AddMagic of the hero, by skill ID, as the hero announces it.
  std::vector<int> Grants() {
    std::vector<int> ids;
    for (const SkillMsg2* s : hero->currySkills) ids.push_back(s->SkillID);
    return ids;
  }

  Harness h;
  TestManager* manager = nullptr;
  PlayerController* hero = nullptr;
};

TEST_F(TestSkillList, TheAddButtonStopsAtTwentyRowsAndRowsAreNumberedInOrder) {
  // The 21st tap still has to hit the button, which stays in place when the list is full; it just
  // adds no row.
  for (int i = 0; i < 21; ++i) ASSERT_TRUE(h.Tap(kAddButton));
  ASSERT_EQ(manager->skillItems.size(), 20u);
  // The content is 90 high per row plus 90 more: 90 * 20 + 90 = 1890 here and 1800 after one
  // removal.
  EXPECT_FLOAT_EQ(manager->root->sizeDelta().y, 90.0f * 20 + 90.0f);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(manager->skillItems[static_cast<std::size_t>(i)]->id, i);

  // A row's remove button takes out that row; the rest close up.
  TestSkillItem* third = manager->skillItems[2];
  TestSkillItem* fourth = manager->skillItems[3];
  third->button_Remove->onClick.Invoke();
  ASSERT_EQ(manager->skillItems.size(), 19u);
  // A row's `id` is its place in the list, so a removal renumbers the rows behind it: the one with
  // id 3 becomes 2.
  EXPECT_EQ(manager->skillItems[2], fourth);
  EXPECT_EQ(fourth->id, 2);
  EXPECT_FLOAT_EQ(manager->root->sizeDelta().y, 90.0f * 19 + 90.0f);
  // The list shrinks at once, but the removed row's object needs a frame to leave the hierarchy,
  // so the children are counted after it.
  h.Frames(1);
  EXPECT_EQ(manager->root->transform()->childCount(), 19);
  manager->RemoveItem(19);  // past the end: nothing
  EXPECT_EQ(manager->skillItems.size(), 19u);
}

TEST_F(TestSkillList, TheDropDownListsEverySkillWithItsNameAndIcon) {
  TestSkillItem* row = Add();
  ASSERT_NE(row, nullptr);
  const auto& options = row->dropdown_Nam->options();
  // One entry for no choice plus the 23 skills from 100 to 122. Entry 0 is the prompt, and a skill
  // stands at its ID minus 99.
  ASSERT_EQ(options.size(), 24u);
  EXPECT_EQ(options[0].text, "选择技能");
  for (int id = 100; id <= 122; ++id) {
    const auto& option = options[static_cast<std::size_t>(id - 99)];
    EXPECT_EQ(option.text, NewLevelUpPanel::GetSkillMsg(id)) << id;
    EXPECT_EQ(option.image, "Skill/" + SkillMessage::GetMagicBuyID(id)->IconName()) << id;
  }
  // A row without a chosen skill shows the word for level where the number would be.
  EXPECT_EQ(row->text_Level->text(), "等级");
}

TEST_F(TestSkillList, ChoosingASkillStartsAtItsTopLevelAndTheButtonsStayInRange) {
  TestSkillItem* row = Add();
  ASSERT_NE(row, nullptr);
  const int top = SkillMessage::GetMagicBuyID(105)->maxLevel;
  row->dropdown_Nam->value(6);  // option k is skill k + 99
  EXPECT_EQ(row->index_, 105);
  EXPECT_EQ(row->lv, top);
  EXPECT_EQ(row->text_Level->text(), std::to_string(top) + "(Max)");
  // The row already stands at its top level, so this press must change nothing.
  row->button_Add->onClick.Invoke();
  EXPECT_EQ(row->lv, top);
  // Two presses more than the top level: without a lower limit the level would end at -2.
  for (int i = 0; i < top + 2; ++i) row->button_Minus->onClick.Invoke();
  EXPECT_EQ(row->lv, 1);
  EXPECT_EQ(row->text_Level->text(), "1");
  row->button_Add->onClick.Invoke();
  EXPECT_EQ(row->text_Level->text(), "2");

  // Choosing the prompt again undoes the choice, so the ID goes back to 0 and GetSkill gives null.
  row->dropdown_Nam->value(0);
  EXPECT_EQ(row->index_, 0);
  EXPECT_EQ(row->GetSkill(), nullptr);
  EXPECT_EQ(row->text_Level->text(), "等级");
  row->button_Add->onClick.Invoke();  // no skill: the level buttons do nothing
  EXPECT_EQ(row->text_Level->text(), "等级");
}

TEST_F(TestSkillList, ASkillAtLevelThreeIsAddedThreeTimesAndEmptyRowsAddNothing) {
  TestSkillItem* empty = Add();
  TestSkillItem* row = Add();
  ASSERT_NE(row, nullptr);
  row->SetItem(101, 3);
  EXPECT_EQ(row->text_Level->text(), "3");
  const auto copy = row->GetSkill();
  ASSERT_NE(copy, nullptr);
  // The record counts levels from 0 and the row from 1, so a row at 3 gives a copy at 2.
  EXPECT_EQ(copy->level, 2);
  EXPECT_NE(copy.get(), SkillMessage::GetMagicBuyID(101));  // the table's record stays untouched
  EXPECT_EQ(empty->GetSkill(), nullptr);

  // The hero's skills and the list that Grants reads are emptied separately, so that what Next
  // hands over is the whole result.
  hero->CleanAllSkill();
  hero->currySkills.clear();
  // The first row has no skill, yet this one call gets past it to the second, whose level 3
  // becomes three grants of 101.
  manager->Next();
  EXPECT_EQ(Grants(), (std::vector<int>{101, 101, 101}));
  EXPECT_EQ(hero->GetSkillLevel(101), 3);
  EXPECT_EQ(SkillMessage::GetMagicBuyID(101)->level, 0);
}

TEST_F(TestSkillList, TheHandOverClearsTheHeroAndGivesOneRowPerFrameAfterATenthOfASecond) {
  TestSkillItem* a = Add();
  TestSkillItem* b = Add();
  ASSERT_NE(b, nullptr);
  a->SetItem(104, 2);
  b->SetItem(109, 1);
  hero->AddMagic(SkillManager::_instance->GetSkillByID(102));
  ASSERT_EQ(hero->GetSkillLevel(102), 1);
  hero->currySkills.clear();

  manager->TakeSkillToPlayer();
  // -1 means that the hero does not have the skill. The old one goes at once, while the new ones
  // wait.
  EXPECT_EQ(hero->GetSkillLevel(102), -1);
  h.Frames(5);  // 0.083 s: still waiting
  EXPECT_TRUE(Grants().empty());
  int frames = 0;
  // A tenth of a second is six frames of 1/60 s, and rounding in the summed frame times can move
  // the grant by one. The loop therefore looks frame by frame, and its limit of ten ends the test
  // if nothing is handed over.
  while (Grants().empty() && frames < 10) {
    h.Frames(1);
    ++frames;
  }
  EXPECT_LE(frames, 2);
  EXPECT_EQ(Grants(), (std::vector<int>{104, 104}));  // the first row, both levels at once
  h.Frames(1);
  EXPECT_EQ(Grants(), (std::vector<int>{104, 104, 109}));
  EXPECT_EQ(hero->GetSkillLevel(104), 2);
  EXPECT_EQ(hero->GetSkillLevel(109), 1);
}

TEST_F(TestSkillList, ARowWithoutASkillStillMakesTheListCount) {
  EXPECT_FALSE(TestManager::UseTempSkill());
  // The row is left without a skill on purpose: the number of rows decides, not what they hold.
  Add();
  EXPECT_TRUE(TestManager::UseTempSkill());
  manager->RemoveItem(0);
  EXPECT_FALSE(TestManager::UseTempSkill());
}

TEST_F(TestSkillList, ARunWithAListStartsWithExactlyItsSkillsAndLevelUpsOfferNothing) {
  Add()->SetItem(102, 2);
  manager->HidePanel();
  GameManager* gm = GameManager::instance;
  gm->StartGame();
  // Enough for the wait of a tenth of a second and the one frame that the single row needs.
  h.Seconds(0.5f);
  EXPECT_EQ(Grants(), (std::vector<int>{102, 102}));  // no default weapon
  // Skill 100 is the default weapon, which the list replaces.
  EXPECT_EQ(hero->GetSkillLevel(100), -1);
  EXPECT_EQ(hero->GetSkillLevel(102), 2);

  // The battle screen waits for a tap before play runs.
  const float x = Screen::width() * 0.5f;
  const float y = Screen::height() * 0.4f;
  // Press and release lie in different frames, so the input code sees the pointer go down before
  // it goes up.
  h.PointerDown(x, y);
  h.Frames(1);
  h.PointerUp(x, y);
  h.Frames(1);
  ASSERT_EQ(gm->mStatus, GameStatus::playing);
  // Exactly the experience for one level. Afterwards no level is pending and the battle panel is
  // still on top, so the level was taken without a choice being offered.
  gm->AddExp(gm->GetMaxExp());
  h.Seconds(1.5f);
  EXPECT_EQ(gm->needToUpdateLevel, 0);
  EXPECT_NE(UIManager::Instance().TopPanel()->gameObject()->name().find("GamePanel"),
            std::string::npos);
}

}  // namespace
}  // namespace swarm::test
