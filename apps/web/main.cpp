// swarmblade-web: the browser front end (index.html loads it).
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "apps/sim/RunCommand.h"
#include "apps/sim/SimOptions.h"
#include "apps/web/WebApp.h"
#include "apps/web/WebDataFolder.h"
#include "apps/web/WebOptions.h"
#include "engine/platform/LocalApplication.h"

namespace swarm {
namespace {
std::unique_ptr<WebApp> gApp;
}  // namespace

WebApp* WebAppInstance() {
  return gApp.get();
}

}  // namespace swarm

// clang-format off
EM_JS(char*, swarm_page_query, (), {
  return allocateUTF8(window.location.search || "");
});
// clang-format on

namespace {

void Frame(void*) {
  swarm::gApp->Frame();
}

// The sim's scripted run in this build, printed as swarmblade-sim prints it.
int RunSim(const std::vector<std::string>& args) {
  swarm::sim::SimOptions o;
  std::string error;
  if (!swarm::sim::ParseSimOptions(args, o, error)) {
    std::fprintf(stderr, "swarmblade-web sim: %s\n", error.c_str());
    return 2;
  }
  if (o.command != "run") {
    std::fprintf(stderr, "swarmblade-web sim: only the run command runs in the page\n");
    return 2;
  }
  return swarm::sim::RunScriptedRun(o);
}

}  // namespace

int main() {
  char* raw = swarm_page_query();
  const std::string query = raw ? raw : "";
  std::free(raw);
  swarm::WebOptions options;
  std::string error;
  if (!swarm::WebOptions::Parse(query, options, error)) {
    std::fprintf(stderr, "swarmblade-web: %s\n", error.c_str());
    return 2;
  }
  if (!options.sim.empty()) return RunSim(options.sim);
  swarm::gApp = std::make_unique<swarm::WebApp>();
  // The browser calls Frame once per display frame; main returns and the page keeps running.
  auto start = [options] {
    if (swarm::gApp->Start(options)) emscripten_set_main_loop_arg(Frame, nullptr, 0, false);
  };
  // What the player keeps lives in the browser; benchmarks and checks that ask for a memory
  // store leave it alone.
  if (options.benchRender || options.memoryStore)
    start();
  else
    swarm::WebDataFolder::Open(swarm::LocalApplication::DefaultDataPath(), start);
  return 0;
}
