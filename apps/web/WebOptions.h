#pragma once

#include <string>
#include <vector>

namespace swarm {

// What the page's address asks for, from its query ("?test&hold", "?bench-render",
// "?sim=run --level 0 --seconds 10 --seed 1"). Unknown names are ignored, so a link with extra
// parameters still plays.
//   level=L        start a run of level index L at once, as the desktop's --level
//   test           expose the test hook (window.swarmblade) to the page's script, step the
//                  game at a fixed 1/60 s a frame and draw the same skill offers every time
//   hold           (with test) start with the game's clock held: frames are drawn, nothing
//                  moves until the hook advances it, so a check sees an exact frame
//   memory-store   keep preferences in memory, leaving the browser's storage alone
//   bench-render   time the render benchmark's scene at 405 x 720 and print its JSON
//   sim=ARGS       run swarmblade-sim's scripted run with these arguments instead of the game
//                  and print its JSON, to compare the two builds
struct WebOptions {
  int level = -1;
  bool test = false;
  bool hold = false;
  bool memoryStore = false;
  bool benchRender = false;
  std::vector<std::string> sim;  // empty: play

  // Reads a query string (with or without its leading '?'); `error` names a bad value.
  static bool Parse(const std::string& query, WebOptions& out, std::string& error);
};

}  // namespace swarm
