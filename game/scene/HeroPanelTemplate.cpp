/*
 * Builds two sibling objects on a page: the upgrade list with its five rows, and the hero card
 * that carries PlayerParam. The code here creates and places the widgets, then stores them in the
 * fields of SkillUpdateItem and PlayerParam, which work with them afterwards. The list and its
 * rows wait in local variables until the card's component exists, and are handed to it at the end.
 * Only the gem and video buttons of the card get their click handlers here.
 */
#include "game/scene/HeroPanelTemplate.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/home/PressButton.h"
#include "game/home/SkillUpdateItem.h"
#include "game/home/SkillUpdateType.h"
#include "game/persist/LanguageKey.h"
#include "game/scene/PanelWidgets.h"
#include "game/skills/PlayerParam.h"

namespace swarm {
namespace {

// Anchors are fractions of the parent, with x to the right and y upwards. Offsets from kTop are
// therefore negative to move down into the parent.
const Vector2 kCentre(0.5f, 0.5f);
const Vector2 kLeft(0.0f, 0.5f);
const Vector2 kTop(0.5f, 1.0f);
const Color kCard(0.1f, 0.12f, 0.2f, 0.88f);
const Color kGold(1.0f, 0.85f, 0.35f, 1.0f);
const Color kSoft(0.8f, 0.85f, 0.95f, 1.0f);

// Hangs a small marker on the parent's top right corner. It starts inactive, and the caller stores
// the returned object so that it can be switched on later.
GameObject* RedDot(Transform* parent) {
  GameObject* dot =
      PanelWidgets::AddImage(parent, "point", Vector2(1.0f, 1.0f), Vector2(26.0f, 26.0f),
                             Vector2(-6.0f, -6.0f), Color(1.0f, 0.25f, 0.25f, 1.0f), "UI/red_dot")
          ->gameObject();
  dot->SetActive(false);
  return dot;
}

// One stat line: its icon and its value text, left-aligned.
Text* StatRow(Transform* parent, const std::string& name, const std::string& icon, float y) {
  // The icon and the value take the same `y`, an offset from the top of the parent, which keeps
  // them level.
  PanelWidgets::AddImage(parent, name + "_icon", Vector2(0.0f, 1.0f), Vector2(40.0f, 40.0f),
                         Vector2(36.0f, y), Color::white(), icon);
  Text* value = PanelWidgets::AddLabel(parent, name, "", 28, Vector2(0.0f, 1.0f),
                                       Vector2(170.0f, 40.0f), Vector2(150.0f, y));
  value->alignment(TextAnchor::MiddleLeft);
  return value;
}

// What differs from one upgrade row to the next; the level limits are passed separately because
// the rows share them.
struct RowLook {
  SkillUpdateType type;
  LanguageKey title;
  const char* icon;
};

// Builds row `i` of the list and fills the fields of its SkillUpdateItem. The index decides both
// the object's name and its place.
SkillUpdateItem* UpgradeRow(Transform* list, const RowLook& look, int i, int attackMax,
                            int speedMax, int countMax) {
  // Rows are 140 tall and placed 150 apart, which leaves a gap of 10. Row 0 sits at -150 and row 4
  // at -750, inside the sheet's height of 960.
  GameObject* row =
      PanelWidgets::Element(list, "skills_" + std::to_string(i), kTop, Vector2(640.0f, 140.0f),
                            Vector2(0.0f, -150.0f - 150.0f * static_cast<float>(i)));
  Image* back = row->AddComponent<Image>();
  back->sprite("UI/row_panel");
  back->type(Image::Type::Sliced);
  back->color(Color(0.18f, 0.22f, 0.34f, 1.0f));
  Transform* r = row->transform();
  auto* item = row->AddComponent<SkillUpdateItem>();
  item->type = static_cast<int>(look.type);
  // Each row receives all three limits whatever its type, so the item itself has to pick the one
  // that applies.
  item->attack_MaxLevel = attackMax;
  item->speed_MaxLevel = speedMax;
  item->count_MaxLevel = countMax;
  PanelWidgets::AddImage(r, "icon", kLeft, Vector2(84.0f, 84.0f), Vector2(62.0f, 10.0f),
                         Color::white(), look.icon);
  item->text_Level = PanelWidgets::AddLabel(r, "text_Level", "Lv.1", 24, kLeft,
                                            Vector2(110.0f, 30.0f), Vector2(62.0f, -48.0f));
  item->text_Level->color(kGold);
  item->text_Title = PanelWidgets::AddLabel(r, "text_Title", "", 30, kLeft, Vector2(300.0f, 44.0f),
                                            Vector2(270.0f, 28.0f));
  // The label is created empty, since its words come from the language key.
  PanelWidgets::ShowKey(item->text_Title->transform(), look.title);
  item->text_Title->alignment(TextAnchor::MiddleLeft);
  item->text_Msg = PanelWidgets::AddLabel(r, "text_Msg", "", 26, kLeft, Vector2(300.0f, 40.0f),
                                          Vector2(270.0f, -22.0f));
  item->text_Msg->alignment(TextAnchor::MiddleLeft);
  item->text_Msg->color(kSoft);
  item->button_Coin =
      PanelWidgets::AddButton(r, "button_Coin", "", Vector2(1.0f, 0.5f), Vector2(190.0f, 84.0f),
                              Vector2(-110.0f, 0.0f), Color(0.25f, 0.72f, 0.35f, 1.0f));
  // The button was created with a plain green colour. Once it has a sprite the colour goes back to
  // white, so that the picture is not tinted a second time.
  if (auto* face = item->button_Coin->GetComponent<Image>()) {
    face->sprite("UI/btn_green");
    face->type(Image::Type::Sliced);
    face->color(Color::white());
  }
  // The coin, the price and the red dot are children of the button, so they move and hide together
  // with it.
  Transform* coin = item->button_Coin->transform();
  PanelWidgets::AddImage(coin, "coin", kLeft, Vector2(40.0f, 40.0f), Vector2(34.0f, 0.0f),
                         Color::white(), "UI/coin");
  item->text_Price = PanelWidgets::AddLabel(coin, "text_Price", "600", 30, kCentre,
                                            Vector2(120.0f, 60.0f), Vector2(24.0f, 0.0f));
  item->point = RedDot(coin);
  item->button_Video =
      PanelWidgets::AddButton(r, "button_Video", "", Vector2(1.0f, 0.5f), Vector2(84.0f, 84.0f),
                              Vector2(-250.0f, 0.0f), Color::white());
  if (auto* face = item->button_Video->GetComponent<Image>()) face->sprite("UI/video_ad");
  // The arrow is hidden by disabling its Image, not by deactivating the object as RedDot does.
  // Code that shows it must therefore enable the component.
  Image* up = PanelWidgets::AddImage(r, "upLevel", kCentre, Vector2(110.0f, 60.0f), Vector2::zero(),
                                     Color(0.45f, 1.0f, 0.55f, 1.0f), "UI/levelup_arrow");
  up->enabled(false);
  item->upLevel = up;
  return item;
}

}  // namespace

// Builds everything under `page` and returns the card's component. The three limits are only
// passed through to the rows.
PlayerParam* HeroPanelTemplate::Build(Transform* page, int attackMax, int speedMax, int countMax) {
  // The list first: its rows must wake (and follow the coins and the videos) although the hero
  // panel hides the list as soon as it is enabled.
  std::vector<SkillUpdateItem*> rowItems;
  // The upgrade list: a sheet over the page above the menu bar.
  GameObject* list = PanelWidgets::Element(page, "skillPanel", Vector2(0.5f, 0.0f),
                                           Vector2(700.0f, 960.0f), Vector2(0.0f, 640.0f));
  Image* listBack = list->AddComponent<Image>();
  listBack->sprite("UI/sheet_panel");
  listBack->type(Image::Type::Sliced);
  listBack->color(Color(0.08f, 0.1f, 0.17f, 0.97f));
  Transform* l = list->transform();
  Text* title = PanelWidgets::AddLabel(l, "title", "", 40, kTop, Vector2(500.0f, 60.0f),
                                       Vector2(0.0f, -60.0f));
  title->color(kGold);
  PanelWidgets::ShowKey(title->transform(), LanguageKey::主页_16);
  Button* close =
      PanelWidgets::AddButton(l, "button_CloseSkill", "", Vector2(1.0f, 1.0f),
                              Vector2(72.0f, 72.0f), Vector2(-52.0f, -58.0f), Color::white());
  if (auto* face = close->GetComponent<Image>()) face->sprite("UI/close");
  // The order here is the order on screen and in `hero->skills`. The array size and the loop bound
  // below must change together, and a sixth row would also need room on the sheet.
  const RowLook rows[5] = {
      {SkillUpdateType::attack, LanguageKey::主页_3, "UI/stat_sword"},
      {SkillUpdateType::speed, LanguageKey::主页_4, "UI/stat_speed"},
      {SkillUpdateType::range, LanguageKey::主页_5, "UI/stat_magnet"},
      {SkillUpdateType::life, LanguageKey::主页_6, "UI/stat_heart"},
      {SkillUpdateType::offline, LanguageKey::主页_12, "UI/stat_timer"},
  };
  for (int i = 0; i < 5; ++i)
    rowItems.push_back(UpgradeRow(l, rows[i], i, attackMax, speedMax, countMax));
  // The card hangs from the page's top left corner, unlike the list, which is placed from the
  // bottom edge.
  GameObject* go = PanelWidgets::Element(page, "PlayerParam", Vector2(0.0f, 1.0f),
                                         Vector2(250.0f, 480.0f), Vector2(138.0f, -440.0f));
  Transform* panel = go->transform();
  Image* card = go->AddComponent<Image>();
  card->sprite("UI/card_panel");
  card->type(Image::Type::Sliced);
  card->color(kCard);
  auto* hero = go->AddComponent<PlayerParam>();
  hero->adEnum = 13;  // UPDATE_PLAYER_LEVEL
  hero->text_level = PanelWidgets::AddLabel(panel, "text_level", "", 30, kTop,
                                            Vector2(240.0f, 44.0f), Vector2(0.0f, -30.0f));
  hero->text_level->color(kGold);
  // The five stat lines step down by 44: -80, -124, -168, -212 and -256. The rank bar follows at
  // -300, so another line means moving everything below it.
  hero->text_life = StatRow(panel, "text_life", "UI/stat_heart", -80.0f);
  hero->text_attack = StatRow(panel, "text_attack", "UI/stat_sword", -124.0f);
  hero->text_movespeed = StatRow(panel, "text_movespeed", "UI/stat_speed", -168.0f);
  hero->text_critHurt = StatRow(panel, "text_critHurt", "UI/stat_magnet", -212.0f);
  hero->text_offline = StatRow(panel, "text_offline", "UI/stat_timer", -256.0f);

  // Rank progress, then the two ways to buy more of it.
  Image* bar = PanelWidgets::AddImage(panel, "rankBar_bg", kTop, Vector2(220.0f, 26.0f),
                                      Vector2(0.0f, -300.0f), Color::white(), "UI/bar_bg");
  bar->type(Image::Type::Sliced);
  // The fill measures 216 by 22 inside a bar of 220 by 26, which leaves a rim of 2 on each side.
  Image* fill = PanelWidgets::AddImage(bar->transform(), "rankBar", kCentre, Vector2(216.0f, 22.0f),
                                       Vector2::zero(), kGold, "UI/bar_fill_gold");
  // A filled image shows progress by how much of it is drawn, so the bar can grow sideways without
  // its rectangle being resized.
  fill->type(Image::Type::Filled);
  fill->fillMethod(Image::FillMethod::Horizontal);
  hero->rankBar = fill;
  // Added after the fill under the same parent, so the text is drawn over it.
  hero->text_rank = PanelWidgets::AddLabel(bar->transform(), "text_rank", "", 20, kCentre,
                                           Vector2(216.0f, 26.0f), Vector2::zero());
  hero->priceText = PanelWidgets::AddLabel(panel, "priceText", "", 22, kTop, Vector2(220.0f, 28.0f),
                                           Vector2(0.0f, -330.0f));
  hero->priceText->color(kGold);
  // The two buttons mirror each other at -58 and 58. With a width of 112 each, that leaves 4
  // between them and spans 228, the width of the update button below.
  Button* gem = PanelWidgets::AddButton(panel, "button_Gem", "30", kTop, Vector2(112.0f, 56.0f),
                                        Vector2(-58.0f, -372.0f), Color(0.3f, 0.45f, 0.9f, 1.0f));
  PanelWidgets::AddImage(gem->transform(), "gem", kLeft, Vector2(32.0f, 32.0f),
                         Vector2(22.0f, 0.0f), Color::white(), "UI/gem");
  // This lookup depends on AddButton giving the button's text child the name "label"; the two must
  // stay in step. The video button below relies on the same name.
  hero->gemText = gem->transform()->Find("label")->gameObject()->GetComponent<Text>();
  // Shifts the number to the right of the button's centre, to make room for the gem picture on the
  // left.
  hero->gemText->transform()->localPosition(Vector3(16.0f, 0.0f, 0.0f));
  Button* video =
      PanelWidgets::AddButton(panel, "button_VideoRank", "", kTop, Vector2(112.0f, 56.0f),
                              Vector2(58.0f, -372.0f), Color(0.9f, 0.55f, 0.15f, 1.0f));
  PanelWidgets::AddImage(video->transform(), "video", kCentre, Vector2(44.0f, 34.0f),
                         Vector2::zero(), Color::white(), "UI/video_ad");
  hero->videoText = video->transform()->Find("label")->gameObject()->GetComponent<Text>();
  // The click handlers keep a handle instead of the raw pointer. If the component is gone when a
  // click arrives, `get` yields null and the click does nothing.
  Handle<PlayerParam> self(hero);
  gem->onClick.Add([self] {
    if (PlayerParam* p = self.get()) p->UpdateByGem();
  });
  video->onClick.Add([self] {
    if (PlayerParam* p = self.get()) p->UpdateByVideo();
  });

  // The upgrade button: a hold-to-repeat button on the rank button's object.
  Button* update = PanelWidgets::AddButton(panel, "button_Update", "", kTop, Vector2(228.0f, 70.0f),
                                           Vector2(0.0f, -440.0f), Color::white());
  if (auto* face = update->GetComponent<Image>()) {
    face->sprite("UI/btn_green");
    face->type(Image::Type::Sliced);
  }
  // The same key as the list's title, so both show the same words in any language.
  PanelWidgets::ShowKey(update, LanguageKey::主页_16);
  hero->button_Update = update;
  auto* press = update->gameObject()->AddComponent<PressButton>();
  // PressButton works on the very Image that the button draws, so the sprite is set up before this
  // point.
  press->image = update->GetComponent<Image>();
  hero->pressButton = press;
  hero->redPoint = RedDot(update->transform());

  // From here the card's component knows the list, its close button and its rows. No click handler
  // is attached to the close button in this function.
  hero->skillPanel = list;
  hero->button_CloseSkill = close;
  hero->skills = rowItems;
  return hero;
}

}  // namespace swarm
