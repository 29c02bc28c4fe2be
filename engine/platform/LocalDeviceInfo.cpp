/*
 * Gathers the machine's facts from system files and POSIX calls at construction, with a fallback
 * for each source, so a missing file gives a plainer answer instead of a failure. The device id
 * takes one of two routes: a hash of the machine id text or, when that text yields nothing, a
 * random id kept in the data folder. Both routes cut a SHA-256 text to the same length, which a
 * stored id is also checked against.
 */
#include "engine/platform/LocalDeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/platform/Sha256.h"

namespace swarm {
namespace {
constexpr std::size_t kIdLength = 40;

// A file that cannot be opened reads as empty text, so callers treat missing and empty files
// alike.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string Trim(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

bool IsIdentifier(const std::string& s) {
  if (s.size() != kIdLength) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

int ReadMemoryMB() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  long long kb = 0;
  std::string unit;
  // Reads "name number unit" triples, and the first line that breaks this pattern ends the loop.
  // MemTotal is in kB, so 16384000 becomes 16000.
  while (in >> key >> kb >> unit)
    if (key == "MemTotal:") return static_cast<int>(kb / 1024);
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  // Widening before the multiplication keeps the byte count from overflowing where long has 32
  // bits.
  if (pages > 0 && pageSize > 0)
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
  return 0;
}

std::string OsReleaseName() {
  std::istringstream lines(ReadText("/etc/os-release"));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
    // 12 is the length of "PRETTY_NAME=".
    std::string value = Trim(line.substr(12));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
      value = value.substr(1, value.size() - 2);
    return value;
  }
  return {};
}
}  // namespace

LocalDeviceInfo::LocalDeviceInfo(const std::string& dataFolder)
    : LocalDeviceInfo(ReadText("/etc/machine-id"), dataFolder) {}

LocalDeviceInfo::LocalDeviceInfo(const std::string& machineIdText, const std::string& dataFolder) {
  ReadSystem();
  uniqueId_ = IdentifierFromMachineId(machineIdText);
  if (uniqueId_.empty()) uniqueId_ = StoredOrNewIdentifier(dataFolder);
}

void LocalDeviceInfo::ReadSystem() {
  const unsigned threads = std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 when the count is unknown, and sysconf returns -1 on
  // failure; the next line turns that into 1.
  long online = threads ? static_cast<long>(threads) : sysconf(_SC_NPROCESSORS_ONLN);
  processors_ = online > 0 ? static_cast<int>(online) : 1;
  memoryMB_ = ReadMemoryMB();

  utsname names{};
  const bool haveNames = uname(&names) == 0;
  model_ = Trim(ReadText("/sys/class/dmi/id/product_name"));
  if (model_.empty() || model_ == "To Be Filled By O.E.M.")
    model_ = haveNames ? std::string(names.sysname) + " " + names.machine : "Unknown";

  const std::string distribution = OsReleaseName();
  std::string os = distribution.empty() ? std::string() : distribution + ", ";
  if (haveNames) os += std::string(names.sysname) + " " + names.release + ", ";
  // Pointer size gives the word size of this build, so a 32-bit program on a 64-bit kernel reports
  // 32bit.
  os += std::to_string(sizeof(void*) * 8) + "bit";
  os_ = os;
}

std::string LocalDeviceInfo::IdentifierFromMachineId(const std::string& machineIdText) {
  const std::string id = Trim(machineIdText);
  // systemd writes "uninitialized" before the first boot has finished.
  if (id.empty() || id == "uninitialized") return {};
  // The fixed prefix and the length are part of the id: changing either gives every machine a new
  // one.
  return Sha256::Hex("swarmblade device identifier\n" + id).substr(0, kIdLength);
}

std::string LocalDeviceInfo::StoredOrNewIdentifier(const std::string& dataFolder) {
  const std::filesystem::path file = std::filesystem::path(dataFolder) / "device-id";
  const std::string stored = Trim(ReadText(file.string()));
  if (IsIdentifier(stored)) return stored;
  if (!stored.empty())
    Debug::LogWarning("DeviceInfo: " + file.string() +
                      " does not hold a device id; making a new one");

  std::random_device entropy;
  std::string seed;
  // The separator keeps draws apart: without it, 1 then 23 and 12 then 3 would give the same seed.
  for (int i = 0; i < 8; ++i) seed += std::to_string(entropy()) + ":";
  const std::string id = Sha256::Hex(seed).substr(0, kIdLength);

  std::error_code ec;
  // The error code overload does not throw on a file system error; a folder that could not be made
  // shows up below as a failed write.
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << id << '\n';
  // Pushes the buffered bytes out now, so that the check below also sees a write error.
  out.flush();
  if (!out)
    Debug::LogWarning("DeviceInfo: cannot write " + file.string() +
                      "; the device id will change on the next start");
  return id;
}

}  // namespace swarm
