#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace swarm::test {

// swarmblade-sim started as a child process (the build's own binary), with its stdout and
// stderr read through pipes, so a test can watch it, kill it and look at what it left behind.
class SimProcess {
 public:
  // Starts the sim with `args`; the environment is the test's (SWARM_ASSETS included).
  explicit SimProcess(const std::vector<std::string>& args);
  ~SimProcess();
  SimProcess(const SimProcess&) = delete;
  SimProcess& operator=(const SimProcess&) = delete;

  // Reads whatever arrives within `timeoutMs`, returning early when a full stdout line came.
  // False once both pipes are closed (the sim has ended).
  bool Read(int timeoutMs);
  // The complete stdout lines read since the last call.
  std::vector<std::string> TakeLines();
  // SIGKILL, then reads what the pipes still hold (the lines written before the kill).
  void Kill();
  // Waits for the end and returns the exit code (128 + signal when killed).
  int Wait();

  const std::string& err() const { return err_; }

 private:
  void Drain();

  pid_t pid_ = -1;
  int out_ = -1;
  int errFd_ = -1;
  std::string partial_;
  std::vector<std::string> lines_;
  std::string err_;
  int status_ = -1;
};

// Runs the sim to its end: {exit code, stdout, stderr}.
struct SimResult {
  int code = -1;
  std::string out;
  std::string err;
};
SimResult RunSim(const std::vector<std::string>& args);

}  // namespace swarm::test
