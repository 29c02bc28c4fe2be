# The Debian packages each command needs, by name. Sourced by ./check and ./play.
BUILD_PACKAGES=(g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsqlite3-dev git clang-format)
DESKTOP_PACKAGES=(libsdl2-dev libgl1-mesa-dri libegl1 libgles-dev libgl-dev libegl-dev libstb-dev
  fonts-wqy-microhei)
# The browser build (./play --web, ./check): the web compiler, the font cutter, Chromium for the
# browser test, and the header-only libraries and font the page is built with.
WEB_PACKAGES=(emscripten fonttools chromium nlohmann-json3-dev libstb-dev fonts-wqy-microhei)
