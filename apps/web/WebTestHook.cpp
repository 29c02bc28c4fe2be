// The page's test hook: a few functions the page's script wraps as window.swarmblade when the
// address asks for test mode (index.html). They read the game as swarmblade-sim reports it and
// step it at the fixed frame time; nothing here is reachable from the game itself.
#include <emscripten.h>

#include <string>

#include "apps/web/WebApp.h"

namespace swarm {
WebApp* WebAppInstance();
}  // namespace swarm

namespace {

// The last answer, alive until the next call, for the script to read.
const char* Answer(std::string text) {
  static std::string answer;
  answer = std::move(text);
  return answer.c_str();
}

}  // namespace

extern "C" {

// The game's state as JSON (StateReport's fields, the stored SetInfo values, pause and sound).
EMSCRIPTEN_KEEPALIVE const char* swarm_test_state() {
  swarm::WebApp* app = swarm::WebAppInstance();
  return Answer(app ? app->StateJson() : "null");
}

// The centre of the UI element at scene path `path` in CSS pixels of the page, {"x", "y"};
// null when it is missing or inactive.
EMSCRIPTEN_KEEPALIVE const char* swarm_test_locate(const char* path) {
  swarm::WebApp* app = swarm::WebAppInstance();
  return Answer(app ? app->Locate(path) : "null");
}

// Runs `frames` frames at 1/60 s at once and draws the last.
EMSCRIPTEN_KEEPALIVE void swarm_test_advance(int frames) {
  if (swarm::WebApp* app = swarm::WebAppInstance()) app->Advance(frames);
}

// Holds the game's clock (frames are still drawn) or lets it run.
EMSCRIPTEN_KEEPALIVE void swarm_test_hold(int held) {
  if (swarm::WebApp* app = swarm::WebAppInstance()) app->Hold(held != 0);
}

// The render benchmark's JSON once it has finished, else empty.
EMSCRIPTEN_KEEPALIVE const char* swarm_test_bench() {
  swarm::WebApp* app = swarm::WebAppInstance();
  return Answer(app ? app->benchResult() : "");
}

}  // extern "C"
