/*
 * Builds the object trees of the reward pages and widgets in code and stores the parts that change
 * later in the fields of their components. The Build functions take an existing page root, lay the
 * common frame or menu page on it first, add the panel component, then create the children and
 * fill its fields. The Add functions create a new element under a given parent and return its
 * component. Small local helpers give titles, cards, buttons and badges one look. No state is kept
 * between calls, so a second Build on the same root would add a second component and a second set
 * of children. No click handlers are attached here; behaviour belongs to the components.
 */
#include "game/scene/RewardTemplates.h"

#include <memory>
#include <string>

#include "engine/anim/Material.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/UIPanelType.h"
#include "game/home/GuideTool.h"
#include "game/home/OffLinePanel.h"
#include "game/home/OffLineUI.h"
#include "game/home/RandomBoxButton.h"
#include "game/home/RandomBoxGuide.h"
#include "game/home/RandomBoxPanel.h"
#include "game/home/RemoveADPanel.h"
#include "game/home/ShopBtMask.h"
#include "game/home/ShopPanel.h"
#include "game/persist/LanguageKey.h"
#include "game/scene/HomeTemplates.h"
#include "game/scene/PanelTemplates.h"
#include "game/scene/PanelWidgets.h"
#include "game/services/AdButton.h"
#include "game/skills/SkillItem.h"

namespace swarm {
namespace {

const Vector2 kCentre(0.5f, 0.5f);
const Color kGold(1.0f, 0.85f, 0.35f, 1.0f);
const Color kCard(0.1f, 0.12f, 0.2f, 0.95f);
// Two buttons of this size fit side by side at x = -135 and x = 135: they cover -255 to -15 and 15
// to 255, which leaves a gap of 30 and stays inside the 600 unit cards. A wider size needs new
// offsets on each page that pairs them.
const Vector2 kWide(240.0f, 90.0f);

// Returns the image it was given, so it can wrap an AddImage call in the middle of an expression.
// It does not check for null; callers that start from GetComponent test the pointer first.
Image* Sliced(Image* image) {
  image->type(Image::Type::Sliced);
  return image;
}

// Run straight after BuildPanelFrame, before the page adds a "title" of its own inside its card,
// so the lookup meets the frame's title. A frame without one is left as it is.
void HideFrameTitle(GameObject* go) {
  if (Transform* title = go->transform()->Find("title")) title->gameObject()->SetActive(false);
}

// The caption starts empty and is filled through its language key, so a key without a table entry
// leaves the button blank. White keeps the sprite's own colours from being tinted. Buttons with a
// fixed caption, such as "30" or "LV +2", call AddButton directly instead.
Button* SpriteButton(Transform* parent, const std::string& name, LanguageKey caption,
                     const std::string& sprite, const Vector2& size, const Vector2& at) {
  Button* b = PanelWidgets::AddButton(parent, name, "", kCentre, size, at, Color::white());
  if (auto* face = b->GetComponent<Image>()) {
    face->sprite(sprite);
    face->type(Image::Type::Sliced);
  }
  PanelWidgets::ShowKey(b, caption);
  return b;
}

// Anchored to the button's top right corner, so it fits buttons of different sizes. At 40 x 30 and
// offset (-18, -14) it reaches 2 units past the right edge and 1 past the top. Being an AddImage
// child it takes no touches, so a press on the badge still reaches the button.
void VideoBadge(Button* b) {
  PanelWidgets::AddImage(b->transform(), "video", Vector2(1.0f, 1.0f), Vector2(40.0f, 30.0f),
                         Vector2(-18.0f, -14.0f), Color::white(), "UI/video_ad");
}

// `y` counts from the centre of `parent`, which is a card or a tutorial page. The 64 unit height
// has to fit under the top edge: on the 600 high offline card y = 245 puts the top of the text at
// 277, below the edge at 300.
Text* Title(Transform* parent, LanguageKey key, float y) {
  Text* t = PanelWidgets::AddLabel(parent, "title", "", 46, kCentre, Vector2(560.0f, 64.0f),
                                   Vector2(0.0f, y));
  t->color(kGold);
  PanelWidgets::ShowKey(t->transform(), key);
  return t;
}

// Returns the frame's own transform, so what is added to it is placed from the card's centre and
// moves with the card. With the card at (0, 40), a child at y = 245 stands 285 above the centre of
// the root.
Transform* Card(Transform* root, const Vector2& size, const Vector2& at) {
  return Sliced(PanelWidgets::AddImage(root, "frame", kCentre, size, at, Color::white(),
                                       "UI/panel_frame"))
      ->transform();
}

// A skill card as the level-up panel draws it, without its click area or combine hints' lock.
SkillItem* AddBoxCard(Transform* parent) {
  // Covers y from -140 to 120 in its parent. The buttons of both box pages sit at -230 and are 90
  // high, so their top is at -185 and 45 units stay free below the card.
  GameObject* card = PanelWidgets::Element(parent, "item", kCentre, Vector2(220.0f, 260.0f),
                                           Vector2(0.0f, -10.0f));
  Sliced(card->AddComponent<Image>())->color(Color(0.18f, 0.22f, 0.36f, 1.0f));
  auto* item = card->AddComponent<SkillItem>();
  Transform* c = card->transform();
  item->image = PanelWidgets::AddImage(c, "image", kCentre, Vector2(110.0f, 110.0f),
                                       Vector2(0.0f, 55.0f), Color::white());
  item->text_Name = PanelWidgets::AddLabel(c, "text_Name", "", 28, kCentre, Vector2(210.0f, 44.0f),
                                           Vector2(0.0f, -30.0f));
  // Skill names differ in length between languages, so the font may shrink from 28 down to 14 to
  // stay within the 210 x 44 box.
  item->text_Name->resizeTextForBestFit(true);
  item->text_Name->resizeTextMinSize(14);
  item->text_Name->resizeTextMaxSize(28);
  item->text_title = PanelWidgets::AddLabel(c, "text_title", "", 20, kCentre,
                                            Vector2(210.0f, 30.0f), Vector2(0.0f, -68.0f));
  item->text_msg = PanelWidgets::AddLabel(c, "text_msg", "", 32, kCentre, Vector2(210.0f, 44.0f),
                                          Vector2(0.0f, -100.0f));
  item->text_msg->color(kGold);
  return item;
}

// The object is called "animator" after the panel field that receives the returned transform. The
// tutorial's first page ignores the result, so its panel gets no pointer to that chest.
Transform* AddChest(Transform* parent, const Vector2& at) {
  Image* chest = PanelWidgets::AddImage(parent, "animator", kCentre, Vector2(200.0f, 200.0f), at,
                                        Color::white(), "UI/box_chest");
  return chest->transform();
}

// Takes no touches, as it is made by AddImage, so the hand can lie over the control it points at
// without blocking it.
GameObject* AddHand(Transform* parent, const std::string& name, const Vector2& size,
                    const Vector2& at) {
  Image* hand =
      PanelWidgets::AddImage(parent, name, kCentre, size, at, Color::white(), "UI/guide_hand_up");
  return hand->gameObject();
}

// A gold frame along the edges of `rect`, whatever size it is given later.
void AddOutline(Transform* rect) {
  // Thickness of each strip. The strips are centred on the edges, so half of it, 3 units, lies
  // outside the rect.
  constexpr float kEdge = 6.0f;
  const struct {
    const char* name;
    Vector2 min, max, size;
  } edges[] = {{"edge_top", {0, 1}, {1, 1}, {0, kEdge}},
               {"edge_bottom", {0, 0}, {1, 0}, {0, kEdge}},
               {"edge_left", {0, 0}, {0, 1}, {kEdge, 0}},
               {"edge_right", {1, 0}, {1, 1}, {kEdge, 0}}};
  // AddImage can only place a strip at a single anchor point, so SetLayout then spreads the
  // anchors along one edge. A size of 0 on the spread axis means the parent's full length: on a
  // 300 x 100 rect the top strip is 300 x 6 and the left one 6 x 100, and both follow when the
  // rect is resized.
  for (const auto& e : edges) {
    Image* strip = PanelWidgets::AddImage(rect, e.name, kCentre, e.size, Vector2::zero(), kGold);
    RectTransform::Of(strip->gameObject())
        ->SetLayout(e.min, e.max, kCentre, e.size, Vector2::zero());
  }
}

}  // namespace

// The card holds three claim buttons in two places: the plain claim on the left, and the video and
// gem claims sharing the right one.
void RewardTemplates::BuildOffLine(GameObject* go) {
  BuildPanelFrame(go, UIPanelType::OffLinePanel);
  HideFrameTitle(go);
  auto* panel = go->AddComponent<OffLinePanel>();
  Transform* root = go->transform();
  Transform* card = Card(root, Vector2(600.0f, 600.0f), Vector2(0.0f, 40.0f));
  Title(card, LanguageKey::主页_12, 245.0f);
  PanelWidgets::AddImage(card, "coin", kCentre, Vector2(150.0f, 150.0f), Vector2(0.0f, 95.0f),
                         Color::white(), "UI/coin");
  panel->text_Num = PanelWidgets::AddLabel(card, "text_Num", "x0", 60, kCentre,
                                           Vector2(520.0f, 80.0f), Vector2(0.0f, -40.0f));
  panel->button_Clim = SpriteButton(card, "button_Clim", LanguageKey::主页_18, "UI/btn_blue", kWide,
                                    Vector2(-135.0f, -200.0f));
  panel->button_Double = SpriteButton(card, "button_Double", LanguageKey::主页_19, "UI/btn_orange",
                                      kWide, Vector2(135.0f, -200.0f));
  VideoBadge(panel->button_Double);
  // The gem claim takes the double button's place for buyers.
  Button* gem = PanelWidgets::AddButton(card, "button_Gem", "30", kCentre, kWide,
                                        Vector2(135.0f, -200.0f), Color::white());
  if (auto* face = gem->GetComponent<Image>()) face->sprite("UI/btn_purple");
  // Anchored at the button's left edge, the icon covers 18 to 62 units from it, which leaves the
  // middle of the 240 wide button, at 120, to the caption.
  PanelWidgets::AddImage(gem->transform(), "gem", Vector2(0.0f, 0.5f), Vector2(44.0f, 44.0f),
                         Vector2(40.0f, 0.0f), Color::white(), "UI/gem");
  // It lies exactly over button_Double, so it starts hidden. Code that shows it has to hide
  // button_Double as well, or the two overlap.
  gem->gameObject()->SetActive(false);
  panel->button_Gem = gem;
  // The panel keeps the ad's kind as a plain int, hence the cast from the enum.
  panel->adEnum = static_cast<int>(VideoAdEnum::DOUBLE_OFFLINE);
}

// The page is stacked from the top: the free gems, one row for each entry of `packs`, then a
// second close button. Entry i of text_Price and of button_Shop belongs to packs[i], because both
// lists are filled in the same pass.
void RewardTemplates::BuildShop(GameObject* go, const std::vector<int>& packs) {
  HomeTemplates::BuildMenuPage(go, UIPanelType::ShopPanel, LanguageKey::主页_7);
  auto* panel = go->AddComponent<ShopPanel>();
  Transform* root = go->transform();
  // Tied to the top right corner rather than the centre, so it keeps its distance from the corner
  // on other screen shapes. Its right edge is 24 units from the side and its top 74 from the
  // page's top.
  panel->button_close =
      PanelWidgets::AddButton(root, "button_close", "", Vector2(1.0f, 1.0f), Vector2(72.0f, 72.0f),
                              Vector2(-60.0f, -110.0f), Color::white());
  if (auto* face = panel->button_close->GetComponent<Image>()) face->sprite("UI/close_small");

  // The free gems, first.
  Transform* free =
      Sliced(PanelWidgets::AddImage(root, "freeGems", kCentre, Vector2(640.0f, 200.0f),
                                    Vector2(0.0f, 330.0f), kCard, "UI/card_panel"))
          ->transform();
  PanelWidgets::AddImage(free, "gem", kCentre, Vector2(110.0f, 110.0f), Vector2(-230.0f, 0.0f),
                         Color::white(), "UI/gem");
  Text* label = PanelWidgets::AddLabel(free, "label", "", 34, kCentre, Vector2(300.0f, 50.0f),
                                       Vector2(-40.0f, 40.0f));
  PanelWidgets::ShowKey(label->transform(), LanguageKey::商店_2);
  Text* amount = PanelWidgets::AddLabel(free, "amount", "+30", 40, kCentre, Vector2(200.0f, 50.0f),
                                        Vector2(-40.0f, -20.0f));
  amount->color(kGold);
  panel->freeLabel = PanelWidgets::AddLabel(free, "freeLabel", "10/10", 28, kCentre,
                                            Vector2(200.0f, 40.0f), Vector2(-40.0f, -66.0f));
  Button* gem = SpriteButton(free, "button_gem", LanguageKey::游戏界面_26, "UI/btn_orange",
                             Vector2(200.0f, 90.0f), Vector2(200.0f, 0.0f));
  VideoBadge(gem);
  // The veil has the button's size and starts hidden. It keeps AddImage's setting of taking no
  // touches, so a press on the veiled button still arrives at the button, unlike with the covers
  // on the packs below.
  GameObject* veil =
      PanelWidgets::AddImage(gem->transform(), "mask", kCentre, Vector2(200.0f, 90.0f),
                             Vector2::zero(), Color(0.05f, 0.06f, 0.1f, 0.6f), "UI/veil_round")
          ->gameObject();
  veil->SetActive(false);
  // Sits on the same object as the Button. The panel stores both, in button_gem and gemAd, so they
  // must go on describing one object.
  auto* ad = gem->gameObject()->AddComponent<AdButton>();
  ad->mask = veil;
  ad->maskClicked = true;
  panel->button_gem = gem;
  panel->gemAd = ad;

  // The gem packs; each is covered until the store has told its price.
  for (std::size_t i = 0; i < packs.size(); ++i) {
    // Rows are 190 apart and 170 high, which leaves 20 between them: 120, -70, -260 for the first
    // three. The first row's top, at 205, stays 25 below the free gems card, whose bottom is at
    // 230.
    const float y = 120.0f - 190.0f * static_cast<float>(i);
    Button* pack = PanelWidgets::AddButton(root, "button_Shop_" + std::to_string(i), "", kCentre,
                                           Vector2(640.0f, 170.0f), Vector2(0.0f, y), kCard);
    // Sliced uses the image without checking it, so it is called only once the face has been
    // found.
    if (auto* face = pack->GetComponent<Image>()) Sliced(face)->sprite("UI/card_panel");
    Transform* p = pack->transform();
    PanelWidgets::AddImage(p, "gem", kCentre, Vector2(90.0f, 90.0f), Vector2(-230.0f, 0.0f),
                           Color::white(), "UI/gem");
    Text* gems = PanelWidgets::AddLabel(p, "gems", std::to_string(packs[i]), 40, kCentre,
                                        Vector2(240.0f, 56.0f), Vector2(-60.0f, 0.0f));
    gems->color(kGold);
    Image* tag =
        Sliced(PanelWidgets::AddImage(p, "priceTag", kCentre, Vector2(200.0f, 80.0f),
                                      Vector2(200.0f, 0.0f), Color::white(), "UI/btn_green"));
    // Pushed once per pack, with no pack skipped, which keeps its index equal to that of
    // button_Shop.
    panel->text_Price.push_back(PanelWidgets::AddLabel(
        tag->transform(), "text_Price", "", 30, kCentre, Vector2(190.0f, 70.0f), Vector2::zero()));
    GameObject* cover = PanelWidgets::AddImage(p, "mask", kCentre, Vector2(640.0f, 170.0f),
                                               Vector2::zero(), Color(0.0f, 0.0f, 0.0f, 0.45f))
                            ->gameObject();
    // AddImage makes images that let touches through. This cover has to take them, because it lies
    // over the whole pack and should keep it from being pressed.
    cover->GetComponent<Image>()->raycastTarget(true);
    auto* waiting = pack->gameObject()->AddComponent<ShopBtMask>();
    waiting->mask = cover;
    // Counts from 1 while the panel's lists count from 0: the pack at button_Shop[0] has
    // buttonIndex 1.
    waiting->buttonIndex = static_cast<int>(i) + 1;
    panel->button_Shop.push_back(pack);
  }
  // Takes the place one row below the last pack: y = -450 for three packs, and 120, the first
  // row's place, for none. Four packs would put it at -640, the lower edge of a page as high as
  // the 1280 unit reference screen.
  panel->button_close_2 =
      SpriteButton(root, "button_close_2", LanguageKey::技能抽取_3, "UI/btn_blue", kWide,
                   Vector2(0.0f, 120.0f - 190.0f * static_cast<float>(packs.size())));
}

// The title and the buy button use the same language key, so a change to that text shows in both
// places. The price starts empty and is reached through text_Price.
void RewardTemplates::BuildRemoveAD(GameObject* go) {
  BuildPanelFrame(go, UIPanelType::RemoveADPanel);
  HideFrameTitle(go);
  auto* panel = go->AddComponent<RemoveADPanel>();
  Transform* card = Card(go->transform(), Vector2(600.0f, 480.0f), Vector2(0.0f, 40.0f));
  Title(card, LanguageKey::商店_3, 180.0f);
  PanelWidgets::AddImage(card, "icon", kCentre, Vector2(120.0f, 120.0f), Vector2(0.0f, 50.0f),
                         Color::white(), "UI/ad_free");
  panel->text_Price = PanelWidgets::AddLabel(card, "text_Price", "", 40, kCentre,
                                             Vector2(400.0f, 56.0f), Vector2(0.0f, -50.0f));
  panel->button_RemoveAd = SpriteButton(card, "button_RemoveAd", LanguageKey::商店_3,
                                        "UI/btn_orange", kWide, Vector2(135.0f, -160.0f));
  panel->button_Cancel = SpriteButton(card, "button_Cancel", LanguageKey::技能抽取_3, "UI/btn_blue",
                                      kWide, Vector2(-135.0f, -160.0f));
}

// button_Video stands in the middle of the row where button_Clam and button_Double stand left and
// right, and it overlaps both: it covers -120 to 120, they start at 15 units from the centre. All
// three are built active, so choosing between the single button and the pair is up to the panel.
void RewardTemplates::BuildRandomBox(GameObject* go) {
  BuildPanelFrame(go, UIPanelType::RandomBoxPanel);
  HideFrameTitle(go);
  auto* panel = go->AddComponent<RandomBoxPanel>();
  Transform* card = Card(go->transform(), Vector2(620.0f, 760.0f), Vector2(0.0f, 40.0f));
  Title(card, LanguageKey::技能抽取_0, 330.0f);
  panel->animator = AddChest(card, Vector2(0.0f, 200.0f));
  panel->item = AddBoxCard(card);
  panel->button_Video = SpriteButton(card, "button_Video", LanguageKey::技能抽取_1, "UI/btn_orange",
                                     kWide, Vector2(0.0f, -230.0f));
  VideoBadge(panel->button_Video);
  Button* twice = PanelWidgets::AddButton(card, "button_Double", "LV +2", kCentre, kWide,
                                          Vector2(135.0f, -230.0f), Color::white());
  if (auto* face = twice->GetComponent<Image>()) face->sprite("UI/btn_orange");
  VideoBadge(twice);
  panel->button_Double = twice;
  // Relies on AddButton naming its caption child "label". The result of Find is used unchecked, so
  // renaming that child would crash here.
  panel->text_Button = twice->transform()->Find("label")->gameObject()->GetComponent<Text>();
  panel->button_Clam = SpriteButton(card, "button_Clam", LanguageKey::技能抽取_2, "UI/btn_blue",
                                    kWide, Vector2(-135.0f, -230.0f));
  // Lower than the other buttons so that it fits under the row: its top is at -285, the row ends
  // at -275, and the card's edge is at -380.
  panel->button_CLose = SpriteButton(card, "button_CLose", LanguageKey::技能抽取_3, "UI/btn_blue",
                                     Vector2(200.0f, 70.0f), Vector2(0.0f, -320.0f));
}

// Both pages are built active at the same place, (0, 40). Each has one parent object, kept in
// page_0 and page_1, so the panel can switch a whole page with one call.
void RewardTemplates::BuildRandomBoxGuide(GameObject* go) {
  BuildPanelFrame(go, UIPanelType::RandomBoxGuide);
  HideFrameTitle(go);
  auto* panel = go->AddComponent<RandomBoxGuide>();
  Transform* root = go->transform();
  // Page 0: what the box is, with a button to the box itself.
  GameObject* first =
      PanelWidgets::Element(root, "page_0", kCentre, Vector2(620.0f, 560.0f), Vector2(0.0f, 40.0f));
  Transform* p0 = Card(first->transform(), Vector2(620.0f, 560.0f), Vector2::zero());
  Title(p0, LanguageKey::技能抽取_0, 220.0f);
  AddChest(p0, Vector2(0.0f, 40.0f));
  panel->button_start = SpriteButton(p0, "button_start", LanguageKey::游戏界面_26, "UI/btn_orange",
                                     kWide, Vector2(0.0f, -190.0f));
  panel->page_0 = first;
  // Page 1: the box, opened for free.
  GameObject* second =
      PanelWidgets::Element(root, "page_1", kCentre, Vector2(620.0f, 760.0f), Vector2(0.0f, 40.0f));
  Transform* p1 = second->transform();
  // Built by hand instead of through Card because the panel keeps the background object. The
  // chest, skill card and buttons are its siblings, not its children, so hiding or moving bg
  // leaves them where they are.
  Image* bg = Sliced(PanelWidgets::AddImage(p1, "bg", kCentre, Vector2(620.0f, 760.0f),
                                            Vector2::zero(), Color::white(), "UI/panel_frame"));
  panel->bg = bg->gameObject();
  Title(p1, LanguageKey::技能抽取_0, 330.0f);
  panel->animator = AddChest(p1, Vector2(0.0f, 200.0f));
  panel->item = AddBoxCard(p1);
  panel->button_Video = SpriteButton(p1, "button_Video", LanguageKey::技能抽取_1, "UI/btn_orange",
                                     kWide, Vector2(0.0f, -230.0f));
  // On this page the double offer is a plain image without a Button and takes no touches; the
  // panel holds it as a GameObject. Its caption is therefore added here by hand, and the Text is
  // kept directly rather than looked up.
  GameObject* twice =
      PanelWidgets::AddImage(p1, "button_Double", kCentre, kWide, Vector2(135.0f, -230.0f),
                             Color::white(), "UI/btn_orange")
          ->gameObject();
  panel->text_Button = PanelWidgets::AddLabel(twice->transform(), "label", "LV +2", 34, kCentre,
                                              kWide, Vector2::zero());
  panel->button_Double = twice;
  panel->button_Clam = SpriteButton(p1, "button_Clam", LanguageKey::技能抽取_2, "UI/btn_blue",
                                    kWide, Vector2(-135.0f, -230.0f));
  // The hand stands just under button_Video and points up at it: it reaches from y = -380 to -260,
  // so its tip covers the lowest 15 units of the button, which ends at -275.
  panel->hand =
      RectTransform::Of(AddHand(p1, "hand", Vector2(90.0f, 120.0f), Vector2(40.0f, -320.0f)));
  panel->page_1 = second;
}

// Anchored to the lower left corner of the home page. At 150 units wide with its centre at x = 92,
// the widget starts 17 units from the left edge.
OffLineUI* RewardTemplates::AddOffLineUI(Transform* homePage) {
  // Left of the start button, under the ultimate skill's card.
  GameObject* go = PanelWidgets::Element(homePage, "OffLineUI", Vector2(0.0f, 0.0f),
                                         Vector2(150.0f, 150.0f), Vector2(92.0f, 222.0f));
  Transform* w = go->transform();
  auto* ui = go->AddComponent<OffLineUI>();
  // Same centre as the button and 120 wide against 84, so a rim of 18 units shows around it. It
  // starts hidden and is switched through ui->glow.
  GameObject* glow =
      PanelWidgets::AddImage(w, "glow", kCentre, Vector2(120.0f, 120.0f), Vector2(0.0f, -2.0f),
                             Color(1.0f, 0.85f, 0.3f, 0.6f), "UI/halo_gold")
          ->gameObject();
  glow->SetActive(false);
  ui->glow = glow;
  Button* b = PanelWidgets::AddButton(w, "button", "", kCentre, Vector2(84.0f, 84.0f),
                                      Vector2(0.0f, -2.0f), Color::white());
  if (auto* face = b->GetComponent<Image>()) face->sprite("UI/offline_timer");
  ui->button = b;
  GameObject* msg =
      Sliced(PanelWidgets::AddImage(w, "msg", kCentre, Vector2(150.0f, 40.0f), Vector2(0.0f, 56.0f),
                                    Color(0, 0, 0, 0.6f), "UI/pill_panel"))
          ->gameObject();
  PanelWidgets::AddImage(msg->transform(), "coin", Vector2(0.0f, 0.5f), Vector2(34.0f, 34.0f),
                         Vector2(20.0f, 0.0f), Color::white(), "UI/coin");
  // Shifted right by 18 to make room for the coin. From the pill's centre the coin covers -72 to
  // -38 and the text -34 to 70, which leaves 4 units between them.
  ui->text_Coin = PanelWidgets::AddLabel(msg->transform(), "text_Coin", "0", 26, kCentre,
                                         Vector2(104.0f, 38.0f), Vector2(18.0f, 0.0f));
  ui->msg = msg;
  ui->text_Time = PanelWidgets::AddLabel(w, "text_Time", "", 26, kCentre, Vector2(150.0f, 32.0f),
                                         Vector2(0.0f, -60.0f));
  // A new Material for each widget, so values set on it do not reach another object's material. It
  // is handed to the component alone; the glow image is not given it here. After the move `power`
  // is empty, so later code has to go through ui->material.
  auto power = std::make_shared<Material>("UI/OffLineGlow");
  power->name("OffLineUI");
  ui->material = std::move(power);
  return ui;
}

// All parts are built active and, apart from the stretched ones, joinLevel and text_Double, rest
// at the centre of the canvas. GuideTool has the pointers to place them and to choose which ones a
// tutorial step shows.
GuideTool* RewardTemplates::AddGuide(Transform* canvas) {
  GameObject* go =
      PanelWidgets::Element(canvas, "GuideTool", kCentre, Vector2::zero(), Vector2::zero());
  PanelWidgets::Stretch(go);
  Transform* g = go->transform();
  GameObject* back = PanelWidgets::Element(g, "panel", kCentre, Vector2::zero(), Vector2::zero());
  PanelWidgets::Stretch(back);
  // The dark sheet gets its Image straight from AddComponent, not from AddImage, so AddImage's
  // setting that lets touches through is not applied to it.
  back->AddComponent<Image>()->color(Color(0.0f, 0.0f, 0.0f, 0.55f));
  // Makes a faint gold button with an outline and returns its rect, so the guide can move or
  // resize it and the outline follows. The anchor is a fraction of the canvas: 418/720 and
  // 268/1280 give the point (418, 268) on the reference screen.
  auto highlight = [g](const std::string& name, const Vector2& anchor, const Vector2& size) {
    Button* b = PanelWidgets::AddButton(g, name, "", anchor, size, Vector2::zero(),
                                        Color(1.0f, 0.9f, 0.5f, 0.18f));
    AddOutline(b->transform());
    return RectTransform::Of(b->gameObject());
  };
  auto* guide = go->AddComponent<GuideTool>();
  guide->panel = back;
  // Anchored so that the step's place, 400 units above the anchor, is the home page's first
  // level entry on the reference screen.
  guide->joinLevel =
      highlight("joinLevel", Vector2(418.0f / 720.0f, 268.0f / 1280.0f), Vector2(210.0f, 210.0f));
  guide->choseSkill = highlight("choseSkill", kCentre, Vector2(200.0f, 300.0f));
  guide->allSkill = highlight("allSkill", kCentre, Vector2(300.0f, 100.0f));
  guide->levelUp = highlight("levelUp", kCentre, Vector2(200.0f, 80.0f));
  guide->dropSkill = highlight("dropSkill", kCentre, Vector2(200.0f, 300.0f));
  // Here the field points to a plain row, and the button lies inside it. The row carries the size,
  // 640 x 120, and the stretched button takes it over.
  GameObject* row =
      PanelWidgets::Element(g, "levelUpSkill", kCentre, Vector2(640.0f, 120.0f), Vector2::zero());
  guide->levelUpSkill = RectTransform::Of(row);
  Button* rowButton =
      PanelWidgets::AddButton(row->transform(), "button", "", kCentre, Vector2::zero(),
                              Vector2::zero(), Color(1.0f, 0.9f, 0.5f, 0.18f));
  // The button was made with size zero; stretching it gives it the row's size and keeps the two
  // equal if the row is resized.
  PanelWidgets::Stretch(rowButton->gameObject());
  AddOutline(rowButton->transform());
  guide->ring =
      RectTransform::Of(PanelWidgets::AddImage(g, "ring", kCentre, Vector2(200.0f, 200.0f),
                                               Vector2::zero(), kGold, "UI/halo_gold")
                            ->gameObject());
  guide->hand = RectTransform::Of(AddHand(g, "hand", Vector2(123.0f, 167.0f), Vector2::zero()));
  Text* level = PanelWidgets::AddLabel(g, "text_Level", "", 40, kCentre, Vector2(600.0f, 60.0f),
                                       Vector2::zero());
  level->color(kGold);
  PanelWidgets::ShowKey(level->transform(), LanguageKey::主页_16);
  // Kept as an object rather than a Text: the language key fills in the words, so the guide is
  // given the whole element.
  guide->text_Level = level->gameObject();
  Text* twice = PanelWidgets::AddLabel(g, "text_Double", "", 40, kCentre, Vector2(600.0f, 60.0f),
                                       Vector2(0.0f, 200.0f));
  twice->color(kGold);
  PanelWidgets::ShowKey(twice->transform(), LanguageKey::游戏界面_13);
  guide->text_Double = twice->gameObject();
  return guide;
}

// Anchored to the middle of the right side: 140 wide with its centre 80 units in, the widget ends
// 10 units from the edge of the canvas.
RandomBoxButton* RewardTemplates::AddRandomBoxButton(Transform* canvas) {
  GameObject* go = PanelWidgets::Element(canvas, "RandomBoxButton", Vector2(1.0f, 0.5f),
                                         Vector2(140.0f, 140.0f), Vector2(-80.0f, 180.0f));
  auto* box = go->AddComponent<RandomBoxButton>();
  Button* b = PanelWidgets::AddButton(go->transform(), "button_Show", "", kCentre,
                                      Vector2(120.0f, 120.0f), Vector2::zero(), Color::white());
  if (auto* face = b->GetComponent<Image>()) face->sprite("UI/random_box");
  VideoBadge(b);
  box->button_Show = b;
  // Hides the button but not its parent. RandomBoxButton sits on the parent, which stays active
  // and holds the pointer for showing the button later.
  b->gameObject()->SetActive(false);
  return box;
}

}  // namespace swarm
