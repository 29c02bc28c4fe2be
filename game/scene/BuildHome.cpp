/*
 * Sets up the home screen's part of the scene from values read out of a JSON file: the pool for
 * level labels, a camera on the hero, the menu bar and the skill preview with its demo arena. The
 * values are read and checked first, so a bad file throws before an object exists. The pieces that
 * draw to a texture meet only by name: a camera draws into a named texture and an image shows the
 * texture of that name. Layers keep the views apart, with the demo arena on a layer of its own
 * that the other cameras mask out. Label templates are registered by a separate call, which the
 * build does not make itself.
 */
#include "game/scene/BuildHome.h"

#include <memory>

#include "engine/anim/Camera.h"
#include "engine/anim/Material.h"
#include "engine/anim/Mesh.h"
#include "engine/anim/MeshFilter.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/UIPanelType.h"
#include "game/home/LevelUI.h"
#include "game/home/LevelUIManager.h"
#include "game/home/SkillDemoPlayer.h"
#include "game/home/SkillVideoPlayer.h"
#include "game/home/UIMenu.h"
#include "game/home/UIMenuItem.h"
#include "game/scene/BuildSkillBullets.h"
#include "game/scene/PanelWidgets.h"
#include "game/scene/TemplateParts.h"

namespace swarm {
namespace {

const Vector2 kCentre(0.5f, 0.5f);
// Given to the objects laid out here directly, and taken out of the hero camera's mask so that
// interface pieces stay out of the hero picture.
constexpr int kUiLayer = 5;
// The demo arena lies this far out, well beyond any camera's reach from the battle arena.
const Vector3 kDemoPlace(0.0f, 0.0f, 5000.0f);
// Sizes the icon table and the item loop in BuildMenuBar, and is the length CheckValues demands of
// the page list. Change it together with the icons and the default types.
constexpr int kMenuItems = 5;

// Runs only from LoadValues, so that the build code can use the values without testing them again.
// Values handed straight to the longer Build are taken as they are and must already keep these
// rules.
void CheckValues(const BuildHome::Values& v, const std::string& path) {
  if (static_cast<int>(v.menu.types.size()) != kMenuItems)
    throw DataError(path, "menu", "types",
                    "needs one page for each of the " + std::to_string(kMenuItems) + " items");
  // The range is half open: End itself is refused. BuildMenuBar casts these numbers to UIPanelType
  // without a further test.
  for (int t : v.menu.types)
    if (t < 0 || t >= static_cast<int>(UIPanelType::End))
      throw DataError(path, "menu", "types", std::to_string(t) + " is no panel type");
  // Written as "not above zero" rather than "zero or below" so that a NaN, which fails every
  // comparison, is refused too.
  for (std::size_t i = 0; i < v.skillClips.size(); ++i)
    if (!(v.skillClips[i].seconds > 0.0f))
      throw DataError(path, "skillClips[" + std::to_string(i) + "]", "seconds", "must be above 0");
  const BuildHome::UpgradeValues& u = v.upgrades;
  if (u.attack_MaxLevel < 1 || u.speed_MaxLevel < 1 || u.count_MaxLevel < 1)
    throw DataError(path, "upgrades", "attack_MaxLevel", "every maximum level must be 1 or more");
}

// Build function of the "LevelUI" prefab: it receives an object and furnishes it as one label.
// LevelUI keeps the pieces it has to change, namely the back, the text and the lock object.
void BuildLevelLabel(GameObject* go) {
  go->layer(kUiLayer);
  RectTransform::Ensure(go)->SetLayout(kCentre, kCentre, kCentre, Vector2(150.0f, 50.0f),
                                       Vector2::zero());
  Image* back = go->AddComponent<Image>();
  back->sprite("UI/label_panel");
  back->type(Image::Type::Sliced);
  back->raycastTarget(false);
  auto* ui = go->AddComponent<LevelUI>();
  ui->image_Back = back;
  // The text sits 10 units right of the middle because the lock is anchored at the label's left
  // edge.
  ui->text_Level = PanelWidgets::AddLabel(go->transform(), "text_Level", "Lv.1", 30, kCentre,
                                          Vector2(140.0f, 46.0f), Vector2(10.0f, 0.0f));
  ui->Unlock =
      PanelWidgets::AddImage(go->transform(), "Unlock", Vector2(0.0f, 0.5f), Vector2(34.0f, 34.0f),
                             Vector2(4.0f, 0.0f), Color::white(), "UI/lock")
          ->gameObject();
}

// A layer belongs to one object and is not inherited, so the whole tree is walked. Children added
// after the call are not reached and must set their own layer.
void SetLayer(GameObject* go, int layer) {
  go->layer(layer);
  for (int i = 0; i < go->transform()->childCount(); ++i)
    SetLayer(go->transform()->GetChild(i)->gameObject(), layer);
}

// Makes one coloured mesh object with a material of its own, so recolouring one model leaves the
// others alone. It sets no layer; the arena does that for its whole tree at the end.
GameObject* Model(Transform* parent, const std::string& name, MeshKind kind, const Vector3& size,
                  const Vector3& at, const Color& color) {
  GameObject* go = TemplateParts::Child(parent, name, at);
  go->AddComponent<MeshFilter>(Mesh(kind, size, name));
  auto material = std::make_shared<Material>("Standard");
  material->name(name);
  material->color(color);
  go->AddComponent<MeshRenderer>()->sharedMaterial(std::move(material));
  return go;
}

// Builds the arena under one root moved to kDemoPlace, with the places below given relative to
// that root. The returned component holds the hero, the dummies, the camera and the shot factory,
// which is what the preview panel needs to run a demo.
SkillDemoPlayer* BuildDemoArena() {
  GameObject* root = GameObject::Create("SkillDemo");
  root->transform()->position(kDemoPlace);
  auto* demo = root->AddComponent<SkillDemoPlayer>();
  Transform* r = root->transform();
  Model(r, "ground", MeshKind::GroundTile, Vector3(18.0f, 1.0f, 18.0f), Vector3::zero(),
        Color(0.42f, 0.58f, 0.34f, 1.0f));
  GameObject* hero = Model(r, "hero", MeshKind::Hero, Vector3(1.3f, 1.3f, 1.3f),
                           Vector3(0.0f, 0.0f, -2.5f), Color(0.3f, 0.55f, 0.95f, 1.0f));
  demo->hero = hero->transform();
  // A shallow arc in front of the hero, who stands at z -2.5: the middle dummy is 6.1 units away,
  // the outer two about 5.6.
  const Vector3 spots[3] = {{-2.4f, 0.0f, 2.6f}, {0.0f, 0.0f, 3.6f}, {2.4f, 0.0f, 2.6f}};
  for (int i = 0; i < 3; ++i) {
    GameObject* d = Model(r, "dummy_" + std::to_string(i), MeshKind::Monster,
                          Vector3(1.2f, 1.2f, 1.2f), spots[i], Color(0.75f, 0.35f, 0.3f, 1.0f));
    // Half a turn makes the dummies face back towards the hero, who keeps his unturned heading
    // along +z.
    d->transform()->localRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    demo->dummies.push_back(d->transform());
  }
  // From 7.5 up with a 35 degree downward tilt, the middle of the view meets the ground about 10.7
  // units ahead, near z 1.7. That lies between the hero at -2.5 and the dummies at 2.6 and beyond,
  // so both sides fit in the picture.
  GameObject* eye = TemplateParts::Child(r, "camera", Vector3(0.0f, 7.5f, -9.0f));
  eye->transform()->localRotation(Quaternion::Euler(35.0f, 0.0f, 0.0f));
  auto* camera = eye->AddComponent<Camera>();
  camera->fieldOfView(40.0f);
  camera->clearFlags(CameraClearFlags::SolidColor);
  camera->backgroundColor(Color(0.55f, 0.72f, 0.9f, 1.0f));
  // Only the bit of the demo layer is set, so a model left on another layer would be missing from
  // the preview.
  camera->cullingMask(LayerMask(1u << BuildHome::kDemoLayer));
  // 480 by 360 has the same 4:3 shape as the 600 by 450 picture in BuildPreviewPanel. Change one
  // without the other and the preview is stretched.
  camera->targetTexture(BuildHome::kDemoTexture, 480, 360);
  demo->view = camera;
  // The projectiles look as they do in a run, without their behaviour.
  auto bullets =
      std::make_shared<std::vector<BuildSkillBullets::Bullet>>(BuildSkillBullets::Load().bullets);
  // The bullet list is loaded once, here, and the shared pointer keeps it alive as long as the
  // factory exists. A name not in the list keeps the plain orb look; if a name occurs twice the
  // last entry wins. The shot comes back inactive, so the caller has to switch it on.
  demo->makeProjectile = [bullets](const std::string& name, Transform* parent) {
    GameObject* go = TemplateParts::Child(parent, "shot_" + name);
    TemplateLook look("orb", Vector3(0.5f, 0.5f, 0.5f), Color(1.0f, 0.9f, 0.5f, 1.0f));
    for (const BuildSkillBullets::Bullet& b : *bullets)
      if (b.name == name) look = b.look;
    TemplateParts::AddLook(go, look);
    // Shots are made after SetLayer has gone over the arena, so they take the layer here;
    // otherwise the demo camera would not draw them.
    go->layer(BuildHome::kDemoLayer);
    go->SetActive(false);
    return go;
  };
  // Must stay after the last child is added, since it only reaches what exists at this moment.
  SetLayer(root, BuildHome::kDemoLayer);
  return demo;
}

void BuildPreviewPanel(Transform* parent, SkillDemoPlayer* demo,
                       const std::vector<SkillClip>& clips) {
  GameObject* go =
      PanelWidgets::Element(parent, "SkillVideoPlayer", kCentre, Vector2::zero(), Vector2::zero());
  PanelWidgets::Stretch(go);
  // The dim backdrop takes the touch that closes the preview.
  go->AddComponent<Image>()->color(Color(0.0f, 0.0f, 0.0f, 0.72f));
  Transform* t = go->transform();
  Image* frame = PanelWidgets::AddImage(t, "frame", kCentre, Vector2(650.0f, 640.0f),
                                        Vector2(0.0f, 40.0f), Color::white(), "UI/panel_frame");
  frame->type(Image::Type::Sliced);
  RawImage* picture =
      PanelWidgets::Element(t, "picture", kCentre, Vector2(600.0f, 450.0f), Vector2(0.0f, 90.0f))
          ->AddComponent<RawImage>();
  // This name is the only link to the demo camera's output, so both sides use the same constant.
  picture->texture(BuildHome::kDemoTexture);
  // Touches on the picture pass through to the backdrop behind it.
  picture->raycastTarget(false);
  auto* player = go->AddComponent<SkillVideoPlayer>();
  player->player = demo;
  player->skillClips = clips;
  player->clipName = PanelWidgets::AddLabel(t, "clipName", "", 40, kCentre, Vector2(600.0f, 60.0f),
                                            Vector2(0.0f, -180.0f));
  Text* hint = PanelWidgets::AddLabel(t, "hint", "Tap to continue", 28, kCentre,
                                      Vector2(600.0f, 50.0f), Vector2(0.0f, -240.0f));
  hint->color(Color(0.85f, 0.88f, 0.95f, 1.0f));
  PanelWidgets::ShowKey(hint->transform(), LanguageKey::游戏界面_23);
}

// Creation order matters, as later siblings draw over earlier ones: the highlight first, then the
// icons, with the caption moved to the end once the icons exist.
void BuildMenuBar(Transform* parent, const BuildHome::MenuValues& v) {
  GameObject* bar = PanelWidgets::Element(parent, "UIMenu", Vector2(0.5f, 0.0f),
                                          Vector2(720.0f, 150.0f), Vector2(0.0f, 75.0f));
  Image* look = bar->AddComponent<Image>();
  look->sprite("UI/menu_bar_panel");
  look->type(Image::Type::Sliced);
  look->color(Color(0.12f, 0.15f, 0.26f, 1.0f));
  bar->AddComponent<CanvasGroup>();
  Transform* b = bar->transform();
  Image* back = PanelWidgets::AddImage(b, "back", kCentre, Vector2(240.0f, 100.0f), Vector2::zero(),
                                       Color(0.3f, 0.55f, 0.98f, 1.0f), "UI/menu_select_panel");
  back->type(Image::Type::Sliced);
  Text* label =
      PanelWidgets::AddLabel(b, "label", "", 26, kCentre, Vector2(220.0f, 120.0f), Vector2::zero());
  label->alignment(TextAnchor::LowerCenter);
  auto* menu = bar->AddComponent<UIMenu>();
  // The index ties the icon, the entry's id, the item and the page in types together. With the
  // default types, item 2 has the sword icon and page 1. Reordering the icons means reordering the
  // types in the same way.
  static const char* const icons[kMenuItems] = {"UI/menu_shop", "UI/menu_armor", "UI/menu_sword",
                                                "UI/menu_magic", "UI/menu_heart"};
  for (int i = 0; i < kMenuItems; ++i) {
    // The items are all created at the bar's centre, so their spacing is not decided here.
    GameObject* item = PanelWidgets::Element(b, "item_" + std::to_string(i), kCentre,
                                             Vector2(96.0f, 96.0f), Vector2::zero());
    Image* icon = item->AddComponent<Image>();
    icon->sprite(icons[i]);
    item->AddComponent<Button>()->targetGraphic(icon);
    auto* entry = item->AddComponent<UIMenuItem>();
    entry->id = i;
    // One highlight and one caption serve the whole bar: every entry points at the same two
    // objects.
    entry->back = RectTransform::Of(back->gameObject());
    entry->label = label->gameObject();
    menu->items.emplace_back(item);
  }
  for (int t : v.types) menu->types.push_back(static_cast<UIPanelType>(t));
  // The caption draws over the icons.
  label->transform()->SetAsLastSibling();
}

}  // namespace

BuildHome::Values BuildHome::LoadValues(const std::string& path) {
  const TextAsset asset = AssetFiles::Load(path);
  Values v = ReadJson<Values>(asset.text, path);
  CheckValues(v, path);
  return v;
}

// The path comes from LevelUIManager, so the name registered and the name that class uses cannot
// drift apart.
void BuildHome::RegisterTemplates() {
  Resources::Register(LevelUIManager::kTemplatePath, Prefab{"LevelUI", BuildLevelLabel});
}

void BuildHome::Build(Transform* canvas, Transform* hero, Camera* mainCamera) {
  Build(canvas, hero, mainCamera, LoadValues());
}

// Creates the objects in the order their links need. A null hero or camera skips its own piece,
// and the rest is still built.
void BuildHome::Build(Transform* canvas, Transform* hero, Camera* mainCamera,
                      const Values& values) {
  LayerMask::Define(kDemoLayer, "SkillDemo");
  // Every bit but the demo layer's: 1 << 13 is 8192, and the inverse keeps the other 31 layers.
  const std::uint32_t notDemo = ~(1u << kDemoLayer);
  // Clears one bit and keeps the rest of the mask the camera already has.
  if (mainCamera != nullptr)
    mainCamera->cullingMask(LayerMask(mainCamera->cullingMask().value & notDemo));

  GameObject* labels =
      PanelWidgets::Element(canvas, "LevelLabels", kCentre, Vector2::zero(), Vector2::zero());
  PanelWidgets::Stretch(labels);
  // First among the canvas's children means drawn first, so the labels stay under whatever else
  // the canvas holds.
  labels->transform()->SetAsFirstSibling();
  auto* pool = GameObject::Create("LevelUIManager")->AddComponent<LevelUIManager>();
  pool->canvas = labels->transform();
  pool->def = values.labels.def;
  pool->locked = values.labels.locked;

  if (hero != nullptr) {
    // In front of the hero, looking back at it: the home page's live hero picture.
    const HeroCameraValues& v = values.heroCamera;
    // As a child of the hero it moves and turns with him. With the default values it stands 6
    // units ahead and 2 up, turned by 180 degrees; its 6 degree tilt drops the view by about 0.6
    // over that distance, so it aims some 1.4 above his origin.
    GameObject* eye = TemplateParts::Child(hero, "HeroCamera", v.position);
    eye->transform()->localRotation(Quaternion::Euler(v.eulerAngles));
    auto* camera = eye->AddComponent<Camera>();
    camera->fieldOfView(v.fieldOfView);
    camera->nearClipPlane(0.3f);
    camera->farClipPlane(60.0f);
    camera->clearFlags(CameraClearFlags::SolidColor);
    camera->backgroundColor(Color(0.19f, 0.3f, 0.47f, 1.0f));
    camera->cullingMask(LayerMask(notDemo & ~(1u << kUiLayer)));
    camera->targetTexture(kHeroTexture, 320, 384);
    camera->enabled(false);  // the home page turns it on while it shows
  }

  GameObject* menuCanvas = GameObject::Create("MenuCanvas");
  menuCanvas->layer(kUiLayer);
  auto* c = menuCanvas->AddComponent<Canvas>();
  // Copying the scaling of the main canvas keeps units the same size on both. Ten is added to its
  // sorting order, so a main canvas at 0 puts the menu at 10. A null canvas, or one without a
  // Canvas component, takes the fixed values below.
  if (const Canvas* main = canvas != nullptr ? canvas->GetComponent<Canvas>() : nullptr) {
    c->referenceResolution(main->referenceResolution());
    c->matchWidthOrHeight(main->matchWidthOrHeight());
    c->sortingOrder(main->sortingOrder() + 10);
  } else {
    c->referenceResolution(Vector2(720.0f, 1280.0f));
    c->sortingOrder(10);
  }
  BuildMenuBar(menuCanvas->transform(), values.menu);
  // Comes after the menu bar so that the preview, a later sibling, covers the bar too.
  BuildPreviewPanel(menuCanvas->transform(), BuildDemoArena(), values.skillClips);
}

}  // namespace swarm
