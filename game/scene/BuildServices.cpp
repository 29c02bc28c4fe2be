/*
 * Creates the service managers as root objects and assembles two pieces of interface in code: the
 * review prompt and the home screen's coin offer. Each interface piece is built from the outside
 * in, parent before child, and the widgets its component has to drive are then stored in that
 * component's fields. The ad manager has its own entry point so that it can be created earlier
 * than the rest.
 */
#include "game/scene/BuildServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scene/PanelWidgets.h"
#include "game/services/AdManager.h"
#include "game/services/AdjustManager.h"
#include "game/services/FacebookManager.h"
#include "game/services/HomeAdButton.h"
#include "game/services/RevivewTool.h"
#include "game/services/UmengManager.h"

namespace swarm {
namespace {

const Vector2 kCentre(0.5f, 0.5f);

// Fills in the tool's two buttons as it goes, so the tool must exist before the call; the caller
// stores the returned root in tool->ui.
GameObject* BuildReviewPrompt(Transform* canvas, RevivewTool* tool) {
  GameObject* ui =
      PanelWidgets::Element(canvas, "RevivewUI", kCentre, Vector2::zero(), Vector2::zero());
  PanelWidgets::Stretch(ui);
  // The dim backdrop takes the touches meant for the frozen run behind it.
  ui->AddComponent<Image>()->color(Color(0.0f, 0.0f, 0.0f, 0.5f));
  GameObject* card = PanelWidgets::Element(ui->transform(), "card", kCentre,
                                           Vector2(600.0f, 420.0f), Vector2(0.0f, -260.0f));
  Image* sheet = card->AddComponent<Image>();
  sheet->color(Color(0.16f, 0.2f, 0.34f, 0.98f));
  PanelWidgets::Framed(sheet);
  Transform* c = card->transform();
  PanelWidgets::AddLabel(c, "text", "Enjoying Swarmblade?\nRate it in the store!", 36, kCentre,
                         Vector2(560.0f, 160.0f), Vector2(0.0f, 90.0f));
  // The buttons are 240 wide with centres 270 apart (-135 and 135), which leaves a gap of 30
  // between them.
  tool->review =
      PanelWidgets::AddButton(c, "review", "Rate", kCentre, Vector2(240.0f, 100.0f),
                              Vector2(-135.0f, -110.0f), Color(0.85f, 0.55f, 0.15f, 1.0f));
  tool->close = PanelWidgets::AddButton(c, "close", "Not now", kCentre, Vector2(240.0f, 100.0f),
                                        Vector2(135.0f, -110.0f));
  return ui;
}

}  // namespace

AdManager* BuildServices::BuildAdManager() {
  return GameObject::Create("AdManager")->AddComponent<AdManager>();
}

void BuildServices::Build(Transform* canvas) {
  GameObject::Create("AdjustManager")->AddComponent<AdjustManager>();
  GameObject::Create("FacebookManager")->AddComponent<FacebookManager>();
  GameObject::Create("UmengManager")->AddComponent<UmengManager>();
  auto* tool = GameObject::Create("RevivewTool")->AddComponent<RevivewTool>();
  tool->ui = BuildReviewPrompt(canvas, tool);
}

// The component sits on the outer object and the visible parts on its child "panel" of the same
// size, so hiding the panel leaves the component's own object active.
HomeAdButton* BuildServices::AddHomeAdButton(Transform* homePanel) {
  GameObject* go = PanelWidgets::Element(homePanel, "HomeAdButton", Vector2(0.0f, 0.5f),
                                         Vector2(200.0f, 220.0f), Vector2(120.0f, 80.0f));
  GameObject* panel = PanelWidgets::Element(go->transform(), "panel", kCentre,
                                            Vector2(200.0f, 220.0f), Vector2::zero());
  Transform* p = panel->transform();
  Image* bar =
      PanelWidgets::Element(p, "image_bar", kCentre, Vector2(190.0f, 190.0f), Vector2(0.0f, 15.0f))
          ->AddComponent<Image>();
  bar->color(Color(1.0f, 0.85f, 0.3f, 0.9f));
  bar->sprite("ui/round_skill_charge");
  // A radial fill starting at the top lets the ring be drawn as a partial arc, which is what a
  // countdown needs.
  bar->type(Image::Type::Filled);
  bar->fillMethod(Image::FillMethod::Radial360);
  bar->fillOrigin(static_cast<int>(Image::Origin360::Top));
  // The ring is 190 wide around a 150 button with the same centre; its 20 unit rim must not catch
  // touches.
  bar->raycastTarget(false);
  Button* button = PanelWidgets::AddButton(p, "button", "", kCentre, Vector2(150.0f, 150.0f),
                                           Vector2(0.0f, 15.0f), Color(0.85f, 0.55f, 0.15f, 1.0f));
  if (auto* face = button->GetComponent<Image>()) face->sprite("ui/round_skill_button");
  Image* coin = PanelWidgets::Element(button->transform(), "coin", kCentre, Vector2(70.0f, 70.0f),
                                      Vector2(0.0f, 16.0f))
                    ->AddComponent<Image>();
  coin->sprite("Skill/Coin");
  // The coin lies over the button's face, so it stays out of touch tests and the touch reaches the
  // face below.
  coin->raycastTarget(false);
  // The amount starts empty; the offer gets the label through text_Coin below.
  Text* amount = PanelWidgets::AddLabel(button->transform(), "text_Coin", "", 30, kCentre,
                                        Vector2(150.0f, 40.0f), Vector2(0.0f, -40.0f));
  PanelWidgets::AddLabel(p, "label", "Watch for coins", 24, Vector2(0.5f, 0.0f),
                         Vector2(200.0f, 36.0f), Vector2(0.0f, 10.0f));
  auto* offer = go->AddComponent<HomeAdButton>();
  offer->button = button;
  offer->panel = panel;
  offer->image_bar = bar;
  offer->text_Coin = amount;
  return offer;
}

}  // namespace swarm
