/*
 * Lays out the full-screen ad card and routes fingers to it. From turns the ad's state and the
 * viewport size into boxes and texts, which HitTest matches against a point. Take rebuilds the
 * card on every event, so a lift is judged by the ad showing at that moment.
 */
#include "apps/desktop/render/AdCard.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Platform.h"

namespace swarm {
namespace {

constexpr float kReferenceWidth = 720.0f;
constexpr float kReferenceHeight = 1280.0f;

}  // namespace

AdCard AdCard::From(const AdPlaceholder& ad, int width, int height) {
  AdCard card;
  if (!ad.active || width <= 0 || height <= 0) return card;
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  // The tighter axis sets the scale: 1080 x 1280 gives min(1.5, 1.0) = 1.
  const float u = std::min(w / kReferenceWidth, h / kReferenceHeight);
  card.visible = true;
  card.rewarded = ad.format == AdFormat::Rewarded;
  card.textScale = u;
  card.screen = {0.0f, 0.0f, w, h};
  const float margin = 40.0f * u;
  card.creative = {margin, h * 0.3f, w - margin, h * 0.8f};
  const float size = 90.0f * u;
  card.close = {w - margin - size, h - margin - size, w - margin, h - margin};
  card.bar = {margin, h * 0.3f - 30.0f * u, w - margin, h * 0.3f - 18.0f * u};
  // Keeps the upper bound at zero or more, since std::clamp is undefined when it lies below the
  // lower one.
  const float duration = ad.duration > 0.0f ? ad.duration : 0.0f;
  const float left = std::clamp(ad.secondsLeft, 0.0f, duration);
  card.played = duration > 0.0f ? 1.0f - left / duration : 1.0f;
  // Rounded up, so "Reward earned" waits for zero: 7.5 s left of 30 shows 8 while the bar stands
  // at 0.75.
  const int seconds = static_cast<int>(std::ceil(left));
  if (card.rewarded) {
    card.title = "Rewarded video";
    card.countdown = seconds > 0 ? "Reward in " + std::to_string(seconds) + " s" : "Reward earned";
  } else {
    card.title = "Advertisement";
    card.countdown = "Ad ends in " + std::to_string(seconds) + " s";
  }
  card.footer = "Local ad" + (ad.placement.empty() ? std::string() : " · " + ad.placement) + " · " +
                ad.adUnitIdentifier;
  return card;
}

AdCard::Hit AdCard::HitTest(float x, float y) const {
  if (!visible) return Hit::None;
  if (close.Contains(x, y)) return Hit::Close;
  if (creative.Contains(x, y)) return Hit::Ad;
  return Hit::None;
}

bool AdCardFingers::Take(Phase phase, long long id, float x, float y, int width, int height) {
  const auto mine = std::find(fingers_.begin(), fingers_.end(), id);
  const AdCard card = AdCard::From(Platform::ads().showing(), width, height);
  if (phase == Phase::Down) {
    if (!card.visible) return false;
    fingers_.push_back(id);
    return true;
  }
  if (mine == fingers_.end()) return false;
  if (phase == Phase::Up) {
    fingers_.erase(mine);
    // If the ad ended while the finger was down, the card is hidden and this gives None, yet the
    // lift is still consumed.
    switch (card.HitTest(x, y)) {
      case AdCard::Hit::Close:
        Platform::ads().Close();
        break;
      case AdCard::Hit::Ad:
        Platform::ads().Click();
        break;
      case AdCard::Hit::None:
        break;
    }
  }
  return true;
}

}  // namespace swarm
