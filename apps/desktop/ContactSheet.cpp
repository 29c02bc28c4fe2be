/*
 * Builds one tall picture out of many small frames. Write adds a caption canvas to the live scene,
 * then runs Panels and Models, which arrange the scene and call Cell for each look; Cell draws a
 * frame and appends a half-size copy to cells_, and Write finally tiles those copies in the order
 * they were taken. Panels has to come before Models, because Models hides the game's canvases and
 * turns the camera for good.
 */
#include "apps/desktop/ContactSheet.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/anim/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/enemies/EliteMark.h"
#include "game/frame/UIManager.h"
#include "game/frame/UIPanelType.h"
#include "game/player/PlayerController.h"
#include "game/scene/BuildElemental.h"
#include "game/scene/BuildEnemies.h"
#include "game/scene/BuildSwords.h"
#include "game/skills/SkillMessage.h"
#include "game/skills/SkillMsg2.h"
#include "render/Screenshot.h"

namespace swarm {
namespace {

// Far from the arena the hero stands in, so nothing of the game wanders into a model's cell.
const Vector3 kStage(400.0f, 0.0f, 400.0f);

GameObject* Root(Scene& scene, const std::string& name) {
  for (Transform* root : scene.roots()) {
    GameObject* go = root->gameObject();
    if (!go->destroyed() && go->name() == name) return go;
  }
  return nullptr;
}

// The label band along the bottom of every cell, on a canvas over the game's own.
Text* BuildLabel() {
  GameObject* canvasGo = GameObject::Create("ContactSheet");
  canvasGo->layer(5);
  auto* canvas = canvasGo->AddComponent<Canvas>();
  canvas->referenceResolution(Vector2(720.0f, 1280.0f));
  canvas->matchWidthOrHeight(0.5f);
  canvas->sortingOrder(1000);
  GameObject* band = GameObject::Create("band");
  band->layer(5);
  band->transform()->SetParent(canvasGo->transform(), false);
  RectTransform::Ensure(band)->SetLayout(Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f),
                                         Vector2(0.5f, 0.0f), Vector2(0.0f, 120.0f),
                                         Vector2::zero());
  band->AddComponent<Image>()->color(Color(0.02f, 0.02f, 0.05f, 0.82f));
  GameObject* label = GameObject::Create("label");
  label->layer(5);
  label->transform()->SetParent(band->transform(), false);
  RectTransform::Ensure(label)->SetLayout(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f),
                                          Vector2(0.5f, 0.5f), Vector2(-20.0f, 0.0f),
                                          Vector2::zero());
  Text* text = label->AddComponent<Text>();
  text->fontSize(56);
  text->alignment(TextAnchor::MiddleCenter);
  // At 360 x 640 the canvas scale is 0.5 on both axes (360/720, 640/1280), so a long name shrunk
  // to size 28 is 14 pixels in the frame and 7 in the halved cell.
  text->resizeTextForBestFit(true);
  text->resizeTextMinSize(28);
  text->resizeTextMaxSize(56);
  text->color(Color(1.0f, 0.9f, 0.5f, 1.0f));
  return text;
}

// Each skill's projectile template, once per template, in skill order.
std::vector<std::pair<std::string, std::string>> Projectiles() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [id, record] : SkillMessage::skillMsgs) {
    if (!record || !record->prefabName || record->prefabName->empty()) continue;
    const std::string path = "Skill/Bullets/" + *record->prefabName;
    // Skills may share a prefab: the first id met names the cell and later ones add nothing.
    // Templates that fail to load are left out as well.
    const bool seen =
        std::any_of(out.begin(), out.end(), [&](const auto& p) { return p.second == path; });
    if (!seen && Resources::LoadPrefab(path) != nullptr)
      out.emplace_back(std::to_string(id) + " " + *record->prefabName, path);
  }
  return out;
}

}  // namespace

ContactSheet::ContactSheet(Scene& scene, int width, int height, Draw draw, Tick tick)
    : scene_(scene),
      width_(width),
      height_(height),
      draw_(std::move(draw)),
      tick_(std::move(tick)) {}

// The caption is set before drawing so that the captured frame carries it. draw_ must return at
// least width_ * height_ * 4 bytes.
void ContactSheet::Cell(const std::string& label) {
  label_->text(label);
  std::vector<std::uint8_t> full = draw_();
  // Halved by averaging 2 x 2 pixels: small enough for one picture, text still readable.
  const int w = width_ / 2, h = height_ / 2;
  std::vector<std::uint8_t> cell(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 4; ++c) {
        // Four bytes add up to at most 1020, so an int holds the sum and a quarter of it, rounded
        // down, fits a byte again. Source rows are width_ pixels apart, not 2 * w, which keeps an
        // odd width aligned and just drops its last column.
        int sum = 0;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx)
            sum += full[(static_cast<std::size_t>(2 * y + dy) * width_ + (2 * x + dx)) * 4 + c];
        cell[(static_cast<std::size_t>(y) * w + x) * 4 + c] = static_cast<std::uint8_t>(sum / 4);
      }
  cells_.push_back(std::move(cell));
}

void ContactSheet::Panels() {
  // The home screen is already showing, so it is taken without a push and skipped in the loop
  // below.
  Cell("HomePanel");
  UIManager& ui = UIManager::Instance();
  for (int i = 0; i < static_cast<int>(UIPanelType::End); ++i) {
    const auto type = static_cast<UIPanelType>(i);
    if (type == UIPanelType::HomePanel) continue;
    // A panel that refuses to open gets no cell, and there is nothing to pop for it.
    if (!ui.PushPanel(type)) continue;
    tick_(20);  // pages grow and fade in over real time
    Cell(PanelTypeName(type));
    ui.PopPanel();
    tick_(2);
  }
}

// Expects the camera's rotation to be set already, since the eye is placed along its forward
// direction. No tick runs between activation and drawing, so the subject is shown as it stands at
// that moment.
void ContactSheet::Stage(GameObject* subject, float viewSize, const std::string& label) {
  if (subject == nullptr) return;
  subject->transform()->position(kStage);
  subject->SetActive(true);
  Camera* camera = Camera::main();
  if (camera != nullptr) {
    Transform* eye = camera->transform();
    // Aims a little above the subject's origin: a viewSize of 1.6 gives a point 0.56 up. The view
    // is orthographic, so the 40 units of distance don't alter the subject's size, only viewSize
    // does.
    const Vector3 aim = kStage + Vector3(0.0f, viewSize * 0.35f, 0.0f);
    eye->position(aim - eye->forward() * 40.0f);
    camera->orthographic(true);
    camera->orthographicSize(viewSize);
  }
  Cell(label);
  // Every subject uses the same spot, so this one must be hidden before the next arrives.
  subject->SetActive(false);
}

void ContactSheet::Models() {
  // The caption's canvas is a separate root named "ContactSheet", so it stays visible.
  for (const char* name : {"Canvas", "MenuCanvas"})
    if (GameObject* go = Root(scene_, name)) go->SetActive(false);
  if (Camera* camera = Camera::main()) {
    // The play angle, looking down on the stage.
    camera->transform()->rotation(Quaternion::Euler(Vector3(50.0f, 0.0f, 0.0f)));
    camera->farClipPlane(200.0f);
  }
  if (PlayerController* hero = PlayerController::instance) {
    Stage(hero->gameObject(), 2.4f, "Hero");
    // Stage leaves its subject hidden at the stage, so the hero is switched back on and moved to
    // the origin, out of the following shots.
    hero->gameObject()->SetActive(true);
    hero->transform()->position(Vector3::zero());
  }
  // A missing prefab yields no cell, and the later cells move up to fill its place. Instances stay
  // in the scene, inactive, after their shot.
  auto staged = [&](const std::string& path, float size, const std::string& label) {
    const Prefab* prefab = Resources::LoadPrefab(path);
    if (prefab == nullptr) return;
    GameObject* go = Instantiate(*prefab, kStage, Quaternion::Euler(Vector3(0.0f, 180.0f, 0.0f)));
    Stage(go, size, label);
  };
  const BuildEnemies::Values enemies = BuildEnemies::Load();
  for (const auto& look : enemies.monsters.looks)
    staged("Enemy/" + look.name, 1.6f, "Monster " + look.name);
  for (const auto& look : enemies.bosses.looks)
    staged("Boss/" + look.name, 2.2f, "Boss " + look.name);
  // An elite: a boss form at its own size, marked.
  if (const Prefab* prefab = Resources::LoadPrefab("Boss/" + enemies.bosses.looks.front().name)) {
    GameObject* go = Instantiate(*prefab, kStage, Quaternion::Euler(Vector3(0.0f, 180.0f, 0.0f)));
    go->transform()->localScale(Vector3::one() * 1.8f);
    if (auto* mark = go->GetComponent<EliteMark>())
      if (GameObject* gem = mark->mark.get()) gem->SetActive(true);
    Stage(go, 3.2f, "Elite " + enemies.bosses.looks.front().name);
  }
  for (const auto& sword : BuildSwords::Load().swords)
    staged("Skill/Swords/" + sword.name, 1.6f, "Sword " + sword.name);
  for (const auto& [label, path] : Projectiles()) staged(path, 3.0f, "Skill " + label);
  for (const auto& attack : BuildElemental::Load().attacks)
    staged("Elemental/" + attack.name, 2.0f, "Elemental " + attack.name);
}

bool ContactSheet::Write(const std::string& path, std::string& error) {
  label_ = BuildLabel();
  tick_(1);
  Panels();
  Models();
  const int w = width_ / 2, h = height_ / 2;
  // Rounds up so a partly filled last row still gets space: 33 cells in 8 columns give 40 / 8 = 5
  // rows.
  const int rows = (static_cast<int>(cells_.size()) + kColumns - 1) / kColumns;
  const int sheetW = w * kColumns;
  std::vector<std::uint8_t> sheet(static_cast<std::size_t>(sheetW) * h * rows * 4, 0);
  // Makes the whole sheet opaque, so unused places in the last row come out black instead of
  // transparent.
  for (std::size_t i = 3; i < sheet.size(); i += 4) sheet[i] = 255;
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    // Cells run left to right, then down: with 180 x 320 cells, k = 10 lands in column 2, row 1,
    // at pixel (360, 320). Copying goes line by line because a sheet line is eight cells wide.
    const int cx = static_cast<int>(k) % kColumns, cy = static_cast<int>(k) / kColumns;
    for (int y = 0; y < h; ++y)
      std::copy_n(&cells_[k][static_cast<std::size_t>(y) * w * 4], static_cast<std::size_t>(w) * 4,
                  &sheet[(static_cast<std::size_t>(cy * h + y) * sheetW + cx * w) * 4]);
  }
  return Screenshot::WritePixels(path, sheetW, h * rows, sheet, error);
}

}  // namespace swarm
