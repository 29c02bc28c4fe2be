#pragma once

namespace swarm {

// Whom a buff record applies to (the catalogue record's `targetRange`; carried, not acted on).
enum class TargetRange { Skill = 0, AllSkill = 1, Player = 2 };

}  // namespace swarm
