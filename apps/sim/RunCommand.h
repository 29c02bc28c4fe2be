#pragma once

#include <cmath>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector2.h"

namespace swarm {
struct InputRecording;
}

namespace swarm::sim {

struct SimOptions;
class SimServices;

// The thumb of `swarmblade-sim run`: after the start button, it goes down at `origin` (a share
// of the screen, from the bottom left) and then circles around that point, `radius` pixels
// out, one turn every 2π / angularSpeed game seconds, held until the run ends. The hero walks
// a slow circle. Tests drive the same script through the harness.
struct RunSteering {
  Vector2 origin{0.5f, 0.3f};
  float radius = 140.0f;
  float angularSpeed = 0.6f;

  // Screen pixels where the thumb goes down.
  Vector2 Press(int screenWidth, int screenHeight) const {
    return Vector2(origin.x * static_cast<float>(screenWidth),
                   origin.y * static_cast<float>(screenHeight));
  }
  // Screen pixels of the thumb `seconds` of game time after it went down.
  Vector2 At(float seconds, int screenWidth, int screenHeight) const {
    const Vector2 centre = Press(screenWidth, screenHeight);
    const float angle = angularSpeed * seconds;
    return Vector2(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
  }
};

// `swarmblade-sim run --level L --seconds S [--seed K] [--frame-time T] [--store S] [--json]`:
// boots the game scene headless on the store --store names (memory unless told otherwise, so
// tests touch nothing of the player's; the event log stays in memory), selects level L, presses the
// home panel's start button through the input queue, lets the battle start and steers the hero with
// RunSteering for the rest of the S seconds (all frames counted from the boot). Prints the run
// status, the top panel, the hero's position, the run's experience and level, the frames, the game
// seconds and the scene hash; the same options on the same store give the same hash. Returns 0, or
// 1 when start-up fails or the start button cannot be pressed.
int RunScriptedRun(const SimOptions& options);

using Json = nlohmann::ordered_json;

// One run as `run` plays it, on the platform services and store the caller has set up: resets
// the clock, input and random state from the options, builds a fresh game scene, plays level
// index `level` and fills `out` with the summary. False with `error` when the run cannot start.
// DataError from the tables passes through.
// With `record`, every input event of the run (the start button, the bot's or the thumb's) goes
// into it with its frame, and its seed, level, frame time, screen and frame count are set (the
// store's values are the caller's to capture, before this).
// With `services`, they tick with the frames and their hand answers the platform's prompts.
bool PlayRun(const SimOptions& options, int level, Json& out, std::string& error,
             InputRecording* record = nullptr, SimServices* services = nullptr);

// Prints a run's summary as `run` does without --json.
void PrintRun(const Json& out);

// Plays `replay` back as PlayRun played it, from its seed, level and frame time, queuing its
// events at their frames and nobody else's, and fills `out` like PlayRun (without the bot's
// skill list). The store must hold the replay's values already.
bool PlayReplay(const InputRecording& replay, Json& out, std::string& error,
                SimServices* services = nullptr);

}  // namespace swarm::sim
