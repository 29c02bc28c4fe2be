#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace swarm {

class BuffItem;

// The run's buffs, reached through `instance`: the magnet and double-coin flags, the row of buff
// buttons on the battle screen (`buffs`: 0 double attack, 1 magnet, 2 double coins) and the
// notifications other parts listen to. The row is this component's own object; the run
// controller shows it (scale 1) for a run and hides it (scale 0) at home.
//
// A bought buff lasts until the run ends: nothing counts a button's `timer` down.
class BuffManager : public Component {
 public:
  static BuffManager* instance;

  static constexpr int kIconCount = 10;
  static constexpr const char* kRandomBoxGuideKey = "Torvane_First_RandomBox_Guide";

  // Set with the scene: the buff icons (sprite names) by GetIcons index, and the buttons.
  std::vector<std::string> icons;
  std::vector<BuffItem*> buffs;

  bool doubleCoin = false;
  bool magnet = false;
  // The purpose of the buff button pressed last and whether it was in its free state; the
  // buff explanation panel reads both when it opens.
  int adEnum = 0;
  bool Free = false;

  // A magnet buff button started its buff (true); the magnet ring listens.
  Event<bool> MagnetBuff;
  // Heal by a fraction of the maximum life; the hero listens.
  Event<float> AddHealth;

  void Awake() override;
  void OnDestroy() override;
  ~BuffManager() override;

  // Start-up: both flags off and every button clean.
  void Init();

  void Coin(bool b);
  void Magnet(bool b);
  // 2 while double coins run, else 1.
  int getCoinBuff() const { return doubleCoin ? 2 : 1; }
  // The doubleBuff of button 0: 2 while the double-attack buff runs, else 1.
  int getAttackBuff() const;
  // Starts the buff of button `index` for `seconds`; an index outside the row does nothing.
  void FreeAttackBuff(float seconds, int index);
  // The icon index of a rewarded-video purpose: BUFF_Magnet 1, BUFF_Coin 2, the unique-skill
  // purposes 16..21 in order 3..8, BUFF_HitBack 9, anything else 0.
  static int IconIndex(int tp);
  // The sprite of IconIndex(tp) ("" when the scene gave fewer icons).
  std::string GetIcons(int tp) const;
  // Draws the row above its siblings.
  void Show();
  // The row stays where it is.
  void Hide() {}

  // The button of purpose `type`, or null.
  BuffItem* ButtonOf(int type) const;

 private:
  void ShowButton(int type, bool show);
};

}  // namespace swarm
