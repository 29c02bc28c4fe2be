/*
 * Turns the buff data file into two pickup prefabs and one row of interface buttons. Load parses
 * and checks the values, RegisterTemplates hands the pickups to Resources as build functions, and
 * BuildRow creates the row at once under a canvas. Materials are made at registration and shared
 * by the copies of a pickup, while game objects and components are made anew for each copy. The
 * counts checked in Load are what the rest relies on, so values should come from there.
 */
#include "game/scene/BuildDrops.h"

#include <memory>

#include "engine/anim/Material.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/data/TextAsset.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/GameManager.h"
#include "game/progression/BuffItem.h"
#include "game/progression/BuffManager.h"
#include "game/progression/BuffUIAnim.h"
#include "game/progression/DropBuff.h"
#include "game/progression/DropSkill.h"
#include "game/scene/PanelWidgets.h"
#include "game/scene/TemplateParts.h"

namespace swarm {
namespace {

const Vector2 kCentre(0.5f, 0.5f);
const Vector2 kTopLeft(0.0f, 1.0f);

// Held by the prefab's build function through a shared_ptr, so the values and materials outlive
// the Values they were made from.
struct PickupShared {
  BuildDrops::Pickup values;
  std::shared_ptr<Material> model;
  std::shared_ptr<Material> glow;
};

std::shared_ptr<PickupShared> Shared(const BuildDrops::Pickup& pickup, const std::string& name) {
  auto shared = std::make_shared<PickupShared>();
  shared->values = pickup;
  shared->model = TemplateParts::LookMaterial(pickup.model, name);
  // With mesh "none" the glow pointer stays null, and AddParts takes that null as the sign to
  // leave the second part out.
  if (pickup.glow.mesh != "none")
    shared->glow = TemplateParts::LookMaterial(pickup.glow, name + "Glow");
  return shared;
}

void AddParts(GameObject* go, const PickupShared& shared) {
  TemplateParts::AddModel(go->transform(), "model", shared.values.model, shared.model);
  if (shared.glow)
    TemplateParts::AddModel(go->transform(), "glow", shared.values.glow, shared.glow);
}

void BuildCapsule(GameObject* go, const PickupShared& shared) {
  AddParts(go, shared);
  auto* capsule = go->AddComponent<DropBuff>();
  // The icon waits under the capsule, hidden, until the capsule lends it to the canvas.
  Image* icon = PanelWidgets::AddImage(go->transform(), "target", kCentre, shared.values.iconSize,
                                       Vector2::zero(), Color::white());
  icon->gameObject()->layer(5);  // UI
  // Hidden through its own object, so the capsule can be active while the icon is not.
  icon->gameObject()->SetActive(false);
  capsule->target = icon;
}

void BuildBox(GameObject* go, const PickupShared& shared) {
  AddParts(go, shared);
  go->AddComponent<DropSkill>();
}

BuffItem* AddBuffButton(Transform* row, const BuildDrops::Row& r, const BuildDrops::Button& b,
                        int index) {
  // Positions step from the first button: with the default row, index 2 lands at (70, -290 - 2 *
  // 120) = (70, -530).
  const Vector2 at = r.first + r.step * static_cast<float>(index);
  swarm::Button* button = PanelWidgets::AddButton(row, "buff_" + std::to_string(index), "",
                                                  kTopLeft, r.size, at, b.color);
  // The button's background is its own Image, which gets the record's sprite here; the video
  // marker below is a separate child.
  if (auto* face = button->GetComponent<Image>()) face->sprite(b.sprite);
  GameObject* go = button->gameObject();
  Image* marker = PanelWidgets::AddImage(
      go->transform(), "icon", Vector2(1.0f, 0.0f), Vector2(40.0f, 30.0f), Vector2(-14.0f, 12.0f),
      Color::white(), b.sprites.empty() ? std::string() : b.sprites[0]);
  // The marker overlaps the button's corner, so it must not catch the touches meant for the
  // button.
  marker->raycastTarget(false);
  Text* time = PanelWidgets::AddLabel(go->transform(), "timeText", "", 22, Vector2(0.5f, 0.0f),
                                      Vector2(110.0f, 30.0f), Vector2(0.0f, -14.0f));
  auto* item = go->AddComponent<BuffItem>();
  item->mtype = b.mtype;
  item->isFree = b.isFree;
  item->sprites = b.sprites;
  item->button_video = button;
  item->icon = marker;
  item->timeText = time;
  auto* anim = go->AddComponent<BuffUIAnim>();
  anim->item = item;
  // The item and its animation point at each other. Both sit on the button's object, so neither
  // pointer outlives the other's owner.
  item->UIAnim = anim;
  // Left active: the button's parts wake with the scene and follow the run from its start.
  return item;
}

}  // namespace

BuildDrops::Values BuildDrops::Load(const std::string& path) {
  const TextAsset asset = AssetFiles::Load(path);
  Values v = ReadJson<Values>(asset.text, path);
  TemplateParts::CheckLook(v.capsule.model, path, "capsule.model");
  TemplateParts::CheckLook(v.capsule.glow, path, "capsule.glow");
  TemplateParts::CheckLook(v.box.model, path, "box.model");
  TemplateParts::CheckLook(v.box.glow, path, "box.glow");
  // Extra icons are accepted; too few are refused here, before anything indexes the list.
  if (v.icons.size() < BuffManager::kIconCount)
    throw DataError(path, "icons", "icons",
                    "needs " + std::to_string(BuffManager::kIconCount) + " entries, found " +
                        std::to_string(v.icons.size()));
  if (v.showSprites.size() < 3)
    throw DataError(path, "showSprites", "showSprites",
                    "needs 3 entries (magnet, double coins, double attack), found " +
                        std::to_string(v.showSprites.size()));
  // Unlike the two lists above, the count must match exactly, since BuildRow makes one button per
  // entry.
  if (v.row.buttons.size() != 3)
    throw DataError(path, "row", "buttons",
                    "needs the 3 buttons (double attack, magnet, double coins), found " +
                        std::to_string(v.row.buttons.size()));
  return v;
}

void BuildDrops::RegisterTemplates(const Values& values) {
  auto capsule = Shared(values.capsule, "BuffCapsule");
  // The lambda copies the shared_ptr, so registration may end before the first capsule is built.
  Resources::Register("Drop/Buff",
                      Prefab{"Buff", [capsule](GameObject* go) { BuildCapsule(go, *capsule); }});
  auto box = Shared(values.box, "SkillBox");
  Resources::Register("Drop/Skill", Prefab{"Skill", [box](GameObject* go) { BuildBox(go, *box); }});
}

BuffManager* BuildDrops::BuildRow(Transform* canvas, GameManager* gm, const Values& values) {
  GameObject* go = PanelWidgets::Element(canvas, "BuffManager", kCentre, {}, {});
  PanelWidgets::Stretch(go);
  auto* manager = go->AddComponent<BuffManager>();
  manager->icons = values.icons;
  // The buttons enter buffs in file order, so an entry's index there is also its place in the row
  // and the number in its object name.
  for (std::size_t i = 0; i < values.row.buttons.size(); ++i)
    manager->buffs.push_back(
        AddBuffButton(go->transform(), values.row, values.row.buttons[i], static_cast<int>(i)));
  // Hidden at home; the run start gives it scale 1.
  go->transform()->localScale(Vector3::zero());
  // Without a game manager the row is still built and reachable through the returned pointer.
  if (gm) gm->buffPanel = go;
  return manager;
}

}  // namespace swarm
