/*
 * Gives a test its own temporary copy of the data folder, with files it can overwrite or delete.
 * The copy is not made the active asset root: the test hands root() to AssetFiles::SetRoot and
 * must set the root back itself.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/AssetFiles.h"

namespace swarm::test {

// A private copy of the game's asset folder that a test may break; removed afterwards.
class TempAssets {
 public:
  TempAssets() {
    namespace fs = std::filesystem;
    static int counter = 0;
    AssetFiles::SetRoot("");
    const fs::path source = AssetFiles::Root();
    // The process id keeps parallel test runs apart and the counter keeps copies within one
    // process apart, as in swarm-assets-4711-2.
    root_ = fs::temp_directory_path() /
            ("swarm-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(source / "data", root_ / "data", fs::copy_options::recursive);
  }
  ~TempAssets() {
    // With an error_code a failed removal is ignored; an exception leaving a destructor would end
    // the process.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  // Two objects sharing one folder would each remove it, the first while the other still uses it.
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  std::string root() const { return root_.string(); }
  void Write(const std::string& relativePath, const std::string& text) const {
    std::ofstream(root_ / relativePath, std::ios::binary | std::ios::trunc) << text;
  }
  void Remove(const std::string& relativePath) const {
    std::filesystem::remove(root_ / relativePath);
  }

 private:
  std::filesystem::path root_;
};

}  // namespace swarm::test
