# The Debian packages each command needs, by name. Sourced by ./check and ./play.
BUILD_PACKAGES=(g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsqlite3-dev git clang-format)
# Text: HarfBuzz shapes Thai and Khmer, ICU finds their word breaks; WenQuanYi Micro Hei draws
# Latin, Vietnamese, CJK and Hangul, fonts-noto-core brings Noto Sans Thai and Noto Sans Khmer.
DESKTOP_PACKAGES=(libsdl2-dev libgl1-mesa-dri libegl1 libgles-dev libgl-dev libegl-dev libstb-dev
  fonts-wqy-microhei libharfbuzz-dev libicu-dev fonts-noto-core)
# The fuzz targets (fuzz/run.sh): clang with libFuzzer and its sanitizer runtimes.
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
# The browser build (./play --web, ./check): the web compiler, the font cutter, Chromium for the
# browser test, and the header-only libraries and fonts the page is built with.
WEB_PACKAGES=(emscripten fonttools chromium nlohmann-json3-dev libstb-dev fonts-wqy-microhei
  fonts-noto-core)
