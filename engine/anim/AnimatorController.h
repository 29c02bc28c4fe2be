#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/JsonRecord.h"

namespace swarm {

// The data a template gives an Animator: parameters with their start values and, per layer,
// states and the transitions between them. Each description struct lists its JSON fields
// (Fields), so a controller can be read from the data files with the engine's JSON reader.
// Enumerations are their numbers there.

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("type", type);
    v("defaultFloat", defaultFloat);
    v("defaultInt", defaultInt);
    v("defaultBool", defaultBool);
  }
};

// If/IfNot test a bool (or a trigger, If only); Greater/Less a float or int against threshold;
// Equals/NotEqual an int.
enum class AnimatorConditionMode {
  If = 1,
  IfNot = 2,
  Greater = 3,
  Less = 4,
  Equals = 6,
  NotEqual = 7
};

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
  template <class V>
  void Fields(V& v) {
    v("mode", mode);
    v("parameter", parameter);
    v("threshold", threshold);
  }
};

// A call made when the state's normalized time passes `time` (0 start, 1 end; once per loop).
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  int intParameter = 0;
  template <class V>
  void Fields(V& v) {
    v("time", time);
    v("functionName", functionName);
    v("intParameter", intParameter);
  }
};

struct AnimatorState {
  std::string name;
  float length = 1.0f;  // seconds at speed 1
  bool loop = false;
  float speed = 1.0f;
  std::vector<AnimationEvent> events;
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("length", length, JsonRange{0, 3600});
    v("loop", loop);
    v("speed", speed, JsonRange{-100, 100});
    v("events", events, JsonCount{0, 64});
  }
};

// From `from` (empty: any state) to `to` when every condition holds and, with hasExitTime,
// once the current state's normalized time has reached exitTime. A transition from any state
// skips the state it leads to unless canTransitionToSelf.
struct AnimatorStateTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  bool canTransitionToSelf = false;
  template <class V>
  void Fields(V& v) {
    v("from", from);
    v("to", to);
    v("conditions", conditions, JsonCount{0, 64});
    v("hasExitTime", hasExitTime);
    v("exitTime", exitTime, JsonRange{0, 1000});
    v("canTransitionToSelf", canTransitionToSelf);
  }
};

struct AnimatorControllerLayer {
  std::string name;
  float defaultWeight = 0.0f;  // the base layer (index 0) always weighs 1
  bool ikPass = false;         // the animator raises OnAnimatorIK(layer) each frame
  std::string defaultState;    // empty: the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorStateTransition> transitions;
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("defaultWeight", defaultWeight, JsonRange{0, 1});
    v("ikPass", ikPass);
    v("defaultState", defaultState);
    v("states", states, JsonCount{0, 256});
    v("transitions", transitions, JsonCount{0, 1024});
  }
};

// A whole controller as a data file holds it:
//   {"name": "Hero", "parameters": [{"name": "Die", "type": 9}],
//    "layers": [{"name": "Base", "states": [{"name": "Idle", "loop": true}, ...],
//                "transitions": [{"to": "Die", "conditions": [{"parameter": "Die"}]}]}]}
struct AnimatorControllerDescription {
  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("parameters", parameters, JsonCount{0, 256});
    v("layers", layers, JsonCount{0, 16});
  }
};

// A checked, immutable controller shared by every animator made from a template. Construction
// checks the description and throws std::invalid_argument naming the controller, the layer and
// the state, transition or parameter at fault (load time only): duplicate or empty names, a
// transition or default state naming an unknown state, a condition on an unknown parameter or
// with a mode its type does not allow, a transition with neither conditions nor exit time, a
// non-positive state length, an event time outside 0..1, a layer without states.
class AnimatorController {
 public:
  AnimatorController(std::string name, std::vector<AnimatorControllerParameter> parameters,
                     std::vector<AnimatorControllerLayer> layers);
  explicit AnimatorController(AnimatorControllerDescription description)
      : AnimatorController(std::move(description.name), std::move(description.parameters),
                           std::move(description.layers)) {}

  struct Condition {
    AnimatorConditionMode mode;
    int parameter;  // index into parameters()
    float threshold;
  };
  struct Transition {
    int from;  // state index, -1 for any state
    int to;
    bool hasExitTime;
    float exitTime;
    bool canTransitionToSelf;
    std::vector<Condition> conditions;
  };
  struct Layer {
    AnimatorControllerLayer description;  // events sorted by time
    int defaultState;
    std::vector<Transition> anyState;                // checked first, in order
    std::vector<std::vector<Transition>> fromState;  // per state, in order
  };

  const std::string& name() const { return name_; }
  const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
  int layerCount() const { return static_cast<int>(layers_.size()); }
  const Layer& layer(int index) const { return layers_[static_cast<std::size_t>(index)]; }
  // -1 when absent.
  int FindParameter(std::string_view name) const;
  int FindState(int layer, std::string_view name) const;
  int FindLayer(std::string_view name) const;

 private:
  [[noreturn]] void Fail(const std::string& at, const std::string& what) const;
  Layer CompileLayer(const std::string& at, AnimatorControllerLayer description) const;
  Transition CompileTransition(const std::string& at, const AnimatorControllerLayer& layer,
                               const AnimatorStateTransition& transition) const;
  static int StateIndex(const AnimatorControllerLayer& layer, std::string_view name);

  std::string name_;
  std::vector<AnimatorControllerParameter> parameters_;
  std::vector<Layer> layers_;
};

}  // namespace swarm
