/*
 * Turns the desktop program's argument list into a filled DesktopOptions, or into one error
 * message naming the first problem found. Parse walks the arguments once, checking each value as
 * it reads it, and only then tests the combinations, so the order of options on the command line
 * does not affect which ones may go together. Those later tests tell "not given" from "given" by
 * the defaults (-1, 0, an empty string) or by a separate flag, so a new default must stay outside
 * the accepted range.
 */
#include "apps/desktop/DesktopOptions.h"

#include <cstdlib>
#include <string>

#include "engine/platform/LocalAdMediation.h"

namespace swarm {
namespace {

// Accepts a whole decimal number from -1000000000 to 1000000000 and leaves `out` untouched
// otherwise. Text after the digits stops strtol early, so "12x" fails on *end. An empty string
// needs its own test, because there *end is already the terminator. The range fits an int, and a
// number too big for long comes back as its limit, which is refused as well.
bool ToInt(const std::string& s, int& out) {
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end || v < -1000000000L || v > 1000000000L) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

const char* DesktopOptions::Usage() {
  return "usage: swarmblade [--size WxH] [--screenshot FILE --frames N] [--level L [--level-up]]\n"
         "                  [--language N] [--ads watch|skip|fail|none]\n"
         "                  [--show "
         "boss|revive|victory|pause|drops|box|ice|fire|poison|thunder|wind|\n"
         "                          chain|coil|aura] [--pref KEY=N]...\n"
         "                  [--tap PATH | --swipe DX,DY]... [--bench-render]\n"
         "                  [--contact-sheet FILE] [--autoplay]\n"
         "                  [--record FILE [--seed K]] [--replay FILE]\n";
}

// Column 3 gives "ja"; a column outside the table, such as the -1 of an option not given, falls
// back to "en".
const char* DesktopOptions::LocaleOfColumn(int column) {
  static const char* const kLocales[kLanguages] = {"en", "zh_CN", "zh_TW", "ja", "ko", "th", "ms",
                                                   "id", "km",    "vi",    "es", "de", "fr"};
  return column >= 0 && column < kLanguages ? kLocales[column] : "en";
}

// A repeated single-value option keeps its last value, while --pref, --tap and --swipe add up in
// order. On false, `o` may already hold the options read before the bad one.
bool DesktopOptions::Parse(const std::vector<std::string>& args, DesktopOptions& o,
                           std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string v;
    auto value = [&]() {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      // Moving `i` on keeps the loop from reading the value as an option, even if it starts with
      // dashes. `a` still refers to the option's own name, so later messages can use it.
      v = args[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--bench-render") {
      o.benchRender = true;
    } else if (a == "--contact-sheet") {
      if (!value()) return false;
      if (v.empty()) {
        error = "--contact-sheet needs a file name";
        return false;
      }
      o.contactSheet = v;
    } else if (a == "--screenshot") {
      if (!value()) return false;
      if (v.empty()) {
        error = "--screenshot needs a file name";
        return false;
      }
      o.screenshot = v;
    } else if (a == "--frames") {
      if (!value()) return false;
      // Zero is refused because it is the default that stands for "no frame count given" after the
      // loop.
      if (!ToInt(v, o.frames) || o.frames < 1) {
        error = "--frames: not a positive frame count: " + v;
        return false;
      }
    } else if (a == "--level") {
      if (!value()) return false;
      if (!ToInt(v, o.level) || o.level < 0) {
        error = "--level: not a level index (0 and up): " + v;
        return false;
      }
    } else if (a == "--show") {
      if (!value()) return false;
      static const char* const kShows[] = {"boss", "revive", "victory", "pause",  "drops",
                                           "box",  "ice",    "fire",    "poison", "thunder",
                                           "wind", "chain",  "coil",    "aura"};
      bool known = false;
      // ShowScreen hands a name it does not know to GiveSkill, which would then do nothing, so a
      // misspelt name has to be caught here.
      for (const char* s : kShows) known = known || v == s;
      if (!known) {
        error =
            "--show: not a run screen (boss, revive, victory, pause, drops, box) or a skill (ice, "
            "fire, "
            "poison, thunder, wind, chain, coil, aura): " +
            v;
        return false;
      }
      o.show = v;
    } else if (a == "--ads") {
      if (!value()) return false;
      AdScript script;
      // The script filled in here is dropped; the call only checks the mode, and `o.ads` keeps its
      // name.
      if (!LocalAdMediation::ModeScript(v, script)) {
        error = "--ads: not one of " + std::string(LocalAdMediation::kModes) + ": " + v;
        return false;
      }
      o.ads = v;
    } else if (a == "--level-up") {
      o.levelUp = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--language") {
      if (!value()) return false;
      if (!ToInt(v, o.language) || o.language < 0 || o.language >= kLanguages) {
        error =
            "--language: not a language column (0 to " + std::to_string(kLanguages - 1) + "): " + v;
        return false;
      }
    } else if (a == "--pref") {
      if (!value()) return false;
      const std::size_t eq = v.find('=');
      int n = 0;
      // The split is at the first '=', so "a=b=3" gives the key "a" and the value "b=3", which
      // ToInt refuses. An empty key is refused too.
      if (eq == std::string::npos || eq == 0 || !ToInt(v.substr(eq + 1), n)) {
        error = "--pref: not KEY=N with a whole number N: " + v;
        return false;
      }
      o.prefs.emplace_back(v.substr(0, eq), n);
    } else if (a == "--offline-hours") {
      if (!value()) return false;
      if (!ToInt(v, o.offlineHours) || o.offlineHours < 0 || o.offlineHours > 87600) {
        error = "--offline-hours: not a whole number of hours from 0 to 87600: " + v;
        return false;
      }
    } else if (a == "--tap") {
      if (!value()) return false;
      if (v.empty()) {
        error = "--tap needs a scene path";
        return false;
      }
      o.taps.push_back(v);
    } else if (a == "--swipe") {
      if (!value()) return false;
      const std::size_t comma = v.find(',');
      int dx = 0, dy = 0;
      // The second part runs to the end of the text, so "10,20,30" fails on "20,30".
      if (comma == std::string::npos || !ToInt(v.substr(0, comma), dx) ||
          !ToInt(v.substr(comma + 1), dy)) {
        error = "--swipe: not DX,DY in pixels: " + v;
        return false;
      }
      // Swipes share the list with taps to keep their order on the command line. The numbers are
      // written afresh, so "+30,-200" becomes "swipe:30,-200", the form AddScriptedTaps scans for.
      o.taps.push_back("swipe:" + std::to_string(dx) + "," + std::to_string(dy));
    } else if (a == "--record" || a == "--replay") {
      if (!value()) return false;
      if (v.empty()) {
        error = a + " needs a file name";
        return false;
      }
      (a == "--record" ? o.record : o.replay) = v;
    } else if (a == "--seed") {
      if (!value()) return false;
      if (!ToInt(v, o.seed)) {
        error = "--seed: not a whole number: " + v;
        return false;
      }
      // Zero and negative seeds are valid, so no value of `seed` could mean "not given"; this flag
      // does.
      o.seedGiven = true;
    } else if (a == "--size") {
      if (!value()) return false;
      const std::size_t x = v.find('x');
      int w = 0, h = 0;
      // Both sides are read into locals first, so a bad height does not leave a new width behind:
      // "405x720" sets both, "405x" sets neither.
      if (x == std::string::npos || !ToInt(v.substr(0, x), w) || !ToInt(v.substr(x + 1), h) ||
          w < 16 || h < 16 || w > 16384 || h > 16384) {
        error = "--size: not a size like 405x720 (16 to 16384 each way): " + v;
        return false;
      }
      o.width = w;
      o.height = h;
      o.sizeGiven = true;
    } else {
      error = "unknown option: " + a;
      return false;
    }
  }
  // A screenshot without --frames is taken after one frame. This has to wait until the loop ends,
  // since --frames may follow --screenshot.
  if (!o.screenshot.empty() && o.frames == 0) o.frames = 1;
  if (!o.record.empty() && !o.replay.empty()) {
    error = "--record and --replay cannot be used together";
    return false;
  }
  // Level and language count as given from 0 up, as their default is -1.
  if (!o.replay.empty() && (o.level >= 0 || o.seedGiven || o.language >= 0)) {
    error =
        "--replay plays the level, seed and language of its file; leave out --level, "
        "--seed and --language";
    return false;
  }
  if (o.levelUp && !o.record.empty()) {
    error = "--level-up cannot be recorded";
    return false;
  }
  if (!o.show.empty() && !o.record.empty()) {
    error = "--show cannot be recorded";
    return false;
  }
  if (o.autoplay && (o.level < 0 || !o.record.empty())) {
    error = "--autoplay needs --level and cannot be recorded";
    return false;
  }
  if (o.levelUp && o.level < 0) {
    error = "--level-up needs --level";
    return false;
  }
  if (!o.show.empty() && o.level < 0) {
    error = "--show needs --level: it shows a screen of a run";
    return false;
  }
  return true;
}

}  // namespace swarm
