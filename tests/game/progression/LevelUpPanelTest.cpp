/*
 * Plays the level-up panel inside a running battle: LevelUp raises levels, LevelUpPanel fetches
 * the open panel, and a test then taps scene paths or calls the panel directly. The offer lives in
 * msg2s, one entry per card, and a choice turns into hero skill levels. Levels still to be worked
 * off wait in gm->needToUpdateLevel, which leaves out the offer on screen. The last tests check
 * the texts on the cards and buttons in several languages.
 */
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/data/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/persist/LanguageKey.h"
#include "game/persist/LanguageManager.h"
#include "game/skills/SkillItem.h"
#include "game/skills/SkillMessage.h"
#include "game/skills/SkillMsg2.h"
#include "tests/game/progression/BattleFixture.h"

namespace swarm::test {
namespace {

// Copies the ids out in card order, because a new offer changes msg2s and a before-and-after
// comparison needs its own list.
std::vector<int> OfferIds(const NewLevelUpPanel* panel) {
  std::vector<int> ids;
  for (const SkillMsg2* r : panel->msg2s) ids.push_back(r->SkillID);
  return ids;
}

std::string CardPath(int i) {
  return std::string(kLevelUp) + "/skillPanel/items_" + std::to_string(i);
}

using LevelUpTest = BattleTest;

TEST_F(LevelUpTest, ThreeQuickLevelUpsAreWorkedOffOneOfferAfterTheOther) {
  LevelUp(3);
  ASSERT_EQ(TopName(), "NewLevelUpPanel(Clone)");
  NewLevelUpPanel* panel = LevelUpPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Time::timeScale(), 0.0f);  // the battle screen is covered
  // Three levels were gained at once, yet the panel may stand on the stack only once; counting
  // pointers would show a second push of the same object.
  int pushes = 0;
  for (const auto& p : UIManager::Instance().panelStac) pushes += p.get() == panel;
  EXPECT_EQ(pushes, 1);

  std::vector<std::vector<int>> offers;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("offer " + std::to_string(round));
    // The offer on screen has already left the count: with three levels gained, 2, 1 and 0 remain
    // while the rounds are played.
    EXPECT_EQ(gm->needToUpdateLevel, 2 - round);
    ASSERT_EQ(panel->msg2s.size(), 3u);
    offers.push_back(OfferIds(panel));
    // Skill and level are read before the tap, since the tap brings the next offer into msg2s.
    const int taken = panel->msg2s[1]->SkillID;
    const int before = hero->GetSkillLevel(taken);
    ASSERT_TRUE(h.Tap(CardPath(1)));
    // An unowned skill goes from -1 to 1, not to 0; a skill at 2 goes to 3.
    EXPECT_EQ(hero->GetSkillLevel(taken), before < 0 ? 1 : before + 1);
    EXPECT_EQ(panel->TempSkill, 1);
  }
  EXPECT_NE(offers[0], offers[1]);  // each round drew a new offer
  EXPECT_EQ(gm->needToUpdateLevel, 0);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_EQ(TopName(), "GamePanel(Clone)");
  // Still frozen behind the continue hint until the next press.
  h.Frames(5);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  PressScreen();
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(LevelUpTest, ASecondTapInTheSameFrameGrantsNothingMore) {
  LevelUp(1);
  NewLevelUpPanel* panel = LevelUpPanel();
  ASSERT_NE(panel, nullptr);
  const int first = panel->msg2s[0]->SkillID;
  const int second = panel->msg2s[2]->SkillID;
  const int secondLevel = hero->GetSkillLevel(second);
  // Both handlers are invoked directly with no frame run in between, so closing the panel on a
  // later frame would come too late to stop the second choice.
  panel->buttons[0]->onClick.Invoke();
  panel->buttons[2]->onClick.Invoke();
  EXPECT_GE(hero->GetSkillLevel(first), 1);
  EXPECT_EQ(hero->GetSkillLevel(second), secondLevel);
}

TEST_F(LevelUpTest, NewCardsVideoReplacesTheOfferAndKeepsTheCount) {
  LevelUp(2);
  NewLevelUpPanel* panel = LevelUpPanel();
  ASSERT_NE(panel, nullptr);
  // A fatal assertion inside LoadVideo would only return from that helper, so this wrapper ends
  // the test as well.
  ASSERT_NO_FATAL_FAILURE(LoadVideo());
  const std::vector<int> before = OfferIds(panel);
  const int pending = gm->needToUpdateLevel;
  ASSERT_TRUE(h.Tap(std::string(kLevelUp) + "/button_ReLoad"));
  h.Seconds(1.5f);
  EXPECT_NE(OfferIds(panel), before);
  EXPECT_EQ(gm->needToUpdateLevel, pending);
  // New ids alone would not show that the cards were redrawn, so the name on each card is held
  // against its entry in msg2s.
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(panel->items[i]->text_Name->text(),
              NewLevelUpPanel::GetSkillMsg(panel->msg2s[i]->SkillID));
  EXPECT_EQ(TopName(), "NewLevelUpPanel(Clone)");
}

TEST_F(LevelUpTest, WithoutAReadyVideoThePanelKeepsWaiting) {
  LevelUp(1);
  NewLevelUpPanel* panel = LevelUpPanel();
  ASSERT_NE(panel, nullptr);
  const std::vector<int> before = OfferIds(panel);
  // Neither button may do its work here, because LoadVideo was not called; the offer, the panel
  // and the levels have to stay as they were.
  ASSERT_TRUE(h.Tap(std::string(kLevelUp) + "/button_All"));
  ASSERT_TRUE(h.Tap(std::string(kLevelUp) + "/button_ReLoad"));
  h.Seconds(2.0f);
  EXPECT_EQ(OfferIds(panel), before);
  EXPECT_EQ(TopName(), "NewLevelUpPanel(Clone)");
  // Id 100 is the weapon, which the hero holds at level 1 from the start; the other skills are
  // unowned and read -1.
  for (int id : before) EXPECT_EQ(hero->GetSkillLevel(id), id == 100 ? 1 : -1) << id;
}

TEST_F(LevelUpTest, TakeAllVideoGrantsAllThreeAndCloses) {
  LevelUp(1);
  NewLevelUpPanel* panel = LevelUpPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_NO_FATAL_FAILURE(LoadVideo());
  std::vector<int> levels;
  for (const SkillMsg2* r : panel->msg2s) levels.push_back(hero->GetSkillLevel(r->SkillID));
  const std::vector<int> ids = OfferIds(panel);
  ASSERT_TRUE(h.Tap(std::string(kLevelUp) + "/button_All"));
  h.Seconds(1.5f);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(hero->GetSkillLevel(ids[i]), levels[i] < 0 ? 1 : levels[i] + 1) << ids[i];
  EXPECT_EQ(TopName(), "GamePanel(Clone)");
  EXPECT_EQ(gm->needToUpdateLevel, 0);
}

TEST_F(LevelUpTest, ACardCompletingARecipeGivesTheCombinedSkillAndTheAnimation) {
  SkillManager* catalogue = SkillManager::_instance;
  ASSERT_NE(catalogue, nullptr);
  // 116 needs 104 and 105 at level 3: the hero holds 104 at 3 and 105 at 2.
  for (int i = 0; i < 3; ++i) hero->AddMagic(catalogue->GetSkillByID(104));
  for (int i = 0; i < 2; ++i) hero->AddMagic(catalogue->GetSkillByID(105));
  LevelUp(1);
  NewLevelUpPanel* panel = LevelUpPanel();
  ASSERT_NE(panel, nullptr);
  // The draw is not under the test's control, so card 0 is overwritten. The tap takes the skill
  // from msg2s, which lifts 105 from 2 to 3 and completes the recipe.
  panel->msg2s[0] = catalogue->GetSkillByID(105);
  ASSERT_TRUE(h.Tap(CardPath(0)));
  EXPECT_GE(hero->GetSkillLevel(116), 1);
  EXPECT_TRUE(h.Logged("添加合成技能到玩家"));
  // Closing starts the combine animation instead of the review prompt, once.
  EXPECT_TRUE(h.Logged("显示合成==>" + NumberText::Bool(true)));
  EXPECT_FALSE(panel->showAnim);
}

TEST_F(LevelUpTest, AnOrdinaryCardClosesWithoutTheAnimation) {
  LevelUp(1);
  NewLevelUpPanel* panel = LevelUpPanel();
  ASSERT_NE(panel, nullptr);
  panel->msg2s[0] = SkillManager::_instance->GetSkillByID(101);
  ASSERT_TRUE(h.Tap(CardPath(0)));
  EXPECT_TRUE(h.Logged("显示合成==>" + NumberText::Bool(false)));
  EXPECT_FALSE(h.Logged("添加合成技能到玩家"));
}

TEST_F(LevelUpTest, CardsShowTheLevelTheSkillWillHave) {
  LevelUp(1);
  NewLevelUpPanel* panel = LevelUpPanel();
  ASSERT_NE(panel, nullptr);
  SkillItem* card = panel->items[0];
  SkillManager* catalogue = SkillManager::_instance;
  const struct {
    int id;
    int owned;  // levels the hero takes first
    std::string line;
  } cases[] = {
      {123, 0, "+1%/s"}, {123, 4, "+3%/s"}, {102, 0, "Lv.1"}, {100, 0, "Lv.2"},  // the weapon
      {113, 0, "+20%"},  {114, 0, "+10%"},  {200, 0, "+200"},
  };
  // The hero is not reset between cases, so the order matters: 123 is shown unowned first, then
  // after four grants. The weapon shows Lv.2 without a grant because it is already held at level
  // 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " after " + std::to_string(c.owned));
    for (int i = 0; i < c.owned; ++i) hero->AddMagic(catalogue->GetSkillByID(c.id));
    panel->ShowItem(catalogue->GetSkillByID(c.id), card);
    EXPECT_EQ(card->text_msg->text(), c.line);
    EXPECT_EQ(card->text_Name->text(), NewLevelUpPanel::GetSkillMsg(c.id));
  }
  // The cards stand side by side, 220 units apart.
  for (int i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(panel->items[static_cast<std::size_t>(i)]->transform()->localPosition().x,
                    -220.0f + 220.0f * static_cast<float>(i));
}

// The level passed in is the one held now and the line shows the next: 101 at 2 gives Lv.3, at -1
// Lv.1. For 123 the rate is 1 plus half the level, so level 3 gives 2.5, with -1 treated as 0; at
// level 5 the plain form returns as Lv.6.
TEST(LevelLineTest, SpecialSkillsReplaceTheLevel) {
  const struct {
    int id;
    int level;
    const char* line;
  } cases[] = {
      {123, -1, "+1%/s"},  {123, 0, "+1%/s"}, {123, 1, "+1.5%/s"}, {123, 2, "+2%/s"},
      {123, 3, "+2.5%/s"}, {123, 4, "+3%/s"}, {123, 5, "Lv.6"},    {113, 3, "+20%"},
      {114, -1, "+10%"},   {200, 2, "+200"},  {101, -1, "Lv.1"},   {101, 2, "Lv.3"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NewLevelUpPanel::LevelLine(c.id, c.level), c.line) << c.id << " at " << c.level;
}

TEST_F(LevelUpTest, SkillNamesComeFromTheTextTableAndTheLanguageTable) {
  EXPECT_EQ(NewLevelUpPanel::GetSkillMsg(150), "Coin");
  EXPECT_EQ(NewLevelUpPanel::GetSkillMsg(99, 1), "Coin");
  // Row 3 of the text table, cut at its first "&".
  const std::string row3 = SkillMessage::datas[3].describe[0];
  // The name ends before the first "&"; were there none, find would return npos and substr would
  // keep the whole text.
  EXPECT_EQ(NewLevelUpPanel::GetSkillMsg(100), row3.substr(0, row3.find('&')));
  EXPECT_EQ(NewLevelUpPanel::GetSkillMsg(100, 4), NewLevelUpPanel::GetSkillMsg(100));
  EXPECT_EQ(NewLevelUpPanel::GetSkillMsg(115), SkillMessage::datas[17].describe[0]);
  EXPECT_EQ(NewLevelUpPanel::GetSkillMsg(121),
            LanguageManager::GetTextByKey(LanguageKey::技能名_0));
  EXPECT_EQ(NewLevelUpPanel::GetSkillMsg(200),
            LanguageManager::GetTextByKey(LanguageKey::技能名_6));
  // From here the same calls have to answer in the new language, so a name cannot be kept from an
  // earlier lookup.
  LanguageManager::OnLanguageChanged(1);
  EXPECT_EQ(NewLevelUpPanel::GetSkillMsg(121), "万剑归宗");
  EXPECT_EQ(NewLevelUpPanel::GetSkillMsg(100), "飞剑");
}

TEST_F(LevelUpTest, ThePanelSpeaksThePlayersLanguage) {
  LanguageManager::OnLanguageChanged(5);  // Thai
  LevelUp(1);
  NewLevelUpPanel* panel = LevelUpPanel();
  ASSERT_NE(panel, nullptr);
  // A missing object or label comes back as a text naming its path, so the comparison fails with a
  // readable message instead of reading through a null pointer.
  auto label = [&](const std::string& path) {
    GameObject* go = h.Find(std::string(kLevelUp) + "/" + path);
    Text* text = go ? go->GetComponent<Text>() : nullptr;
    return text ? text->text() : std::string("(no label at " + path + ")");
  };
  EXPECT_EQ(label("title"), "เลเวลอัป!");
  EXPECT_EQ(label("button_All/label"), "รับทั้งหมด");
  EXPECT_EQ(label("button_ReLoad/label"), "สุ่มใหม่");
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(label("skillPanel/items_" + std::to_string(i) + "/text_Name"),
              NewLevelUpPanel::GetSkillMsg(panel->msg2s[static_cast<std::size_t>(i)]->SkillID));
  EXPECT_EQ(NewLevelUpPanel::GetSkillMsg(100), "ดาบบิน");
}

}  // namespace
}  // namespace swarm::test
