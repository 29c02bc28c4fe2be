/*
 * Checks how one skill card is filled and how it shows its combination hints. The fixture builds
 * the card by hand with two hint panels, and the parts of panel k stand at index k of parallel
 * lists. Init fills the card's face, while ShowGroup takes a skill's rules from the shipped tables
 * and gives each rule one panel. Both are called on cards that still hold old content, since they
 * must also clear what no longer applies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/skills/SkillItem.h"
#include "game/skills/SkillMessage.h"
#include "tests/game/skills/SkillTables.h"
#include "tests/support/SceneFixture.h"

namespace swarm {
namespace {

// A card as the scene builds it, with two hint panels.
class SkillCard : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    SkillMessage::Init(test::ShippedTexts(), "skill_texts.json", test::ShippedCatalogue(),
                       "skills.json");
    GameObject* go = GameObject::Create("item");
    // The button sits on the same object as the card, and Init makes it clickable again.
    button = go->AddComponent<Button>();
    card = go->AddComponent<SkillItem>();
    card->image = Child<Image>(go, "image");
    card->text_Name = Child<Text>(go, "text_Name");
    card->text_title = Child<Text>(go, "text_title");
    card->text_msg = Child<Text>(go, "text_msg");
    card->point = Child<Image>(go, "point")->gameObject();
    // Every list gets exactly one entry per turn, so that index k means the same panel in all of
    // them.
    for (int k = 0; k < 2; ++k) {
      GameObject* p = Child<Image>(go, "panel")->gameObject();
      card->panel.push_back(p);
      card->image_a.push_back(Child<Image>(p, "image_a"));
      card->image_t.push_back(Child<Image>(p, "image_t"));
      card->image_c.push_back(Child<Image>(p, "image_c"));
      card->text_Lv0.push_back(Child<Text>(p, "text_Lv0"));
      card->text_Lv1.push_back(Child<Text>(p, "text_Lv1"));
      card->lockIcon.push_back(Child<Image>(p, "lockIcon")->gameObject());
    }
    // ShowGroup hides all hints while this is false, so the tests need it on from the start.
    card->showIcon = true;
  }
  void TearDown() override {
    // The card is destroyed before the skill tables are reset.
    SceneFixture::TearDown();
    SkillMessage::ResetStatics();
  }
  template <class T>
  static T* Child(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform());
    return go->AddComponent<T>();
  }
  bool PanelShown(int k) const { return card->panel[static_cast<std::size_t>(k)]->activeSelf(); }

  SkillItem* card = nullptr;
  Button* button = nullptr;
};

TEST_F(SkillCard, InitFillsTheCardAndMakesItClickableAgain) {
  // The card is put into a used state first, with its button disabled and an old title, so the
  // checks prove that Init resets both.
  button->interactable(false);
  card->text_title->text("old");
  card->Init("Ice_Damage", "Frost Orb", 101, "Lv.2");
  EXPECT_TRUE(button->interactable());
  EXPECT_FALSE(card->point->activeSelf());
  // The sprite path is the icon name behind the prefix "Skill/".
  EXPECT_EQ(card->image->sprite(), "Skill/Ice_Damage");
  EXPECT_EQ(card->text_Name->text(), "Frost Orb");
  EXPECT_EQ(card->text_title->text(), "");
  EXPECT_EQ(card->text_msg->text(), "Lv.2");
}

TEST_F(SkillCard, HintsShowOneRulePerPanelWithTheTableIcons) {
  const SkillMsg2* poison = SkillMessage::GetMagicBuyID(103);  // two rules: 119 and 120
  card->ShowGroup(poison->combines, poison->combinesLevel, poison->IconName());
  for (int k = 0; k < 2; ++k) {
    // Rule k belongs on panel k. The panel shows the skill's own icon with the level it must
    // reach, the partner's icon with the partner's level, and the icon of the combined skill.
    const CombineData& rule = poison->combines[static_cast<std::size_t>(k)];
    const auto i = static_cast<std::size_t>(k);
    EXPECT_TRUE(PanelShown(k));
    EXPECT_FALSE(card->lockIcon[i]->activeSelf());
    EXPECT_EQ(card->image_a[i]->sprite(), "Skill/" + poison->IconName());
    EXPECT_EQ(card->image_t[i]->sprite(),
              "Skill/" + SkillMessage::GetMagicBuyID(rule.termID)->IconName());
    EXPECT_EQ(card->image_c[i]->sprite(),
              "Skill/" + SkillMessage::GetMagicBuyID(rule.combineId)->IconName());
    EXPECT_EQ(card->text_Lv0[i]->text(), "Lv." + std::to_string(poison->combinesLevel));
    EXPECT_EQ(card->text_Lv1[i]->text(), "Lv." + std::to_string(rule.termLevel));
  }

  // Panel 1 is still visible from the two rules before, so a skill with one rule has to hide it
  // actively.
  const SkillMsg2* ice = SkillMessage::GetMagicBuyID(101);  // one rule
  card->ShowGroup(ice->combines, ice->combinesLevel, ice->IconName());
  EXPECT_TRUE(PanelShown(0));
  EXPECT_FALSE(PanelShown(1));

  const SkillMsg2* speed = SkillMessage::GetMagicBuyID(111);  // none
  card->ShowGroup(speed->combines, speed->combinesLevel, speed->IconName());
  EXPECT_FALSE(PanelShown(0));
  EXPECT_FALSE(PanelShown(1));

  // The same skill showed two panels above, so only the switch can be what hides them here.
  card->showIcon = false;
  card->ShowGroup(poison->combines, poison->combinesLevel, poison->IconName());
  EXPECT_FALSE(PanelShown(0));
  EXPECT_FALSE(PanelShown(1));
}

}  // namespace
}  // namespace swarm
