/*
 * Builds the game's UI pages as prefabs. RegisterPanelTemplates walks the UIPanelType values and
 * stores, under each type's resource path, what PanelTemplate returns: a name and a function that
 * fills the root object it is given. Scene values for the battle, home and shop pages are loaded
 * while the template is made and copied into that function. The page builders here call
 * BuildPanelFrame first, then add children and hand pointers to them to the page's component.
 * Child order matters, since later siblings draw over earlier ones. Other pages go to the home,
 * buff, reward and run-end template classes.
 */
#include "game/scene/PanelTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/data/NumberText.h"
#include "engine/data/TextAsset.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/GamePanel.h"
#include "game/persist/LanguageKey.h"
#include "game/persist/LanguageManager.h"
#include "game/progression/BuffPanel.h"
#include "game/progression/CombinePanel.h"
#include "game/progression/DropSkillPanel.h"
#include "game/progression/NewLevelUpPanel.h"
#include "game/progression/ShowBuffGuide.h"
#include "game/progression/ShowBuffPanel.h"
#include "game/progression/SkillButton.h"
#include "game/progression/SkillMsgUI.h"
#include "game/scene/BuffPanelGem.h"
#include "game/scene/BuffTemplates.h"
#include "game/scene/BuildRewards.h"
#include "game/scene/BuildServices.h"
#include "game/scene/EquPanel.h"
#include "game/scene/HomeTemplates.h"
#include "game/scene/LevelUpPanel.h"
#include "game/scene/LostPanel.h"
#include "game/scene/PanelWidgets.h"
#include "game/scene/PetPanel.h"
#include "game/scene/RewardTemplates.h"
#include "game/scene/RunEndTemplates.h"
#include "game/scene/SkillPanel.h"
#include "game/services/AdPanle.h"
#include "game/skills/SkillItem.h"

namespace swarm {
namespace {

// How much of what lies below a page shows through: all of it, none of it, or a darkened view.
// BuildPanelFrame turns the kind into a background colour, and for Clear also lets touches pass.
enum class Backdrop { Clear, Opaque, Dim };

// Page types not named here fall to Dim, so a newly added type darkens what is below it until it
// gets a case of its own.
Backdrop BackdropOf(UIPanelType type) {
  switch (type) {
    case UIPanelType::GamePanel:
      return Backdrop::Clear;
    case UIPanelType::HomePanel:
    case UIPanelType::SkillPanel:
    case UIPanelType::EquPanel:
    case UIPanelType::PetPanel:
    case UIPanelType::ShopPanel:
      return Backdrop::Opaque;
    default:
      return Backdrop::Dim;
  }
}

// The title every page shows until its own builder changes it: a text of the language table,
// so a player never reads a class name.
LanguageKey TitleOf(UIPanelType type) {
  // There is no default case, so a compiler's enum warnings can point to a page type that was left
  // out. Types that break out get the key after the switch; for the battle and home pages that key
  // goes unused, because BuildPanelFrame leaves their titles empty.
  switch (type) {
    case UIPanelType::LevelUpPanel:
    case UIPanelType::NewLevelUpPanel:
      return LanguageKey::游戏界面_11;
    case UIPanelType::WinPanel:
      return LanguageKey::游戏界面_5;
    case UIPanelType::LostPanel:
      return LanguageKey::游戏界面_4;
    case UIPanelType::RevivePanel:
      return LanguageKey::游戏界面_8;
    case UIPanelType::PausePanel:
      return LanguageKey::游戏界面_1;
    case UIPanelType::BuffPanel:
    case UIPanelType::BuffPanelGem:
      return LanguageKey::游戏界面_20;
    case UIPanelType::RemoveADPanel:
      return LanguageKey::商店_3;
    case UIPanelType::SkillPanel:
      return LanguageKey::游戏界面_42;
    case UIPanelType::EquPanel:
      return LanguageKey::主页_8;
    case UIPanelType::PetPanel:
      return LanguageKey::主页_11;
    case UIPanelType::ShopPanel:
      return LanguageKey::主页_7;
    case UIPanelType::OffLinePanel:
      return LanguageKey::主页_12;
    case UIPanelType::AdPanle:
      return LanguageKey::游戏界面_25;
    case UIPanelType::DropSkillPanel:
      return LanguageKey::游戏界面_19;
    case UIPanelType::RandomBoxPanel:
    case UIPanelType::RandomBoxGuide:
      return LanguageKey::技能抽取_0;
    case UIPanelType::GamePanel:
    case UIPanelType::HomePanel:
    case UIPanelType::ShowBuffPanel:
    case UIPanelType::ShowBuffGuide:
    case UIPanelType::End:
      break;
  }
  return LanguageKey::游戏界面_36;
}

// Scene-set values of the level-up panel and the battle screen's skill strip and special-skill
// button, read from assets/data/levelup_scene.json.
struct LevelUpSceneValues {
  // Colour pairs of the skill strip. In these defaults A is the visible colour and B the same
  // colour at alpha 0. AddSkillStrip creates the bar and the icon with B colours, so with such
  // values both start out see-through.
  struct StripValues {
    Color itemA{0.1f, 0.1f, 0.15f, 0.85f};
    Color itemB{0.1f, 0.1f, 0.15f, 0.0f};
    Color textA{1.0f, 0.92f, 0.4f, 1.0f};
    Color textB{1.0f, 0.92f, 0.4f, 0.0f};

    template <class V>
    void Fields(V& v) {
      // The strings are the names used in the JSON data, so they have to change together with the
      // file. A new value needs both a member and a line here.
      v("itemA", itemA);
      v("itemB", itemB);
      v("textA", textA);
      v("textB", textB);
    }
  };
  // Passed on unchanged to the SkillButton component by AddSkillButton. CoolTime is in seconds and
  // is checked after loading.
  struct ButtonValues {
    float CoolTime = 30.0f;
    bool test = false;

    template <class V>
    void Fields(V& v) {
      v("CoolTime", CoolTime);
      v("test", test);
    }
  };

  // These members carry the names of the component classes SkillMsgUI and SkillButton, so inside
  // this struct the names mean the members, not the classes.
  StripValues SkillMsgUI;
  ButtonValues SkillButton;

  template <class V>
  void Fields(V& v) {
    v("SkillMsgUI", SkillMsgUI);
    v("SkillButton", SkillButton);
  }
};

constexpr const char* kLevelUpValuesPath = "data/levelup_scene.json";

// Runs while the battle template is being made, not when the page is built. A bad cooldown
// therefore stops the registration with an error that names the file, the section and the field.
LevelUpSceneValues LoadLevelUpValues() {
  const TextAsset asset = AssetFiles::Load(kLevelUpValuesPath);
  auto values = ReadJson<LevelUpSceneValues>(asset.text, kLevelUpValuesPath);
  // Written as a negated comparison so that NaN is refused too: NaN > 0 is false, just as 0 > 0
  // is, while the default of 30 passes.
  if (!(values.SkillButton.CoolTime > 0.0f))
    throw DataError(
        kLevelUpValuesPath, "SkillButton", "CoolTime",
        "must be above 0 seconds, found " + NumberText::Float(values.SkillButton.CoolTime));
  return values;
}

// Anchor at the parent's middle: positions given with it are offsets from there, x to the right
// and y upwards.
const Vector2 kCentre(0.5f, 0.5f);

// One combine hint under a card, read as "icon + icon = result": this skill's icon and level,
// the other ingredient's, and the combined skill's.
void AddCombineHint(Transform* card, SkillItem* item, int k) {
  // Hints hang below the card in a column. The card is 340 tall, so its lower edge is at -170;
  // hint 0 is centred at -212 and reaches from -174 to -250, hint 1 is centred at -294. The step
  // of 82 leaves 6 units between hints that are 76 tall.
  GameObject* hint =
      PanelWidgets::Element(card, "panel_" + std::to_string(k), kCentre, Vector2(206.0f, 76.0f),
                            Vector2(0.0f, -212.0f - 82.0f * static_cast<float>(k)));
  Image* back = hint->AddComponent<Image>();
  back->color(Color(0.06f, 0.07f, 0.12f, 0.85f));
  back->sprite("ui/panel_pill");
  back->raycastTarget(false);
  Transform* h = hint->transform();
  const Color icon(1.0f, 1.0f, 1.0f, 1.0f);
  const Vector2 side(46, 46);
  // The SkillItem lists run in parallel: one call appends one entry to each of them, so entry k in
  // each list belongs to hint k. Hints must be added in order of k, and a new part needs its own
  // append here.
  item->image_a.push_back(
      PanelWidgets::AddImage(h, "image_a", kCentre, side, Vector2(-70, 12), icon));
  item->image_t.push_back(
      PanelWidgets::AddImage(h, "image_t", kCentre, side, Vector2(0, 12), icon));
  item->image_c.push_back(
      PanelWidgets::AddImage(h, "image_c", kCentre, side, Vector2(72, 12), icon));
  // The sign of the x offset picks the character: -35 falls between the icons at -70 and 0 and
  // gives "+", 36 falls between those at 0 and 72 and gives "=".
  for (const auto& sign : {std::make_pair("plus", -35.0f), std::make_pair("equals", 36.0f)}) {
    Text* t = PanelWidgets::AddLabel(h, sign.first, sign.second < 0 ? "+" : "=", 30, kCentre,
                                     Vector2(26, 40), Vector2(sign.second, 12));
    t->color(Color(1.0f, 0.86f, 0.36f, 1.0f));
  }
  // Only the two ingredients get a level text, each centred under its icon at x -70 and 0. Both
  // start empty.
  item->text_Lv0.push_back(
      PanelWidgets::AddLabel(h, "text_Lv0", "", 24, kCentre, Vector2(66, 26), Vector2(-70, -24)));
  item->text_Lv1.push_back(
      PanelWidgets::AddLabel(h, "text_Lv1", "", 24, kCentre, Vector2(66, 26), Vector2(0, -24)));
  // Shares the middle icon's centre and is added after it, so the 36-unit lock draws on top of the
  // 46-unit ingredient icon.
  GameObject* lock = PanelWidgets::AddImage(h, "lockIcon", kCentre, Vector2(36, 36), Vector2(0, 12),
                                            Color(0, 0, 0, 0.7f), "UI/lock")
                         ->gameObject();
  item->lockIcon.emplace_back(lock);
  item->panel.emplace_back(hint);
  // A hint starts hidden, so a card without a combination shows no empty pill below it.
  hint->SetActive(false);
}

void BuildNewLevelUp(GameObject* go) {
  // The frame has to come first: it creates the "title" child that is looked up and moved further
  // down.
  BuildPanelFrame(go, UIPanelType::NewLevelUpPanel);
  auto* panel = go->AddComponent<NewLevelUpPanel>();
  Transform* root = go->transform();
  // Sized to hold the whole row. The cards span -324 to 324 of the 700 width, and the second hint
  // ends at 60 - 294 - 38 = -272, just inside the lower edge at -280.
  GameObject* skills = PanelWidgets::Element(root, "skillPanel", kCentre, Vector2(700.0f, 560.0f),
                                             Vector2(0.0f, 60.0f));
  panel->skillPanel = skills;
  // Card and button are appended in the same pass, so items[i] and buttons[i] belong to the same
  // card.
  for (int i = 0; i < 3; ++i) {
    Button* b = nullptr;
    panel->items.push_back(AddSkillCard(skills->transform(), i, &b));
    panel->buttons.push_back(b);
  }
  // Below the battle screen's timer and counters, which stay in sight under the dim.
  if (Transform* title = root->Find("title"))
    RectTransform::Of(title)->anchoredPosition(Vector2(0.0f, -300.0f));
  PanelWidgets::ShowKey(root->Find("title"), LanguageKey::游戏界面_11);
  // Two buttons of 300 width centred at -165 and 165 leave a gap of 30 between them, from -15 to
  // 15.
  panel->button_All = AddVideoButton(root, "button_All", "Take all", Vector2(-165.0f, 300.0f));
  PanelWidgets::ShowKey(panel->button_All, LanguageKey::游戏界面_13);
  panel->button_ReLoad =
      AddVideoButton(root, "button_ReLoad", "New cards", Vector2(165.0f, 300.0f));
  PanelWidgets::ShowKey(panel->button_ReLoad, LanguageKey::游戏界面_14);
  // Over the battle screen's own gem counter, in its place.
  panel->text_Gem = RunEndTemplates::AddGemCounter(root, "gems", "text_Gem");
  // Never shown by the choice itself; kept as the panel's second page.
  GameObject* doubled = PanelWidgets::Element(root, "doublePanel", kCentre, Vector2(700.0f, 560.0f),
                                              Vector2(0.0f, 60.0f));
  doubled->SetActive(false);
  panel->doublePanel = doubled;
}

// Builds the strip's children first and attaches the component last, when the pointers it needs
// exist. The component receives both colours of each pair, while the images are created with the B
// ones.
SkillMsgUI* AddSkillStrip(Transform* root, const LevelUpSceneValues::StripValues& v) {
  GameObject* strip = PanelWidgets::Element(root, "SkillMsgUI", kCentre, Vector2(420.0f, 320.0f),
                                            Vector2(0.0f, 160.0f));
  Transform* s = strip->transform();
  Image* item =
      PanelWidgets::AddImage(s, "item", kCentre, Vector2(400.0f, 60.0f), Vector2::zero(), v.itemB);
  // The text is a child of the bar, so moving the bar through item_trans carries the text along.
  Text* itemText = PanelWidgets::AddLabel(item->transform(), "item_text", "", 28, kCentre,
                                          Vector2(390.0f, 56.0f), Vector2::zero());
  Image* icons = PanelWidgets::AddImage(s, "icons", kCentre, Vector2(90.0f, 90.0f),
                                        Vector2(0.0f, -100.0f), v.textB);
  Text* iconText = PanelWidgets::AddLabel(icons->transform(), "icon_text", "", 24, kCentre,
                                          Vector2(200.0f, 36.0f), Vector2(0.0f, -60.0f));
  GameObject* fail = PanelWidgets::AddImage(s, "videofail", kCentre, Vector2(420.0f, 90.0f),
                                            Vector2(0.0f, 60.0f), Color(0.1f, 0.1f, 0.1f, 0.9f))
                         ->gameObject();
  Text* failText = PanelWidgets::AddLabel(fail->transform(), "label", "No video available", 30,
                                          kCentre, Vector2(400.0f, 80.0f), Vector2::zero());
  PanelWidgets::ShowKey(failText->transform(), LanguageKey::游戏界面_35);
  // Two sentences in most languages: they shrink to stay inside the strip.
  failText->resizeTextForBestFit(true);
  failText->resizeTextMinSize(14);
  failText->resizeTextMaxSize(30);
  auto* ui = strip->AddComponent<SkillMsgUI>();
  ui->item = item;
  ui->item_trans = item->transform();
  ui->item_text = itemText;
  ui->icons = icons;
  ui->icon_text = iconText;
  ui->itemA = v.itemA;
  ui->itemB = v.itemB;
  ui->textA = v.textA;
  ui->textB = v.textB;
  ui->videofail = fail;
  return ui;
}

SkillButton* AddSkillButton(Transform* root, const LevelUpSceneValues::ButtonValues& v) {
  // Anchored to the lower right corner. With a width of 150 and an offset of -110, the button's
  // right edge stays 35 units inside the canvas.
  Button* b =
      PanelWidgets::AddButton(root, "skillButton", "", Vector2(1.0f, 0.0f), Vector2(150.0f, 150.0f),
                              Vector2(-110.0f, 330.0f), Color(0.35f, 0.2f, 0.55f, 1.0f));
  // A round button: the charge sweeps round it as a gold ring behind the skill's badge.
  if (auto* face = b->GetComponent<Image>()) face->sprite("ui/round_skill_button");
  // Added before the icon so that the ring draws behind it. The ring is 150 wide and the icon 96,
  // which leaves the rim visible around the icon.
  Image* mask = PanelWidgets::AddImage(b->transform(), "mask", kCentre, Vector2(150.0f, 150.0f),
                                       Vector2::zero(), Color(1.0f, 0.85f, 0.3f, 0.8f));
  mask->sprite("ui/round_skill_charge");
  mask->raycastTarget(false);
  Image* icon = PanelWidgets::AddImage(b->transform(), "icon", kCentre, Vector2(96.0f, 96.0f),
                                       Vector2::zero(), Color::white());
  icon->sprite("Skill/ultimate_skill");
  icon->raycastTarget(false);
  // The fill settings make the ring grow round the circle from the top. At 0 nothing of it is
  // drawn, at 0.25 a quarter is, so the button starts without a visible charge.
  mask->type(Image::Type::Filled);
  mask->fillMethod(Image::FillMethod::Radial360);
  mask->fillOrigin(static_cast<int>(Image::Origin360::Top));
  mask->fillAmount(0.0f);
  // The component goes on the button's own object and drives what was built above through the
  // pointers set here.
  auto* button = b->gameObject()->AddComponent<SkillButton>();
  button->button_skill = b;
  button->mask = mask;
  button->CoolTime = v.CoolTime;
  button->test = v.test;
  return button;
}

// The combine animation, over everything else on the battle screen and hidden until a
// combination is shown. Result images stay narrower than CombinePanel::kSpread so spread-out
// results never touch.
void AddCombinePanel(Transform* root) {
  // The zero size is only a placeholder: Stretch replaces the layout so that the panel covers its
  // parent.
  GameObject* go =
      PanelWidgets::Element(root, "CombinePanel", kCentre, Vector2::zero(), Vector2::zero());
  PanelWidgets::Stretch(go);
  // The dim backdrop keeps presses off the battle controls while the animation is up.
  go->AddComponent<Image>()->color(Color(0.0f, 0.0f, 0.0f, 0.55f));
  Transform* c = go->transform();
  auto* panel = go->AddComponent<CombinePanel>();
  const Color icon = Color::white();
  const Vector2 size(120.0f, 120.0f);
  panel->term_0 = PanelWidgets::AddImage(c, "term_0", kCentre, size, Vector2(-200.0f, 60.0f), icon);
  panel->term_1 = PanelWidgets::AddImage(c, "term_1", kCentre, size, Vector2(200.0f, 60.0f), icon);
  // Both result images start on the same spot, midway between the two terms, and lie on top of
  // each other until something moves them.
  for (int i = 0; i < 2; ++i)
    panel->Combine.push_back(PanelWidgets::AddImage(c, "Combine_" + std::to_string(i), kCentre,
                                                    size, Vector2(0.0f, 60.0f), icon));
  panel->button = PanelWidgets::AddButton(c, "button", "OK", Vector2(0.5f, 0.0f),
                                          Vector2(240.0f, 90.0f), Vector2(0.0f, 260.0f));
  // Hidden only after its children and pointers are in place. While inactive, its full-screen
  // backdrop neither draws nor blocks touches.
  go->SetActive(false);
}

// Children are added from back to front: HUD, skill strip, skill button, combine panel, help page.
// Moving one of these calls changes what covers what. The values come from PanelTemplate, which
// has already loaded and checked them.
void BuildGame(GameObject* go, const LevelUpSceneValues& values) {
  BuildPanelFrame(go, UIPanelType::GamePanel);
  // The battle screen shows no page title.
  go->transform()->Find("title")->gameObject()->SetActive(false);
  auto* panel = go->AddComponent<GamePanel>();
  Transform* root = go->transform();
  GameObject* hint = PanelWidgets::AddLabel(root, "go", "Tap to continue", 44, kCentre,
                                            Vector2(600.0f, 80.0f), Vector2(0.0f, -220.0f))
                         ->gameObject();
  PanelWidgets::ShowKey(hint->transform(), LanguageKey::游戏界面_23);
  panel->go = hint;
  // Both buttons are anchored to the upper left corner. At 90 wide and centred at 70 and 170 they
  // span 25 to 115 and 125 to 215, which leaves 10 units between them.
  panel->button_Push = PanelWidgets::AddButton(root, "button_Push", "II", Vector2(0.0f, 1.0f),
                                               Vector2(90.0f, 90.0f), Vector2(70.0f, -150.0f));
  panel->button_Help = PanelWidgets::AddButton(root, "button_Help", "?", Vector2(0.0f, 1.0f),
                                               Vector2(90.0f, 90.0f), Vector2(170.0f, -150.0f));
  RunEndTemplates::AddBattleHud(root, panel);
  AddSkillStrip(root, values.SkillMsgUI);
  panel->skillButton = AddSkillButton(root, values.SkillButton);
  AddCombinePanel(root);
  // Last: the help page covers every button and counter of the battle screen.
  GameObject* help =
      PanelWidgets::Element(root, "help_Panel", kCentre, Vector2(640.0f, 900.0f), Vector2::zero());
  // The sheet keeps its touch target, unlike images made by AddImage, so presses on the page do
  // not reach the controls under it.
  Image* sheet = help->AddComponent<Image>();
  sheet->color(Color(0.16f, 0.2f, 0.34f, 0.98f));
  PanelWidgets::Framed(sheet);
  PanelWidgets::AddLabel(help->transform(), "text",
                         "Drag anywhere to move.\nSwords fly on their own.", 34, kCentre,
                         Vector2(580.0f, 400.0f), Vector2(0.0f, 100.0f));
  panel->button_Help_Close =
      PanelWidgets::AddButton(help->transform(), "button_Help_Close", "OK", Vector2(0.5f, 0.0f),
                              Vector2(240.0f, 90.0f), Vector2(0.0f, 110.0f));
  panel->help_Panel = help;
}

template <class P>
Prefab PlainTemplate(UIPanelType type) {
  // For pages that need nothing beyond the frame and their component. The function runs after this
  // call has returned, so it holds its own copy of the type instead of a reference.
  return Prefab{PanelTypeName(type), [type](GameObject* go) {
                  BuildPanelFrame(go, type);
                  go->AddComponent<P>();
                }};
}

// A menu page: its frame titled in the player's language.
template <class P>
Prefab MenuTemplate(UIPanelType type, LanguageKey title) {
  // Differs from PlainTemplate in that BuildMenuPage builds the content before the page's
  // component is added.
  return Prefab{PanelTypeName(type), [type, title](GameObject* go) {
                  HomeTemplates::BuildMenuPage(go, type, title);
                  go->AddComponent<P>();
                }};
}

}  // namespace

// A skill card: its own object is the click area (the card component re-enables that button
// when it is filled). The icon, the name, the level the skill reaches and what it does.
SkillItem* AddSkillCard(Transform* parent, int i, Button** button) {
  // The index sets the place in the row: 0, 1 and 2 give x -220, 0 and 220. Cards of 208 width at
  // a step of 220 leave 12 units between neighbours. The button pointer is written without a
  // check, so it must not be null.
  GameObject* card =
      PanelWidgets::Element(parent, "items_" + std::to_string(i), kCentre, Vector2(208.0f, 340.0f),
                            Vector2(-220.0f + 220.0f * static_cast<float>(i), 60.0f));
  Image* back = card->AddComponent<Image>();
  back->color(Color(0.24f, 0.3f, 0.5f, 1.0f));
  PanelWidgets::Framed(back);
  Button* b = card->AddComponent<Button>();
  b->targetGraphic(back);
  // This is a copy of the button's colours, so the changed block has to be set back for the new
  // pressed colour to count.
  ColorBlock colors = b->colors();
  colors.pressedColor = Color(0.68f, 0.68f, 0.72f, 1.0f);
  b->colors(colors);
  *button = b;
  auto* item = card->AddComponent<SkillItem>();
  Transform* c = card->transform();
  item->image = PanelWidgets::AddImage(c, "image", kCentre, Vector2(120, 120), Vector2(0, 90),
                                       Color::white());
  item->text_Name =
      PanelWidgets::AddLabel(c, "text_Name", "", 30, kCentre, Vector2(192, 44), Vector2(0, 8));
  // Skill names run longer in some languages; they shrink to stay on the card.
  item->text_Name->resizeTextForBestFit(true);
  item->text_Name->resizeTextMinSize(18);
  item->text_Name->resizeTextMaxSize(30);
  item->text_title =
      PanelWidgets::AddLabel(c, "text_title", "", 20, kCentre, Vector2(190, 26), Vector2(0, -150));
  item->text_msg =
      PanelWidgets::AddLabel(c, "text_msg", "", 28, kCentre, Vector2(190, 36), Vector2(0, -34));
  item->text_msg->color(Color(1.0f, 0.86f, 0.36f, 1.0f));
  item->text_effect =
      PanelWidgets::AddLabel(c, "text_effect", "", 24, kCentre, Vector2(188, 84), Vector2(0, -102));
  // Wrapping comes before shrinking: the description may break into lines within its 188 units,
  // and best fit then picks a size from 24 down to 18 so that it stays inside the box.
  item->text_effect->horizontalOverflow(Text::HorizontalWrapMode::Wrap);
  item->text_effect->resizeTextForBestFit(true);
  item->text_effect->resizeTextMinSize(18);
  item->text_effect->resizeTextMaxSize(24);
  item->text_effect->color(Color(0.86f, 0.9f, 1.0f, 1.0f));
  GameObject* point = PanelWidgets::AddImage(c, "point", Vector2(1.0f, 1.0f), Vector2(28, 28),
                                             Vector2(-18, -18), Color(1.0f, 0.3f, 0.3f, 1.0f))
                          ->gameObject();
  // The corner dot is off on a new card; code that wants it shown switches it on through
  // item->point.
  point->SetActive(false);
  item->point = point;
  item->showIcon = true;
  // Two hints per card, added in rising order so that k is also the index into the card's hint
  // lists.
  for (int k = 0; k < 2; ++k) AddCombineHint(c, item, k);
  return item;
}

// A rewarded-video button: the caption plus a small video badge in its corner.
Button* AddVideoButton(Transform* parent, const std::string& name, const std::string& caption,
                       const Vector2& position) {
  // The position is measured from the parent's bottom middle, so y has to be positive enough to
  // keep the 100-unit button on the canvas: 300 puts it between 250 and 350.
  Button* b =
      PanelWidgets::AddButton(parent, name, caption, Vector2(0.5f, 0.0f), Vector2(300.0f, 100.0f),
                              position, Color(0.85f, 0.55f, 0.15f, 1.0f));
  // Hangs from the button's upper right corner. The offsets keep the badge inside the face, 4
  // units from its right edge and 2 from its top.
  PanelWidgets::AddImage(b->transform(), "video", Vector2(1.0f, 1.0f), Vector2(44, 32),
                         Vector2(-26, -18), Color(0.9f, 0.15f, 0.15f, 1.0f), "UI/video");
  return b;
}

void BuildPanelFrame(GameObject* go, UIPanelType type) {
  // Page builders rely on what is made here: the root's background Image and the child named
  // "title", which they look up by that name to move, hide or re-key it.
  go->layer(5);  // UI
  PanelWidgets::Stretch(go);
  go->AddComponent<CanvasGroup>();
  Image* back = go->AddComponent<Image>();
  switch (BackdropOf(type)) {
    case Backdrop::Clear:
      back->color(Color::clear());
      // Without this the invisible background would still catch presses meant for what lies under
      // the battle screen.
      back->raycastTarget(false);
      break;
    case Backdrop::Opaque:
      back->color(Color(0.11f, 0.13f, 0.2f, 1.0f));
      break;
    case Backdrop::Dim:
      back->color(Color(0.0f, 0.0f, 0.0f, 0.6f));
      break;
  }
  // The battle screen shows no title and the home page's is a hidden hotspot: neither follows
  // the language table.
  const bool shown = type != UIPanelType::GamePanel && type != UIPanelType::HomePanel;
  const LanguageKey title = TitleOf(type);
  // The title child is created even when it stays empty, because builders look it up; BuildGame
  // hides it without a null check.
  Text* t = PanelWidgets::AddLabel(
      go->transform(), "title", shown ? LanguageManager::GetTextByKey(title) : "", 56,
      Vector2(0.5f, 1.0f), Vector2(640.0f, 100.0f), Vector2(0.0f, -110.0f));
  PanelWidgets::TitleStyle(t);
  // Ties the title to its key as well as to the text set above. A page builder can later call
  // ShowKey with another key and the same component is reused.
  if (shown) PanelWidgets::ShowKey(t->transform(), title);
}

// Value files are read here, once per call, and not each time a page is built. A loading error
// therefore surfaces to the caller of this function.
Prefab PanelTemplate(UIPanelType type) {
  switch (type) {
    case UIPanelType::GamePanel: {
      const LevelUpSceneValues values = LoadLevelUpValues();
      // The values are captured by copy, as the local goes out of scope before a page is built
      // from the template.
      return Prefab{PanelTypeName(type), [values](GameObject* go) { BuildGame(go, values); }};
    }
    case UIPanelType::HomePanel: {
      const BuildHome::Values values = BuildHome::LoadValues();
      return Prefab{PanelTypeName(type),
                    [values](GameObject* go) { HomeTemplates::BuildHomePage(go, values); }};
    }
    case UIPanelType::LevelUpPanel:
      return PlainTemplate<LevelUpPanel>(type);
    case UIPanelType::WinPanel:
      return Prefab{PanelTypeName(type), RunEndTemplates::BuildWin};
    case UIPanelType::LostPanel:
      return PlainTemplate<LostPanel>(type);
    case UIPanelType::RevivePanel:
      return Prefab{PanelTypeName(type), RunEndTemplates::BuildRevive};
    case UIPanelType::PausePanel:
      return Prefab{PanelTypeName(type), RunEndTemplates::BuildPause};
    case UIPanelType::BuffPanel:
      return BuffTemplates::BuffPage();
    case UIPanelType::RemoveADPanel:
      return Prefab{PanelTypeName(type), RewardTemplates::BuildRemoveAD};
    case UIPanelType::SkillPanel:
      return Prefab{PanelTypeName(type), HomeTemplates::BuildSkillPage};
    case UIPanelType::EquPanel:
      // The same key stands in TitleOf for this page; change both together so that the frame and
      // the page agree on the title.
      return MenuTemplate<EquPanel>(type, LanguageKey::主页_8);
    case UIPanelType::PetPanel:
      return MenuTemplate<PetPanel>(type, LanguageKey::主页_11);
    case UIPanelType::ShopPanel: {
      // Only the pack list is kept from the reward values, copied into the function for later use.
      const std::vector<int> packs = BuildRewards::LoadValues().packs;
      return Prefab{PanelTypeName(type),
                    [packs](GameObject* go) { RewardTemplates::BuildShop(go, packs); }};
    }
    case UIPanelType::OffLinePanel:
      return Prefab{PanelTypeName(type), RewardTemplates::BuildOffLine};
    case UIPanelType::AdPanle:
      return PlainTemplate<AdPanle>(type);
    case UIPanelType::BuffPanelGem:
      return PlainTemplate<BuffPanelGem>(type);
    case UIPanelType::NewLevelUpPanel:
      return Prefab{PanelTypeName(type), BuildNewLevelUp};
    case UIPanelType::DropSkillPanel:
      return BuffTemplates::DropSkillPage();
    case UIPanelType::RandomBoxPanel:
      return Prefab{PanelTypeName(type), RewardTemplates::BuildRandomBox};
    case UIPanelType::ShowBuffPanel:
      return BuffTemplates::ShowBuffPage();
    case UIPanelType::RandomBoxGuide:
      return Prefab{PanelTypeName(type), RewardTemplates::BuildRandomBoxGuide};
    case UIPanelType::ShowBuffGuide:
      return BuffTemplates::ShowBuffGuidePage();
    case UIPanelType::End:
      break;
  }
  // Reached for End, which is a count and not a page: the result is an empty prefab.
  return Prefab{};
}

void RegisterPanelTemplates() {
  // Relies on the page types being numbered from 0 without gaps and on End being last. Should
  // making one template throw, the loop stops there and the types before it stay registered.
  for (int i = 0; i < static_cast<int>(UIPanelType::End); ++i) {
    const auto type = static_cast<UIPanelType>(i);
    Resources::Register(PanelTypePath(type), PanelTemplate(type));
  }
}

}  // namespace swarm
