#pragma once

#include <string>

#include "engine/data/TextAsset.h"

namespace swarm {

// The game's asset folder on disk. Load-time only.
class AssetFiles {
 public:
  // The asset folder: $SWARM_ASSETS when set; else the first existing of "assets" beside the
  // executable, "../assets" and "../../assets" from the executable's folder; else "./assets".
  // Found once, on first use.
  static std::string Root();
  // Makes `path` the asset folder (tests); an empty path goes back to finding it as above.
  static void SetRoot(const std::string& path);

  // Root joined with a relative path taken from data. Throws DataError for a path that is empty,
  // absolute or steps out of the folder ("..").
  static std::string FullPath(const std::string& relativePath);
  // Reads a whole file into `out` (a leading UTF-8 byte-order mark removed). False when it is
  // missing or unreadable; throws DataError for a bad path as FullPath does.
  static bool ReadText(const std::string& relativePath, std::string& out);
  // The file as a TextAsset; throws DataError naming the file when it cannot be read.
  static TextAsset Load(const std::string& relativePath);
};

}  // namespace swarm
