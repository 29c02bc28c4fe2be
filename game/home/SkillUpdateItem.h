#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"

namespace swarm {

class Button;
class GameObject;
class Image;
class Text;
enum class EventType : int;

// One row of the hero's upgrade list: the upgrade of one kind (`type`, a SkillUpdateType) with
// its effect line, level, price and the coin and video buttons. The price of the next level is
// 1800 × L + 600 coins at stored level L. The store is the only truth: the row reads its level
// back on every enable, coin change and purchase.
//
// A completed rewarded video with the row's purpose (`videoType`) gives one free level, whoever
// asked for it and also while the row is hidden.
class SkillUpdateItem : public Component {
 public:
  int type = 0;
  int videoType = 0;  // a VideoAdEnum value, from `type` at creation
  Text* text_Title = nullptr;
  Text* text_Msg = nullptr;
  Text* text_Level = nullptr;
  Text* text_Price = nullptr;
  Button* button_Video = nullptr;
  Button* button_Coin = nullptr;
  int curryLevel = 0;
  int needCoin = 0;          // 0 at the maximum level
  Image* upLevel = nullptr;  // the label that floats up after a purchase
  Handle<GameObject> point;  // red dot: the next level is affordable
  Color def = Color::white();
  Color end = Color::clear();
  int attack_MaxLevel = 1000000;
  int speed_MaxLevel = 1000000;
  int count_MaxLevel = 1000000;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  ~SkillUpdateItem() override;

  // The price of the next level (the hero panel's red dot asks this); at the maximum, the price
  // the stored level would have.
  int GetNeedCoin();
  // 1800 × level + 600; `plan` is not used.
  int GetCoinExpend(int level, int plan) const;
  // Reads the stored level and refreshes every text, the price and the buttons.
  void UpdateLevel();
  // Stores curryLevel as the kind's level when it differs.
  void SaveData();
  void OnCoinClidked();
  void OnVideoClicked();
  // One level more (bought, by video or from the tutorial).
  void AddCount();
  void UpdateGuide();
  void ChangedCoin(int oldValue, int curry);
  void RewardVideoComplete(int purpose);
  void RewardVideoFail(int purpose);
  void RewardVideoFailedDisplayed(int purpose);
  void RewardVideoDiaplayed(int purpose);

  // The stored level and the maximum of the row's kind.
  int StoredLevel() const;
  int MaxLevel() const;
  // The row's kind as the video reports name it (home_skill_attack, ...).
  EventType ReportType() const;

 private:
  // The first step of UpLevel: one level up, stored, and the row refreshed.
  void RaiseLevel();
  Routine UpLevel();
  void StoreLevel(int level) const;
  void Unsubscribe();
  Coroutine upLevelRoutine_;
  bool subscribed_ = false;
};

}  // namespace swarm
