#include "game/skills/MagnetRing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameStatus.h"
#include "game/skills/PlayerMessage.h"

namespace swarm {

MagnetRing* MagnetRing::_instance = nullptr;

namespace {

// The buff manager's magnet state; no magnet buff exists before it.
bool MagnetOn() {
  // The buff manager's `magnet`; no magnet buff runs before it exists.
  // waits for BuffManager
  return false;
}

}  // namespace

void MagnetRing::Awake() {
  _instance = this;
}

void MagnetRing::Start() {
  // OnMagnetChanged subscribes to the buff manager's MagnetBuff notification here.
  // waits for BuffManager
}

void MagnetRing::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void MagnetRing::RingStatus(bool value) {
  showRing = value;
  if (ring) ring->SetActive(value);
  OnMagnetChanged(MagnetOn());
}

void MagnetRing::OnMagnetChanged(bool on) {
  const GameManager* gm = GameManager::instance;
  if (!gm || gm->mStatus != GameStatus::playing) return;
  const float scale = (on && showRing ? 4.0f : 2.0f) * PlayerMessage::PickRange();
  if (ring) ring->transform()->localScale(Vector3::one() * scale);
}

}  // namespace swarm
