#pragma once

namespace swarm {

// What the hero is doing. PlayerController::mStatus turns `run` when a joystick drag starts;
// nothing else reads it.
enum class PlayerStatus { idle = 0, run = 1, attack = 2, die = 3, fly = 4 };

}  // namespace swarm
