/*
 * Builds the home page, the combined-skill page and plain titled pages as trees of widgets, and
 * stores the widgets in the fields that HomePanel and the item components work with. Each builder
 * first calls BuildPanelFrame, whose "title" child the later steps look up. For the home page, the
 * helpers add their parts under one root and write into the same HomePanel. The order of those
 * calls matters, since later siblings lie over earlier ones: the level list goes in first and the
 * reward pop-up last. Texts and states that depend on progress are left to the components.
 */
#include "game/scene/HomeTemplates.h"

#include <algorithm>
#include <string>

#include "engine/anim/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/devtools/TestPanelReveal.h"
#include "game/enemies/GameData.h"
#include "game/frame/UIPanelType.h"
#include "game/home/LevelListItem.h"
#include "game/home/SkillVideoPlayer.h"
#include "game/home/TempButton.h"
#include "game/persist/LanguageKey.h"
#include "game/progression/CombineItem.h"
#include "game/progression/NewLevelUpPanel.h"
#include "game/scene/BuildServices.h"
#include "game/scene/HeroPanelTemplate.h"
#include "game/scene/HomePanel.h"
#include "game/scene/PanelTemplates.h"
#include "game/scene/PanelWidgets.h"
#include "game/scene/RewardTemplates.h"
#include "game/scene/SkillPanel.h"
#include "game/services/HomeAdButton.h"
#include "game/skills/SkillMessage.h"
#include "game/skills/SkillMsg2.h"

namespace swarm {
namespace {

// Anchors as fractions of the parent with y pointing up, so offsets from kTop are negative and
// offsets from kBottom positive.
const Vector2 kCentre(0.5f, 0.5f);
const Vector2 kTop(0.5f, 1.0f);
const Vector2 kBottom(0.5f, 0.0f);
const Color kGold(1.0f, 0.85f, 0.35f, 1.0f);
constexpr int kMostEntries = 20;  // the chapter names cover levels 0 to 19
// The first entry's centre below the top of the list.
constexpr float kFirstEntry = 60.0f;

// Hands the image back so that the call can wrap AddImage in a single expression.
Image* Sliced(Image* image) {
  image->type(Image::Type::Sliced);
  return image;
}

// Replaces the look that AddButton gave the button. The colour is reset to white because a tint
// would discolour the sprite, so a caller that wants a tint must set it after this call, as
// BuildSkillPage does.
void SpriteButton(Button* b, const std::string& sprite) {
  if (auto* face = b->GetComponent<Image>()) {
    face->sprite(sprite);
    face->type(Image::Type::Sliced);
    face->color(Color::white());
  }
}

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Returns the type of the first preview listed for the level, or 0 when there is none. AddEntry
// reads 0 as "no preview button", so a listed type of 0 has the same effect as no listing.
int PreviewOf(const BuildHome::LevelValues& v, int index) {
  for (const BuildHome::Preview& p : v.skillPreviews)
    if (p.index == index) return p.skilltype;
  return 0;
}

// The sprite of a skill preview's Skilltype: named as the type, so its icon matches its element.
std::string PreviewSprite(int skilltype) {
  switch (skilltype) {
    case 7:
      return "Skill/Ice_Damage";
    case 8:
      return "Skill/Fire_Damage";
    case 9:
      return "Skill/Poison_Damage";
    case 10:
      return "Skill/Thunder_Damage";
    case 17:
      return "Skill/Invincible_Shield";
    // Types without a case of their own share this icon, so a new preview type needs a case above
    // to be told apart.
    default:
      return "Skill/Wind_Speed";
  }
}

// One level entry: the entry object is its own button (the tutorial clicks it directly); the
// monster picture takes the touches.
void AddEntry(Transform* content, int index, int slot, const BuildHome::LevelValues& v) {
  // `index` is the level and `slot` the place counted from the top; they run in opposite
  // directions. Slot 0 has its centre 60 below the top of the content, and each further slot lies
  // one kEntryStep lower.
  GameObject* go = PanelWidgets::Element(
      content, "level_" + std::to_string(index), kTop, Vector2(720.0f, HomeTemplates::kEntryStep),
      Vector2(0.0f, -kFirstEntry - HomeTemplates::kEntryStep * static_cast<float>(slot)));
  Transform* e = go->transform();
  // Even levels stand at x = 70 and odd ones at 160, which makes the path zigzag. The road lies at
  // 115, halfway between the two.
  const float x = index % 2 == 0 ? 70.0f : 160.0f;
  // The road between two entries, behind everything of the entry.
  PanelWidgets::AddImage(e, "road", kCentre, Vector2(26.0f, HomeTemplates::kEntryStep),
                         Vector2(115.0f, 0.0f), Color(0.55f, 0.45f, 0.32f, 0.55f));
  auto* item = go->AddComponent<LevelListItem>();
  item->index = index;
  // The halo is 206 wide and the monster over it 176, so a gold ring 15 wide shows around the
  // picture.
  item->buttonImg = PanelWidgets::AddImage(e, "buttonImg", kCentre, Vector2(206.0f, 206.0f),
                                           Vector2(x, 10.0f), kGold, "UI/halo_gold")
                        ->gameObject();
  Image* monster = PanelWidgets::AddImage(e, "monsterImage", kCentre, Vector2(176.0f, 176.0f),
                                          Vector2(x, 10.0f), Color::white());
  monster->raycastTarget(true);
  item->monsterImage = monster;
  item->button = go->AddComponent<Button>();
  // The entry object carries no graphic itself, so the button is given the monster picture as the
  // graphic it acts on.
  item->button->targetGraphic(monster);
  // Added after the monster so that the veil darkens it. The lock picture is a child of the veil,
  // so switching `mask` shows or hides both together.
  GameObject* lock =
      PanelWidgets::AddImage(e, "mask", kCentre, Vector2(176.0f, 176.0f), Vector2(x, 10.0f),
                             Color(0.05f, 0.06f, 0.1f, 0.62f), "UI/veil_round")
          ->gameObject();
  PanelWidgets::AddImage(lock->transform(), "lock", kCentre, Vector2(60.0f, 60.0f), Vector2::zero(),
                         Color::white(), "UI/lock");
  item->mask = lock;
  item->level = PanelWidgets::AddLabel(e, "level", "", 30, kCentre, Vector2(340.0f, 44.0f),
                                       Vector2(x, 118.0f));
  // An empty boxLevels gives each entry a box button but leaves hasbox false. Otherwise only the
  // listed levels get one, with hasbox true: for a list of 3 and 7, entry 3 has a box and entry 4
  // has none, so button_Box can be unset.
  if (v.boxLevels.empty() || Contains(v.boxLevels, index)) {
    item->hasbox = !v.boxLevels.empty();
    Button* box = PanelWidgets::AddButton(e, "button_Box", "", kCentre, Vector2(86.0f, 86.0f),
                                          Vector2(x + 128.0f, 40.0f), Color::white());
    SpriteButton(box, "UI/box_chest");
    item->button_Box = box;
    item->sprite_Empty = "UI/box_open_gray";
    // The box starts hidden, whatever the level's state; showing it is left to later code.
    box->gameObject()->SetActive(false);
  }
  if (const int type = PreviewOf(v, index); type > 0) {
    item->skilltype = type;
    // The preview sits 128 to the left of the monster and the box 128 to the right. For an odd
    // level at x = 160 that gives 32 and 288; the box, 86 wide, then ends at 331, inside the half
    // width of 360.
    Button* show =
        PanelWidgets::AddButton(e, "button_ShowSkill", "", kCentre, Vector2(70.0f, 70.0f),
                                Vector2(x - 128.0f, 40.0f), Color::white());
    SpriteButton(show, PreviewSprite(type));
    item->button_ShowSkill = show;
    // The veil is a child of the preview button, so it disappears with it and needs no switching
    // of its own.
    item->skillMask =
        PanelWidgets::AddImage(show->transform(), "skillMask", kCentre, Vector2(70.0f, 70.0f),
                               Vector2::zero(), Color(0.05f, 0.06f, 0.1f, 0.6f), "UI/veil_round")
            ->gameObject();
  }
}

void AddLevelList(Transform* root, HomePanel* panel, const BuildHome::LevelValues& v) {
  GameObject* scroll =
      PanelWidgets::Element(root, "scroll", kCentre, Vector2(720.0f, 1130.0f), Vector2::zero());
  // HomePanel::Layout positions this object by its upper edge, so the pivot has to stay at the
  // top. The size given above is provisional, as Layout sets it again from the real page height.
  RectTransform::Of(scroll)->pivot(kTop);
  auto* view = scroll->AddComponent<ScrollRect>();
  view->horizontal(false);
  GameObject* viewport = PanelWidgets::Element(scroll->transform(), "Viewport", kCentre,
                                               Vector2::zero(), Vector2::zero());
  // Stretching ties the viewport to the scroll object, so it follows when Layout changes the size.
  PanelWidgets::Stretch(viewport);
  // Clips the entries to the viewport; without it the tall content would be drawn over the rest of
  // the page.
  viewport->AddComponent<RectMask2D>();
  // Touches between the entries still drag the list.
  Image* catcher = viewport->AddComponent<Image>();
  // Fully transparent: the image is there to receive touches, not to be seen.
  catcher->color(Color(0.0f, 0.0f, 0.0f, 0.0f));
  // Keeps at least one entry even when no levels are loaded, and at most 20: a size of 0 gives 1,
  // a size of 35 gives 20.
  const int n = std::clamp(static_cast<int>(GameData::levels.size()), 1, kMostEntries);
  // Tall enough that the list can rest with the first level third from the top.
  const float height = HomeTemplates::kEntryStep * static_cast<float>(std::max(n - 3, 0)) + 1130.0f;
  GameObject* content = PanelWidgets::Element(viewport->transform(), "content", kTop,
                                              Vector2(720.0f, height), Vector2::zero());
  // With anchor and pivot both at the top, y = 0 shows the start of the content and a positive y
  // moves it up to reveal lower entries. UpdateListmPoint relies on this when it sets the
  // position.
  RectTransform::Of(content)->pivot(kTop);
  view->viewport(RectTransform::Of(viewport));
  view->content(RectTransform::Of(content));
  // Entries go in from the highest level down: for n = 20, slot 0 holds level 19 and slot 19 holds
  // level 0. HomePanel::CallBack clicks the last child as level 0, so this order must be kept and
  // nothing else may be added to the content after it.
  for (int slot = 0; slot < n; ++slot) AddEntry(content->transform(), n - 1 - slot, slot, v);
  panel->scroll = view;
  panel->content = RectTransform::Of(content);
  // An empty element without a picture; its rect is the spot that HomePanel passes to the tutorial
  // guide.
  panel->guidPoint = RectTransform::Of(PanelWidgets::Element(
      root, "guidPoint", kBottom, Vector2(180.0f, 180.0f), Vector2(110.0f, 620.0f)));
}

void AddTopBar(Transform* root, HomePanel* panel) {
  Sliced(PanelWidgets::AddImage(root, "topBar", kTop, Vector2(720.0f, 104.0f),
                                Vector2(0.0f, -52.0f), Color(0.06f, 0.08f, 0.14f, 0.85f),
                                "UI/bar_panel"));
  // Makes one currency counter and returns its value label, whose parent is the pill itself. The
  // label is 80 narrower than the pill and shifted by 22, so at either width it starts 62 from the
  // left edge, clear of the icon, which ends at 55.
  auto pill = [root](const std::string& name, float x, float width, const std::string& icon) {
    Image* back =
        Sliced(PanelWidgets::AddImage(root, name, kTop, Vector2(width, 62.0f), Vector2(x, -52.0f),
                                      Color(0, 0, 0, 0.55f), "UI/pill_panel"));
    PanelWidgets::AddImage(back->transform(), "icon", Vector2(0.0f, 0.5f), Vector2(58.0f, 58.0f),
                           Vector2(26.0f, 0.0f), Color::white(), icon);
    Text* value = PanelWidgets::AddLabel(back->transform(), "value", "0", 34, kCentre,
                                         Vector2(width - 80.0f, 56.0f), Vector2(22.0f, 0.0f));
    return value;
  };
  Text* coins = pill("coins", -200.0f, 250.0f, "UI/coin");
  // The lambda names each label "value", so the two are renamed here to be distinct in the tree.
  coins->gameObject()->name("text_Coin");
  panel->text_Coin = coins;
  Text* gems = pill("gems", 75.0f, 230.0f, "UI/gem");
  gems->gameObject()->name("text_Gem");
  panel->text_Gem = gems;
  // Parented to the gem pill through the label's parent, so the plus button is anchored to the
  // pill's right edge and moves with it.
  Button* shop =
      PanelWidgets::AddButton(gems->transform()->parent(), "button_OpenShop", "+",
                              Vector2(1.0f, 0.5f), Vector2(50.0f, 50.0f), Vector2(-4.0f, 0.0f));
  SpriteButton(shop, "UI/btn_green_round");
  panel->button_OpenShop = shop;
  Button* noAds =
      PanelWidgets::AddButton(root, "button_RemoveAd", "", Vector2(1.0f, 1.0f),
                              Vector2(72.0f, 72.0f), Vector2(-52.0f, -52.0f), Color::white());
  SpriteButton(noAds, "UI/ad_free");
  PanelWidgets::AddImage(noAds->transform(), "off", Vector2(1.0f, 0.0f), Vector2(34.0f, 34.0f),
                         Vector2(-12.0f, 12.0f), Color::white(), "UI/close_small");
  panel->button_RemoveAd = noAds;
  GameObject* bought =
      PanelWidgets::AddImage(noAds->transform(), "mask_RemoveAd", kCentre, Vector2(72.0f, 72.0f),
                             Vector2::zero(), Color(0, 0, 0, 0.6f), "UI/veil_round")
          ->gameObject();
  // The veil over the ad button starts hidden and is kept in the panel for later switching.
  bought->SetActive(false);
  panel->mask_RemoveAd = bought;
}

// The level caption; the page title over it is the hidden hotspot of the tuning button.
void AddCaption(Transform* root, HomePanel* panel) {
  Image* ribbon =
      Sliced(PanelWidgets::AddImage(root, "ribbon", kTop, Vector2(420.0f, 70.0f),
                                    Vector2(0.0f, -146.0f), Color::white(), "UI/title_banner"));
  panel->level = PanelWidgets::AddLabel(ribbon->transform(), "level", "", 38, kCentre,
                                        Vector2(400.0f, 64.0f), Vector2::zero());
  // BuildPanelFrame must have run already, since the title it creates is used here without a null
  // check. The title gets the same anchor, size and offset as the ribbon, so the two rects
  // coincide.
  Transform* title = root->Find("title");
  RectTransform::Of(title)->SetLayout(kTop, kTop, kCentre, Vector2(420.0f, 70.0f),
                                      Vector2(0.0f, -146.0f));
  Text* hotspot = title->gameObject()->GetComponent<Text>();
  // The text is emptied but still takes raycasts, so the area reacts to taps while nothing is
  // drawn over the level caption.
  hotspot->text("");
  hotspot->raycastTarget(true);
  // Moves the hotspot above the ribbon and the parts added so far, so that it gets the touch.
  // Parts added later, such as the reward pop-up, still lie over it.
  title->SetAsLastSibling();
  auto* reveal = root->gameObject()->AddComponent<TestPanelReveal>();
  reveal->trigger = title->gameObject()->AddComponent<Button>();
  // Without a transition a tap gives no visible sign that there is a button here.
  reveal->trigger->transition(Selectable::Transition::None);
  panel->testskill = PanelWidgets::AddButton(root, "testskill", "Test", Vector2(1.0f, 1.0f),
                                             Vector2(120.0f, 60.0f), Vector2(-80.0f, -240.0f),
                                             Color(0.55f, 0.3f, 0.3f, 1.0f));
  // Connects the hotspot to the button it controls; the reveal component needs both trigger and
  // target.
  reveal->target = panel->testskill->gameObject();
}

void AddHero(Transform* root, HomePanel* panel) {
  // This position is a first placement, as HomePanel::OnEnter moves the picture to a point taken
  // from the screen size.
  GameObject* picture = PanelWidgets::Element(root, "playerImg", kCentre, Vector2(270.0f, 320.0f),
                                              Vector2(0.0f, -224.0f));
  RawImage* live = picture->AddComponent<RawImage>();
  live->texture(BuildHome::kHeroTexture);
  // The picture lies over the level list, so it must not take touches meant for the entries behind
  // it.
  live->raycastTarget(false);
  panel->playerImg = RectTransform::Of(picture);
  // The tag is a child of the picture, so it moves and scales along with the hero.
  Image* tag =
      Sliced(PanelWidgets::AddImage(picture->transform(), "levelTag", kTop, Vector2(130.0f, 44.0f),
                                    Vector2(0.0f, 10.0f), Color(0, 0, 0, 0.6f), "UI/pill_panel"));
  panel->playerLevel = PanelWidgets::AddLabel(tag->transform(), "playerLevel", "Lv.1", 30, kCentre,
                                              Vector2(126.0f, 40.0f), Vector2::zero());
  panel->playerLevel->color(kGold);
  // The camera is looked up by name, so the scene object has to keep this one. If it is not found,
  // heroCamera stays null and HomePanel skips switching it.
  if (GameObject* eye = GameObject::Find("HeroCamera"))
    panel->heroCamera = eye->GetComponent<Camera>();

  // The ultimate skill's card; its scale pulses when the hero grows.
  Image* card = Sliced(PanelWidgets::AddImage(root, "skillCard", kBottom, Vector2(210.0f, 200.0f),
                                              Vector2(-245.0f, 400.0f),
                                              Color(0.1f, 0.12f, 0.2f, 0.85f), "UI/card_panel"));
  Transform* c = card->transform();
  // Both labels are direct children of the card, which HomePanel::ChangePayerLevel finds as the
  // title's parent. Measured from the card's top, the title covers 4 to 68 and the text 68 to 188,
  // within a height of 200.
  panel->SkillTitle = PanelWidgets::AddLabel(c, "SkillTitle", "", 24, kTop, Vector2(196.0f, 64.0f),
                                             Vector2(0.0f, -36.0f));
  panel->SkillTitle->color(kGold);
  panel->SkillText = PanelWidgets::AddLabel(c, "SkillText", "", 20, kTop, Vector2(196.0f, 120.0f),
                                            Vector2(0.0f, -128.0f));

  auto* preview = PanelWidgets::AddButton(root, "TempButton", "", kBottom, Vector2(84.0f, 84.0f),
                                          Vector2(-306.0f, 562.0f), Color::white());
  SpriteButton(preview, "Skill/UniqueSkill_Thunderbolt");
  auto* temp = preview->gameObject()->AddComponent<TempButton>();
  temp->button = preview;
  temp->index = 4;
  // The same id opens the range of six that BuildSkillPage lists, so this shortcut refers to the
  // first of those skills.
  temp->skillid = 116;
  temp->mask =
      PanelWidgets::AddImage(preview->transform(), "mask", kCentre, Vector2(84.0f, 84.0f),
                             Vector2::zero(), Color(0.05f, 0.06f, 0.1f, 0.65f), "UI/veil_round")
          ->gameObject();
  PanelWidgets::AddImage(temp->mask->transform(), "lock", kCentre, Vector2(40.0f, 40.0f),
                         Vector2::zero(), Color::white(), "UI/lock");
}

void AddBoxPopup(Transform* root, HomePanel* panel) {
  GameObject* pop =
      PanelWidgets::Element(root, "boxPanel", kCentre, Vector2::zero(), Vector2::zero());
  PanelWidgets::Stretch(pop);
  // The dark image fills the whole page, so it also keeps touches from reaching the widgets behind
  // the pop-up.
  pop->AddComponent<Image>()->color(Color(0.0f, 0.0f, 0.0f, 0.7f));
  Transform* p = pop->transform();
  Sliced(PanelWidgets::AddImage(p, "frame", kCentre, Vector2(600.0f, 640.0f), Vector2(0.0f, 40.0f),
                                Color::white(), "UI/panel_frame"));
  Text* title = PanelWidgets::AddLabel(p, "title", "", 44, kCentre, Vector2(560.0f, 64.0f),
                                       Vector2(0.0f, 300.0f));
  title->color(kGold);
  PanelWidgets::ShowKey(title->transform(), LanguageKey::主页_20);
  Image* chest = PanelWidgets::AddImage(p, "chest", kCentre, Vector2(220.0f, 220.0f),
                                        Vector2(0.0f, 130.0f), Color::white(), "UI/box_chest");
  // OpenBox scales this transform from 0.3 to 1, so only the chest springs open while the frame
  // and texts stay still.
  panel->boxAnim = chest->transform();
  PanelWidgets::AddImage(p, "coin", kCentre, Vector2(56.0f, 56.0f), Vector2(-90.0f, -20.0f),
                         Color::white(), "UI/coin");
  // A fixed text, which must be kept equal to kBoxCoins in HomePanel.cpp, the amount the plain
  // claim pays.
  PanelWidgets::AddLabel(p, "amount", "10000", 44, kCentre, Vector2(200.0f, 60.0f),
                         Vector2(30.0f, -20.0f));
  // The claims are 240 wide with centres at -135 and 135, which leaves a gap of 30 between them.
  // OpenBox sets their scale to 0 until the chest has opened, so the size given here is the final
  // one.
  panel->button_Clam_Coin = PanelWidgets::AddButton(
      p, "button_Clam_Coin", "", kCentre, Vector2(240.0f, 90.0f), Vector2(-135.0f, -170.0f));
  SpriteButton(panel->button_Clam_Coin, "UI/btn_blue");
  PanelWidgets::ShowKey(panel->button_Clam_Coin, LanguageKey::主页_18);
  panel->button_Double_Coin = PanelWidgets::AddButton(
      p, "button_Double_Coin", "", kCentre, Vector2(240.0f, 90.0f), Vector2(135.0f, -170.0f));
  SpriteButton(panel->button_Double_Coin, "UI/btn_orange");
  PanelWidgets::ShowKey(panel->button_Double_Coin, LanguageKey::主页_19);
  PanelWidgets::AddImage(panel->button_Double_Coin->transform(), "video", Vector2(1.0f, 1.0f),
                         Vector2(40.0f, 30.0f), Vector2(-18.0f, -14.0f), Color::white(),
                         "UI/video_ad");
  panel->boxPanel = pop;
  // Built hidden; OpenBox activates it through the handle stored just above.
  pop->SetActive(false);
}

}  // namespace

// Assembles the home page under `go`. The button fields must be filled before HomePanel::Awake
// runs, because Wire skips a null button and is not called for it again. The helpers need the
// frame and the panel component, so those two come first.
void HomeTemplates::BuildHomePage(GameObject* go, const BuildHome::Values& values) {
  BuildPanelFrame(go, UIPanelType::HomePanel);
  auto* panel = go->AddComponent<HomePanel>();
  Transform* root = go->transform();
  AddLevelList(root, panel, values.levels);
  // The bar is raised by half its height so that its lower edge meets the bottom of the page.
  // HomePanel::Layout subtracts this rect's height from the page to size the list.
  GameObject* bar = PanelWidgets::Element(root, "bottom", kBottom, Vector2(720.0f, kBarHeight),
                                          Vector2(0.0f, kBarHeight / 2.0f));
  panel->bottom = RectTransform::Of(bar);
  AddTopBar(root, panel);
  AddHero(root, panel);
  HeroPanelTemplate::Build(root, values.upgrades.attack_MaxLevel, values.upgrades.speed_MaxLevel,
                           values.upgrades.count_MaxLevel);
  panel->button_Start = PanelWidgets::AddButton(root, "button_Start", "", kBottom,
                                                Vector2(360.0f, 100.0f), Vector2(0.0f, 210.0f));
  SpriteButton(panel->button_Start, "UI/btn_orange");
  // Relies on AddButton naming its text child "label"; the chain has no null checks, so renaming
  // that child would break it.
  Text* start = panel->button_Start->transform()->Find("label")->gameObject()->GetComponent<Text>();
  start->fontSize(44);
  PanelWidgets::ShowKey(panel->button_Start, LanguageKey::主页_0);
  AddCaption(root, panel);
  // The timed coin offer, at the right edge above the start button.
  HomeAdButton* offer = BuildServices::AddHomeAdButton(root);
  // Overrides the placement the offer was built with. At 200 wide with its centre 100 from the
  // right, it ends exactly at the page edge.
  RectTransform::Of(offer->gameObject())
      ->SetLayout(Vector2(1.0f, 0.0f), Vector2(1.0f, 0.0f), kCentre, Vector2(200.0f, 220.0f),
                  Vector2(-100.0f, 340.0f));
  RewardTemplates::AddOffLineUI(root);
  // Added last so that the pop-up covers the rest of the page; OpenBox moves it to the end again
  // in case siblings were added since.
  AddBoxPopup(root, panel);
}

void HomeTemplates::BuildSkillPage(GameObject* go) {
  BuildPanelFrame(go, UIPanelType::SkillPanel);
  go->AddComponent<SkillPanel>();
  Transform* root = go->transform();
  PanelWidgets::ShowKey(root->Find("title"), LanguageKey::主页_10);
  // The six combined skills; each entry plays its live preview.
  for (int k = 0; k < 6; ++k) {
    // Fills two columns and three rows from left to right: k = 5 gives x = 170 and y = 330 - 250 *
    // 2 = -170. The integer division k / 2 selects the row.
    const float x = k % 2 == 0 ? -170.0f : 170.0f;
    const float y = 330.0f - 250.0f * static_cast<float>(k / 2);
    Button* entry = PanelWidgets::AddButton(root, "combine_" + std::to_string(k), "", kCentre,
                                            Vector2(300.0f, 220.0f), Vector2(x, y), Color::white());
    SpriteButton(entry, "UI/card_panel");
    // Has to follow SpriteButton, which resets the colour to white.
    if (auto* face = entry->GetComponent<Image>()) face->color(Color(0.16f, 0.2f, 0.32f, 1.0f));
    Transform* e = entry->transform();
    // The six entries use the consecutive ids 116 to 121. Both the record and its icon name may be
    // absent, so each is checked before the sprite path is put together.
    const SkillMsg2* skill = SkillMessage::GetMagicBuyID(116 + k);
    const std::string icon = skill != nullptr ? skill->iconName.value_or("") : "";
    PanelWidgets::AddImage(e, "icon", kCentre, Vector2(110.0f, 110.0f), Vector2(0.0f, 30.0f),
                           Color::white(), "Skill/" + icon);
    PanelWidgets::AddImage(e, "play", Vector2(1.0f, 1.0f), Vector2(48.0f, 48.0f),
                           Vector2(-30.0f, -30.0f), Color::white(), "UI/video_play");
    PanelWidgets::AddLabel(e, "name", NewLevelUpPanel::GetSkillMsg(116 + k), 26, kCentre,
                           Vector2(280.0f, 44.0f), Vector2(0.0f, -70.0f));
    auto* item = entry->gameObject()->AddComponent<CombineItem>();
    item->button = entry;
    // The id is set before Init, so the item already knows its skill when it receives the player.
    // The player is whatever instance exists when the page is built.
    item->SetID(116 + k);
    item->Init(SkillVideoPlayer::_instance);
  }
}

// For pages that need just the common frame and a translated title. The title is looked up by
// name, so the frame has to be built first.
void HomeTemplates::BuildMenuPage(GameObject* go, UIPanelType type, LanguageKey title) {
  BuildPanelFrame(go, type);
  PanelWidgets::ShowKey(go->transform()->Find("title"), title);
}

}  // namespace swarm
