#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace swarm {

class GameObject;
class Transform;

// The follow camera on the main camera: keeps the hero in view from an offset blended between
// the home view (offsetIdle, fill 0) and the play view (offsetPlay, fill 1), optionally looking
// at the hero, and hides the trees (layer "Tree") that stand between it and the hero.
//
// It follows after every update (LateUpdate) unless the ultimate skill owns the camera
// (isSkill). Trees it hides stay hidden until Ready() or Skill(false) shows them again;
// ToIdle() and Skill(true) only forget them.
class CameraFllow : public Component {
 public:
  static CameraFllow* instance;

  // Set with the scene.
  Handle<Transform> player;
  Vector3 offsetIdle;
  Vector3 offsetPlay;
  Vector3 offsetLoading;  // kept for the scene files; nothing reads it
  float speed = 2.0f;
  Handle<GameObject> secondCamera;
  Handle<GameObject> door;
  Handle<GameObject> testImage;  // full-screen image effect; its material has "_Magnitude"

  Vector3 offset;  // at the first frame: the camera's offset from the hero in the scene
  float fill = 0.0f;
  bool lookAt = false;
  Vector3 lookAtAdd;
  bool toray = false;
  std::vector<Handle<GameObject>> trees;
  // Screen pixels from the bottom left, set at the first frame.
  Vector2 rayPoint;
  Vector2 rayPoint_L;
  Vector2 rayPoint_R;
  Vector2 rayPoint_L_T;
  Vector2 rayPoint_R_T;
  bool isSkill = false;
  Handle<Transform> enemy;  // the ultimate skill's target

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  ~CameraFllow() override;

  // Home view: perspective, looking at the hero + (0, 1, 0), tree hiding on, second camera
  // shown, door hidden, image effect reset.
  void ToIdle();
  // Battle start: a third of the way to the play view, trees shown again, tree hiding off.
  void Ready();
  // Play view at once, orthographic with size 18.
  void SetCameraPlaying();
  // Play view at once, projection unchanged.
  void SetCameraPlaying2();
  // Play view from the review prompt: orthographic, size 18.
  void ToPlay();
  // The camera at hero + offset at once.
  void ResetPoint();
  // Hands the camera to the ultimate skill (true) and takes it back (false).
  void Skill(bool skill);

 private:
  Vector3 PlayerPosition() const;
  void PlaceAtOffset();
  void ForgetTrees();
  void ShowTrees();
  void HideTreesAt(const Vector2& screenPoint);
  void Projection(bool orthographic);
};

}  // namespace swarm
