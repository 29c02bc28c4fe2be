/*
 * Keeps the ground ring's scale in step with the magnet buff and the show flag. Buff notifications
 * and RingStatus both end in OnMagnetChanged, which does the scaling.
 */
#include "game/skills/MagnetRing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameStatus.h"
#include "game/progression/BuffManager.h"
#include "game/skills/PlayerMessage.h"

namespace swarm {

MagnetRing* MagnetRing::_instance = nullptr;

namespace {

bool MagnetOn() {
  return BuffManager::instance != nullptr && BuffManager::instance->magnet;
}

}  // namespace

void MagnetRing::Awake() {
  _instance = this;
}

void MagnetRing::Start() {
  if (BuffManager* buffs = BuffManager::instance) {
    buffs->MagnetBuff.Add([this](bool on) { OnMagnetChanged(on); }, this);
    buffs_ = buffs;
  }
}

void MagnetRing::OnDestroy() {
  // The subscribed lambda captures this component, so it is removed before the component goes.
  if (BuffManager* buffs = buffs_.get()) buffs->MagnetBuff.RemoveOwner(this);
  buffs_.reset();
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
  // With a PickRange of 3.5 the scale is 7, or 14 with magnet and ring both on.
  const float scale = (on && showRing ? 4.0f : 2.0f) * PlayerMessage::PickRange();
  if (ring) ring->transform()->localScale(Vector3::one() * scale);
}

}  // namespace swarm
