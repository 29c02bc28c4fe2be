#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace swarm {

class AnimSystem;

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };
enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

// A snapshot of one layer's current state. `name` views the state's name and stays valid until
// the layer changes state.
struct AnimatorStateInfo {
  std::string_view name;
  float normalizedTime = 0.0f;  // 0 at entry, 1 after one length; keeps growing past 1
  float length = 1.0f;          // seconds at speed 1
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

// Drives a model's animation state: named parameters, layers with weights and a current state
// each, a normalized time that advances with the frame time × speed, animation events and an IK
// pass whose goals the renderer reads. The front end poses the model from the current state
// names, normalized times, layer weights and IK goals.
//
// With a controller (runtimeAnimatorController) the parameters, layers and states are the
// controller's, transitions move between states, and unknown names are refused with one
// warning per name. Without one the animator is free-form: parameters and layers come into
// being when first set, and Play accepts any state name (a looping state one second long).
//
// Each frame (AnimSystem, Tweens phase) every layer in order: transitions are checked (the
// any-state ones first, then the current state's own, each in written order; the first that
// holds is taken, and the triggers it tests are reset), then time advances by deltaTime × speed ×
// state speed / length and the events passed are called (AnimationEvent: OnEvent, then the handlers
// bound with BindEvent, then SendMessage of the name on this object). Events of a layer weighing 0
// are skipped. At time scale 0 (Normal mode) nothing advances and no transition is taken. Then,
// every frame (paused or not: it is the pose pass), OnAnimatorIK(layer) is raised for each layer
// with an IK pass (layer 0 when free-form). Play takes effect at once, not at the next step.
//
// Deactivating the object (or disabling the animator) resets it on the next enable: default
// states at time 0 and parameters to their defaults, unless keepAnimatorStateOnDisable.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  // Null for free-form. Setting one resets states and parameters to its defaults.
  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const {
    return controller_;
  }
  void runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // A trigger stays set until a transition that tests it is taken or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  int parameterCount() const { return static_cast<int>(params_.size()); }
  bool HasParameter(std::string_view name) const { return FindParam(name) >= 0; }

  // Multiplies the advance of every layer; values at or below 0 hold the animation.
  float speed() const { return speed_; }
  void speed(float value) { speed_ = value; }
  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void updateMode(AnimatorUpdateMode value) { updateMode_ = value; }
  bool keepAnimatorStateOnDisable() const { return keepState_; }
  void keepAnimatorStateOnDisable(bool value) { keepState_ = value; }

  int layerCount() const { return static_cast<int>(layers_.size()); }
  // -1 when absent.
  int GetLayerIndex(std::string_view layerName) const;
  std::string GetLayerName(int layer) const;
  // Clamped to 0..1. The base layer always weighs 1; setting it does nothing.
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // Enters the state at once, at the given normalized time (negative is 0). Layer -1 picks the
  // first layer that has the state. An unknown state or layer logs once and changes nothing.
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
  // Empty when the layer does not exist or (free-form) nothing was played on it.
  const std::string& GetCurrentStateName(int layer) const;
  bool IsInState(int layer, std::string_view stateName) const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // Default states at time 0, parameters to their defaults, layer weights to their defaults.
  void Rebind();

  // Animation events. OnEvent sees every event; BindEvent calls `handler(intParameter)` for
  // events named `functionName` (several handlers per name, in binding order); the name is
  // also sent with SendMessage, so Method() bindings on this object's components receive it.
  Event<const std::string&, int> OnEvent;
  void BindEvent(const std::string& functionName, std::function<void(int)> handler,
                 const void* owner = nullptr);
  void UnbindEvents(const void* owner);
  // Calls an event now, as an animation would (also used by tests and tools).
  void FireEvent(const std::string& functionName, int intParameter = 0);

  // The IK pass, after the state update of each frame.
  Event<int> OnAnimatorIK;
  // Goals for the renderer's IK solve; weights clamped to 0..1.
  void SetLookAtPosition(const Vector3& position) { lookAtPosition_ = position; }
  void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f,
                       float eyesWeight = 0.0f, float clampWeight = 0.5f);
  const Vector3& lookAtPosition() const { return lookAtPosition_; }
  float lookAtWeight() const { return lookAt_[0]; }
  float lookAtBodyWeight() const { return lookAt_[1]; }
  float lookAtHeadWeight() const { return lookAt_[2]; }
  float lookAtEyesWeight() const { return lookAt_[3]; }
  float lookAtClampWeight() const { return lookAt_[4]; }
  void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  Vector3 GetIKPosition(AvatarIKGoal goal) const;
  float GetIKPositionWeight(AvatarIKGoal goal) const;
  Quaternion GetIKRotation(AvatarIKGoal goal) const;
  float GetIKRotationWeight(AvatarIKGoal goal) const;

  // One frame of the given length (AnimSystem calls it with the clock of updateMode).
  void Advance(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Param {
    std::string name;
    AnimatorControllerParameterType type;
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct Layer {
    float weight = 0.0f;
    int state = -1;         // controller state index
    std::string freeState;  // free-form: the state's name
    float normalizedTime = 0.0f;
    std::uint32_t entries = 0;  // counts state entries, so an event walk stops after a change
    bool ikPass = false;
  };
  struct IKGoal {
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
  };
  struct EventBinding {
    std::string name;
    std::unique_ptr<Event<int>> handlers;
  };

  int FindParam(std::string_view name) const;
  // The parameter to write, creating it when free-form; null (with one warning) when refused.
  Param* Writable(std::string_view name, AnimatorControllerParameterType type);
  const Param* Readable(std::string_view name, AnimatorControllerParameterType type) const;
  // True the first time a (kind, name) pair is asked about.
  bool FirstWarning(std::string_view kind, std::string_view name) const;
  void Warn(const std::string& message) const;
  void WarnMissing(std::string_view name) const;
  void WarnType(const Param& p, AnimatorControllerParameterType wanted) const;
  Layer* EnsureLayer(int layer, const char* operation);
  void Enter(int layer, int state, float normalizedTime);
  bool Holds(const AnimatorController::Transition& t, const Layer& layer) const;
  void EvaluateTransitions(int layer);
  void AdvanceLayer(int layer, float deltaTime);
  bool StillRunning() const;
  const IKGoal& Goal(AvatarIKGoal goal) const;
  IKGoal& Goal(AvatarIKGoal goal);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Param> params_;
  std::vector<Layer> layers_;
  std::vector<EventBinding> bindings_;
  mutable std::vector<std::string> warned_;
  float speed_ = 1.0f;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  bool keepState_ = false;
  bool resetOnEnable_ = false;
  Vector3 lookAtPosition_;
  float lookAt_[5] = {0.0f, 0.0f, 1.0f, 0.0f, 0.5f};
  IKGoal goals_[4];
  AnimSystem* system_ = nullptr;
};

}  // namespace swarm
