#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace swarm {

class Button;
class GameObject;
class Image;
class PressButton;
class SkillUpdateItem;
class Text;

// The hero panel of the home screen: shows the stats derived from the hero upgrades, opens and
// closes the upgrade list, and sells progress towards the next hero rank for 30 gems or a
// rewarded video. The fields are set with the scene unless noted. Main thread only.
//
// The creation-time set-up runs in Start (so the first enabling comes before it): the purchase
// and close buttons are wired, the panel follows the coin and gem counts, and `isint` is set.
// Every enabling refreshes the texts and hides the upgrade list.
class PlayerParam : public Component {
 public:
  // The hero-rank button (the tutorial points at it).
  Button* button_Update = nullptr;
  // Purpose of the rewarded video that buys hero-rank progress (a VideoAdEnum value).
  int adEnum = 0;
  Text* text_level = nullptr;
  Text* text_life = nullptr;
  Text* text_attack = nullptr;
  Text* text_movespeed = nullptr;
  // Shows the pick-up range.
  Text* text_critHurt = nullptr;
  Text* text_offline = nullptr;
  // Shown while an upgrade is affordable.
  Handle<GameObject> redPoint;
  // Opens the upgrade list.
  PressButton* pressButton = nullptr;
  // Hero-rank points one purchase adds (computed by UpdateMsg).
  int minusCount = 0;
  Text* priceText = nullptr;
  Text* videoText = nullptr;
  Text* gemText = nullptr;
  // Creation-time set-up done.
  bool isint = false;
  // The upgrade list.
  Handle<GameObject> skillPanel;
  Button* button_CloseSkill = nullptr;
  // The rank progress towards the next hero rank: a filled bar and its "points/need" text.
  Image* rankBar = nullptr;
  Text* text_rank = nullptr;
  // The rows of the upgrade list; row 0 is the tutorial's target.
  std::vector<SkillUpdateItem*> skills;

  void OnEnable() override;
  void Start() override;
  ~PlayerParam() override;

  // 30 gems for one purchase of rank progress; with fewer gems the shop opens instead.
  void UpdateByGem();
  // Asks for the rewarded video with purpose `adEnum`.
  void UpdateByVideo();
  // A rewarded video completed: one purchase when the panel is active and `purpose` is adEnum.
  void RewardVideoComplete(int purpose);
  // Shows the upgrade list.
  void ClickUpdateByCoin();
  // Hides the upgrade list and refreshes the texts.
  void CloseSkilPanel();
  void OnCoinChanged(int oldValue, int newValue);
  // Refreshes every text and `minusCount` = max(200, floor(0.2 × GetMaxProgress())); `redPoint`
  // shows while any row's next level is affordable.
  void UpdateMsg();
  // Adds minusCount rank points; reaching GetMaxProgress() raises the rank once and keeps the
  // rest of the points.
  void AddExp();
  void AddLevel();
  // Points needed for the next rank: 1800 × HeroLevel + 200.
  int GetMaxProgress() const;
  // Tutorial callbacks.
  void GuideEnd();
  void GuideSkillEnd();

 private:
  void Unsubscribe();
  bool subscribed_ = false;
};

}  // namespace swarm
