#pragma once

#include "engine/core/Component.h"

namespace swarm {

// The base of every floating bar the bar manager hands out. The operations are virtual and empty
// here; each bar overrides those that mean something for it. A bar is shown and hidden through
// its object; Delete hands it back to the bar manager.
class LifeBar : public Component {
 public:
  virtual void Init() {}
  virtual void Init(int /*count*/) {}
  virtual void UpdateBar(int /*curry*/, int /*max*/) {}
  virtual void UpdateBar(float /*f*/) {}
  virtual void Delete() {}

 protected:
  // Delete of the bars: back to the bar manager, which hides it (and pools an enemy bar); only
  // hidden when there is no manager.
  void ReturnToManager();
};

}  // namespace swarm
