/*
 * Runs a layered state machine with typed parameters, driven by a shared controller or, without
 * one, in a free-form mode where writing a parameter or using a layer creates it. Game code sets
 * parameters or calls Play; Advance then takes each layer in turn, evaluates its transitions,
 * moves its normalized time on and fires the events passed, and afterwards invokes the IK callback
 * for the layers that want it. Handlers run in the middle of that walk and may change states, the
 * controller or the enabled flag, so lists are indexed afresh and the walk checks whether to go on
 * after calling out. Being enabled is what lists the animator with the scene's AnimSystem.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace swarm {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// GetCurrentStateName returns a reference, so its out-of-range case needs a string that outlives
// the call.
const std::string kNoState;

// NaN fails both comparisons and comes back unchanged.
float Clamp01(float v) {
  return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

const char* TypeName(Type t) {
  switch (t) {
    case Type::Float:
      return "Float";
    case Type::Int:
      return "Int";
    case Type::Bool:
      return "Bool";
    case Type::Trigger:
      return "Trigger";
  }
  return "?";
}

// A frame walks the events of at most this many loops of a very short looping state.
constexpr float kMaxLoopsPerFrame = 16.0f;

}  // namespace

Animator::Animator() {
  // Layer 0 exists before a controller is assigned, so a free-form Play has a layer to work on.
  // State -1 is what Enter is given in that mode, where the state is known by name and not by
  // index.
  layers_.push_back(Layer{1.0f, -1, {}, 0.0f, 0, true});
}

Animator::~Animator() {
  // system_ stays set after OnDisable, so this can be the second Remove for the same animator;
  // Remove has to accept one that is no longer listed.
  if (system_) system_->Remove(this);
}

void Animator::OnEnable() {
  // The reset comes before registration, so the first Advance after enabling already sees the
  // default state.
  if (resetOnEnable_) Rebind();
  resetOnEnable_ = false;
  system_ = &gameObject()->scene()->System<AnimSystem>();
  system_->Add(this);
}

void Animator::OnDisable() {
  if (system_) system_->Remove(this);
  // The reset is only noted here and carried out at the next enable, so parameters and states can
  // still be read while the animator is disabled.
  resetOnEnable_ = !keepState_;
}

void Animator::runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // A null controller is allowed: Rebind then takes its free-form branch.
  Rebind();
}

// Puts parameters and layers back to their starting values. With a controller both lists are
// rebuilt from it, so pointers or references into params_ and layers_ do not survive this call.
void Animator::Rebind() {
  if (controller_) {
    params_.clear();
    // The default flag is taken over for Bool parameters alone, so a Trigger starts lowered
    // whatever its default says.
    for (const auto& p : controller_->parameters())
      params_.push_back(Param{p.name, p.type, p.defaultFloat, p.defaultInt,
                              p.type == Type::Bool && p.defaultBool});
    layers_.clear();
    for (int i = 0; i < controller_->layerCount(); ++i) {
      const auto& l = controller_->layer(i);
      Layer out;
      // The base layer weighs 1 whatever the controller gives for it; the weights of the others
      // are clamped to 0..1.
      out.weight = i == 0 ? 1.0f : Clamp01(l.description.defaultWeight);
      out.state = l.defaultState;
      out.ikPass = l.description.ikPass;
      layers_.push_back(std::move(out));
    }
  } else {
    // Free-form: names survive (they are the game's vocabulary), values go back to zero.
    for (Param& p : params_) {
      p.f = 0.0f;
      p.i = 0;
      p.b = false;
    }
    for (std::size_t i = 0; i < layers_.size(); ++i) {
      layers_[i].freeState.clear();
      layers_[i].normalizedTime = 0.0f;
      layers_[i].weight = i == 0 ? 1.0f : 0.0f;
    }
  }
  for (Layer& l : layers_) ++l.entries;
}

// Parameters --------------------------------------------------------------------------------

int Animator::FindParam(std::string_view name) const {
  // A linear scan where the first match wins. The result is an index, which stays usable when the
  // list grows, unlike a pointer.
  for (std::size_t i = 0; i < params_.size(); ++i)
    if (params_[i].name == name) return static_cast<int>(i);
  return -1;
}

// Returns true the first time a kind and name come together and remembers them as one key: "param"
// and "speed" are stored as "param:speed", 5 + 1 + 5 characters. Later calls find the key and
// return false, which keeps a per-frame mistake from flooding the log.
bool Animator::FirstWarning(std::string_view kind, std::string_view name) const {
  // Compared piecewise so that a warning repeated every frame builds no string.
  for (const std::string& w : warned_)
    if (w.size() == kind.size() + 1 + name.size() && w.compare(0, kind.size(), kind) == 0 &&
        w[kind.size()] == ':' && w.compare(kind.size() + 1, name.size(), name) == 0)
      return false;
  std::string key(kind);
  key += ':';
  key += name;
  warned_.push_back(std::move(key));
  return true;
}

void Animator::Warn(const std::string& message) const {
  const std::string owner = gameObject() ? gameObject()->name() : std::string("(no object)");
  Debug::LogWarning("Animator on '" + owner + "': " + message);
}

// Reads the controller's name, so callers must have checked that controller_ is set.
void Animator::WarnMissing(std::string_view name) const {
  if (FirstWarning("param", name))
    Warn("parameter '" + std::string(name) + "' does not exist in controller '" +
         controller_->name() + "'");
}

void Animator::WarnType(const Param& p, AnimatorControllerParameterType wanted) const {
  if (FirstWarning("type", p.name))
    Warn("parameter '" + p.name + "' is a " + TypeName(p.type) + ", not a " + TypeName(wanted));
}

// Finds the parameter for a setter, or returns null when the write must be dropped. The pointer
// goes into params_, which can move when a parameter is added, so it is to be used at once and not
// kept.
Animator::Param* Animator::Writable(std::string_view name, Type type) {
  const int i = FindParam(name);
  if (i >= 0) {
    Param& p = params_[static_cast<std::size_t>(i)];
    if (p.type == type) return &p;
    WarnType(p, type);
    return nullptr;
  }
  if (controller_) {
    WarnMissing(name);
    return nullptr;
  }
  // The first write fixes the type: after SetFloat("speed", 1), SetInteger("speed", 1) warns and
  // changes nothing.
  params_.push_back(Param{std::string(name), type});
  return &params_.back();
}

const Animator::Param* Animator::Readable(std::string_view name, Type type) const {
  const int i = FindParam(name);
  if (i < 0) {
    // In free-form mode an unknown name is simply one not written yet, so the getter returns its
    // default without a warning.
    if (controller_) WarnMissing(name);
    return nullptr;
  }
  const Param& p = params_[static_cast<std::size_t>(i)];
  if (p.type != type) {
    WarnType(p, type);
    return nullptr;
  }
  return &p;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (Param* p = Writable(name, Type::Bool)) p->b = value;
}
bool Animator::GetBool(std::string_view name) const {
  const Param* p = Readable(name, Type::Bool);
  return p && p->b;
}
void Animator::SetTrigger(std::string_view name) {
  if (Param* p = Writable(name, Type::Trigger)) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Param* p = Writable(name, Type::Trigger)) p->b = false;
}
// Reading does not lower the trigger. A transition that uses it does, but without a controller
// there are none, so it stays raised until ResetTrigger or Rebind.
bool Animator::GetTrigger(std::string_view name) const {
  const Param* p = Readable(name, Type::Trigger);
  return p && p->b;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (Param* p = Writable(name, Type::Float)) p->f = value;
}
float Animator::GetFloat(std::string_view name) const {
  const Param* p = Readable(name, Type::Float);
  return p ? p->f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Param* p = Writable(name, Type::Int)) p->i = value;
}
int Animator::GetInteger(std::string_view name) const {
  const Param* p = Readable(name, Type::Int);
  return p ? p->i : 0;
}

// Layers and states ---------------------------------------------------------------------------

int Animator::GetLayerIndex(std::string_view layerName) const {
  // Free-form layers are addressed by number alone, so without a controller every name gives -1.
  if (controller_) return controller_->FindLayer(layerName);
  return -1;
}

std::string Animator::GetLayerName(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  if (controller_) return controller_->layer(layer).description.name;
  return layer == 0 ? "Base Layer" : "Layer " + std::to_string(layer);
}

// Returns the layer, growing the list in free-form mode: asking for layer 3 when just layer 0
// exists adds 1, 2 and 3. Growth can move layers_, so references taken earlier must not be used
// afterwards.
Animator::Layer* Animator::EnsureLayer(int layer, const char* operation) {
  if (layer >= 0 && layer < layerCount()) return &layers_[static_cast<std::size_t>(layer)];
  // A controller fixes the number of layers, so an index beyond it is an error and not a request
  // for a new one. The warning is given once per operation and index.
  if (layer < 0 || controller_) {
    if (FirstWarning(operation, std::to_string(layer)))
      Warn(std::string(operation) + ": no layer " + std::to_string(layer) + " (the animator has " +
           std::to_string(layerCount()) + ")");
    return nullptr;
  }
  // Free-form layers come into being on first use, weighing 0 until set.
  while (layerCount() <= layer) layers_.push_back(Layer{});
  return &layers_[static_cast<std::size_t>(layer)];
}

float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= layerCount()) return 0.0f;
  return layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  // Keeps the base layer at the full weight Rebind gave it.
  if (layer == 0) return;
  if (Layer* l = EnsureLayer(layer, "SetLayerWeight")) l->weight = Clamp01(weight);
}

void Animator::Enter(int layer, int state, float normalizedTime) {
  Layer& l = layers_[static_cast<std::size_t>(layer)];
  l.state = state;
  // Negative and NaN start times both fail the comparison and become 0.
  l.normalizedTime = normalizedTime > 0.0f ? normalizedTime : 0.0f;
  // Counted even when the state is the same as before, so AdvanceLayer notices a handler that
  // restarts the running state.
  ++l.entries;
}

// Enters the state at once, without a transition, and restarts it if it is already current. An
// unknown state or layer leaves everything as it was.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (controller_) {
    if (layer < 0) {
      // A negative layer means the first layer that has a state of this name; the loop condition
      // ends the search there.
      for (int i = 0; i < controller_->layerCount() && layer < 0; ++i)
        if (controller_->FindState(i, stateName) >= 0) layer = i;
      if (layer < 0) {
        if (FirstWarning("state", stateName))
          Warn("Play: no state '" + std::string(stateName) + "' in any layer");
        return;
      }
    }
    if (!EnsureLayer(layer, "Play")) return;
    const int state = controller_->FindState(layer, stateName);
    if (state < 0) {
      // Layer 0 shares the key "state" with the search over all layers, so one warning covers
      // both; layer 2 has its own key, "state2".
      if (FirstWarning(layer == 0 ? "state" : "state" + std::to_string(layer), stateName))
        Warn("Play: no state '" + std::string(stateName) + "' in layer " + std::to_string(layer));
      return;
    }
    Enter(layer, state, normalizedTime);
    return;
  }
  if (layer < 0) layer = 0;
  Layer* l = EnsureLayer(layer, "Play");
  if (!l) return;
  // Without a controller there is nothing to check the name against, so any name is accepted as a
  // state.
  l->freeState.assign(stateName.data(), stateName.size());
  Enter(layer, -1, normalizedTime);
}

// The reference points into the controller or the layer, so it must not be held across a Play or a
// change of controller.
const std::string& Animator::GetCurrentStateName(int layer) const {
  if (layer < 0 || layer >= layerCount()) return kNoState;
  const Layer& l = layers_[static_cast<std::size_t>(layer)];
  if (controller_)
    return controller_->layer(layer).description.states[static_cast<std::size_t>(l.state)].name;
  return l.freeState;
}

bool Animator::IsInState(int layer, std::string_view stateName) const {
  if (layer < 0 || layer >= layerCount()) return false;
  // An empty name never matches; otherwise a free-form layer that has not been played would count
  // as being in state "".
  return !stateName.empty() && GetCurrentStateName(layer) == stateName;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (layer < 0 || layer >= layerCount()) return info;
  const Layer& l = layers_[static_cast<std::size_t>(layer)];
  info.name = GetCurrentStateName(layer);
  info.normalizedTime = l.normalizedTime;
  if (controller_) {
    const AnimatorState& s =
        controller_->layer(layer).description.states[static_cast<std::size_t>(l.state)];
    info.length = s.length;
    info.loop = s.loop;
  } else {
    // These match what AdvanceLayer uses for free-form states: with a length of 1, normalized time
    // is elapsed time multiplied by speed_.
    info.length = 1.0f;
    info.loop = true;
  }
  return info;
}

// Frame update -------------------------------------------------------------------------------

bool Animator::Holds(const AnimatorController::Transition& t, const Layer& layer) const {
  // Normalized time is not wrapped at the end of a loop, so an exit time of 0.75 is first met at
  // 0.75 and remains met at 1.2, in the second loop.
  if (t.hasExitTime && layer.normalizedTime < t.exitTime) return false;
  for (const auto& c : t.conditions) {
    const Param& p = params_[static_cast<std::size_t>(c.parameter)];
    bool ok = false;
    switch (c.mode) {
      case Mode::If:
        // Bool and Trigger parameters share this flag, so If holds for a raised trigger as well.
        ok = p.b;
        break;
      case Mode::IfNot:
        ok = !p.b;
        break;
      case Mode::Greater:
        ok = p.type == Type::Int ? p.i > c.threshold : p.f > c.threshold;
        break;
      case Mode::Less:
        ok = p.type == Type::Int ? p.i < c.threshold : p.f < c.threshold;
        break;
      case Mode::Equals:
        // The threshold is a float, so it is rounded and not truncated: 2.9999 compares as 3.
        ok = p.i == static_cast<int>(std::lround(c.threshold));
        break;
      case Mode::NotEqual:
        ok = p.i != static_cast<int>(std::lround(c.threshold));
        break;
    }
    if (!ok) return false;
  }
  // Conditions are joined by "and"; a transition with none holds as soon as its exit time, if it
  // has one, is met.
  return true;
}

// Takes at most one transition per call. Those from any state go before those of the current
// state, and within each list the first that holds wins.
void Animator::EvaluateTransitions(int layer) {
  const AnimatorController::Layer& def = controller_->layer(layer);
  Layer& l = layers_[static_cast<std::size_t>(layer)];
  const AnimatorController::Transition* taken = nullptr;
  for (const auto& t : def.anyState) {
    // Without this, an any-state transition whose condition stays true would restart its own
    // target every frame.
    if (t.to == l.state && !t.canTransitionToSelf) continue;
    if (Holds(t, l)) {
      taken = &t;
      break;
    }
  }
  if (!taken)
    for (const auto& t : def.fromState[static_cast<std::size_t>(l.state)])
      if (Holds(t, l)) {
        taken = &t;
        break;
      }
  if (!taken) return;
  for (const auto& c : taken->conditions) {
    Param& p = params_[static_cast<std::size_t>(c.parameter)];
    // Just the triggers of the transition taken are lowered; others stay raised for a later frame.
    // Layers are evaluated in order, so a trigger used up by layer 0 is already down when layer 1
    // looks at it.
    if (p.type == Type::Trigger) p.b = false;
  }
  // Time beyond the exit point is not carried over: leaving at 1.02 with an exit time of 1 starts
  // the new state at 0.
  Enter(layer, taken->to, 0.0f);
}

bool Animator::StillRunning() const {
  return isActiveAndEnabled();
}

void Animator::AdvanceLayer(int layer, float deltaTime) {
  Layer& l = layers_[static_cast<std::size_t>(layer)];
  float length = 1.0f, stateSpeed = 1.0f;
  bool loop = true;
  const std::vector<AnimationEvent>* events = nullptr;
  if (controller_) {
    const AnimatorState& s =
        controller_->layer(layer).description.states[static_cast<std::size_t>(l.state)];
    length = s.length;
    stateSpeed = s.speed;
    loop = s.loop;
    events = &s.events;
  } else if (l.freeState.empty()) {
    return;
  }
  // One whole pass of the state is 1, so at speeds of 1 a frame of 0.02 s in a state of length 0.5
  // adds 0.04.
  const float step = deltaTime * speed_ * stateSpeed / length;
  // Written as a negation so that NaN is turned away too. Negative speeds hold the state where it
  // is and do not play it backwards.
  if (!(step > 0.0f)) return;
  const float from = l.normalizedTime;
  const float to = from + step;
  // Stored before any event fires, so handlers read the new time and a state they enter is not
  // overwritten afterwards. The value keeps growing past 1, in states that do not loop as well.
  l.normalizedTime = to;
  // A layer of weight 0 still keeps time but fires no events.
  if (!events || events->empty() || !(l.weight > 0.0f)) return;

  // Every event time t is passed at t + k for loop k; the frame covers [from, to), so each
  // crossing fires exactly once however the frames fall.
  const std::uint32_t entry = l.entries;
  // A state that does not loop keeps both bounds at 0, so its events fire in the first pass alone
  // although its time runs on.
  float firstLoop = 0.0f, lastLoop = 0.0f;
  if (loop) {
    // Starts one loop early for events at the very end of a pass: with event time 1 and a frame
    // from 1.0 to 1.03, the crossing at 1.0 belongs to loop 0, while floor(from) is 1.
    firstLoop = std::floor(from) - 1.0f;
    lastLoop = std::floor(to);
    if (firstLoop < 0.0f) firstLoop = 0.0f;
    // After a long frame the oldest loops are dropped: going from 0 to 40.5 starts at loop 24, not
    // 0.
    if (lastLoop - firstLoop > kMaxLoopsPerFrame) firstLoop = lastLoop - kMaxLoopsPerFrame;
  }
  for (float k = firstLoop; k <= lastLoop; k += 1.0f)
    for (std::size_t i = 0; i < events->size(); ++i) {
      const AnimationEvent& e = (*events)[i];
      const float at = k + e.time;
      // Also skips what lies before a start point: after Play at 0.5, an event at 0.2 waits for
      // the next loop.
      if (at < from || at >= to) continue;
      // From here on l may refer to a layer that no longer exists, so the check below goes through
      // layers_ again. The event list itself is kept alive by the controller copy held in Advance.
      FireEvent(e.functionName, e.intParameter);
      // A handler may have changed the state or the controller, or switched the animator off.
      if (layer >= layerCount() || layers_[static_cast<std::size_t>(layer)].entries != entry ||
          !StillRunning())
        return;
    }
}

void Animator::Advance(float deltaTime) {
  // Event handlers may swap the controller; the states being walked must outlive the walk.
  const std::shared_ptr<const AnimatorController> keep = controller_;
  // With time frozen, transitions and events rest but the IK pass below still runs.
  if (deltaTime > 0.0f) {
    for (int i = 0; i < layerCount(); ++i) {
      // Transitions go first, so a state entered in this frame already advances by the whole
      // deltaTime. Both controller_ and layerCount() are read anew for each layer, since handlers
      // of the previous one may have changed them.
      if (controller_) EvaluateTransitions(i);
      AdvanceLayer(i, deltaTime);
      if (!StillRunning()) return;
    }
  }
  for (int i = 0; i < layerCount(); ++i) {
    if (!layers_[static_cast<std::size_t>(i)].ikPass) continue;
    OnAnimatorIK.Invoke(i);
    if (!StillRunning()) return;
  }
}

// Events --------------------------------------------------------------------------------------

void Animator::BindEvent(const std::string& functionName, std::function<void(int)> handler,
                         const void* owner) {
  for (auto& b : bindings_)
    if (b.name == functionName) {
      // Handlers bound to the same name share one list, and owner is the key by which UnbindEvents
      // finds them.
      b.handlers->Add(std::move(handler), owner);
      return;
    }
  bindings_.push_back({functionName, std::make_unique<Event<int>>()});
  bindings_.back().handlers->Add(std::move(handler), owner);
}

void Animator::UnbindEvents(const void* owner) {
  // The named entries stay even when their lists become empty, so FireEvent can rely on the list
  // it is invoking not being erased by a handler that unbinds.
  for (auto& b : bindings_) b.handlers->RemoveOwner(owner);
}

void Animator::FireEvent(const std::string& functionName, int intParameter) {
  // An event goes out three ways, in this order: to OnEvent with name and number, to the handlers
  // bound to the name with the number, and to the game object as a message with the name alone. A
  // handler that disables the animator does not cut this sequence short.
  OnEvent.Invoke(functionName, intParameter);
  // By index: a handler may bind a new name, which can move the list.
  for (std::size_t i = 0; i < bindings_.size(); ++i)
    if (bindings_[i].name == functionName) {
      // The list is held through a unique_ptr, so its address stays valid when a handler's
      // BindEvent makes bindings_ grow and move.
      Event<int>* handlers = bindings_[i].handlers.get();
      handlers->Invoke(intParameter);
      break;
    }
  if (gameObject()) gameObject()->SendMessage(functionName);
}

// IK --------------------------------------------------------------------------------------------

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                               float clampWeight) {
  // The slots follow the parameter order: overall, body, head, eyes, clamp.
  lookAt_[0] = Clamp01(weight);
  lookAt_[1] = Clamp01(bodyWeight);
  lookAt_[2] = Clamp01(headWeight);
  lookAt_[3] = Clamp01(eyesWeight);
  lookAt_[4] = Clamp01(clampWeight);
}

const Animator::IKGoal& Animator::Goal(AvatarIKGoal goal) const {
  const int i = static_cast<int>(goal);
  // A goal value outside 0..3 falls back to slot 0, so the array is never read out of bounds.
  return goals_[i >= 0 && i < 4 ? i : 0];
}
Animator::IKGoal& Animator::Goal(AvatarIKGoal goal) {
  const int i = static_cast<int>(goal);
  // The same fallback applies to writes: a setter given an invalid goal changes slot 0.
  return goals_[i >= 0 && i < 4 ? i : 0];
}

void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
  Goal(goal).position = position;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
  // Position and rotation have separate weights, so changing one leaves the other's influence
  // alone.
  Goal(goal).positionWeight = Clamp01(weight);
}
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) {
  Goal(goal).rotation = rotation;
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
  Goal(goal).rotationWeight = Clamp01(weight);
}
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
  return Goal(goal).position;
}
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
  return Goal(goal).positionWeight;
}
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const {
  return Goal(goal).rotation;
}
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
  return Goal(goal).rotationWeight;
}

}  // namespace swarm
