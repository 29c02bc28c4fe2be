#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/BoxedValue.h"

namespace swarm {

// The social network's app-event service: initialise, activate the app, log app events by name.
class SocialEvents {
 public:
  using InitCallback = std::function<void()>;
  // Called with false when the service covers the game with its own screen, true when it is gone.
  using HideGameCallback = std::function<void(bool isGameShown)>;

  virtual ~SocialEvents() = default;

  // Starts initialisation; `onInitComplete` is called from Tick once it has finished (whether or
  // not it succeeded: read IsInitialized). Calling it again while initialised calls back on the
  // next Tick without starting over.
  virtual void Initialize(InitCallback onInitComplete, HideGameCallback onHideGame = nullptr) = 0;
  virtual bool IsInitialized() const = 0;
  // Reports an app activation. Before initialisation it is refused with a warning.
  virtual void ActivateApp() = 0;
  // Logs an app event; optional value to sum and parameters. Refused before initialisation.
  virtual void LogEvent(const std::string& name, std::optional<double> valueToSum = std::nullopt,
                        const BoxedFields& parameters = {}) = 0;
  // Advances pending work; called once per frame with the real frame time.
  virtual void Tick(float realSeconds) = 0;
};

}  // namespace swarm
