#pragma once

#include <cstddef>
#include <cstdint>

// The fuzz targets: each takes one input and returns 0. The finding is anything else that can
// happen: a crash, a sanitizer report, a hang, runaway memory, or an exception other than the
// loader's own error for bad input (which escapes and aborts). libFuzzer drives them in the fuzz
// build (fuzz/run.sh); the test suite replays the seeds and every kept regression case through
// them (tests/fuzz).
namespace swarm::fuzz {

// The game's data tables. The first line names the file ("levels.json"), the rest is its text;
// a name that is none of the tables picks one by its bytes.
int Tables(const std::uint8_t* data, std::size_t size);
// assets/config/platform.json.
int Settings(const std::uint8_t* data, std::size_t size);
// A preference store file as the game opens it, then every stored value read through SetInfo.
int Store(const std::uint8_t* data, std::size_t size);
// swarmblade-sim's command line, arguments separated by NUL bytes or newlines.
int Cli(const std::uint8_t* data, std::size_t size);

}  // namespace swarm::fuzz

// In the fuzz build each target is its own program.
#ifdef SWARM_LIBFUZZER
#define SWARM_FUZZ_ENTRY(target)                                                      \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    return swarm::fuzz::target(data, size);                                           \
  }
#else
#define SWARM_FUZZ_ENTRY(target)
#endif
