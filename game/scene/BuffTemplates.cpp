/*
 * Builds four pop-up pages as prefabs whose object trees are made in code. Each public method
 * wraps a Build function, which first lays the common frame, then adds the page's component, and
 * then creates the widgets and stores their pointers in the component's fields. Three pages take
 * icon values from BuildDrops through WithValues; the skill box offer needs none. Widget names
 * matter as well as pointers, since labels and titles are looked up by child name.
 */
#include "game/scene/BuffTemplates.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/UIPanelType.h"
#include "game/persist/LanguageKey.h"
#include "game/progression/BuffPanel.h"
#include "game/progression/CombineIconsTool.h"
#include "game/progression/DropSkillPanel.h"
#include "game/progression/ShowBuffGuide.h"
#include "game/progression/ShowBuffPanel.h"
#include "game/scene/BuildDrops.h"
#include "game/scene/PanelTemplates.h"
#include "game/scene/PanelWidgets.h"
#include "game/scene/RunEndTemplates.h"
#include "game/services/VideoAdEnum.h"

namespace swarm {
namespace {

const Vector2 kCentre(0.5f, 0.5f);
const Color kCard(0.1f, 0.12f, 0.2f, 0.96f);
const Color kGreen(0.25f, 0.65f, 0.35f, 1.0f);
const Color kGrey(0.35f, 0.38f, 0.45f, 1.0f);

// Finds the caption by the child name "label". A null button, a missing child or a child without a
// Text gives null, so the field it fills can be null too.
Text* LabelOf(Button* button) {
  Transform* label = button ? button->transform()->Find("label") : nullptr;
  return label ? label->gameObject()->GetComponent<Text>() : nullptr;
}

// Switches the frame's title off instead of removing it. It must run after BuildPanelFrame, and
// does nothing when there is no "title" child.
void HideTitle(GameObject* go) {
  if (Transform* title = go->transform()->Find("title")) title->gameObject()->SetActive(false);
}

// The page's card: a dark panel in the middle the page's parts sit on.
Transform* AddCard(Transform* root, const Vector2& size, const Vector2& position) {
  return PanelWidgets::AddImage(root, "bg", kCentre, size, position, kCard, "ui/panel_card")
      ->transform();
}

Text* AddText(Transform* parent, const std::string& name, int size, const Vector2& box,
              const Vector2& position) {
  Text* t = PanelWidgets::AddLabel(parent, name, "", size, kCentre, box, position);
  // Best fit lets a long text shrink to size 14 to stay in its box, while a short one is shown no
  // larger than the requested size.
  t->resizeTextForBestFit(true);
  t->resizeTextMinSize(14);
  t->resizeTextMaxSize(size);
  return t;
}

Button* AddClose(Transform* parent, const Vector2& position) {
  return PanelWidgets::AddButton(parent, "button_Close", "X", kCentre, Vector2(72.0f, 72.0f),
                                 position, Color(0.6f, 0.2f, 0.2f, 1.0f));
}

// The recipe row of a unique skill: [ingredient] + [ingredient] = [result].
CombineIconsTool* AddRecipe(Transform* parent, const Vector2& position) {
  GameObject* go =
      PanelWidgets::Element(parent, "iconsTool", kCentre, Vector2(520.0f, 150.0f), position);
  Transform* t = go->transform();
  // The three _L vectors are parallel: index i in image_L, text_L and lock_L is the same
  // ingredient, so they must be filled in the same loop pass.
  auto* tool = go->AddComponent<CombineIconsTool>();
  const Vector2 icon(96.0f, 96.0f);
  for (int i = 0; i < 2; ++i) {
    // The two ingredients stand at x = -200 and -50. The plus sign below sits midway at -125, so
    // changing the spacing means moving the signs as well.
    const float x = -200.0f + 150.0f * static_cast<float>(i);
    tool->image_L.push_back(PanelWidgets::AddImage(t, "image_L_" + std::to_string(i), kCentre, icon,
                                                   Vector2(x, 14.0f), Color::white()));
    tool->text_L.push_back(PanelWidgets::AddLabel(t, "text_L_" + std::to_string(i), "", 24, kCentre,
                                                  Vector2(120, 30), Vector2(x, -56)));
    // The 40-unit lock is offset by 34 from the icon's centre, so it overlaps the icon's edge and
    // leaves most of the picture visible.
    GameObject* lock =
        PanelWidgets::AddImage(t, "lock_L_" + std::to_string(i), kCentre, Vector2(40, 40),
                               Vector2(x + 34.0f, 48.0f), Color(0, 0, 0, 0.7f), "UI/lock")
            ->gameObject();
    tool->lock_L.emplace_back(lock);
  }
  PanelWidgets::AddLabel(t, "plus", "+", 48, kCentre, Vector2(50, 60), Vector2(-125, 14));
  PanelWidgets::AddLabel(t, "equals", "=", 48, kCentre, Vector2(50, 60), Vector2(75, 14));
  tool->image_R = PanelWidgets::AddImage(t, "image_R", kCentre, Vector2(120, 120),
                                         Vector2(180.0f, 14.0f), Color::white());
  // The row is built inactive and stays unseen until something activates it, so a buff without a
  // recipe needs no extra step.
  go->SetActive(false);
  return tool;
}

// Captions, time and message start empty here; the page component receives the widgets through its
// fields and has to supply their content.
void BuildBuffPanel(GameObject* go, const BuildDrops::Values& values) {
  BuildPanelFrame(go, UIPanelType::BuffPanel);
  HideTitle(go);
  auto* panel = go->AddComponent<BuffPanel>();
  panel->icons = values.icons;
  Transform* root = go->transform();
  Transform* card = AddCard(root, Vector2(620.0f, 820.0f), Vector2(0.0f, 40.0f));
  panel->image_Icon = PanelWidgets::AddImage(card, "image_Icon", kCentre, Vector2(200, 200),
                                             Vector2(0, 250), Color::white());
  panel->timeLabel = PanelWidgets::AddLabel(card, "timeLabel", "", 26, kCentre, Vector2(120, 36),
                                            Vector2(110, 160));
  panel->text_msg = AddText(card, "text_msg", 44, Vector2(560, 70), Vector2(0, 110));
  panel->iconsTool = AddRecipe(card, Vector2(0.0f, -30.0f));
  panel->button_video = AddVideoButton(card, "button_video", "", Vector2(0.0f, 230.0f));
  // The page needs the caption apart from the button, so the Text is fetched once here and kept in
  // its own field.
  panel->text_Video = LabelOf(panel->button_video);
  // The position is measured from the anchor (0.5, 0), the middle of the card's bottom edge,
  // unlike the centre-anchored parts above.
  panel->button_goon = PanelWidgets::AddButton(card, "button_goon", "", Vector2(0.5f, 0.0f),
                                               Vector2(300, 84), Vector2(0, 100), kGrey);
  panel->buttonFreeLabel = LabelOf(panel->button_goon);
  // The counter hangs on the page root, not on the card, so moving or resizing the card leaves it
  // in place.
  panel->gemLabel = RunEndTemplates::AddGemCounter(root, "gems", "gemLabel");
}

// Name, description and icon of a buff, shared by both explanation pages.
void AddBuffTexts(Transform* parent, Text** name, Text** msg, Image** icon) {
  *icon = PanelWidgets::AddImage(parent, "image_Icon", kCentre, Vector2(180, 180), Vector2(0, 200),
                                 Color::white());
  *name = AddText(parent, "text_Name", 46, Vector2(540, 64), Vector2(0, 60));
  *msg = PanelWidgets::AddLabel(parent, "text_Msg", "", 28, kCentre, Vector2(520, 120),
                                Vector2(0, -40));
}

void BuildShowBuffPanel(GameObject* go, const BuildDrops::Values& values) {
  BuildPanelFrame(go, UIPanelType::ShowBuffPanel);
  HideTitle(go);
  auto* panel = go->AddComponent<ShowBuffPanel>();
  panel->sprites = values.showSprites;
  Transform* card = AddCard(go->transform(), Vector2(600.0f, 720.0f), Vector2(0.0f, 40.0f));
  // The addresses of the component's own fields are passed, so the helper fills them directly. The
  // order is name, message, icon; the first two have the same type, and swapping them would still
  // compile.
  AddBuffTexts(card, &panel->text_Name, &panel->text_Msg, &panel->image_Icon);
  panel->button_Video = AddVideoButton(card, "button_Video", "Watch Ad", Vector2(0.0f, 190.0f));
  PanelWidgets::ShowKey(panel->button_Video, LanguageKey::游戏界面_25);
  // This button has the same (0, 190) offset as button_Video, so the two should be moved together.
  panel->button_Clam = PanelWidgets::AddButton(card, "button_Clam", "Free", Vector2(0.5f, 0.0f),
                                               Vector2(300, 100), Vector2(0, 190), kGreen);
  PanelWidgets::ShowKey(panel->button_Clam, LanguageKey::游戏界面_26);
  // Unlike the two buttons above, this one gets no language key, so its caption is the literal
  // "OK".
  panel->button_Clam_2 = PanelWidgets::AddButton(card, "button_Clam_2", "OK", Vector2(0.5f, 0.0f),
                                                 Vector2(240, 80), Vector2(0, 70), kGrey);
  // The card is 600 by 720, so its corner lies at (300, 360) from the centre. The 72-unit button
  // at (260, 320) reaches (296, 356), 4 units inside; a new card size needs a new position.
  panel->button_Close = AddClose(card, Vector2(260.0f, 320.0f));
}

void BuildShowBuffGuide(GameObject* go, const BuildDrops::Values& values) {
  BuildPanelFrame(go, UIPanelType::ShowBuffGuide);
  HideTitle(go);
  auto* panel = go->AddComponent<ShowBuffGuide>();
  panel->sprites = values.showSprites;
  // The guide explains one fixed buff, so its kind is set at build time. The enum is cast because
  // the field is assigned as a plain int.
  panel->adEnum = static_cast<int>(VideoAdEnum::BUFF_Magnet);
  Transform* card = AddCard(go->transform(), Vector2(600.0f, 720.0f), Vector2(0.0f, 40.0f));
  // Both pages are as large as the card and lie on the same spot, and neither is deactivated here.
  // Showing one therefore means hiding the other through page_0 and page_1.
  GameObject* page0 =
      PanelWidgets::Element(card, "page_0", kCentre, Vector2(600.0f, 720.0f), Vector2::zero());
  AddBuffTexts(page0->transform(), &panel->text_Name, &panel->text_Msg, &panel->image_Icon);
  panel->button_show2 =
      PanelWidgets::AddButton(page0->transform(), "button_show2", ">", Vector2(0.5f, 0.0f),
                              Vector2(240, 90), Vector2(0, 190), kGrey);
  GameObject* page1 =
      PanelWidgets::Element(card, "page_1", kCentre, Vector2(600.0f, 720.0f), Vector2::zero());
  // This picture is fixed at build time and relies on showSprites having an entry 0.
  PanelWidgets::AddImage(page1->transform(), "image", kCentre, Vector2(220, 220), Vector2(0, 140),
                         Color::white(), values.showSprites[0]);
  panel->page_0 = page0;
  panel->page_1 = page1;
  // The claim button is a child of the card, not of a page, so switching pages does not hide it.
  panel->button_Clam = PanelWidgets::AddButton(card, "button_Clam", "Free", Vector2(0.5f, 0.0f),
                                               Vector2(300, 100), Vector2(0, 70), kGreen);
  PanelWidgets::ShowKey(panel->button_Clam, LanguageKey::游戏界面_26);
  // Both fields name one button. Listeners added through either field fire on the same press, and
  // hiding one hides the other.
  panel->button_Clam_2 = panel->button_Clam;
  panel->button_Close = AddClose(card, Vector2(260.0f, 320.0f));
}

// Has no values parameter, so it can be handed to Prefab directly, without the WithValues wrapper.
void BuildDropSkillPanel(GameObject* go) {
  BuildPanelFrame(go, UIPanelType::DropSkillPanel);
  // This page keeps the frame's title and gives it a text key, where the other three hide it.
  PanelWidgets::ShowKey(go->transform()->Find("title"), LanguageKey::游戏界面_19);
  auto* panel = go->AddComponent<DropSkillPanel>();
  Transform* root = go->transform();
  panel->box = PanelWidgets::AddImage(root, "box", kCentre, Vector2(260, 260), Vector2(0, 40),
                                      Color(1.0f, 0.8f, 0.35f, 1.0f), "UI/skill_box");
  Button* cardButton = nullptr;
  // AddSkillCard returns the card and hands its button back through the last argument. That button
  // is used right away without a null check, so the call must set it.
  panel->item = AddSkillCard(root, 1, &cardButton);
  // The card shows the offer; taking it is the buttons' job.
  cardButton->interactable(false);
  // At x = -165 with width 300 the button spans -315 to -15, and the group on the right spans 15
  // to 315, which leaves a gap of 30 between them.
  panel->button_Clam = PanelWidgets::AddButton(root, "button_Clam", "", Vector2(0.5f, 0.0f),
                                               Vector2(300, 100), Vector2(-165, 300), kGreen);
  panel->text_Button_L = LabelOf(panel->button_Clam);
  // The double button gets a parent of its own, so the whole right-hand offer can be moved or
  // hidden as one object.
  GameObject* group = PanelWidgets::Element(root, "doubleGroup", Vector2(0.5f, 0.0f),
                                            Vector2(300, 100), Vector2(165, 300));
  panel->button_Double = AddVideoButton(group->transform(), "button_Double", "", Vector2(0, 50));
  panel->text_Button = LabelOf(panel->button_Double);
  panel->button_Clam2 = AddClose(root, Vector2(290.0f, 330.0f));
  // AddClose names its button "button_Close"; renaming it keeps the object's name equal to the
  // field that holds it.
  panel->button_Clam2->gameObject()->name("button_Clam2");
}

// The build function is a template argument, so one wrapper serves all pages that take values and
// the lambda has to capture nothing but those values.
template <void (*Build)(GameObject*, const BuildDrops::Values&)>
Prefab WithValues(UIPanelType type) {
  // The values are read when the prefab is made, not when a page is created from it. The lambda
  // keeps its own copy, so pages built later from the same prefab all use that one reading.
  const BuildDrops::Values values = BuildDrops::Load();
  return Prefab{PanelTypeName(type), [values](GameObject* go) { Build(go, values); }};
}

}  // namespace

Prefab BuffTemplates::BuffPage() {
  return WithValues<BuildBuffPanel>(UIPanelType::BuffPanel);
}

Prefab BuffTemplates::ShowBuffPage() {
  return WithValues<BuildShowBuffPanel>(UIPanelType::ShowBuffPanel);
}

Prefab BuffTemplates::ShowBuffGuidePage() {
  return WithValues<BuildShowBuffGuide>(UIPanelType::ShowBuffGuide);
}

// Reads no drop values, so making this prefab does not depend on BuildDrops.
Prefab BuffTemplates::DropSkillPage() {
  return Prefab{PanelTypeName(UIPanelType::DropSkillPanel), BuildDropSkillPanel};
}

}  // namespace swarm
