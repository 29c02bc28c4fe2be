#pragma once

namespace swarm {

// The label of a Debuff component, set with the template. Nothing reads it.
enum class DebuffType { none = 0, Ice = 1, Poison = 2 };

}  // namespace swarm
