#pragma once

#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace swarm {

class Button;
class GameObject;
class RectTransform;
class Transform;

// The tutorial overlay: walks a new player through the first actions, one step at a time and
// each at most once per installation (a stored flag, written when the step is shown, so a step
// cut short by closing the app does not come back). While a step is shown a backdrop blocks
// the screen except for the step's highlight over the pointed element and a pointing hand;
// tapping the highlight completes the step and calls the asker back. Steps 6 and 7 open the
// random box's and the magnet's tutorial pages and complete at once.
//
//   0 home screen, first level       1 level-up, first card       2 level-up, take all
//   3 dropped skill (never shown)    4 hero panel, upgrade button 5 hero panel, first row
//   6 random box (RandomBoxGuide)    7 magnet (ShowBuffGuide)
//
// The overlay stays on top of every page opened while a step is shown (it moves itself last
// among its siblings every frame and every physics step), and to the back when none is.
class GuideTool : public Component {
 public:
  static GuideTool* _instance;
  static bool isInit;

  static constexpr const char* kJoinLevelKey = "Torvane_First_JoinLevel_Guide";
  static constexpr const char* kChoseSkillKey = "Torvane_First_ChoseSkill_Guide";
  static constexpr const char* kDoubleSkillKey = "Torvane_First_DoubleSkill_Guide";
  static constexpr const char* kLevelUpKey = "Torvane_First_LevelUp_Guide";
  static constexpr const char* kLevelUpSkillKey = "Torvane_First_LevelUpSkill_Guide";
  // Written by the random box button once the magnet step is done.
  static constexpr const char* kRandomBoxKey = "Torvane_First_RandomBox_Guide";

  // Highlights; the first child of levelUpSkill is its button, the others are buttons.
  RectTransform* joinLevel = nullptr;
  RectTransform* choseSkill = nullptr;
  RectTransform* allSkill = nullptr;
  RectTransform* levelUp = nullptr;
  RectTransform* levelUpSkill = nullptr;
  RectTransform* ring = nullptr;
  RectTransform* dropSkill = nullptr;
  RectTransform* hand = nullptr;
  Handle<GameObject> panel;
  Handle<GameObject> text_Double;
  Handle<GameObject> text_Level;
  std::function<void()> CallBack;
  bool show = false;
  int curryIndex = -1;
  Handle<Transform> trans;

  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Update() override;

  // Shows step `index` pointing at `pos` with `callback` as its completion. False when nothing
  // is shown because a step is already up, the step is done (or its condition does not hold),
  // or it is step 3. An index outside 0 to 7 shows nothing and answers true.
  bool ShowGuide(int index, RectTransform* pos, std::function<void()> callback);
  // Completes the current step (every highlight's button).
  void GuidleCallBack();

  // Marks every step done in the store, keeping a flag it holds already: a returning player's
  // store, for the tools that start from an empty one (checks, the sim's runs).
  static void MarkAllDone();

  // The battle screen asks whether to open its help page at a run's start: never.
  static bool ShowHelp() { return false; }
  static void ShowHelp(bool /*value*/) {}

  // A skill card's recipe entry registers its button as tutorial point `index` (no step points
  // at these yet); the entry's button is held by handle and reads null once it is gone.
  static void SetPoint(int index, Button* button);
  Button* Point(int index) const;

 private:
  // `highlight` over `pos` (same screen place and size); the hand `offset` from its centre.
  void PlaceOver(RectTransform* highlight, const RectTransform* pos);
  void ShowOnly(RectTransform* highlight);
  void PlaceHand(const RectTransform* highlight, const Vector2& offset, const Vector2& size);
  void PlaceLabel(const Vector2& at);
  bool ShowStep(const char* flag, RectTransform* highlight, std::function<void()> callback);
  // Steps 6 and 7: their page, then their own completion.
  void CompleteAtOnce(std::function<void()> callback);
  std::map<int, Handle<Button>> points_;
};

}  // namespace swarm
