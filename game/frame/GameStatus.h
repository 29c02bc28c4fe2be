#pragma once

namespace swarm {

// The run status every gameplay component consults (GameManager::mStatus).
enum class GameStatus : int {
  idle = 0,     // home screen, no run
  playing = 1,  // a run is going
  end = 2,      // the run is over; the result or revive panel is up
  loading = 3,  // the run is frozen for a transition or a prompt
  win = 4,      // the last boss of the level is dead
};

// The member name ("playing"); "GameStatus(?)" for a value that is no member.
const char* GameStatusName(GameStatus status);

}  // namespace swarm
