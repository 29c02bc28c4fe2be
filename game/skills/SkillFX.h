#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"

namespace swarm {

class Animator;
class GameObject;
class Material;
class ParticleSystem;
class Transform;

// The hero's ultimate skill: a ring of swords falls around the hero and strikes every enemy
// inside it six times. One object in the scene, shown only while it plays.
//
// Timeline from StartSkill: the rising effect and 1.5 s later the falling ring with the camera's
// field of view widened 50 -> 70; the six strikes, 0.5 s apart, start with the ring (the last
// at 4.5 s ends `animing`); at 4 s the view narrows back and then the caller's action runs. The
// strikes hit every enemy within `range` of the ring's centre at the hero's attack taken once,
// always critical. The object hides itself once both parts are over.
class SkillFX : public Component {
 public:
  // Set with the scene.
  ParticleSystem* build = nullptr;
  ParticleSystem* drop = nullptr;
  Handle<GameObject> swords;
  Handle<GameObject> down;
  Handle<GameObject> finish;
  std::vector<Handle<Transform>> points;
  std::shared_ptr<Material> material;
  Color color_Light = Color::white();
  Color color_Def = Color::white();
  Color color_Emission = Color::white();
  Color color_ = Color::white();
  Animator* animator = nullptr;

  bool animing = false;
  float range = 0.0f;
  Handle<Transform> target;
  std::function<void()> finishAction;

  static constexpr int kStrikes = 6;
  static constexpr float kStrikeGap = 0.5f;
  static constexpr float kFovNormal = 50.0f;
  static constexpr float kFovWide = 70.0f;

  void Awake() override;

  // Ignored while animing.
  void StartSkill(Transform* target, std::function<void()> action);

 private:
  void Light();
  Routine Animation();
  Routine Strikes();
  Routine Fov(float from, float to);

  bool animDone_ = true;
};

}  // namespace swarm
