#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace swarm {

class Button;
class Image;

// The combine animation on the battle screen (its child "CombinePanel", not a panel of the
// stack): every combined skill in SkillManager::_instance->tempList grows out of its two
// ingredients, rises, and the results of one run line up side by side. It runs on real time,
// because the game is paused under the battle screen while it plays. The battle screen keeps
// its continue hint back while `animing` is set and hides this object on the tap that resumes
// play.
class CombinePanel : public Component {
 public:
  // Set with the scene.
  Button* button = nullptr;  // close: ends the wait for the animation
  Image* term_0 = nullptr;   // the first ingredient
  Image* term_1 = nullptr;   // the second ingredient
  // The result slots. The scene gives two; a run with more results adds copies of the last
  // slot, so every result keeps its own image.
  std::vector<Image*> Combine;

  // Local start positions of term_0, term_1 and Combine[0], recorded at creation.
  Vector3 left;
  Vector3 right;
  Vector3 center;

  // The animation runs (cleared early by the close button).
  bool animing = false;

  // Distance between neighbouring results once they spread out, and how many share a row
  // before the next row starts above them.
  static constexpr float kSpread = 160.0f;
  static constexpr int kPerRow = 4;
  // How far a result rises above `center`.
  static constexpr float kRise = 200.0f;

  // Records the start positions and wires the close button.
  void Awake() override;

  // Shows the object and, unless the animation runs already, hides the ingredients and every
  // result slot, gathers the slots at `center` and starts the animation over tempList. Results
  // queued while it runs are picked up by the running animation.
  void OnEnter();
  // The close button: clears `animing`, so the next tap resumes play.
  void ClosePage();

  // Where result `index` of `count` results ends up relative to the raised point: rows of
  // kPerRow, kSpread apart, each row centred, later rows above earlier ones.
  static Vector3 SpreadOffset(int index, int count);

 private:
  Routine ShowCombine();
  // Slot `index`, made as a copy of the last slot when the scene has too few; null when the
  // scene gave none.
  Image* Slot(int index);
};

}  // namespace swarm
