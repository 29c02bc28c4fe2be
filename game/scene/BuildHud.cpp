/*
 * Lays out the floating interface of the battle: life bars, damage numbers and the arrows around
 * the screen's centre. The hero's and the boss's bars are built once and start hidden, while enemy
 * bars and numbers are left as prefabs whose build functions run later, for each copy. Sizes and
 * offsets are worked out from the loaded values, so a changed bar size moves its text and badge
 * along. The manager component receives the finished pieces and the prefabs, and is what the
 * caller gets back.
 */
#include "game/scene/BuildHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/ArrowManager.h"
#include "game/battle_ui/BarManager.h"
#include "game/battle_ui/BossBar.h"
#include "game/battle_ui/Crit.h"
#include "game/battle_ui/EnemyBar.h"
#include "game/battle_ui/HeroBar.h"
#include "game/scene/PanelWidgets.h"

namespace swarm {
namespace {

const Vector2 kCentre(0.5f, 0.5f);
// The top edge's middle, so the boss bar keeps its distance from the top whatever the screen's
// height.
const Vector2 kTop(0.5f, 1.0f);

// Floating pieces only show: the touches under them steer the hero.
Image* AddImage(Transform* parent, const std::string& name, const Vector2& size,
                const Vector2& position, const Color& color, const std::string& sprite) {
  return PanelWidgets::AddImage(parent, name, kCentre, size, position, color, sprite);
}

// The back and the fill (filled from the left) of one bar, centred at `position`.
Image* AddBar(Transform* parent, const std::string& fillName, const BuildHud::BarLook& look,
              const Vector2& position) {
  // The back is made first, so the fill of the same size and place draws over it. Only the fill is
  // returned, since the back does not change.
  AddImage(parent, fillName + "_back", look.size, position, look.back, look.backSprite);
  Image* fill = AddImage(parent, fillName, look.size, position, look.fill, look.fillSprite);
  // The fill amount has an effect only on a Filled image. It runs from 0 to 1, so the bar starts
  // full.
  fill->type(Image::Type::Filled);
  fill->fillMethod(Image::FillMethod::Horizontal);
  fill->fillOrigin(static_cast<int>(Image::OriginHorizontal::Left));
  fill->fillAmount(1.0f);
  return fill;
}

Text* AddText(Transform* parent, const std::string& name, int size, const Vector2& box,
              const Vector2& position, const Color& color) {
  Text* text = PanelWidgets::AddLabel(parent, name, "", size, kCentre, box, position);
  text->color(color);
  Outline* outline = text->gameObject()->AddComponent<Outline>();
  outline->effectColor(Color(0.0f, 0.0f, 0.0f, 0.75f));
  outline->effectDistance(Vector2(1.5f, 1.5f));
  return text;
}

// The life bar lies on the element's centre, with the text above it and the experience bar below.
HeroBar* BuildHeroBar(Transform* parent, const BuildHud::HeroValues& v) {
  // With the default sizes this is 16 + 4 + 16 = 36.
  const float height = v.life.size.y + v.gap + v.exp.size.y;
  GameObject* go =
      PanelWidgets::Element(parent, "playerBar", kCentre, Vector2(v.life.size.x, height), {});
  auto* bar = go->AddComponent<HeroBar>();
  Transform* t = go->transform();
  bar->isHero = true;
  bar->newBar = AddBar(t, "newBar", v.life, Vector2::zero());
  // Half the bar plus half the text box, which is 1.4 times the text size high, rests the box on
  // the bar's top edge. By default that is 8 + 15.4 = 23.4. The box is twice the bar's width to
  // leave room for long numbers.
  bar->text = AddText(t, "text", v.textSize, Vector2(v.life.size.x * 2.0f, v.textSize * 1.4f),
                      Vector2(0.0f, v.life.size.y * 0.5f + v.textSize * 0.7f), v.textColor);
  // Half of both heights plus the gap, downwards: -(16 + 16) / 2 - 4 = -20 by default. The life
  // bar then ends at -8 and this one begins at -12.
  bar->extBar =
      AddBar(t, "extBar", v.exp, Vector2(0.0f, -(v.life.size.y + v.exp.size.y) * 0.5f - v.gap));
  go->SetActive(false);
  return bar;
}

void BuildEnemyBar(GameObject* go, const BuildHud::EnemyValues& v) {
  go->layer(5);  // UI
  RectTransform::Ensure(go)->SetLayout(kCentre, kCentre, kCentre, v.life.size, Vector2::zero());
  auto* bar = go->AddComponent<EnemyBar>();
  Transform* t = go->transform();
  bar->image = AddBar(t, "image", v.life, Vector2::zero());
  // The badge's centre is 0.35 of its diameter beyond the bar's left end, so it overlaps the bar a
  // little. By default it is at -60 - 9.1 = -69.1 and reaches to -56.1, about 4 units into the
  // bar.
  const Vector2 badge(-v.life.size.x * 0.5f - v.badge * 0.35f, 0.0f);
  AddImage(t, "badge", Vector2(v.badge, v.badge), badge, v.badgeColor, "ui/round_badge");
  bar->text_Level = AddText(t, "text_Level", v.levelSize, Vector2(v.badge * 2.0f, v.badge), badge,
                            Color::white());
}

BossBar* BuildBossBar(Transform* parent, const BuildHud::BossValues& v) {
  GameObject* go = PanelWidgets::Element(parent, "bossBar", kTop, v.life.size, v.position);
  auto* bar = go->AddComponent<BossBar>();
  Transform* t = go->transform();
  bar->image = AddBar(t, "image", v.life, Vector2::zero());
  // Taller than the bar by design of the factor: a 16 unit bar gets a 25.6 unit icon, centred on
  // its left end.
  const float icon = v.life.size.y * 1.6f;
  AddImage(t, "icon", Vector2(icon, icon), Vector2(-v.life.size.x * 0.5f, 0.0f), Color::white(),
           v.icon);
  bar->text = AddText(t, "text", v.textSize, Vector2(v.life.size.x, v.life.size.y), Vector2::zero(),
                      Color::white());
  go->SetActive(false);
  return bar;
}

// The text starts empty and the two text colours are not set here; they are handed to BarManager
// instead.
void BuildNumber(GameObject* go, const BuildHud::NumberValues& v, const AnimationCurve& curve) {
  go->layer(5);  // UI
  RectTransform::Ensure(go)->SetLayout(kCentre, kCentre, kCentre, v.size, Vector2::zero());
  Text* text = PanelWidgets::Label(go, "", BarManager::kNumberSize);
  Outline* outline = go->AddComponent<Outline>();
  outline->effectColor(v.outline);
  outline->effectDistance(Vector2(2.0f, 2.0f));
  auto* crit = go->AddComponent<Crit>();
  crit->text = text;
  crit->add1 = v.add1;
  crit->add2 = v.add2;
  crit->curve = curve;
}

void BuildArrows(Transform* canvas, const BuildHud::ArrowValues& v) {
  GameObject* go = PanelWidgets::Element(canvas, "ArrowManager", kCentre, {}, {});
  PanelWidgets::Stretch(go);
  auto* manager = go->AddComponent<ArrowManager>();
  // Turning the pivot swings the marker round a circle of `radius` and turns it as well, so an
  // upward sprite keeps pointing outwards.
  for (int i = 0; i < v.count; ++i) {
    // A pivot at the screen's centre, the marker out along its up axis.
    GameObject* pivot = PanelWidgets::Element(go->transform(), "arrow_" + std::to_string(i),
                                              kCentre, Vector2::zero(), Vector2::zero());
    Image* image =
        AddImage(pivot->transform(), "image", v.size, Vector2(0.0f, v.radius), v.color, v.sprite);
    BoxArrows arrow;
    arrow.arrow = pivot->transform();
    arrow.arrowImg = image;
    manager->arros.push_back(arrow);
  }
}

}  // namespace

BuildHud::Values BuildHud::Load(const std::string& path) {
  const TextAsset asset = AssetFiles::Load(path);
  Values values = ReadJson<Values>(asset.text, path);
  // The curve has no default keys, so the file has to give them. Checking here reports the file
  // and field rather than leaving an empty curve to the numbers.
  if (values.numbers.curve.empty())
    throw DataError(path, "numbers", "curve", "the number's scale curve needs at least one key");
  if (values.arrows.count < 1)
    throw DataError(path, "arrows", "count", "there must be at least one arrow");
  return values;
}

BarManager* BuildHud::Build(Transform* canvas) {
  return Build(canvas, Load());
}

BarManager* BuildHud::Build(Transform* canvas, const Values& values) {
  GameObject* go = PanelWidgets::Element(canvas, "BarManager", kCentre, {}, {});
  PanelWidgets::Stretch(go);
  auto* manager = go->AddComponent<BarManager>();
  manager->def = values.numbers.def;
  manager->cirt = values.numbers.cirt;
  manager->playerBar = BuildHeroBar(go->transform(), values.playerBar);
  manager->bossBar = BuildBossBar(go->transform(), values.bossBar);
  // The build functions run after this method has returned, when `values` may be gone: the shorter
  // Build passes a temporary. They therefore capture copies, and capturing by reference would
  // leave them dangling.
  const EnemyValues enemy = values.enemyBar;
  manager->enemyBar = Prefab{"EnemyBar", [enemy](GameObject* bar) { BuildEnemyBar(bar, enemy); }};
  const NumberValues numbers = values.numbers;
  // Converted once here, so making a number does not have to turn the keys into a curve again.
  const AnimationCurve curve = BuildSpawner::Curve(numbers.curve);
  manager->hurt =
      Prefab{"Hurt", [numbers, curve](GameObject* number) { BuildNumber(number, numbers, curve); }};
  // The arrows hang directly under the canvas, after BarManager, and so draw over the bars and
  // numbers.
  BuildArrows(canvas, values.arrows);
  return manager;
}

}  // namespace swarm
