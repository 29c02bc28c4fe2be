#pragma once

#include <string>
#include <vector>

namespace swarm {

// The command line of `swarmblade`.
//   --size WxH             window size in screen coordinates (default 405x720)
//   --screenshot FILE      render offscreen, write a PNG of the game area after --frames
//   --frames N             frames to run (at a fixed 1/60 s) before the screenshot or exit
//   --level L              start a run of level index L at once (default: the home screen)
//   --show WHAT            with --level: once play has run 5 s, brings the run to one of its
//                          screens: boss (the level's time runs out and the boss comes), revive
//                          (the hero falls), victory (the run is won), pause (the pause page)
//   --bench-render         time a fixed busy scene at 720x1280 offscreen, print JSON (with
//                          --screenshot, the last timed frame is written too)
struct DesktopOptions {
  int width = 405;
  int height = 720;
  bool sizeGiven = false;
  std::string screenshot;
  int frames = 0;
  int level = -1;    // -1: stay on the home screen
  std::string show;  // empty: the run as it goes
  bool benchRender = false;
  bool help = false;

  // Fills `out`; on a bad argument returns false with a message naming it.
  static bool Parse(const std::vector<std::string>& args, DesktopOptions& out, std::string& error);
  static const char* Usage();
};

}  // namespace swarm
