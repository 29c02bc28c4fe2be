#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/frame/GameStatus.h"
#include "game/frame/IOnDestory.h"
#include "game/frame/IResetable.h"

namespace swarm {

class Image;
class Transform;

// The buff capsule an elite or a boss leaves (pooled). Its icon (`target`, an interface image
// that lives under the capsule while unused) is lifted onto the interface canvas behind the
// other elements and follows the capsule's screen point; 1 s later it flies to the screen's
// middle, growing, at 1.6 × frame time, and at 0.9 of the way the buff panel opens with the
// spawner's chosen buff. The capsule goes back to the pool only once that panel was pushed;
// a refused push (two capsules reaching 0.9 in one frame) tries again next frame, so no
// reward is lost. The end of the run returns it at once.
class DropBuff : public Component, public IResetable, public IOnDestory {
 public:
  Handle<Image> target;
  bool openPage = false;
  bool autoFly = false;
  float movetimer = 0.0f;
  Vector3 startPos;

  static constexpr float kArmSeconds = 1.0f;
  static constexpr float kFlyRate = 1.6f;
  static constexpr float kOpenAt = 0.9f;
  static constexpr float kStartScale = 0.25f;
  static constexpr float kFlyStartScale = 0.2f;
  static constexpr float kRise = 100.0f;

  void Awake() override;
  void OnDestroy() override;
  ~DropBuff() override;
  void Update() override;

  void OnReset() override;
  void OnDestorys() override;

  void OnStatusChanged(GameStatus previous, GameStatus now);

 private:
  void FollowCapsule();
  void Arm();
  void BackToPool();
  void Unsubscribe();

  float armAt_ = 0.0f;
  bool armed_ = false;
  bool subscribed_ = false;
  bool inPool_ = false;
};

}  // namespace swarm
