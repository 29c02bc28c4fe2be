#pragma once

#include <string>

#include "engine/core/Component.h"

namespace swarm {

// The wrapper of a second analytics service the game no longer reports to: it registers itself
// and its sends do nothing, so older call sites stay valid.
class UmengManager : public Component {
 public:
  static UmengManager* Instance;

  void Awake() override;
  void OnDestroy() override;

  void SendEvent(const std::string& eventName);
};

}  // namespace swarm
