/*
 * Lends out life bars and spawns floating numbers, all as children of this object. An enemy bar
 * goes from GetEnemyBar to its owner and comes back through ReBack into a queue that TakeIdleBar
 * serves oldest first. The three number methods differ only in text, size and colour and share
 * MakeNumber, after which a Crit runs by itself and returns through HurtBack to be destroyed.
 */
#include "game/battle_ui/BarManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/BossBar.h"
#include "game/battle_ui/Crit.h"
#include "game/battle_ui/HeroBar.h"

namespace swarm {

BarManager* BarManager::instance = nullptr;

namespace {

const Color kHealColor(0.0f, 1.0f, 0.0f, 1.0f);

}  // namespace

void BarManager::Awake() {
  instance = this;
}

void BarManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

HeroBar* BarManager::GetHeroBar() {
  if (playerBar == nullptr) return nullptr;
  playerBar->Init(1);
  return playerBar;
}

LifeBar* BarManager::GetEnemyBar(bool boss) {
  if (boss) {
    if (bossBar == nullptr) return nullptr;
    bossBar->gameObject()->SetActive(true);
    bossBar->Init();
    return bossBar;
  }
  MLog::Log("获取血条");
  LifeBar* bar = TakeIdleBar();
  if (bar == nullptr) {
    if (!enemyBar.build) return nullptr;
    GameObject* go = Instantiate(enemyBar, transform());
    if (go == nullptr) return nullptr;
    // The "Enemy" in the name matters: ReBack searches for it to decide whether a bar is pooled.
    go->name("Enemy_" + std::to_string(index));
    index += 1;
    bar = go->GetComponent<LifeBar>();
    if (bar == nullptr) {
      Debug::LogError("BarManager: the enemy bar template has no bar component");
      // The unusable copy is removed so it doesn't stay behind as a child; its number is already
      // spent, leaving a gap in the names.
      Object::Destroy(go);
      return nullptr;
    }
  }
  bar->Init();
  return bar;
}

LifeBar* BarManager::TakeIdleBar() {
  // A bar destroyed with its scene part is no bar to hand out.
  oldBars.erase(std::remove_if(oldBars.begin(), oldBars.end(),
                               [](const Handle<LifeBar>& h) { return h.get() == nullptr; }),
                oldBars.end());
  // Counted after the dead handles are gone. With three waiting, the front one is lent and two
  // remain; with two, the caller has to instantiate a new bar.
  if (oldBars.size() <= 2) return nullptr;
  // The handle can't be empty here, since the purge above has just dropped those.
  LifeBar* bar = oldBars.front().get();
  oldBars.erase(oldBars.begin());
  bar->gameObject()->SetActive(true);
  return bar;
}

void BarManager::ReBack(LifeBar* bar) {
  if (bar == nullptr) return;
  if (bar->gameObject()->name().find("Enemy") != std::string::npos) {
    // A bar returned twice must not be listed twice, or two owners could later be given the same
    // one.
    const bool listed = std::any_of(oldBars.begin(), oldBars.end(),
                                    [bar](const Handle<LifeBar>& h) { return h.get() == bar; });
    if (!listed) oldBars.emplace_back(bar);
  }
  bar->gameObject()->SetActive(false);
}

Crit* BarManager::MakeNumber(const Transform* point, const std::string& text, int fontSize,
                             const Color& color, bool critical) {
  if (point == nullptr || !hurt.build) return nullptr;
  GameObject* go = Instantiate(hurt, transform());
  if (go == nullptr) return nullptr;
  go->name("Hurt_" + std::to_string(index));
  index += 1;
  Crit* crit = go->GetComponent<Crit>();
  // Checked before the first use of the text, so a faulty template costs one number and an error
  // in the log.
  if (crit == nullptr || crit->text == nullptr) {
    Debug::LogError("BarManager: the damage number template has no Crit with a Text");
    Object::Destroy(go);
    return nullptr;
  }
  crit->text->text(text);
  crit->text->fontSize(fontSize);
  // Passes the point on for its present position; the text and size are already set, and the
  // colour is applied by the reset.
  crit->OnReset(point, color, critical);
  return crit;
}

void BarManager::ShowHurt(const Transform* point, int hurt, WeaponType /*type*/) {
  MakeNumber(point, std::to_string(hurt), kNumberSize, def, false);
}

void BarManager::ShowHurtCrit(const Transform* point, int hurt, WeaponType /*type*/) {
  MakeNumber(point, "Crit " + std::to_string(hurt), kCritSize, cirt, true);
}

void BarManager::ShowReHP(const Transform* point, int hurt) {
  MakeNumber(point, "+" + std::to_string(hurt), kNumberSize, kHealColor, false);
}

void BarManager::HurtBack(Crit* crit) {
  if (crit != nullptr) Object::Destroy(crit->gameObject());
}

}  // namespace swarm
