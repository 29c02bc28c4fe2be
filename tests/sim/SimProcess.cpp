/*
 * Starts the sim as a child and collects its output through two pipes: stdout is cut into lines
 * for TakeLines, stderr gathers as one text. Read until it returns false before calling Wait,
 * because a child blocked on a full pipe does not exit.
 */
#include "tests/sim/SimProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace swarm::test {
namespace {

// At end of file or on a real error `fd` becomes -1, which poll skips and Read counts as closed;
// an interrupted read leaves it open for another try.
void ReadSome(int& fd, std::string& into) {
  char buffer[65536];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  if (n > 0) {
    into.append(buffer, static_cast<std::size_t>(n));
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    close(fd);
    fd = -1;
  }
}

}  // namespace

SimProcess::SimProcess(const std::vector<std::string>& args) {
  int out[2];
  int err[2];
  if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe failed");
  std::vector<std::string> argv{SWARM_SIM};
  argv.insert(argv.end(), args.begin(), args.end());
  // execv needs a null-terminated array of pointers; these point into `argv`, which must stay
  // unchanged from here on.
  std::vector<char*> raw;
  for (std::string& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    close(out[0]);
    close(out[1]);
    close(err[0]);
    close(err[1]);
    execv(raw[0], raw.data());
    // Reached only if execv failed; _exit skips the exit handlers and stdio buffers copied from
    // the test.
    _exit(127);
  }
  // While the parent held a write end, its reads would never see end of file.
  close(out[1]);
  close(err[1]);
  out_ = out[0];
  errFd_ = err[0];
}

SimProcess::~SimProcess() {
  if (status_ < 0 && pid_ > 0) {
    kill(pid_, SIGKILL);
    Wait();
  }
  if (out_ >= 0) close(out_);
  if (errFd_ >= 0) close(errFd_);
}

bool SimProcess::Read(int timeoutMs) {
  const std::size_t before = lines_.size();
  while (out_ >= 0 || errFd_ >= 0) {
    pollfd fds[2] = {{out_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    const int ready = poll(fds, 2, timeoutMs);
    // A timeout is not the end, so it returns true.
    if (ready <= 0) return true;
    if (fds[1].revents != 0) ReadSome(errFd_, err_);
    if (fds[0].revents != 0) {
      ReadSome(out_, partial_);
      std::size_t newline;
      // "ab\ncd" yields the line "ab" and keeps "cd" until its newline arrives.
      while ((newline = partial_.find('\n')) != std::string::npos) {
        lines_.push_back(partial_.substr(0, newline));
        partial_.erase(0, newline + 1);
      }
      if (lines_.size() > before) return true;
    }
  }
  return false;
}

std::vector<std::string> SimProcess::TakeLines() {
  std::vector<std::string> taken;
  taken.swap(lines_);
  return taken;
}

void SimProcess::Kill() {
  // Once reaped, the pid may belong to another process, so no signal is sent.
  if (status_ < 0) kill(pid_, SIGKILL);
  Drain();
  Wait();
}

void SimProcess::Drain() {
  while (Read(1000)) {
  }
}

int SimProcess::Wait() {
  if (status_ < 0) {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // SIGKILL is 9, giving 137. The stored code also keeps later calls from waiting again.
    status_ = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  }
  return status_;
}

SimResult RunSim(const std::vector<std::string>& args) {
  SimProcess sim(args);
  std::string out;
  while (sim.Read(10000)) {
    for (const std::string& line : sim.TakeLines()) out += line + "\n";
  }
  for (const std::string& line : sim.TakeLines()) out += line + "\n";
  return {sim.Wait(), out, sim.err()};
}

}  // namespace swarm::test
