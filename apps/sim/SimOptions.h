#pragma once

#include <string>
#include <vector>

namespace swarm::sim {

// The command line of swarmblade-sim.
struct SimOptions {
  // "demo" (the engine demo scene), "boot" (the game's start-up) or "run" (a scripted run)
  std::string command = "demo";
  float seconds = 10.0f;
  int frames = -1;  // when set, overrides seconds
  int seed = 1;
  float frameTime = 1.0f / 60.0f;
  bool json = false;
  bool progress = true;  // only shown on a terminal
  // boot: the preference store, "memory" (a fresh in-memory store), "default" (the player's
  // store) or the path of a store file; and what every Locale reports ("de_DE"), empty for the
  // environment's.
  std::string store = "memory";
  std::string locale;
  // run: the level index to play (clamped to the level table by the run's start).
  int level = 0;
  // run: who plays: "" the scripted thumb circling, "auto" the AutoBot (plays to the level's
  // end, at most kBotSeconds of game time unless --seconds or --frames says otherwise).
  std::string bot;
  // --seconds or --frames was given.
  bool lengthGiven = false;
  // run: the outcome of every ad (watch, skip, fail, none; empty: the stand-in's settings) and
  // the file the event log is appended to (empty: kept in memory).
  std::string ads;
  std::string events;
  // events: the event log to summarise.
  std::string file;
  static constexpr float kBotSeconds = 1200.0f;
};

// Parses argv; false with a message in `error` on a bad or unknown option.
bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& out, std::string& error);

}  // namespace swarm::sim
