#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace swarm {
class Scene;
struct PrefValue;
}  // namespace swarm

namespace swarm::sim {

// The --store option of boot, run and soak: "memory" (a fresh in-memory store), "default" (the
// player's store at PlayerPrefs::DefaultPath) or the path of a store file. False with the reason
// in `error` when that store cannot be opened.
bool UseSimStore(const std::string& store, std::string& error);

// --trace-store: lets a test that kills the sim check the store file against what the game had
// written. Each frame whose end finds writes pending prints, to stdout and flushed at once,
//   {"pending": F, "values": {"key": [kind, value], ...}}
// just before they are committed (every value held, a float as the integer of its bits, the
// kind as PrefKind numbers it), and {"committed": F} once the commit is done. F counts the
// frames of the scene from 1. So a store killed at any moment holds the values of the last
// "committed" line or of the "pending" line after it, and nothing else.
void TraceStore(Scene& scene);

// A stored value as --trace-store prints it: [kind, value].
nlohmann::json TracedValue(const PrefValue& value);

}  // namespace swarm::sim
