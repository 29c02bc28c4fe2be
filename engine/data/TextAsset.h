#pragma once

#include <string>

namespace swarm {

// A text file of the game's assets: `name` is the file name without folder and extension
// ("levels" for "data/levels.json"), `text` its whole content (UTF-8, a leading byte-order mark
// removed).
struct TextAsset {
  std::string name;
  std::string text;
};

}  // namespace swarm
