/*
 * Checks the home page against the real scene: the texts it takes from the store, the level list's
 * resting place, the menu pages' texts and the skill preview button. Most tests fill the store,
 * boot, change SetInfo or tap, and then read the page's widgets. Some changes show at once, others
 * only when the page is entered again, and the tests keep the two apart. The last test needs no
 * scene and checks that a broken home.json is refused with a helpful message.
 */
#include <string>
#include <vector>

#include "engine/anim/Camera.h"
#include "engine/anim/Screen.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/frame/GameManager.h"
#include "game/home/TempButton.h"
#include "game/persist/SetInfo.h"
#include "game/player/PlayerController.h"
#include "game/scene/BuildHome.h"
#include "game/scene/PanelWidgets.h"
#include "game/skills/SkillMsg2.h"
#include "game/skills/SkillReleaser.h"
#include "game/skills/Skilltype.h"
#include "tests/game/frame/TempAssets.h"
#include "tests/game/home/HomeFixture.h"

namespace swarm::test {
namespace {

class HomeScreen : public HomeTest {};

TEST_F(HomeScreen, EnteringShowsTheStoreTheNextLevelAndTheHeroLine) {
  Put("Torvane_Coin_Count", 1234);
  Put("Torvane_Game_Level", 3);
  Boot();
  HomePanel* home = Home();
  EXPECT_EQ(home->text_Coin->text(), "1234");
  // No gem count was put in the store, so 50 is what a new player starts with.
  EXPECT_EQ(home->text_Gem->text(), "50");
  // Stored levels count from 0 and the label counts from 1, so a stored 3 reads Level 4.
  EXPECT_EQ(home->level->text(), "Level 4");
  EXPECT_EQ(home->playerLevel->text(), "Lv.1");
  EXPECT_EQ(home->SkillTitle->text(), "Ultimate: Blade Storm");
  EXPECT_EQ(home->SkillText->text(),
            "Unleashes a blade storm on every enemy within "
            "<size=26><b><color=#0EFDFF>7</color></b></size> m");
  // Every upgrade level and rank raises the line at once; the card pulses and settles.
  SetInfo::HeroLevel(1);
  SetInfo::Skill_Power_Level(2);
  // The search includes the closing and opening brackets of the markup around the number, so a
  // value such as 17.5 would not match.
  EXPECT_NE(home->SkillText->text().find(">7.5<"), std::string::npos);
  EXPECT_EQ(home->playerLevel->text(), "Lv.3");
  Transform* card = home->SkillTitle->transform()->parent();
  // 0.15 s falls within the pulse, while the card is still enlarged; 0.8 s later it must be back
  // at its exact size.
  h.Seconds(0.15f);
  EXPECT_GT(card->localScale().x, 1.0f);
  h.Seconds(0.8f);
  EXPECT_FLOAT_EQ(card->localScale().x, 1.0f);
  // The live hero stands at a third of the screen's height, drawn while the screen is up.
  const Vector2 centre = RectTransformUtility::ScreenCenter(home->playerImg);
  EXPECT_NEAR(centre.x, Screen::width() * 0.5f, 0.5f);
  // On a screen 1280 high this is 416, give or take half a pixel.
  EXPECT_NEAR(centre.y, Screen::height() * 0.325f, 0.5f);
  ASSERT_NE(home->heroCamera, nullptr);
  EXPECT_TRUE(home->heroCamera->enabled());
}

TEST_F(HomeScreen, CoinsFollowOnlyWhileTheScreenIsUpAndGemsAlways) {
  Boot();
  HomePanel* home = Home();
  SetInfo::Coin_Count(70);
  EXPECT_EQ(home->text_Coin->text(), "70");
  ASSERT_TRUE(h.Tap(std::string(kHome) + "/button_Start"));
  EXPECT_FALSE(home->gameObject()->activeSelf());
  EXPECT_EQ(GameManager::instance->mStatus, GameStatus::playing);
  // The page is hidden now, so the coin text must keep its 70, while the gem text still moves to
  // 7.
  SetInfo::Coin_Count(90);
  SetInfo::Gem_Count(7);
  EXPECT_EQ(home->text_Coin->text(), "70");
  EXPECT_EQ(home->text_Gem->text(), "7");
  // The page is hidden as soon as start is tapped, but the game panel comes to the top and the
  // hero camera goes off only within this wait.
  h.Seconds(0.3f);
  EXPECT_EQ(TopPanel(), "GamePanel");
  EXPECT_FALSE(home->heroCamera->enabled());
}

TEST_F(HomeScreen, TheListStepIsZeroForOneEntryAndTheTutorialClickNeedsAnEntry) {
  Boot();
  HomePanel* home = Home();
  // Kept so the page can be given its own list back at the end of the test.
  RectTransform* real = home->content;
  GameObject* lone = PanelWidgets::Element(home->transform(), "lone", Vector2(0.5f, 1.0f),
                                           Vector2(720.0f, 300.0f), Vector2(0.0f, 0.0f));
  home->content = RectTransform::Of(lone);
  home->CallBack();  // nothing to click
  // With an empty list the click has no entry to land on, so no run may start.
  EXPECT_NE(GameManager::instance->mStatus, GameStatus::playing);
  PanelWidgets::Element(lone->transform(), "only", Vector2(0.5f, 1.0f), Vector2(720, 273),
                        Vector2(0, 0));
  SetInfo::Game_Level(5);
  // The list is first moved to 99, so a 0 afterwards proves that UpdateListmPoint set the position
  // and did not merely leave it alone. One entry gives no distance between neighbours to work out
  // a step from.
  home->content->anchoredPosition(Vector2(0.0f, 99.0f));
  home->UpdateListmPoint();
  EXPECT_FLOAT_EQ(home->content->anchoredPosition().y, 0.0f);
  // The page must not be left pointing at the substitute list when the fixture is taken down.
  home->content = real;
}

TEST_F(HomeScreen, NoInternalNameShowsOnTheMenuPages) {
  Boot();
  const std::vector<std::string> pages = {"HomePanel", "SkillPanel", "ShopPanel", "EquPanel",
                                          "PetPanel"};
  for (int item = 0; item < 5; ++item) {
    ASSERT_TRUE(h.Tap("MenuCanvas/UIMenu/item_" + std::to_string(item)));
    h.Seconds(0.5f);
    SCOPED_TRACE(TopPanel());
    // The menu bar has a canvas of its own, so both trees are searched.
    for (GameObject* root : {h.Find("Canvas"), h.Find("MenuCanvas")})
      for (Text* t : root->GetComponentsInChildren<Text>()) {
        // Hidden texts are skipped, as only what the player can see matters here.
        if (!t->gameObject()->activeInHierarchy()) continue;
        for (const std::string& name : pages)
          EXPECT_EQ(t->text().find(name), std::string::npos) << t->gameObject()->name();
        EXPECT_EQ(t->text().find("(Clone)"), std::string::npos) << t->gameObject()->name();
      }
  }
}

TEST_F(HomeScreen, TheSkillPreviewButtonIsLockedUntilThePlayerPassesItsLevel) {
  Boot();
  auto* preview = Find(std::string(kHome) + "/TempButton")->GetComponent<TempButton>();
  EXPECT_TRUE(preview->mask->activeSelf());  // index 4 >= Game_Level 0
  ASSERT_TRUE(h.Tap(std::string(kHome) + "/TempButton"));
  // The tap itself is delivered; the lock shows in its having no effect, with nothing lent and no
  // mask raised.
  EXPECT_TRUE(PlayerController::instance->TempReleasers.empty())
      << "a locked preview lends nothing";
  EXPECT_FALSE(Find("Canvas/UIMask")->activeSelf());
  SetInfo::Game_Level(5);
  // Leaving and re-entering the page refreshes the lock. The button's index 4 is now below level
  // 5, so its mask goes.
  UIManager::Instance().PopPanel();
  UIManager::Instance().PushPanel(UIPanelType::HomePanel);
  EXPECT_FALSE(preview->mask->activeSelf());
}

// Once open, the preview lends its unique skill for a moment behind the showcase's mask.
TEST_F(HomeScreen, AnOpenSkillPreviewLendsItsSkillForAMoment) {
  Put("Torvane_Game_Level", 5);
  Boot();
  auto* preview = Find(std::string(kHome) + "/TempButton")->GetComponent<TempButton>();
  ASSERT_FALSE(preview->mask->activeSelf());
  PlayerController* hero = PlayerController::instance;
  // True when a releaser with this skill id is marked tryUsing. Empty entries and releasers
  // without skill data are passed over, so the list may hold either.
  auto lent = [hero](int id) {
    for (SkillReleaser* r : hero->TempReleasers)
      if (r && r->skilldata2 && r->skilldata2->SkillID == id && r->tryUsing) return true;
    return false;
  };
  ASSERT_TRUE(h.Tap(std::string(kHome) + "/TempButton"));
  EXPECT_TRUE(lent(preview->skillid));
  EXPECT_TRUE(Find("Canvas/UIMask")->activeSelf());
  // Long enough for the loan to run out; both the skill and the mask must be gone by then.
  h.Seconds(2.6f);
  EXPECT_FALSE(lent(preview->skillid));
  EXPECT_FALSE(Find("Canvas/UIMask")->activeSelf());

  // Below 100 the button shows its older skill type's scene instead.
  preview->skillid = 0;
  preview->skilltype = static_cast<int>(Skilltype::Ice_Damage);
  ASSERT_TRUE(h.Tap(std::string(kHome) + "/TempButton"));
  EXPECT_TRUE(Find("Ice_Spike(Clone)") != nullptr);
}

// A plain TEST: LoadValues only reads the file, so no scene is booted.
TEST(HomeValues, ABrokenValuesFileNamesItsFault) {
  TempAssets assets;
  AssetFiles::SetRoot(assets.root());
  struct Case {
    const char* text;
    const char* mentions;
  };
  // Each text breaks one rule. Four types are too few, while the five of the second text pass on
  // length and fail on the value 40. The last two give zero for a clip's seconds and for the
  // maximum level.
  for (const Case c : {Case{R"({"menu": {"types": [12, 10, 1, 9]}})", "types"},
                       Case{R"({"menu": {"types": [12, 10, 1, 9, 40]}})", "40 is no panel type"},
                       Case{R"({"skillClips": [{"skill": 116, "seconds": 0}]})", "seconds"},
                       Case{R"({"upgrades": {"count_MaxLevel": 0}})", "maximum level"}}) {
    // Replaces the whole file, so nothing of the previous case remains in the next.
    assets.Write("data/home.json", c.text);
    try {
      BuildHome::LoadValues();
      // Reached only when the broken text was accepted; the text is printed to tell which case it
      // was.
      ADD_FAILURE() << c.text;
    } catch (const DataError& e) {
      // The message must name both the fault and the file, so that someone editing the data can
      // find the place.
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("home.json"), std::string::npos) << e.what();
    }
  }
  // The root is shared by the whole process and the copy is deleted when assets goes out of scope,
  // so later tests must not be left reading from it.
  AssetFiles::SetRoot("");
}

}  // namespace
}  // namespace swarm::test
