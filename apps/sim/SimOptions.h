#pragma once

#include <string>
#include <vector>

namespace swarm::sim {

// The command line of swarmblade-sim.
struct SimOptions {
  std::string command = "demo";  // what to run; later commands add the game's boot and runs
  float seconds = 10.0f;
  int frames = -1;               // when set, overrides seconds
  int seed = 1;
  float frameTime = 1.0f / 60.0f;
  bool json = false;
  bool progress = true;          // only shown on a terminal
};

// Parses argv; false with a message in `error` on a bad or unknown option.
bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& out, std::string& error);

}  // namespace swarm::sim
