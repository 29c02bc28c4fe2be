/*
 * Shows, hides and swings one button in response to run status changes and the interface switch,
 * both subscribed in Start under this object as owner. The swing runs on wiggleT_: a negative
 * value means rest, Wiggle sets it to 0, and Update advances it and applies WiggleAngle until 0.65
 * s have passed. A new run starts a repeating call of Wiggle, which StopWiggle must cancel when
 * the run ends.
 */
#include "game/progression/BuffUIAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "game/devtools/TestManager.h"
#include "game/frame/GameManager.h"
#include "game/progression/BuffItem.h"
#include "game/progression/BuffManager.h"
#include "game/services/VideoAdEnum.h"

namespace swarm {

void BuffUIAnim::Start() {
  // Made with the scene, before the run controller registers itself.
  if (GameManager* gm = GameManager::instance) {
    gm->OnStatusChanged.Add([this](GameStatus a, GameStatus b) { OnStatusChanged(a, b); }, this);
    subscribed_ = true;
  }
  TestManager::HideUI_Event.Add([this](bool show) { HideUI(show); }, this);
}

// Both callbacks capture a bare this, so they must be gone before the object is. OnDestroy and the
// destructor both come here, and a second call finds nothing left to remove.
void BuffUIAnim::Unsubscribe() {
  TestManager::HideUI_Event.RemoveOwner(this);
  if (subscribed_ && GameManager::instance)
    GameManager::instance->OnStatusChanged.RemoveOwner(this);
  subscribed_ = false;
}

void BuffUIAnim::OnDestroy() {
  Unsubscribe();
}

BuffUIAnim::~BuffUIAnim() {
  Unsubscribe();
}

void BuffUIAnim::Update() {
  if (wiggleT_ < 0.0f) return;
  wiggleT_ += Time::deltaTime();
  const float angle = WiggleAngle(wiggleT_);
  transform()->localRotation(Quaternion::Euler(0.0f, 0.0f, angle));
  // WiggleAngle has returned 0 by this time, so the button is already upright when the clock goes
  // back to rest.
  if (wiggleT_ >= 4.0f * kSwingSeconds + kBackSeconds) wiggleT_ = -1.0f;
}

// Interpolates linearly between turn points. At t = 0.225 the second swing is half done: -8 + 16 *
// 0.5 = 0°. At t = 0.625 the way back is half done: 8 * 0.5 = 4°. Times before the start or past
// the end give 0.
float BuffUIAnim::WiggleAngle(float t) {
  if (t <= 0.0f) return 0.0f;
  // From one turn point to the next: 0 → -8, -8 → +8, +8 → -8, -8 → +8, then +8 → 0.
  const float points[] = {0.0f, -kSwing, kSwing, -kSwing, kSwing, 0.0f};
  for (int i = 0; i < 4; ++i) {
    const float start = kSwingSeconds * static_cast<float>(i);
    if (t < start + kSwingSeconds) {
      const float k = (t - start) / kSwingSeconds;
      return points[i] + (points[i + 1] - points[i]) * k;
    }
  }
  const float k = (t - 4.0f * kSwingSeconds) / kBackSeconds;
  return k >= 1.0f ? 0.0f : kSwing * (1.0f - k);
}

void BuffUIAnim::Wiggle() {
  wiggleT_ = 0.0f;
}

void BuffUIAnim::StopWiggle() {
  // Cancelled by the name given to InvokeRepeating, so the two strings must match; otherwise the
  // next repeat would restart the swing.
  CancelInvoke("Wiggle");
  wiggleT_ = -1.0f;
  transform()->localRotation(Quaternion::identity());
}

bool BuffUIAnim::FlagAllows() const {
  const BuffManager* manager = BuffManager::instance;
  // With no button or no manager there is no flag to consult, and showing is allowed.
  if (!item || !manager) return true;
  if (item->mtype == static_cast<int>(VideoAdEnum::BUFF_Magnet)) return !manager->magnet;
  if (item->mtype == static_cast<int>(VideoAdEnum::BUFF_Coin)) return !manager->doubleCoin;
  return true;
}

void BuffUIAnim::OnStatusChanged(GameStatus previous, GameStatus now) {
  if (now == GameStatus::idle) {
    StopWiggle();
    if (item) item->Clean();
    gameObject()->SetActive(false);
    return;
  }
  if (now != GameStatus::playing) return;
  // Coming from idle means a new run. The repeating call is set up here only, so other returns to
  // play do not stack a second one.
  if (previous == GameStatus::idle) {
    if (TestManager::ShowUI) gameObject()->SetActive(true);
    InvokeRepeating("Wiggle", kFirstWiggle, kWigglePeriod, [this] { Wiggle(); });
    return;
  }
  // On any other return to play only the magnet and double-coin buttons are decided anew, since
  // their flag may have changed; other buttons keep their state.
  if (item && (item->mtype == static_cast<int>(VideoAdEnum::BUFF_Magnet) ||
               item->mtype == static_cast<int>(VideoAdEnum::BUFF_Coin)))
    gameObject()->SetActive(FlagAllows() && TestManager::ShowUI);
}

void BuffUIAnim::HideUI(bool show) {
  if (!show) {
    gameObject()->SetActive(false);
    return;
  }
  if (item && (item->mtype == static_cast<int>(VideoAdEnum::BUFF_Magnet) ||
               item->mtype == static_cast<int>(VideoAdEnum::BUFF_Coin)))
    gameObject()->SetActive(FlagAllows() && TestManager::ShowUI);
}

}  // namespace swarm
