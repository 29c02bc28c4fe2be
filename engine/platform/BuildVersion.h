#pragma once

namespace swarm {

// The build this program is: the commit it was configured from ("3f2a9c1d0b7e"), or
// "unknown" outside a git checkout. Anything recorded to be played back exactly (a replay)
// holds it, because any change of code or tables may change what the same input does.
const char* BuildVersion();

}  // namespace swarm
