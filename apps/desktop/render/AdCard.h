#pragma once

#include <string>
#include <vector>

#include "engine/platform/AdMediation.h"

namespace swarm {

// The full-screen card the desktop shows for the local ad stand-in's full-screen ads, laid out
// from what the stand-in exposes (AdPlaceholder) and the game viewport's size in pixels (origin
// bottom-left, y up, as the game's pointer positions are). Pure layout: it draws nothing and
// needs no window, so the card is tested headless; AdCardPainter draws it.
//
// A rewarded ad shows "Reward in N s" while it plays; closing it before then ends it without the
// reward, as a real one does. An interstitial shows "Ad ends in N s" and may be closed at once.
struct AdCard {
  struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Contains(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
  };
  enum class Hit { None, Close, Ad };

  bool visible = false;
  bool rewarded = false;
  Box screen;           // the whole game viewport, covered
  Box creative;         // the ad itself (a tap on it is a click on the ad)
  Box close;            // the close button, top right
  Box bar;              // the progress bar under the creative, full length
  float played = 0.0f;  // share of the bar filled, 0 to 1
  std::string title;
  std::string countdown;
  std::string footer;      // the network and the ad unit
  float textScale = 1.0f;  // pixels per unit of the 720 x 1280 reference screen

  static AdCard From(const AdPlaceholder& ad, int width, int height);
  // What a tap at (x, y) of the viewport meets; None when the card is not visible.
  Hit HitTest(float x, float y) const;
};

// The fingers the shown card has taken, for both front ends: a finger that goes down while the
// card is up is the card's until it lifts, and the game never sees it; its lift on the close
// button closes the ad, on the creative clicks it. A finger already down in the game keeps its
// lift for the game.
class AdCardFingers {
 public:
  enum class Phase { Down, Move, Up };
  // True when the card takes the event. (x, y) in viewport pixels, origin bottom-left; `width`
  // and `height` the viewport's size.
  bool Take(Phase phase, long long fingerId, float x, float y, int width, int height);

 private:
  std::vector<long long> fingers_;
};

}  // namespace swarm
