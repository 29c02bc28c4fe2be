#pragma once

#include <memory>
#include <string>
#include <vector>

namespace swarm {

// Procedural sound effects for clips that carry no samples: the clip's name picks a recipe
// ("hit", "coin", "levelup", "slash", "bgm", ...; anything else a short blip pitched by the
// name's hash), and its length, when known, bounds the sound so what is heard ends when the
// engine thinks the clip ends. Mono, at `rate` Hz, samples in [-1, 1]; deterministic.
class SoundSynth {
 public:
  static std::shared_ptr<const std::vector<float>> Make(const std::string& clipName,
                                                        float lengthSeconds, int rate);
};

}  // namespace swarm
