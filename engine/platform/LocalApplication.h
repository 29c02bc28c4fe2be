#pragma once

#include <string>

#include "engine/platform/Application.h"

namespace swarm {

// The application on this machine. The data folder is, in order: $SWARM_DATA_DIR;
// $XDG_DATA_HOME/swarmblade (when absolute); $HOME/.local/share/swarmblade; else
// ./swarmblade-data.
class LocalApplication : public Application {
 public:
  // Data folder from the environment.
  explicit LocalApplication(std::string version = "0.0.0");
  LocalApplication(std::string version, std::string dataPath);

  void Quit() override;
  bool quitRequested() const override { return quit_; }
  std::string persistentDataPath() const override { return dataPath_; }
  bool isFocused() const override { return focused_; }
  void isFocused(bool focused) override;
  bool isPaused() const override { return paused_; }
  void isPaused(bool paused) override;
  std::string platform() const override;
  std::string version() const override { return version_; }

  // The data-folder rule above, from the given variables (any may be null).
  static std::string ResolveDataPath(const char* swarmDataDir, const char* xdgDataHome,
                                     const char* home);
  // The rule applied to this process's environment.
  static std::string DefaultDataPath();

 private:
  std::string version_;
  std::string dataPath_;
  bool quit_ = false;
  bool focused_ = true;
  bool paused_ = false;
};

}  // namespace swarm
