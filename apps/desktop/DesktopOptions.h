#pragma once

#include <string>
#include <utility>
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
//   --show WHAT            with --level: once play has run 5 s, brings the run to one of its
//                          screens: boss (the level's time runs out and the boss comes), revive
//                          (the hero falls), victory (the run is won), pause (the pause page),
//                          drops (an elite's buff capsule and two skill boxes, one off screen),
//                          box (a skill box at the hero's feet opens);
//                          or gives the hero a skill to look at: the elemental missiles ice,
//                          fire, poison, thunder, wind (three a cycle), or the thunder skills
//                          chain (104), coil (105), aura (116)
//   --pref KEY=N           store the whole number N under KEY before start-up (repeatable; a
//                          screenshot run's store is in memory and starts empty)
//   --offline-hours H      before start-up, offline earnings are on and were last claimed H
//                          whole hours ago
//   --tap PATH             once the home screen is up, tap the interface element at the scene
//                          path PATH ("Canvas/HomePanel(Clone)/button_Start"); repeatable, the
//                          taps come 0.5 s apart in the order given
//   --swipe DX,DY          in that same sequence, drag a finger from the screen's centre by
//                          DX, DY pixels (y up) over a quarter of a second
//   --record FILE          play at a fixed 1/60 s from a seed (--seed K, else the clock) and
//                          write the seed, level, starting store and every input event to FILE
//                          at the end; prints the scene hash
//   --replay FILE          play FILE back (the window's own input is ignored) on an in-memory
//                          store holding its starting values and print the scene hash
//   --bench-render         time a fixed busy scene at 720x1280 offscreen, print JSON (with
//                          --screenshot, the last timed frame is written too)
//   --autoplay             with --level: the run plays on by itself (the first card at every
//                          level-up, the tap that resumes play, the hero's life kept full), so
//                          a screenshot minutes into a run shows that battle
//   --contact-sheet FILE   render offscreen every page and every model and projectile look of
//                          the game, labelled, into one PNG (360x640 frames, halved)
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
  bool autoplay = false;
  int language = -1;  // -1: the system's
  std::string show;   // empty: the run as it goes
  bool benchRender = false;
  std::string contactSheet;
  std::string record;
  std::string replay;
  int seed = 0;
  bool seedGiven = false;
  std::string ads;
  bool help = false;
  std::vector<std::pair<std::string, int>> prefs;
  int offlineHours = -1;  // -1: as the store has it
  // The scripted touches, in order: a scene path to tap, or "swipe:DX,DY".
  std::vector<std::string> taps;

  // Fills `out`; on a bad argument returns false with a message naming it.
  static bool Parse(const std::vector<std::string>& args, DesktopOptions& out, std::string& error);
  static const char* Usage();
  // The locale a device set to language column `column` reports ("ja", "km", "zh_TW").
  static const char* LocaleOfColumn(int column);
  static constexpr int kLanguages = 13;
};

}  // namespace swarm
