#pragma once

namespace swarm {

// The clips of a texture-animated model (AnimatorTool): one material per type and look.
enum class AnimType { idle = 0, move = 1, attack = 2, takeDamage = 3, die = 4 };

}  // namespace swarm
