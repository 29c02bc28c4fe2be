/*
 * Assembles the battle HUD and the win, revive and pause pages out of UI objects, and stores each
 * widget a page drives later in a field of its panel component. A page starts from the common
 * frame, hides the frame's title, adds its panel component, and then hangs children under the
 * page's root. The small helpers wrap PanelWidgets, so that text, keyed captions, counters and
 * notices look alike across pages. Objects are found again by child name or by parent, so names
 * and nesting are part of the contract between these functions. No click handlers are attached
 * here.
 */
#include "game/scene/RunEndTemplates.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/audio/SoundSwitchButton.h"
#include "game/battle_ui/CoinAnim.h"
#include "game/battle_ui/CoinUIDrop.h"
#include "game/battle_ui/GamePanel.h"
#include "game/battle_ui/PausePanel.h"
#include "game/battle_ui/RevivePanel.h"
#include "game/battle_ui/WinPanel.h"
#include "game/persist/LanguageManager.h"
#include "game/progression/OnTrialSkillUI.h"
#include "game/scene/PanelTemplates.h"
#include "game/scene/PanelWidgets.h"

namespace swarm {
namespace {

const Vector2 kCentre(0.5f, 0.5f);
const Vector2 kTopRight(1.0f, 1.0f);
const Vector2 kTopLeft(0.0f, 1.0f);

const Color kGold(1.0f, 0.82f, 0.25f, 1.0f);
const Color kCard(0.13f, 0.16f, 0.27f, 0.97f);
const Color kGreen(0.3f, 0.74f, 0.36f, 1.0f);
const Color kBlue(0.26f, 0.5f, 0.9f, 1.0f);
const Color kGrey(0.38f, 0.41f, 0.5f, 1.0f);

Text* AddText(Transform* parent, const std::string& name, const std::string& text, int size,
              const Vector2& anchor, const Vector2& box, const Vector2& position,
              const Color& color = Color::white()) {
  Text* t = PanelWidgets::AddLabel(parent, name, text, size, anchor, box, position);
  t->color(color);
  return t;
}

// A text that reads over the arena: a dark outline round it.
void Outlined(Text* text, float width = 2.0f) {
  Outline* outline = text->gameObject()->AddComponent<Outline>();
  outline->effectColor(Color(0.0f, 0.0f, 0.0f, 0.8f));
  outline->effectDistance(Vector2(width, width));
}

// The caption is filled in from the table at once, and the same key is then handed to ShowKey with
// the object. Both must use the same key, or the text set here and the one registered would
// differ.
Text* AddKeyText(Transform* parent, const std::string& name, LanguageKey key, int size,
                 const Vector2& box, const Vector2& position, const Color& color = Color::white()) {
  Text* t = AddText(parent, name, LanguageManager::GetTextByKey(key), size, kCentre, box, position,
                    color);
  PanelWidgets::ShowKey(t->transform(), key);
  return t;
}

// A rounded button in `color` with the caption of `key`.
Button* AddKeyButton(Transform* parent, const std::string& name, LanguageKey key,
                     const Vector2& size, const Vector2& position, const Color& color,
                     int fontSize = 0) {
  Button* b = PanelWidgets::AddButton(parent, name, LanguageManager::GetTextByKey(key), kCentre,
                                      size, position, color);
  // AddButton is given a colour but no sprite, so the rounded shape is set on the button's own
  // Image afterwards.
  b->GetComponent<Image>()->sprite("ui/btn_round_white");
  PanelWidgets::ShowKey(b, key);
  // Zero keeps the font size AddButton chose. The caption is looked up as the direct child
  // "label"; if there is none, the requested size is silently dropped.
  if (fontSize > 0)
    if (Transform* label = b->transform()->Find("label"))
      label->gameObject()->GetComponent<Text>()->fontSize(fontSize);
  return b;
}

// The small video badge in a button's top-right corner.
void AddVideoBadge(Button* button) {
  PanelWidgets::AddImage(button->transform(), "video", kTopRight, Vector2(52, 40),
                         Vector2(-20, -14), Color(0.92f, 0.2f, 0.2f, 1.0f), "UI/video");
}

// A dark pill with an icon at its left and a number: the coin and gem counters. The number is
// the pill's child `textName`; the icon its child "icon".
Text* AddCounter(Transform* parent, const std::string& name, const std::string& textName,
                 const std::string& icon, const Vector2& anchor, const Vector2& position) {
  // Callers get the number, not the pill, and climb to the pill through the number's parent: the
  // HUD for CoinBar, the win page for the icon, the revive page for its shop button. The number
  // must therefore stay a direct child of the pill.
  Image* back = PanelWidgets::AddImage(parent, name, anchor, Vector2(200, 56), position,
                                       Color(0.05f, 0.06f, 0.1f, 0.75f), "ui/panel_pill");
  PanelWidgets::AddImage(back->transform(), "icon", kCentre, Vector2(54, 54), Vector2(-78, 0),
                         Color::white(), icon);
  // Measured from centres, the icon ends at -78 + 27 = -51 and this box starts at 18 - 70 = -52.
  // With left alignment the number begins right beside the icon and grows to the right as digits
  // are added.
  Text* t =
      AddText(back->transform(), textName, "0", 32, kCentre, Vector2(140, 50), Vector2(18, 0));
  t->alignment(TextAnchor::MiddleLeft);
  Outlined(t, 1.5f);
  return t;
}

// The frame's own title shows the page type's name: these pages have titles of their own.
void HideFrameTitle(GameObject* go) {
  // Must run after BuildPanelFrame, which is what supplies the "title" child; without such a child
  // nothing happens. The pages give their own headings other names, such as "title_Pause", so this
  // lookup does not hit them.
  if (Transform* title = go->transform()->Find("title")) title->gameObject()->SetActive(false);
}

// Gives an object a preferred size for a layout group to read. Zero or less on an axis leaves that
// preference unset. Each call adds a new LayoutElement, so call it once per object.
LayoutElement* Sized(GameObject* go, float width, float height) {
  auto* element = go->AddComponent<LayoutElement>();
  if (width > 0.0f) element->preferredWidth(width);
  if (height > 0.0f) element->preferredHeight(height);
  return element;
}

// "New Skill: a, b, c" from the skill name keys.
std::string UnlockLine(std::initializer_list<LanguageKey> skills) {
  // The line is joined from several keys, so there is no single key to register with ShowKey and
  // the result is plain text. An empty list would give just the heading and ": ".
  std::string line = LanguageManager::GetTextByKey(LanguageKey::游戏界面_20) + ": ";
  bool first = true;
  for (LanguageKey k : skills) {
    if (!first) line += ", ";
    line += LanguageManager::GetTextByKey(k);
    first = false;
  }
  return line;
}

// Returns the notice inactive, so whoever holds the returned object must activate it for the
// notice to be seen.
GameObject* AddUnlockNotice(Transform* parent, const std::string& name, const std::string& line) {
  Image* back = PanelWidgets::AddImage(parent, name, kCentre, Vector2(580, 84), Vector2::zero(),
                                       Color(0.95f, 0.62f, 0.18f, 0.95f), "ui/panel_tip_white");
  Sized(back->gameObject(), 580, 84);
  Text* t =
      AddText(back->transform(), "text", line, 26, kCentre, Vector2(556, 80), Vector2::zero());
  // One line where it fits, two at most; smaller before it would spill.
  t->resizeTextForBestFit(true);
  // The upper limit equals the size of 26 given to AddText, so best fit can shrink a long line
  // down to 16 but cannot enlarge a short one.
  t->resizeTextMinSize(16);
  t->resizeTextMaxSize(26);
  Outlined(t, 1.5f);
  back->gameObject()->SetActive(false);
  return back->gameObject();
}

// A recipe, not an object: the lambda captures nothing and sets up whatever object it is handed,
// so each coin made from it gets its own rect, image and CoinAnim.
Prefab FlyingCoin() {
  return Prefab{"Coin", [](GameObject* go) {
                  go->layer(5);  // UI
                  RectTransform::Ensure(go)->SetLayout(kCentre, kCentre, kCentre, Vector2(44, 44),
                                                       Vector2::zero());
                  Image* image = go->AddComponent<Image>();
                  image->sprite("ui/coin");
                  // Coins in flight must not catch presses meant for the buttons they pass over.
                  image->raycastTarget(false);
                  go->AddComponent<CoinAnim>();
                }};
}

}  // namespace

// Unlike the page builders, this fills in a GamePanel the caller already has, and adds neither a
// frame nor a panel component.
void RunEndTemplates::AddBattleHud(Transform* root, GamePanel* panel) {
  panel->game_Level =
      AddText(root, "game_Level", "", 34, kTopLeft, Vector2(420, 50), Vector2(235.0f, -52.0f));
  panel->game_Level->alignment(TextAnchor::MiddleLeft);
  Outlined(panel->game_Level);
  // The counter's parent is what the HUD switch hides; the counter itself pulses.
  GameObject* group = PanelWidgets::Element(root, "coinGroup", kTopRight, Vector2(200, 56),
                                            Vector2(-112.0f, -62.0f));
  panel->coinText =
      AddCounter(group->transform(), "CoinBar", "coinText", "ui/coin", kCentre, Vector2::zero());
  // The pill is the number's parent; its own parent is coinGroup. Pulsing the pill and hiding the
  // group thus act on different objects and do not disturb each other.
  panel->CoinBar = panel->coinText->transform()->parent();
  // The gem pill sits 124 units below the coin group (-186 against -62) and has no group object of
  // its own.
  panel->gemLabel = AddGemCounter(root, "gemGroup", "gemLabel");
}

Text* RunEndTemplates::AddGemCounter(Transform* root, const std::string& name,
                                     const std::string& textName) {
  return AddCounter(root, name, textName, "ui/gem", kTopRight, Vector2(-112.0f, -186.0f));
}

void RunEndTemplates::BuildWin(GameObject* go) {
  BuildPanelFrame(go, UIPanelType::WinPanel);
  HideFrameTitle(go);
  auto* panel = go->AddComponent<WinPanel>();
  Transform* root = go->transform();

  panel->text_CoinBar =
      AddCounter(root, "coinBar", "text_CoinBar", "ui/coin", kTopRight, Vector2(-130, -70));
  // Taken now because the coin drop at the end of this function needs it as its target. It relies
  // on AddCounter naming the icon "icon".
  Transform* coinIcon = panel->text_CoinBar->transform()->parent()->Find("icon");

  Image* ribbon = PanelWidgets::AddImage(root, "ribbon", kCentre, Vector2(560, 120),
                                         Vector2(0, 400), kGold, "ui/banner_gold");
  Text* won = AddKeyText(ribbon->transform(), "text", LanguageKey::游戏界面_5, 60,
                         Vector2(540, 110), Vector2::zero());
  Outlined(won, 3.0f);
  panel->ribbon = ribbon->gameObject();

  Image* card = PanelWidgets::AddImage(root, "center", kCentre, Vector2(620, 560), Vector2(0, 60),
                                       kCard, "ui/panel_card_white");
  panel->center = RectTransform::Of(card->gameObject());
  // The column places its children from top to bottom in the order they are added, which is why
  // they are created at position zero. With both notices shown, the heights 64 + 84 + 84 + 44 +
  // 100 plus four gaps of 22 make 464, which fits the card's 560. With both hidden it is 64 + 44 +
  // 100 plus two gaps, or 252.
  auto* column = card->gameObject()->AddComponent<VerticalLayoutGroup>();
  column->childAlignment(TextAnchor::MiddleCenter);
  column->spacing(22.0f);
  // The column only positions its children: they keep the sizes they were created with, and spare
  // height is not shared out between them, so the block stays together in the middle of the card.
  column->childControlWidth(false);
  column->childControlHeight(false);
  column->childForceExpandWidth(false);
  column->childForceExpandHeight(false);
  Transform* c = card->transform();
  panel->text_Title = AddText(c, "text_Title", "", 46, kCentre, Vector2(580, 64), Vector2::zero());
  Sized(panel->text_Title->gameObject(), 580, 64);
  panel->unlockLv_0 = AddUnlockNotice(
      c, "unlockLv_0",
      UnlockLine({LanguageKey::技能名字_6, LanguageKey::技能名字_3, LanguageKey::技能名字_8}));
  panel->unlockLv_1 = AddUnlockNotice(
      c, "unlockLv_1",
      UnlockLine({LanguageKey::技能名字_11, LanguageKey::技能名字_12, LanguageKey::技能名字_9}));
  Text* caption = AddKeyText(c, "caption", LanguageKey::游戏界面_34, 30, Vector2(400, 44),
                             Vector2::zero(), Color(0.75f, 0.8f, 0.9f, 1.0f));
  Sized(caption->gameObject(), 400, 44);

  GameObject* row = PanelWidgets::Element(c, "coins", kCentre, Vector2(560, 100), Vector2::zero());
  Sized(row, 560, 100);
  auto* coins = row->AddComponent<HorizontalLayoutGroup>();
  coins->childAlignment(TextAnchor::MiddleCenter);
  coins->spacing(8.0f);
  // The row does control widths, so the number becomes as wide as its digits need instead of the
  // 300 it is created with. Coin and number then stay centred as a pair whatever the amount.
  coins->childControlWidth(true);
  coins->childControlHeight(false);
  coins->childForceExpandWidth(false);
  coins->childForceExpandHeight(false);
  panel->coins = RectTransform::Of(row);
  Image* bigCoin = PanelWidgets::AddImage(row->transform(), "icon", kCentre, Vector2(84, 84),
                                          Vector2::zero(), Color::white(), "ui/coin");
  // Since the row sets widths from preferred sizes, the coin needs a stated one to stay 84 wide.
  Sized(bigCoin->gameObject(), 84, 84);
  panel->text_Coin_Def =
      AddText(row->transform(), "text_Coin_Def", " 0", 72, kCentre, Vector2(300, 96), {}, kGold);
  Outlined(panel->text_Coin_Def, 2.0f);

  // The notice's parts the scene keeps for its artwork; hidden on entry.
  panel->unlockIcon = PanelWidgets::AddImage(c, "unlockIcon", kCentre, Vector2(64, 64),
                                             Vector2::zero(), Color::white(), "Skill/unlock");
  // These two are children of the card but must stay out of its column. Counted in, they would add
  // 64 + 40 and two more gaps, taking the full 464 to 612, more than the card's 560.
  panel->unlockIcon->gameObject()->AddComponent<LayoutElement>()->ignoreLayout(true);
  panel->unlockText = AddText(c, "unlockText", "", 26, kCentre, Vector2(500, 40), Vector2::zero());
  panel->unlockText->gameObject()->AddComponent<LayoutElement>()->ignoreLayout(true);
  // Sits 54 units below the stored coins' counter, at the same horizontal offset from the right
  // edge.
  panel->addText =
      AddText(root, "addText", "", 34, kTopRight, Vector2(160, 44), Vector2(-130, -124), kGold);
  GameObject* box = PanelWidgets::Element(root, "boxPanel", kCentre, Vector2(600, 600), {});
  box->SetActive(false);
  panel->boxPanel = box;

  panel->button_Video = AddKeyButton(root, "button_Video", LanguageKey::游戏界面_7,
                                     Vector2(500, 150), Vector2(0, -330), kGreen, 40);
  Transform* v = panel->button_Video->transform();
  // Anchors from (0, 0.5) to (1, 1) with zero extra size stretch the caption over the button's
  // upper half, 500 by 75. The offset of 40 moves it right, away from the dial, and the lower half
  // is left for the coin and the payout.
  if (Transform* label = v->Find("label"))
    RectTransform::Of(label)->SetLayout(Vector2(0, 0.5f), Vector2(1, 1), kCentre, Vector2::zero(),
                                        Vector2(40, -6));
  AddVideoBadge(panel->button_Video);
  Image* dial =
      PanelWidgets::AddImage(v, "dial", Vector2(0.0f, 0.5f), Vector2(96, 96), Vector2(66, 0),
                             Color(0.1f, 0.35f, 0.15f, 1.0f), "ui/disc_dial_white");
  AddText(dial->transform(), "x3", "x3", 28, kCentre, Vector2(90, 36), Vector2(0, -22), kGold);
  // The needle turns about the dial's centre; at rotation 0 it points up, at the top mark.
  GameObject* pivot =
      PanelWidgets::Element(dial->transform(), "pointer", kCentre, Vector2::zero(), {});
  PanelWidgets::AddImage(pivot->transform(), "needle", kCentre, Vector2(7, 34), Vector2(0, 14),
                         kGold, "");
  // The panel gets the zero-sized pivot, not the needle. The needle sits 14 above the pivot as its
  // child, so turning the pivot swings it round the dial, while turning the needle itself would
  // spin it about its own middle.
  panel->pointer = pivot->transform();
  Image* videoCoin = PanelWidgets::AddImage(v, "coin", kCentre, Vector2(44, 44), Vector2(-10, -36),
                                            Color::white(), "ui/coin");
  (void)videoCoin;
  // The box starts at 114 - 100 = 14 from the button's centre, and the coin beside it ends at -10
  // + 22 = 12. Left alignment keeps the number next to the coin at any length.
  panel->text_Coin_Mu =
      AddText(v, "text_Coin_Mu", " 0", 36, kCentre, Vector2(200, 48), Vector2(114, -36), kGold);
  panel->text_Coin_Mu->alignment(TextAnchor::MiddleLeft);
  Outlined(panel->text_Coin_Mu, 1.5f);

  panel->button_Nothanks = AddKeyButton(root, "button_Nothanks", LanguageKey::游戏界面_6,
                                        Vector2(320, 96), Vector2(0, -500), kBlue, 36);

  GameObject* fx = PanelWidgets::Element(root, "coinAnim", kCentre, Vector2(10, 10), {});
  // The drop needs both the coin recipe and a place to fly to; the target is the icon inside the
  // stored coins' pill, so the counter has to be built before this.
  auto* drop = fx->AddComponent<CoinUIDrop>();
  drop->coin = FlyingCoin();
  drop->target = coinIcon;
  panel->coinAnim = drop;
}

void RunEndTemplates::BuildRevive(GameObject* go) {
  BuildPanelFrame(go, UIPanelType::RevivePanel);
  HideFrameTitle(go);
  auto* panel = go->AddComponent<RevivePanel>();
  Transform* root = go->transform();

  panel->text_Coin = AddCounter(root, "coins", "text_Coin", "ui/coin", kTopLeft, Vector2(130, -70));
  panel->text_Gem = AddCounter(root, "gems", "text_Gem", "ui/gem", kTopRight, Vector2(-160, -70));
  // Hung on the gem pill at the middle of its right edge, so the plus button moves and hides
  // together with the counter.
  panel->button_Shop =
      PanelWidgets::AddButton(panel->text_Gem->transform()->parent(), "button_Shop", "+",
                              Vector2(1.0f, 0.5f), Vector2(52, 52), Vector2(30, 0), kGreen);
  panel->button_Shop->GetComponent<Image>()->sprite("ui/btn_round_white");

  Text* title = AddKeyText(root, "title_Revive", LanguageKey::游戏界面_9, 56, Vector2(640, 80),
                           Vector2(0, 400));
  PanelWidgets::TitleStyle(title);
  // Three discs with one centre make the countdown ring, and their order matters: dark backing,
  // coloured fill, then the card-coloured inner disc. Backing and fill are both 320 wide, so the
  // backing shows where the fill has gone. The inner disc is 250 wide and leaves a band of (320 -
  // 250) / 2 = 35.
  PanelWidgets::AddImage(root, "ring", kCentre, Vector2(320, 320), Vector2(0, 120),
                         Color(0.05f, 0.06f, 0.1f, 0.9f), "ui/disc_white");
  Image* slider =
      PanelWidgets::AddImage(root, "slider", kCentre, Vector2(320, 320), Vector2(0, 120),
                             Color(0.95f, 0.35f, 0.3f, 1.0f), "ui/disc_white");
  slider->type(Image::Type::Filled);
  slider->fillMethod(Image::FillMethod::Radial360);
  slider->fillOrigin(static_cast<int>(Image::Origin360::Top));
  // The fill is measured anticlockwise from the top, so as the amount falls the gap opens
  // clockwise, like a clock hand. At 0.75 the empty quarter lies between twelve and three o'clock.
  slider->fillClockwise(false);
  panel->slider = slider;
  PanelWidgets::AddImage(root, "inner", kCentre, Vector2(250, 250), Vector2(0, 120), kCard,
                         "ui/disc_white");
  PanelWidgets::AddImage(root, "heart", kCentre, Vector2(64, 64), Vector2(0, 200), Color::white(),
                         "ui/heart");
  panel->text_timer = AddText(root, "text_timer", "8", 120, kCentre, Vector2(240, 140),
                              Vector2(0, 100), Color::white());

  panel->button_Video = AddKeyButton(root, "button_Video", LanguageKey::游戏界面_8,
                                     Vector2(460, 130), Vector2(0, -170), kGreen, 44);
  AddVideoBadge(panel->button_Video);
  // Both revive buttons carry the same caption; the badge on one and the gem with its price on the
  // other tell them apart.
  panel->button_Gem = AddKeyButton(root, "button_Gem", LanguageKey::游戏界面_8, Vector2(460, 110),
                                   Vector2(0, -320), kBlue, 38);
  Transform* g = panel->button_Gem->transform();
  // The caption is stretched over the whole button and then moved 70 to the left, which frees the
  // right end for the gem and the price, centred 120 and 60 in from the right edge.
  if (Transform* label = g->Find("label"))
    RectTransform::Of(label)->SetLayout(Vector2(0, 0), Vector2(1, 1), kCentre, Vector2::zero(),
                                        Vector2(-70, 0));
  PanelWidgets::AddImage(g, "gem", Vector2(1.0f, 0.5f), Vector2(48, 48), Vector2(-120, 0),
                         Color::white(), "ui/gem");
  // The number comes from the panel's own constant, so changing the price there changes what the
  // button shows.
  AddText(g, "price", std::to_string(RevivePanel::kGemPrice), 38, Vector2(1.0f, 0.5f),
          Vector2(80, 60), Vector2(-60, 0));
  panel->button_Home = AddKeyButton(root, "button_Home", LanguageKey::游戏界面_3, Vector2(320, 96),
                                    Vector2(0, -470), kGrey, 36);
  // Home starts hidden, so the page opens with just the two revive buttons below the ring until
  // something activates it.
  panel->button_Home->gameObject()->SetActive(false);
}

void RunEndTemplates::BuildPause(GameObject* go) {
  BuildPanelFrame(go, UIPanelType::PausePanel);
  HideFrameTitle(go);
  auto* panel = go->AddComponent<PausePanel>();
  Transform* root = go->transform();

  Text* title = AddKeyText(root, "title_Pause", LanguageKey::游戏界面_1, 60, Vector2(600, 90),
                           Vector2(0, 470));
  PanelWidgets::TitleStyle(title);

  // The two looks of the page's card; each offers the switch to the other.
  const Color look[2] = {kCard, Color(0.42f, 0.2f, 0.3f, 0.97f)};
  const char* names[2] = {"go_Def", "go_Col"};
  Button* switches[2] = {nullptr, nullptr};
  // Pass 0 makes go_Def in the card colour with bt_ColorTest, and pass 1 makes go_Col in the
  // second colour with bt_ColorHide. look[1 - i] gives each switch the colour of the other card,
  // brightened by 1.4: on go_Def the red part is 0.42 * 1.4 = 0.588.
  for (int i = 0; i < 2; ++i) {
    Image* card = PanelWidgets::AddImage(root, names[i], kCentre, Vector2(640, 680), Vector2(0, 60),
                                         look[i], "ui/panel_card_white");
    Button* b =
        PanelWidgets::AddButton(card->transform(), i == 0 ? "bt_ColorTest" : "bt_ColorHide", "",
                                kTopRight, Vector2(56, 56), Vector2(-44, -44), look[1 - i] * 1.4f);
    b->GetComponent<Image>()->sprite("ui/disc_swatch_white");
    switches[i] = b;
  }
  panel->go_Def = root->Find("go_Def")->gameObject();
  panel->go_Col = root->Find("go_Col")->gameObject();
  // The cards share one place and size, so one of them starts hidden. Each switch is a child of
  // its card and goes with it, while the rest of the page hangs on the root and stays through a
  // change of look.
  panel->go_Col.get()->SetActive(false);
  panel->bt_ColorTest = switches[0];
  panel->bt_ColorHide = switches[1];

  AddKeyText(root, "caption_Skills", LanguageKey::游戏界面_42, 34, Vector2(400, 50),
             Vector2(0, 355), Color(0.75f, 0.8f, 0.9f, 1.0f));
  GameObject* view =
      PanelWidgets::Element(root, "scroll", kCentre, Vector2(560, 290), Vector2(0, 185));
  view->AddComponent<Image>()->color(Color(0.0f, 0.0f, 0.0f, 0.25f));
  // The view is a fixed window of 560 by 290; the mask cuts off the rows of the taller content
  // that reach outside it.
  view->AddComponent<RectMask2D>();
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->horizontal(false);
  GameObject* content =
      PanelWidgets::Element(view->transform(), "rect", Vector2(0.5f, 1.0f), Vector2(560, 200), {});
  RectTransform* rect = RectTransform::Of(content);
  // Anchored along the window's top edge with the pivot at the top, the content takes the window's
  // width and grows downwards. Changing its height from the initial 200 thus leaves the first row
  // in place.
  rect->SetLayout(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0, 200),
                  Vector2::zero());
  auto* grid = content->AddComponent<GridLayoutGroup>();
  // Cells 140 wide put 560 / 140 = 4 icons in a row, with no spacing set, so the 24 slots make 6
  // rows. The height is PausePanel's constant, so that the panel and the grid count rows by the
  // same measure.
  grid->cellSize(Vector2(140, PausePanel::kRowHeight));
  scroll->content(rect);
  scroll->viewport(RectTransform::Of(view));
  panel->rect = rect;
  panel->scroll = scroll;
  auto* list = content->AddComponent<OnTrialSkillUI>();
  // All slots are made up front. icons[i] and texts[i] belong to the same slot, so both lists must
  // be filled together; the level text is a child of its icon and follows it when it is moved or
  // hidden.
  for (int i = 0; i < 24; ++i) {
    Image* icon = PanelWidgets::AddImage(content->transform(), "icon_" + std::to_string(i), kCentre,
                                         Vector2(110, 110), Vector2::zero(), Color::white(), "");
    list->icons.push_back(icon);
    list->texts.push_back(AddText(icon->transform(), "level", "", 26, Vector2(0.5f, 0.0f),
                                  Vector2(140, 36), Vector2(0, -30)));
  }

  // Zoom: the main camera's orthographic size.
  AddText(root, "zoomOut", "-", 48, kCentre, Vector2(60, 60), Vector2(-250, -50));
  AddText(root, "zoomIn", "+", 48, kCentre, Vector2(60, 60), Vector2(250, -50));
  // The slider spans -200 to 200 between the two signs at -250 and 250, which are plain texts and
  // not buttons. Its limits are camera sizes; SceneValues' default of 18 lies between them.
  panel->slider_Camera = PanelWidgets::AddSlider(root, "slider_Camera", kCentre, Vector2(400, 28),
                                                 Vector2(0, -50), 10.0f, 30.0f, false);

  const LanguageKey keys[2] = {LanguageKey::游戏界面_40, LanguageKey::游戏界面_41};
  // Pass 0 builds the music switch on the left, pass 1 the sound switch on the right; soundSwitch
  // is what tells the two components apart.
  for (int i = 0; i < 2; ++i) {
    Button* b = AddKeyButton(root, i == 0 ? "music" : "sound", keys[i], Vector2(240, 90),
                             Vector2(i == 0 ? -140.0f : 140.0f, -170.0f), Color::white(), 34);
    auto* sw = b->gameObject()->AddComponent<SoundSwitchButton>();
    sw->image = b->GetComponent<Image>();
    sw->button = b;
    // The order matters: the "off" picture comes first and the "on" picture second. The button is
    // created white so that its tint leaves the colours of these pictures unchanged.
    sw->sprites = {"ui/switch_off_gray_btn", "ui/switch_on_green_btn"};
    sw->soundSwitch = i == 1;
  }

  panel->button_Continue = AddKeyButton(root, "button_Continue", LanguageKey::游戏界面_2,
                                        Vector2(440, 120), Vector2(0, -375), kGreen, 44);
  panel->button_Home = AddKeyButton(root, "button_Home", LanguageKey::游戏界面_3, Vector2(440, 100),
                                    Vector2(0, -510), kBlue, 38);
}

}  // namespace swarm
