#pragma once

namespace swarm {

// Lifetime rule of a skill's projectiles: `bytimer` lives its lifetime whatever it hits,
// `bycollider` uses one of its hits per enemy, `always` is kept alive by the releaser in a fixed
// number instead of being fired in volleys.
enum class ExistType { bytimer = 0, bycollider = 1, always = 2 };

}  // namespace swarm
