#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/frame/BasePanel.h"

namespace swarm {

class Button;
class Camera;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
class Transform;

// The home screen between runs: coins and gems, the next level's name, the hero with its rank
// line, the scrolling level list, the start and shop buttons, and the level-box reward pop-up
// that a cleared level's box opens (10000 coins, or 20000 after a rewarded video; the video
// claim replaces the plain one).
//
// Coins shown: refreshed on every entry and on every coin change while the screen is up. The
// start button pops the home screen off the stack and raises startClicked, which the run
// controller follows with StartGame.
class HomePanel : public BasePanel {
 public:
  Button* button_Start = nullptr;
  Text* text_Coin = nullptr;
  Text* text_Gem = nullptr;
  Text* level = nullptr;  // name and number of the next level
  Button* button_RemoveAd = nullptr;
  Handle<GameObject> mask_RemoveAd;
  Button* button_OpenShop = nullptr;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;  // one child per level entry, the last one level 0
  RectTransform* bottom = nullptr;   // the bottom bar
  RectTransform* playerImg = nullptr;
  RectTransform* playerTrans = nullptr;  // taken at creation
  Text* playerLevel = nullptr;
  Text* SkillTitle = nullptr;
  Text* SkillText = nullptr;
  RectTransform* guidPoint = nullptr;
  Button* testskill = nullptr;  // opens the tuning panel; hidden until revealed
  Handle<GameObject> boxPanel;
  Button* button_Clam_Coin = nullptr;
  Button* button_Double_Coin = nullptr;
  // The chest of the pop-up; its opening animation (real time) ends in AnimEnd.
  Transform* boxAnim = nullptr;
  // Draws the live hero into playerImg; on while the screen is up.
  Camera* heroCamera = nullptr;

  // Raised by the start button. The run controller subscribes its StartGame here.
  Event<> startClicked;

  void Awake() override;
  void OnDestroy() override;
  ~HomePanel() override;

  void OnEnter() override;
  void OnExit() override;
  void OnPause() override;
  void OnResume() override;
  // The back key closes the hero's upgrade list when it is open. While the box pop-up is up it
  // does nothing: the box counts as opened already, so leaving the game would lose its coins, and
  // only a claim closes it.
  bool OnBackKey() override;

  void OnStartClicked();
  void OpenShop();
  // Opens the reward pop-up with both claim buttons at scale 0. Until a claim is taken it opens
  // again each time the page is entered.
  void OpenBox();
  // End of the pop-up's opening animation: the claim buttons grow in (0.3 s, real time).
  void AnimEnd();
  void OnClamCoin();
  void OnClamDoubleCoin();
  void RewardVideoComplete(int purpose);
  void RewardVideoFail(int purpose);
  void RewardVideoFailedDisplayed(int purpose);
  void RewardVideoDiaplayed(int purpose);
  // Writes `curry` into text_Coin, only while the screen is up.
  void OnCoinChanged(int old, int curry);
  void OnGemChanged(int old, int curry);
  void ChangePayerLevel();
  // Scrolls the list so that the level to play next sits third from the top:
  // y = 5200 div (n - 1) × (n - Game_Level - 3) for n entries (0 for a single entry).
  void UpdateListmPoint();
  // The tutorial's hook: a click on the last entry (level 0), as if the player tapped it.
  void CallBack();
  // Shows the tuning panel (TestManager::ShowPanel) when the scene has one.
  void OpenTestPanel();
  // The hero picture's animation: height held for 0.5 s then to that of `y` in 0.5 s, while
  // the scale goes to 1 in 1 s and then to 0.35 in 0.5 s.
  void MovePlayer(RectTransform* y);
  void OnRemoveADClicked();
  void BuySuccessful();
  void OnRemoveAd();

 private:
  // Adds the box's coins with their resource record.
  void PayBox(int amount);
  void ShowCurrencies();
  void ShowHeroLine();
  void Layout();
  void Unsubscribe();
  bool subscribed_ = false;
  bool boxUnclaimed_ = false;  // the pop-up is open and neither claim was taken
};

}  // namespace swarm
