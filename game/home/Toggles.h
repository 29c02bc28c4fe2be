#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

namespace swarm {

class Button;
class Transform;

// A row of buttons with one sliding selection marker: a click on buttons[i] raises
// onValueChanged(i), slides `pointer` to points[i] (1 / turnSpeed seconds) and then pops `point`
// in (another 1 / turnSpeed seconds). An index without a point is ignored with a warning.
class Toggles : public Component {
 public:
  std::vector<Button*> buttons;
  Transform* pointer = nullptr;
  std::vector<Vector3> points;  // local positions of the marker, one per button
  float turnSpeed = 5.0f;
  Event<int> onValueChanged;
  Transform* point = nullptr;  // pops in once the marker has arrived

  void Awake() override;
  // Puts the marker on `index` at once, without events.
  void SetValue(int index);
  void ChangeItem(int index);

 private:
  bool HasPoint(int index) const;
  Routine Move(int index);
};

}  // namespace swarm
