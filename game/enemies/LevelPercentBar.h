#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace swarm {

class GameObject;
class Image;
class Text;
class Transform;

// The level timer bar of the battle screen: one fill per monster group (the spawner uses one),
// a marker between neighbouring groups, and the remaining time as "mm:ss". Fills only grow: a
// smaller value leaves a fill as it is. The tuning switch HideUI_Event shows or hides the
// markers and the bar's second child.
//
// Set with the scene: `bar` (the first fill, a filled image under `barParent`), `elite_Icon`
// (the first marker, under `iconParent`) and `text_Time`. Copies made for further groups take
// the look of the first one.
class LevelPercentBar : public Component {
 public:
  Image* bar = nullptr;
  Transform* barParent = nullptr;
  std::vector<Image*> bars;
  GameObject* elite_Icon = nullptr;
  Transform* iconParent = nullptr;
  std::vector<GameObject*> icon;
  Text* text_Time = nullptr;

  static constexpr float kMarkerSpan = 398.0f;
  static constexpr float kMarkerLeft = 210.0f;

  // Takes the scene's first fill and marker into `bars` and `icon`; subscribes HideUI_Event.
  void Awake() override;
  void OnDestroy() override;
  ~LevelPercentBar() override;

  // Shows the bar with `groups` empty fills and groups - 1 markers, marker k at local
  // x = 398 / groups × (k + 1) - 210 (its local y kept); everything beyond is hidden.
  void Init(int groups);
  // Raises fill `index` to f; a smaller f, or an index without a fill, changes nothing.
  void SetFill(int index, float f);
  // Fill 0 := a / b (full when b <= 0); text_Time := the whole seconds left, max(0,
  // trunc(b - a)), as two-digit minutes (modulo 60), ":", two-digit seconds.
  void SetFill(float a, float b);
  // Hides the bar.
  void Finish();
  void HideUI_Event(bool show);

 private:
  Image* FillAt(int index);
  GameObject* MarkerAt(int index);
};

}  // namespace swarm
