#pragma once

#include <string>

#include "engine/data/AssetFiles.h"

namespace swarm::test {

// The shipped tables' texts, read from the game's asset folder.
inline const std::string& ShippedTexts() {
  static const std::string text = AssetFiles::Load("data/skill_texts.json").text;
  return text;
}
inline const std::string& ShippedCatalogue() {
  static const std::string text = AssetFiles::Load("data/skills.json").text;
  return text;
}

}  // namespace swarm::test
