#pragma once

#include <string>
#include <vector>

namespace swarm {

// The command line of `swarmblade`.
//   --size WxH             window size in screen coordinates (default 405x720)
//   --screenshot FILE      render offscreen, write a PNG of the game area after --frames
//   --frames N             frames to run (at a fixed 1/60 s) before the screenshot or exit
//   --level L              start a run of level index L at once (default: the home screen)
//   --level-up             with --level: the hero gains a level as soon as play runs, so the
//                          level-up choice opens
//   --language N           play in language column N (0 English ... 12 French) instead of
//                          the system's, as a device set to that language would
//   --bench-render         time a fixed busy scene at 720x1280 offscreen, print JSON (with
//                          --screenshot, the last timed frame is written too)
//   --ads MODE             every ad of the local ad stand-in turns out as MODE: watch (plays to
//                          the end), skip (closed 5 s in), fail (cannot be shown), none (never
//                          loads); default: the stand-in's settings, the player closes or waits
struct DesktopOptions {
  int width = 405;
  int height = 720;
  bool sizeGiven = false;
  std::string screenshot;
  int frames = 0;
  int level = -1;  // -1: stay on the home screen
  bool levelUp = false;
  int language = -1;  // -1: the system's
  bool benchRender = false;
  std::string ads;
  bool help = false;

  // Fills `out`; on a bad argument returns false with a message naming it.
  static bool Parse(const std::vector<std::string>& args, DesktopOptions& out, std::string& error);
  static const char* Usage();
  // The locale a device set to language column `column` reports ("ja", "km", "zh_TW").
  static const char* LocaleOfColumn(int column);
  static constexpr int kLanguages = 13;
};

}  // namespace swarm
