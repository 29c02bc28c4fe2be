#pragma once

#include "engine/core/Component.h"

namespace swarm {

// The wrapper of the revenue analytics service. It sends nothing; the ad wrapper hands it the
// ad revenue in batches (Revenue_Tag), which it only keeps count of. The back key is left to
// BackKey: quitting on it from here would end a run in play once an ad had paid.
class FireBaseManager : public Component {
 public:
  // The one wrapper, created on first use as a new scene object "FireBase".
  static FireBaseManager* Instance();
  // The wrapper if it exists, without creating it.
  static FireBaseManager* Existing();

  // What was handed over so far: the sum and the number of batches, and the last batch.
  double revenueHanded = 0.0;
  int batches = 0;
  double lastRevenue = 0.0;

  void OnDestroy() override;

  void Revenue_Tag(double revenue);
};

}  // namespace swarm
