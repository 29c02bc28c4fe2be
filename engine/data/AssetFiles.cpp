/*
 * Turns relative asset names into paths under one root folder and reads the files there. Both
 * readers go through FullPath, which checks the text of the path before joining it to the root.
 * The root is looked up when first needed and then kept until SetRoot replaces or clears it.
 * ReadText reports a missing file by returning false, which Load turns into a DataError.
 */
#include "engine/data/AssetFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/data/DataError.h"

namespace swarm {
namespace fs = std::filesystem;

namespace {

// Holds a root that was found as well as one that was set; an empty optional makes the next Root()
// search.
std::optional<std::string>& RootOverride() {
  static std::optional<std::string> root;
  return root;
}

bool IsDirectory(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

std::string FindRoot() {
  // The variable is taken as it is, without checking that the folder exists.
  if (const char* env = std::getenv("SWARM_ASSETS"); env != nullptr && *env != '\0') return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && !exe.empty()) {
    fs::path dir = exe.parent_path();
    // For an executable in /game/build/bin this tries /game/build/bin/assets, /game/build/assets,
    // then /game/assets.
    for (const char* candidate : {"assets", "../assets", "../../assets"}) {
      fs::path path = (dir / candidate).lexically_normal();
      if (IsDirectory(path)) return path.string();
    }
  }
  return "assets";
}

// The path as a message can show it: a NUL or another control character would cut the line
// short or garble it, so they are written as escapes.
std::string Printable(const std::string& path) {
  std::string out;
  for (char c : path) {
    // Where char is signed, UTF-8 bytes would be negative and fail the range test; as unsigned
    // they pass through unchanged.
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u != 0x7F) {
      out += c;
    } else {
      const char* hex = "0123456789abcdef";
      out += "\\x";
      out += hex[u >> 4];
      out += hex[u & 0xF];
    }
  }
  return out;
}

void CheckRelative(const std::string& relativePath) {
  auto reject = [&](const char* why) {
    throw DataError(Printable(relativePath), "", "", std::string("bad asset path: ") + why);
  };
  if (relativePath.empty()) reject("empty");
  if (relativePath.find('\0') != std::string::npos) reject("contains a NUL character");
  if (relativePath[0] == '/' || relativePath[0] == '\\' ||
      (relativePath.size() >= 2 && relativePath[1] == ':')) {
    reject("absolute paths are not allowed");
  }
  std::size_t start = 0;
  // Whole segments are compared, so "a/../b" is rejected but "a..b" passes. After the last segment
  // start becomes size + 1, which ends the loop.
  while (start <= relativePath.size()) {
    std::size_t end = relativePath.find_first_of("/\\", start);
    if (end == std::string::npos) end = relativePath.size();
    if (relativePath.compare(start, end - start, "..") == 0) {
      reject("\"..\" would leave the asset folder");
    }
    start = end + 1;
  }
}

}  // namespace

std::string AssetFiles::Root() {
  std::optional<std::string>& root = RootOverride();
  if (!root) root = FindRoot();
  return *root;
}

void AssetFiles::SetRoot(const std::string& path) {
  if (path.empty()) {
    RootOverride().reset();
  } else {
    RootOverride() = path;
  }
}

std::string AssetFiles::FullPath(const std::string& relativePath) {
  CheckRelative(relativePath);
  return (fs::path(Root()) / relativePath).string();
}

bool AssetFiles::ReadText(const std::string& relativePath, std::string& out) {
  std::string path = FullPath(relativePath);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return false;
  // Assigned only after the checks, so out keeps its old content when the result is false.
  out = text.str();
  if (out.compare(0, 3, "\xEF\xBB\xBF") == 0) out.erase(0, 3);
  return true;
}

TextAsset AssetFiles::Load(const std::string& relativePath) {
  TextAsset asset;
  if (!ReadText(relativePath, asset.text)) {
    throw DataError(relativePath, "", "",
                    "asset file not found or unreadable: " + FullPath(relativePath));
  }
  asset.name = fs::path(relativePath).stem().string();
  return asset;
}

}  // namespace swarm
