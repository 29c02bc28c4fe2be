#pragma once

#include <string>
#include <vector>

namespace swarm::sim {

// The command line of swarmblade-sim.
struct SimOptions {
  // "demo" (the engine demo scene), "boot" (the game's start-up), "run" (a scripted run) or
  // "soak" (bot runs back to back)
  std::string command = "demo";
  float seconds = 10.0f;
  int frames = -1;  // when set, overrides seconds
  int seed = 1;
  float frameTime = 1.0f / 60.0f;
  bool json = false;
  bool progress = true;  // only shown on a terminal
  // boot, run and soak: the preference store, "memory" (a fresh in-memory store), "default"
  // (the player's store) or the path of a store file; and what every Locale reports ("de_DE"),
  // empty for the environment's.
  std::string store = "memory";
  std::string locale;
  // run: the level index to play (clamped to the level table by the run's start).
  int level = 0;
  // run: who plays: "" the scripted thumb circling, "auto" the AutoBot (plays to the level's
  // end, at most kBotSeconds of game time unless --seconds or --frames says otherwise).
  std::string bot;
  // --seconds or --frames was given.
  bool lengthGiven = false;
  // run: print a line to stdout for every frame whose store writes are about to be committed
  // and for every frame whose commit is done (see RunCommand.h).
  bool traceStore = false;
  // run: write a replay of the run to this file. replay: the replay file to play back.
  std::string record;
  std::string replayFile;
  // balance: the level indices (first to last), seeds per level from `seed` on, worker
  // processes (0: one per core) and the folder for the CSV and SVG.
  int firstLevel = 0;
  int lastLevel = 19;
  int seeds = 20;
  int jobs = 0;
  std::string outDir = "balance";
  // soak: simulated hours to play.
  double hours = 1.0;
  // boot: with 0 or more, the player leaves now and comes back this many hours later; the boot
  // then reports the offline earnings offered (negative: not asked).
  double offlineHours = -1.0;
  // run: the outcome of every ad (watch, skip, fail, none; empty: the stand-in's settings) and
  // the file the event log is appended to (empty: kept in memory).
  std::string ads;
  std::string events;
  // events: the event log to summarise.
  std::string file;

  static constexpr float kBotSeconds = 1200.0f;
  // Beyond this a request is a mistake, not a run: about 46 hours at 60 frames a second.
  static constexpr int kMaxFrames = 10000000;
  static constexpr double kMinFrameTime = 0.001;
  static constexpr double kMaxFrameTime = 1.0;
  static constexpr double kMaxHours = 1000.0;
  static constexpr double kMaxOfflineHours = 87600.0;  // ten years

  // The frame count of `seconds` at the frame time (rounded to nearest).
  int FramesFor(float seconds) const { return static_cast<int>(seconds / frameTime + 0.5f); }
  // The frames to run: --frames, else FramesFor(seconds).
  int TotalFrames() const { return frames >= 0 ? frames : FramesFor(seconds); }
};

// Parses argv; false with a message in `error` on a bad or unknown option. Numbers are read
// strictly (CliNumber) and an option's value is never another option ("--store --json" is
// "--store needs a value").
bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& out, std::string& error);

}  // namespace swarm::sim
