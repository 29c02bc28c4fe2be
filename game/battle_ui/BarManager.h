#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/resources/Prefab.h"
#include "game/skills/WeaponType.h"

namespace swarm {

class BossBar;
class Crit;
class HeroBar;
class LifeBar;
class Transform;

// Hands out the floating bars and starts the damage and heal numbers. Reached through
// `instance` (registered in Awake). It lies on the interface canvas; bars and numbers are its
// children, positioned in screen pixels by their owners (bars) or by themselves (numbers).
//
// Enemy bars are pooled: a bar handed back (ReBack) waits in `oldBars`, and a request takes the
// first idle one only while more than two wait, so at least two idle bars always stay. New bars
// are named "Enemy_" + `index` and numbers "Hurt_" + `index`, one counter for both. Numbers are
// made for each hit and destroy themselves when they have risen.
class BarManager : public Component {
 public:
  static BarManager* instance;

  // Set with the scene.
  Prefab enemyBar;
  HeroBar* playerBar = nullptr;
  BossBar* bossBar = nullptr;
  Prefab hurt;  // one damage number (a Crit with its Text)
  Color def = Color::white();
  Color cirt{1.0f, 0.85f, 0.2f, 1.0f};

  std::vector<Handle<LifeBar>> oldBars;
  int index = 0;

  static constexpr int kNumberSize = 20;
  static constexpr int kCritSize = 28;

  void Awake() override;
  void OnDestroy() override;

  // The hero's bar, Init(1)ed (full, no experience); null when the scene has none.
  HeroBar* GetHeroBar();
  // With `boss`, the boss bar, shown and Init()ed; otherwise an enemy bar (pooled as above),
  // Init()ed. The owner then Init(level)s it. Null when the template or the boss bar is missing.
  LifeBar* GetEnemyBar(bool boss);
  // Hides `bar`; an enemy bar (its object's name contains "Enemy") joins `oldBars` once.
  void ReBack(LifeBar* bar);

  // A floating number over the world position `point` has now. `type` changes nothing.
  // ShowHurt: the damage, size 20, `def`. ShowHurtCrit: "Crit " and the damage, size 28, `cirt`.
  // ShowReHP: "+" and the amount, size 20, green.
  void ShowHurt(const Transform* point, int hurt, WeaponType type = WeaponType::Def);
  void ShowHurtCrit(const Transform* point, int hurt, WeaponType type = WeaponType::Def);
  void ShowReHP(const Transform* point, int hurt);
  // Destroys a number that has finished.
  void HurtBack(Crit* crit);

 private:
  Crit* MakeNumber(const Transform* point, const std::string& text, int fontSize,
                   const Color& color, bool critical);
  LifeBar* TakeIdleBar();
};

}  // namespace swarm
