/*
 * Builds the wave spawner and, when a canvas is given, the warning banner and the level timer bar
 * tied to it. Load parses the values and rejects a curve, animator or page that breaks its rules,
 * before any object exists. Build creates the spawner first, then passes it to the two helpers,
 * which store the banner's animator and the bar on it. Values handed straight to Build do not go
 * through Load's checks.
 */
#include "game/scene/BuildSpawner.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/enemies/EnemySpwan.h"
#include "game/enemies/LevelPercentBar.h"
#include "game/enemies/WarningBanner.h"
#include "game/scene/PanelWidgets.h"

namespace swarm {
namespace {

const Vector2 kCentre(0.5f, 0.5f);
const Vector2 kTop(0.5f, 1.0f);
const char* const kTriggers[] = {"Elite", "Boss", "Win"};

Image* AddImage(GameObject* go, const Color& color) {
  Image* image = go->AddComponent<Image>();
  image->color(color);
  image->raycastTarget(false);  // the battle screen's touches steer the hero
  return image;
}

void BuildBanner(Transform* canvas, const BuildSpawner::BannerValues& v, EnemySpwan* spawner) {
  GameObject* go = PanelWidgets::Element(canvas, "warring", kCentre, v.size, v.position);
  auto* group = go->AddComponent<CanvasGroup>();
  group->alpha(0.0f);
  group->blocksRaycasts(false);
  auto* animator = go->AddComponent<Animator>();
  // Load builds a controller from the same description only to test it; this one is for use.
  // Values that skipped Load can make the constructor throw std::invalid_argument here.
  animator->runtimeAnimatorController(std::make_shared<const AnimatorController>(v.animator));
  auto* banner = go->AddComponent<WarningBanner>();
  banner->animator = animator;
  banner->group = group;
  banner->fadeIn = v.fadeIn;
  banner->fadeOut = v.fadeOut;
  for (const BuildSpawner::Page& page : v.pages) {
    GameObject* p =
        PanelWidgets::Element(go->transform(), page.state, kCentre, v.size, Vector2(0.0f, 0.0f));
    AddImage(p, page.band);
    Text* label = PanelWidgets::AddLabel(p->transform(), "text", page.text, page.fontSize, kCentre,
                                         v.size, Vector2(0.0f, 0.0f));
    label->color(page.color);
    p->SetActive(false);
    // Pages start hidden; the banner gets each with its state name, the key by which it is matched
    // to the animator.
    banner->pages.push_back({page.state, p});
  }
  spawner->warring = animator;
}

// Children in this order: the fills' parent, the time text (the second child, which the tuning
// switch hides with the markers), the markers' parent.
void BuildBar(Transform* canvas, const BuildSpawner::BarValues& v, EnemySpwan* spawner) {
  GameObject* go = PanelWidgets::Element(canvas, "game_Lavel_Bar", kTop, v.size, v.position);
  auto* levelBar = go->AddComponent<LevelPercentBar>();

  GameObject* fills =
      PanelWidgets::Element(go->transform(), "barParent", kCentre, v.size, Vector2(0.0f, 0.0f));
  AddImage(fills, v.back);
  GameObject* fill =
      PanelWidgets::Element(fills->transform(), "bar", kCentre, v.size, Vector2(0.0f, 0.0f));
  Image* fillImage = AddImage(fill, v.fill);
  // Filled from the left, the image shows the share given by fillAmount: 0.25 of a bar 420 wide is
  // its left 105 units. It starts empty.
  fillImage->type(Image::Type::Filled);
  fillImage->fillMethod(Image::FillMethod::Horizontal);
  fillImage->fillOrigin(static_cast<int>(Image::OriginHorizontal::Left));
  fillImage->fillAmount(0.0f);

  // The label box is half as tall again as the font: 45 units for size 30.
  Text* time =
      PanelWidgets::AddLabel(go->transform(), "text_Time", "00:00", v.timeFontSize, kCentre,
                             Vector2(v.size.x, 1.5f * v.timeFontSize), v.timePosition);
  time->color(v.timeColor);

  GameObject* icons =
      PanelWidgets::Element(go->transform(), "iconParent", kCentre, v.size, Vector2(0.0f, 0.0f));
  GameObject* icon = PanelWidgets::Element(icons->transform(), "elite_Icon", kCentre, v.iconSize,
                                           Vector2(0.0f, 0.0f));
  AddImage(icon, v.iconColor);
  icon->SetActive(false);

  levelBar->bar = fillImage;
  levelBar->barParent = fills->transform();
  levelBar->elite_Icon = icon;
  levelBar->iconParent = icons->transform();
  levelBar->text_Time = time;
  go->SetActive(false);  // until a level starts
  spawner->game_Lavel_Bar = levelBar;
}

}  // namespace

// Keys are passed on in the order given; nothing is sorted or checked here. An empty list gives a
// curve built from no keys, which Load refuses.
AnimationCurve BuildSpawner::Curve(const std::vector<CurveKey>& keys) {
  std::vector<Keyframe> frames;
  frames.reserve(keys.size());
  for (const CurveKey& k : keys) frames.emplace_back(k.time, k.value, k.inTangent, k.outTangent);
  return AnimationCurve(std::move(frames));
}

BuildSpawner::Values BuildSpawner::Load(const std::string& path) {
  const TextAsset asset = AssetFiles::Load(path);
  Values values = ReadJson<Values>(asset.text, path);

  const std::vector<CurveKey>& keys = values.EnemySpwan.ypos;
  if (keys.empty())
    throw DataError(path, "EnemySpwan", "ypos", "the spawn-edge curve needs at least one key");
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const CurveKey& k = keys[i];
    if (!std::isfinite(k.time) || !std::isfinite(k.value) || !std::isfinite(k.inTangent) ||
        !std::isfinite(k.outTangent))
      throw DataError(path, "EnemySpwan.ypos[" + std::to_string(i) + "]", "time",
                      "the key's numbers must be finite");
  }
  // The negated test also catches NaN, which a plain <= 0 would let through.
  if (!(values.EnemySpwan.levelTime > 0.0f))
    throw DataError(path, "EnemySpwan", "levelTime", "the level time must be positive");

  std::shared_ptr<const AnimatorController> controller;
  // The controller's constructor reports a bad description with std::invalid_argument; it is
  // rethrown as a DataError so that the message names the file and field.
  try {
    controller = std::make_shared<const AnimatorController>(values.warring.animator);
  } catch (const std::invalid_argument& e) {
    throw DataError(path, "warring", "animator", e.what());
  }
  for (const char* trigger : kTriggers) {
    // FindParameter gives a negative index for an unknown name, so that test must come before the
    // index is used. A parameter of the right name but another type is refused too.
    const int p = controller->FindParameter(trigger);
    if (p < 0 || controller->parameters()[static_cast<std::size_t>(p)].type !=
                     AnimatorControllerParameterType::Trigger)
      throw DataError(path, "warring", "animator",
                      std::string("the banner needs the trigger \"") + trigger + "\"");
  }
  // A page is shown while the animator is in its state, so a misspelled name would leave it hidden
  // for good.
  for (std::size_t i = 0; i < values.warring.pages.size(); ++i) {
    const std::string& state = values.warring.pages[i].state;
    if (controller->FindState(0, state) < 0)
      throw DataError(path, "warring.pages[" + std::to_string(i) + "]", "state",
                      "no state \"" + state + "\" in the banner's animator");
  }
  return values;
}

EnemySpwan* BuildSpawner::Build(Transform* canvas) {
  // Load finishes before anything is created, so a DataError leaves the scene untouched.
  return Build(canvas, Load());
}

EnemySpwan* BuildSpawner::Build(Transform* canvas, const Values& values) {
  GameObject* go = GameObject::Create("EnemySpwan");
  go->transform()->position(Vector3(0.0f, values.EnemySpwan.height, 0.0f));
  auto* spawner = go->AddComponent<EnemySpwan>();
  spawner->levelTime = values.EnemySpwan.levelTime;
  spawner->levelTimeLength = values.EnemySpwan.levelTime;
  spawner->dropcoin = values.EnemySpwan.dropcoin;
  spawner->ypos = Curve(values.EnemySpwan.ypos);
  // Without a canvas the spawner's warring and game_Lavel_Bar keep the values the component was
  // created with.
  if (canvas == nullptr) return spawner;
  BuildBanner(canvas, values.warring, spawner);
  BuildBar(canvas, values.game_Lavel_Bar, spawner);
  return spawner;
}

}  // namespace swarm
