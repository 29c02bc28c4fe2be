#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/platform/ReviewService.h"
#include "engine/routine/Routine.h"

namespace swarm {

class Button;
class GameObject;

// Asks the player once per installation to rate the game with the store's in-app review. A
// review request is prepared while the furthest level is 0 or 1 (at each run start); at the
// first level-up exit after 180 s of level time the run is frozen (status `loading`), the hero
// turns to the camera and the prompt `ui` asks. Either answer puts the run back into play.
class RevivewTool : public Component {
 public:
  static RevivewTool* _instance;

  // The store's review service (taken at start) and the prepared request, if any.
  ReviewService* revivewManager = nullptr;
  std::optional<ReviewInfo> playReviewInfo;
  // Set with the scene: the prompt and its two buttons.
  Handle<GameObject> ui;
  Button* review = nullptr;
  Button* close = nullptr;

  // "Torvane_IsRevivewed": the prompt has been shown.
  static bool isrevivewed();
  static void isrevivewed(bool value);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Prepares a review request when the player may still be asked (run start).
  void RequestReviwe();
  // Shows the prompt once 180 s of level time have passed and a request is prepared (level-up
  // exit); without a request it asks for one.
  void StartReviwe();
  void OnReviewClicked();
  void OnCloseClicked();

  // Render layer hidden behind the prompt.
  static constexpr int kHiddenLayer = 9;
  static constexpr float kLevelSeconds = 180.0f;

 private:
  Routine ShowReview();
  static bool RunInPlay();
  void BackToPlay(bool accepted);
  bool preparing_ = false;
  bool showing_ = false;
};

}  // namespace swarm
