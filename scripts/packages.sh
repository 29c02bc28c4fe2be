# The Debian packages each command needs, by name. Sourced by ./check and ./play.
BUILD_PACKAGES=(g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsqlite3-dev git clang-format)
DESKTOP_PACKAGES=(libsdl2-dev libgl1-mesa-dri libegl1 libgles-dev libgl-dev libegl-dev libstb-dev
  fonts-wqy-microhei)
# The fuzz targets (fuzz/run.sh): clang with libFuzzer and its sanitizer runtimes.
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
