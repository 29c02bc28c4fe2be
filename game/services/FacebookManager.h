#pragma once

#include <string>

#include "engine/core/Component.h"

namespace swarm {

// The social network's app events: initialises the service at creation (or only activates the
// app when it already is), and mirrors each attribution event by name.
class FacebookManager : public Component {
 public:
  static FacebookManager* Instance;

  void Awake() override;
  void OnDestroy() override;

  // Logs the app event `eventName` (no value, no parameters) once the service is initialised;
  // before that the event is dropped. `eventId` is the attribution token, unused by the service.
  static void LogEvent(const std::string& eventName, const std::string& eventId);

 private:
  static void InitCallback();
  static void OnHideUnity(bool isGameShown);
};

}  // namespace swarm
