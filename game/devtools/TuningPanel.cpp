/*
 * Builds the whole tuning page in code, in a fixed order: the page, its rows, the manager object
 * and then the skill list, which hands its parts to the manager. Rows are only created and given
 * their type here; TestUIEvent sets up and runs their controls once it wakes. BuildSkillRow is not
 * called by Build but kept as the manager's template for skill rows added later.
 */
#include "game/devtools/TuningPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/devtools/TestManager.h"
#include "game/devtools/TestSkillItem.h"
#include "game/devtools/TestUIEvent.h"
#include "game/scene/PanelWidgets.h"

namespace swarm {
namespace {
// Row n sits at kRowTop - n * kRowStep from the top of the page: row 3 at -140 - 168 = -308.
constexpr float kRowTop = -140.0f;
constexpr float kRowStep = 56.0f;
constexpr float kNameX = -210.0f;  // the centre of the name column, from the page centre
constexpr float kControlX = 60.0f;
constexpr float kValueX = 285.0f;
const Vector2 kTop(0.5f, 1.0f);

// `rowX` is the row's own x. The label is a child of the control and placed relative to it: for a
// control at 60 the offset is -210 - 60 = -270.
Text* AddName(Transform* row, const std::string& text, float rowX) {
  return PanelWidgets::AddLabel(row, "name", text, 26, Vector2(0.5f, 0.5f), Vector2(220.0f, 50.0f),
                                Vector2(kNameX - rowX, 0.0f));
}

// A slider row: the value label is the row's first child, as TestUIEvent expects.
GameObject* AddSliderRow(Transform* page, const std::string& name, const std::string& caption,
                         float y, float min, float max, bool whole, Text** valueLabel) {
  Slider* s = PanelWidgets::AddSlider(page, name, kTop, Vector2(300.0f, 28.0f),
                                      Vector2(kControlX, y), min, max, whole);
  Transform* row = s->transform();
  Text* value = PanelWidgets::AddLabel(row, "label", "", 26, Vector2(0.5f, 0.5f),
                                       Vector2(120.0f, 50.0f), Vector2(kValueX - kControlX, 0.0f));
  // The slider may come with children of its own, so adding the text is not enough to make it
  // child 0.
  value->transform()->SetAsFirstSibling();
  AddName(row, caption, kControlX);
  if (valueLabel) *valueLabel = value;
  return s->gameObject();
}

GameObject* AddSwitchRow(Transform* page, const std::string& name, const std::string& caption,
                         float y) {
  Toggle* t =
      PanelWidgets::AddToggle(page, name, kTop, Vector2(70.0f, 44.0f), Vector2(kControlX, y));
  AddName(t->transform(), caption, kControlX);
  return t->gameObject();
}

// One row of the test-skill list: skill drop-down, level text, plus, minus and remove.
void BuildSkillRow(GameObject* go) {
  go->layer(5);
  RectTransform* rt = RectTransform::Ensure(go);
  // Stretches with the list's width, 10 units short on each side; the height is 6 units under the
  // row height, which leaves a gap between neighbours.
  rt->SetLayout(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(0.5f, 0.5f),
                Vector2(-20.0f, TestManager::kSkillRowHeight - 6.0f),
                Vector2(0.0f, -TestManager::kSkillRowHeight * 0.5f));
  go->AddComponent<Image>()->color(Color(0.15f, 0.16f, 0.22f, 1.0f));
  Transform* row = go->transform();
  const Vector2 left(0.0f, 0.5f);

  GameObject* drop = PanelWidgets::Element(row, "dropdown_Nam", left, Vector2(300.0f, 64.0f),
                                           Vector2(165.0f, 0.0f));
  drop->AddComponent<Image>()->color(Color(0.9f, 0.9f, 0.92f, 1.0f));
  GameObject* icon = PanelWidgets::Element(drop->transform(), "Image", left, Vector2(52.0f, 52.0f),
                                           Vector2(32.0f, 0.0f));
  Image* iconImage = icon->AddComponent<Image>();
  // Otherwise the icon would catch the clicks meant for the drop-down beneath it.
  iconImage->raycastTarget(false);
  Text* caption = PanelWidgets::AddLabel(drop->transform(), "Label", "选择技能", 24, left,
                                         Vector2(230.0f, 60.0f), Vector2(175.0f, 0.0f));
  caption->color(Color::black());
  auto* dropdown = drop->AddComponent<Dropdown>();
  dropdown->captionText(caption);
  dropdown->captionImage(iconImage);

  // TestSkillItem::Awake fills the drop-down and wires the buttons through these fields, so each
  // has to be set before the row wakes.
  auto* item = go->AddComponent<TestSkillItem>();
  item->dropdown_Nam = dropdown;
  item->text_Level = PanelWidgets::AddLabel(row, "text_Level", "等级", 24, left,
                                            Vector2(120.0f, 60.0f), Vector2(390.0f, 0.0f));
  item->button_Minus = PanelWidgets::AddButton(row, "button_Minus", "-", left,
                                               Vector2(60.0f, 60.0f), Vector2(485.0f, 0.0f));
  item->button_Add = PanelWidgets::AddButton(row, "button_Add", "+", left, Vector2(60.0f, 60.0f),
                                             Vector2(555.0f, 0.0f));
  item->button_Remove =
      PanelWidgets::AddButton(row, "button_Remove", "X", Vector2(1.0f, 0.5f), Vector2(50.0f, 60.0f),
                              Vector2(-35.0f, 0.0f), Color(0.6f, 0.25f, 0.25f, 1.0f));
}

void AddSkillList(Transform* page, TestManager* manager) {
  GameObject* view = PanelWidgets::Element(page, "skillList", Vector2(0.5f, 0.0f),
                                           Vector2(660.0f, 220.0f), Vector2(0.0f, 150.0f));
  view->AddComponent<Image>()->color(Color(0.05f, 0.05f, 0.08f, 1.0f));
  view->AddComponent<RectMask2D>();
  GameObject* content = PanelWidgets::Element(view->transform(), "root", kTop, Vector2(0.0f, 90.0f),
                                              Vector2(0.0f, 0.0f));
  RectTransform* rt = RectTransform::Of(content);
  // Anchored and pivoted at the top edge, so a taller list grows downwards and its top stays in
  // place.
  rt->SetLayout(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, 90.0f),
                Vector2(0.0f, 0.0f));
  ScrollRect* scroll = view->AddComponent<ScrollRect>();
  scroll->content(rt);
  scroll->viewport(RectTransform::Of(view));
  scroll->horizontal(false);
  // What the manager needs to add rows: their parent, the scroll view and the template.
  manager->root = rt;
  manager->scrollView = scroll;
  manager->skillItem = Prefab{"TestSkillItem", BuildSkillRow};

  Button* add = PanelWidgets::AddButton(page, "button_AddSkill", "+ skill", Vector2(0.5f, 0.0f),
                                        Vector2(200.0f, 60.0f), Vector2(0.0f, 295.0f),
                                        Color(0.3f, 0.55f, 0.35f, 1.0f));
  Handle<TestManager> self(manager);
  add->onClick.Add([self] {
    if (TestManager* m = self.get()) m->AddItem();
  });
}
}  // namespace

// Each range has to contain the row's InitialValue, since the slider clamps. Hit points and attack
// distance stay above 0, as Enemy::TestHP and Enemy::TestAttackDistance ignore 0 and less. Monster
// speed may go below 0: it is added to the monster's own speed. Switch types and unknown numbers
// get 0..1.
TuningPanel::Range TuningPanel::SliderRange(int type) {
  using T = TestUIEvent::EventType;
  switch (static_cast<T>(type)) {
    case T::怪物数量:
      return {0.0f, 100.0f};
    case T::怪物间距:
      return {0.0f, 3.0f};
    case T::怪物血量:
      return {0.1f, 10.0f};
    case T::怪物速度:
      return {-3.0f, 5.0f};
    case T::角色速度:
      return {0.0f, 10.0f};
    case T::怪物攻击距离:
      return {0.1f, 3.0f};
    case T::角色伤害:
      return {0.1f, 20.0f};
    case T::空气墙:
      return {0.0f, 30.0f};
    default:
      return {0.0f, 1.0f};
  }
}

TestManager* TuningPanel::Build(Transform* canvas) {
  Scene* scene = canvas ? canvas->gameObject()->scene() : Scene::current();
  Scene* previous = Scene::current();
  // New objects go into the current scene, so the canvas's scene is current while building and the
  // earlier one is restored at the end.
  scene->MakeCurrent();
  // Build adds components first and sets their fields afterwards, so Awake has to wait for
  // EndConstruction: a row waking at once would still have `mtype` 0 and set itself up as 怪物数量.
  scene->BeginConstruction();

  // The page first: its rows wake while it is still shown, then the manager hides it.
  GameObject* page = GameObject::Create("TestPanel");
  page->layer(5);
  page->transform()->SetParent(canvas, false);
  PanelWidgets::Stretch(page);
  page->AddComponent<CanvasGroup>();
  page->AddComponent<Image>()->color(Color(0.08f, 0.08f, 0.12f, 0.96f));
  Transform* p = page->transform();
  PanelWidgets::AddLabel(p, "title", "Tuning", 44, kTop, Vector2(400.0f, 80.0f),
                         Vector2(0.0f, -70.0f));
  Button* close =
      PanelWidgets::AddButton(p, "button_Close", "X", Vector2(1.0f, 1.0f), Vector2(80.0f, 80.0f),
                              Vector2(-60.0f, -70.0f), Color(0.6f, 0.25f, 0.25f, 1.0f));

  // The bound matches TestUIEvent::IsValidType. A new type needs both raised, a kRows entry and,
  // for a slider, a range.
  for (int type = 0; type <= 13; ++type) {
    const std::string caption = TestUIEvent::TypeName(type);
    const float y = kRowTop - kRowStep * static_cast<float>(type);
    const std::string name = "row_" + std::to_string(type);
    GameObject* row;
    if (TestUIEvent::IsSlider(type)) {
      const Range r = SliderRange(type);
      // No slider of this loop snaps to whole numbers, not even the monster count, which
      // OnSliderChanged truncates.
      row = AddSliderRow(p, name, caption, y, r.min, r.max, false, nullptr);
    } else {
      row = AddSwitchRow(p, name, caption, y);
    }
    row->AddComponent<TestUIEvent>()->mtype = type;
  }

  Text* sizeText = nullptr;
  // Takes the slot after the fourteen typed rows, at -140 - 784 = -924. It gets no TestUIEvent;
  // the manager holds its slider and text instead.
  GameObject* sizeRow =
      AddSliderRow(p, "slider_MonsterSize", "怪物大小", kRowTop - kRowStep * 14.0f, kMonsterSizeMin,
                   kMonsterSizeMax, true, &sizeText);
  sizeText->gameObject()->name("text_MonsterSize");

  // A sibling of the page, not a child, so hiding the page leaves the manager active.
  GameObject* holder = GameObject::Create("TestManager");
  holder->transform()->SetParent(canvas, false);
  auto* manager = holder->AddComponent<TestManager>();
  manager->panel = page;
  manager->slider_MonsterSize = sizeRow->GetComponent<Slider>();
  manager->text_MonsterSize = sizeText;
  AddSkillList(p, manager);

  Handle<TestManager> self(manager);
  close->onClick.Add([self] {
    if (TestManager* m = self.get()) m->HidePanel();
  });

  // The delayed waking happens here, while the built scene is still current.
  scene->EndConstruction();
  if (previous) previous->MakeCurrent();
  return self.get();
}

}  // namespace swarm
