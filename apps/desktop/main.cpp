// swarmblade: the desktop front end.
#include <cstdio>
#include <string>
#include <vector>

#include "apps/desktop/DesktopApp.h"
#include "apps/desktop/DesktopOptions.h"

// Exits with 2 when the options do not parse, with the reason and the usage on stderr; with 0 for
// help, printed on stdout; otherwise with whatever the app's run returns.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  swarm::DesktopOptions options;
  std::string error;
  if (!swarm::DesktopOptions::Parse(args, options, error)) {
    std::fprintf(stderr, "swarmblade: %s\n%s", error.c_str(), swarm::DesktopOptions::Usage());
    return 2;
  }
  if (options.help) {
    std::printf("%s", swarm::DesktopOptions::Usage());
    return 0;
  }
  swarm::DesktopApp app;
  return app.Run(options);
}
