/*
 * Maps a run status to fixed text; with no default case, a value outside the enum reaches the
 * final return.
 */
#include "game/frame/GameStatus.h"

namespace swarm {

const char* GameStatusName(GameStatus status) {
  switch (status) {
    case GameStatus::idle:
      return "idle";
    case GameStatus::playing:
      return "playing";
    case GameStatus::end:
      return "end";
    case GameStatus::loading:
      return "loading";
    case GameStatus::win:
      return "win";
  }
  return "GameStatus(?)";
}

}  // namespace swarm
