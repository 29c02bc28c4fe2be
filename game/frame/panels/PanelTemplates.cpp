/*
 * Builds the template of each full-screen page in code and registers it with Resources.
 * RegisterPanelTemplates walks the panel types and asks PanelTemplate for each one; the Prefab it
 * gets back pairs the page's name with a function that fills an empty object. Such a function
 * first calls BuildPanelFrame for the parts common to the pages (full-screen layout, canvas group,
 * backdrop, title) and then adds the page's own component. Registration should come before the
 * first UIManager::Instance(), which loads the templates by the same paths.
 */
#include "game/frame/panels/PanelTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/panels/AdPanle.h"
#include "game/frame/panels/BuffPanel.h"
#include "game/frame/panels/BuffPanelGem.h"
#include "game/frame/panels/DropSkillPanel.h"
#include "game/frame/panels/EquPanel.h"
#include "game/frame/panels/GamePanel.h"
#include "game/frame/panels/HomePanel.h"
#include "game/frame/panels/LevelUpPanel.h"
#include "game/frame/panels/LostPanel.h"
#include "game/frame/panels/NewLevelUpPanel.h"
#include "game/frame/panels/OffLinePanel.h"
#include "game/frame/panels/PanelWidgets.h"
#include "game/frame/panels/PausePanel.h"
#include "game/frame/panels/PetPanel.h"
#include "game/frame/panels/RandomBoxGuide.h"
#include "game/frame/panels/RandomBoxPanel.h"
#include "game/frame/panels/RemoveADPanel.h"
#include "game/frame/panels/RevivePanel.h"
#include "game/frame/panels/ShopPanel.h"
#include "game/frame/panels/ShowBuffGuide.h"
#include "game/frame/panels/ShowBuffPanel.h"
#include "game/frame/panels/SkillPanel.h"
#include "game/frame/panels/TestPanelReveal.h"
#include "game/frame/panels/WinPanel.h"

namespace swarm {
namespace {

// How much of the page below stays visible: all of it, none of it, or a darkened view.
enum class Backdrop { Clear, Opaque, Dim };

// A type without a case here gets Dim, so a new popup such as LostPanel needs no entry, while a
// new page that must hide what lies below has to be listed under Opaque.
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

// The frame has to be built first, because the title it adds is looked up by name further down and
// used without a null check.
void BuildHome(GameObject* go) {
  BuildPanelFrame(go, UIPanelType::HomePanel);
  auto* panel = go->AddComponent<HomePanel>();
  Transform* root = go->transform();
  panel->button_Start = PanelWidgets::AddButton(root, "button_Start", "Start", Vector2(0.5f, 0.0f),
                                                Vector2(360.0f, 120.0f), Vector2(0.0f, 260.0f));
  panel->testskill = PanelWidgets::AddButton(root, "testskill", "Test", Vector2(1.0f, 1.0f),
                                             Vector2(140.0f, 70.0f), Vector2(-90.0f, -180.0f),
                                             Color(0.55f, 0.3f, 0.3f, 1.0f));
  // The title is the hidden hotspot that reveals the test button.
  GameObject* title = root->Find("title")->gameObject();
  // A button reacts only when a graphic on its object takes part in raycasts, so the text has to
  // be a target for the hotspot to receive clicks.
  title->GetComponent<Text>()->raycastTarget(true);
  auto* reveal = go->AddComponent<TestPanelReveal>();
  reveal->trigger = title->AddComponent<Button>();
  // Without a transition the title does not change its look when pressed, which would give the
  // hotspot away.
  reveal->trigger->transition(Selectable::Transition::None);
  reveal->target = panel->testskill->gameObject();
}

// P has to derive from BasePanel, since UIManager refuses a template without one. The type is
// captured by value because the function runs after this call has returned.
template <class P>
Prefab PlainTemplate(UIPanelType type) {
  // The name has an effect beyond display: UIManager::PushPanel compares member names with the
  // name of the top panel's object to refuse a page that is already open.
  return Prefab{PanelTypeName(type), [type](GameObject* go) {
                  BuildPanelFrame(go, type);
                  go->AddComponent<P>();
                }};
}

}  // namespace

// Adds no BasePanel itself; the caller does that afterwards, as BuildHome and PlainTemplate do.
void BuildPanelFrame(GameObject* go, UIPanelType type) {
  go->layer(5);  // UI
  PanelWidgets::Stretch(go);
  go->AddComponent<CanvasGroup>();
  Image* back = go->AddComponent<Image>();
  switch (BackdropOf(type)) {
    // The image still covers the whole screen, so it must also leave raycasting, or it would catch
    // the touches meant for what lies below it.
    case Backdrop::Clear:
      back->color(Color::clear());
      back->raycastTarget(false);
      break;
    case Backdrop::Opaque:
      back->color(Color(0.11f, 0.13f, 0.2f, 1.0f));
      break;
    // At alpha 0.6 the page below shows through at 40 percent of its brightness.
    case Backdrop::Dim:
      back->color(Color(0.0f, 0.0f, 0.0f, 0.6f));
      break;
  }
  // BuildHome finds this label by the name "title", so the two must change together.
  PanelWidgets::AddLabel(go->transform(), "title", PanelTypeName(type), 48, Vector2(0.5f, 1.0f),
                         Vector2(640.0f, 100.0f), Vector2(0.0f, -110.0f));
}

// The switch has no default label, which lets a compiler warn when a new panel type lacks a case.
// End and values that are no member give an empty Prefab with no build function.
Prefab PanelTemplate(UIPanelType type) {
  switch (type) {
    case UIPanelType::GamePanel:
      return PlainTemplate<GamePanel>(type);
    case UIPanelType::HomePanel:
      return Prefab{PanelTypeName(type), BuildHome};
    case UIPanelType::LevelUpPanel:
      return PlainTemplate<LevelUpPanel>(type);
    case UIPanelType::WinPanel:
      return PlainTemplate<WinPanel>(type);
    case UIPanelType::LostPanel:
      return PlainTemplate<LostPanel>(type);
    case UIPanelType::RevivePanel:
      return PlainTemplate<RevivePanel>(type);
    case UIPanelType::PausePanel:
      return PlainTemplate<PausePanel>(type);
    case UIPanelType::BuffPanel:
      return PlainTemplate<BuffPanel>(type);
    case UIPanelType::RemoveADPanel:
      return PlainTemplate<RemoveADPanel>(type);
    case UIPanelType::SkillPanel:
      return PlainTemplate<SkillPanel>(type);
    case UIPanelType::EquPanel:
      return PlainTemplate<EquPanel>(type);
    case UIPanelType::PetPanel:
      return PlainTemplate<PetPanel>(type);
    case UIPanelType::ShopPanel:
      return PlainTemplate<ShopPanel>(type);
    case UIPanelType::OffLinePanel:
      return PlainTemplate<OffLinePanel>(type);
    case UIPanelType::AdPanle:
      return PlainTemplate<AdPanle>(type);
    case UIPanelType::BuffPanelGem:
      return PlainTemplate<BuffPanelGem>(type);
    case UIPanelType::NewLevelUpPanel:
      return PlainTemplate<NewLevelUpPanel>(type);
    case UIPanelType::DropSkillPanel:
      return PlainTemplate<DropSkillPanel>(type);
    case UIPanelType::RandomBoxPanel:
      return PlainTemplate<RandomBoxPanel>(type);
    case UIPanelType::ShowBuffPanel:
      return PlainTemplate<ShowBuffPanel>(type);
    case UIPanelType::RandomBoxGuide:
      return PlainTemplate<RandomBoxGuide>(type);
    case UIPanelType::ShowBuffGuide:
      return PlainTemplate<ShowBuffGuide>(type);
    case UIPanelType::End:
      break;
  }
  return Prefab{};
}

// Relies on the panel types running from 0 without gaps and on End standing last: with End at 22,
// the values 0 to 21 are registered.
void RegisterPanelTemplates() {
  for (int i = 0; i < static_cast<int>(UIPanelType::End); ++i) {
    const auto type = static_cast<UIPanelType>(i);
    Resources::Register(PanelTypePath(type), PanelTemplate(type));
  }
}

}  // namespace swarm
