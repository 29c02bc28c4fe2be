#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace swarm {
class ManualWallClock;
class Scene;
class WallClock;
}  // namespace swarm

namespace swarm::sim {

struct SimOptions;

// The platform side of a headless run, set up for the life of the object:
// - a wall clock that starts at the real time and then moves with the simulated frames, so ad
//   cooldowns, the 30 s of a watched video and the play days see the run's own time;
// - the event log: in memory, or appended to the file of --events (the summary is this run's);
// - with --ads, the outcome of every ad of the local ad stand-in (LocalAdMediation::ModeScript).
// Step is the bot's hand for what the platform puts in front of it: it answers the review prompt
// ("Not now") and, with --ads, asks for the take-all video of each level-up offer once; when no
// video came, the level-up is left to the bot's card.
class SimServices {
 public:
  // Call after Platform::Configure and before the scene is built. False with `error` when the
  // event file cannot be opened or the ad stand-in is not the local one.
  bool Install(const SimOptions& options, std::string& error);
  ~SimServices();

  // The clock moves on by one frame.
  void Frame(float seconds);
  // True when it used this frame (the bot then leaves it alone).
  bool Step(Scene& scene);
  // The event log of the run, summarised.
  nlohmann::ordered_json Summary() const;

 private:
  bool adsMode_ = false;
  std::string eventsPath_;
  int linesBefore_ = 0;  // of the event file, from earlier runs
  std::shared_ptr<ManualWallClock> clock_;
  std::shared_ptr<WallClock> previous_;
  bool installed_ = false;
  // The level-up offer the video was asked for, and frames waited for it to show.
  std::vector<int> triedOffer_;
  int waited_ = 0;
};

}  // namespace swarm::sim
