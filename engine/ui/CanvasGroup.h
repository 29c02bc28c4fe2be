#pragma once

#include "engine/core/Component.h"

namespace swarm {

class GameObject;

// Alpha and input switches for a subtree. Groups nest: alpha multiplies and the two flags
// are ANDed down the hierarchy, unless a group sets ignoreParentGroups, which restarts the
// accumulation at that group. A disabled group component has no effect.
// blocksRaycasts false means the subtree takes no touches (pointers fall through to what is
// below); interactable false leaves it hit-able but its selectables ignore input.
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void alpha(float value);  // clamped to 0..1
  bool interactable() const { return interactable_; }
  void interactable(bool value) { interactable_ = value; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void blocksRaycasts(bool value) { blocksRaycasts_ = value; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void ignoreParentGroups(bool value) { ignoreParentGroups_ = value; }

  // The combined effect of every group at or above `go`.
  struct Effect {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect EffectOn(const GameObject* go);
  // Folds the groups on `go` itself into `inherited` (the walk down a canvas uses this).
  static Effect Apply(const GameObject* go, const Effect& inherited);
  // Folds one group into `inherited`.
  static Effect Fold(const CanvasGroup& group, const Effect& inherited);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace swarm
