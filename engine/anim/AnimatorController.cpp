/*
 * Turns the written description of a controller into index form and checks it on the way, so that
 * playback can follow numbers where the description has names. Parameters are checked first, then
 * each layer is compiled in order: its states, its default state, and last its transitions, whose
 * conditions are resolved against the parameters. The first problem found throws out of the
 * constructor, so a controller that exists has passed every check here. After that, the lookups
 * only read and answer -1 for a name they don't find.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace swarm {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// A mode number that matches no enumerator fits no type, so it is refused here along with real but
// unsuitable modes.
bool ModeFits(Mode mode, Type type) {
  switch (type) {
    case Type::Bool:
      return mode == Mode::If || mode == Mode::IfNot;
    case Type::Trigger:
      return mode == Mode::If;
    case Type::Float:
      return mode == Mode::Greater || mode == Mode::Less;
    case Type::Int:
      return mode == Mode::Greater || mode == Mode::Less || mode == Mode::Equals ||
             mode == Mode::NotEqual;
  }
  return false;
}

// The type may come from a number in a data file, and an enum can hold a value that has no
// enumerator.
bool KnownType(Type type) {
  return type == Type::Float || type == Type::Int || type == Type::Bool || type == Type::Trigger;
}

std::string Quote(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

}  // namespace

[[noreturn]] void AnimatorController::Fail(const std::string& at, const std::string& what) const {
  throw std::invalid_argument("animator controller " + Quote(name_) + ": " + at + ": " + what);
}

AnimatorController::AnimatorController(std::string name,
                                       std::vector<AnimatorControllerParameter> parameters,
                                       std::vector<AnimatorControllerLayer> layers)
    : name_(std::move(name)), parameters_(std::move(parameters)) {
  // This loop has to finish before any layer is compiled, because conditions store indices into
  // parameters_.
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    const auto& p = parameters_[i];
    const std::string at = "parameters[" + std::to_string(i) + "]";
    if (p.name.empty()) Fail(at, "empty parameter name");
    if (!KnownType(p.type))
      Fail(at + " " + Quote(p.name),
           "unknown parameter type " + std::to_string(static_cast<int>(p.type)));
    for (std::size_t j = 0; j < i; ++j)
      if (parameters_[j].name == p.name) Fail(at, "duplicate parameter " + Quote(p.name));
  }
  if (layers.empty()) Fail("layers", "a controller needs at least one layer");
  for (std::size_t li = 0; li < layers.size(); ++li) {
    const std::string at = "layers[" + std::to_string(li) + "] " + Quote(layers[li].name);
    // Names are compared with the compiled layers because earlier entries of the argument have
    // been moved from. Unnamed layers may repeat.
    for (const Layer& earlier : layers_)
      if (!layers[li].name.empty() && earlier.description.name == layers[li].name)
        Fail(at, "duplicate layer name");
    layers_.push_back(CompileLayer(at, std::move(layers[li])));
    // Overrides whatever weight the description gave the base layer.
    if (li == 0) layers_.back().description.defaultWeight = 1.0f;
  }
}

// Takes the description by value, so sorting the events changes only this layer's own copy. States
// keep their written order, which makes a state's position its index everywhere.
AnimatorController::Layer AnimatorController::CompileLayer(
    const std::string& at, AnimatorControllerLayer description) const {
  Layer out;
  out.description = std::move(description);
  AnimatorControllerLayer& d = out.description;
  if (d.states.empty()) Fail(at, "a layer needs at least one state");
  for (std::size_t si = 0; si < d.states.size(); ++si) {
    AnimatorState& s = d.states[si];
    const std::string stateAt = at + ": states[" + std::to_string(si) + "] " + Quote(s.name);
    if (s.name.empty()) Fail(stateAt, "empty state name");
    for (std::size_t sj = 0; sj < si; ++sj)
      if (d.states[sj].name == s.name) Fail(stateAt, "duplicate state name");
    // Written as a negation so that NaN, which fails every comparison, is refused too; the event
    // time check below does the same.
    if (!(s.length > 0.0f)) Fail(stateAt, "length must be positive");
    for (std::size_t ei = 0; ei < s.events.size(); ++ei) {
      const AnimationEvent& e = s.events[ei];
      const std::string eventAt = stateAt + ": events[" + std::to_string(ei) + "]";
      if (e.functionName.empty()) Fail(eventAt, "empty function name");
      if (!(e.time >= 0.0f && e.time <= 1.0f))
        Fail(eventAt + " " + Quote(e.functionName), "time must lie in 0..1");
    }
    // The player walks events in time order; equal times keep their written order.
    std::stable_sort(
        s.events.begin(), s.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  // Index 0 exists because a layer without states was refused above.
  out.defaultState = d.defaultState.empty() ? 0 : StateIndex(d, d.defaultState);
  if (out.defaultState < 0)
    Fail(at, "default state " + Quote(d.defaultState) + " is not a state of the layer");
  // Every state gets a list, even an empty one, so a state index can be used directly. With states
  // Idle, Run, Die and transitions Idle to Run, then any to Die, fromState[0] holds the first,
  // anyState the second, and fromState[1] and [2] stay empty.
  out.fromState.resize(d.states.size());
  for (std::size_t ti = 0; ti < d.transitions.size(); ++ti) {
    const AnimatorStateTransition& t = d.transitions[ti];
    const std::string tAt = at + ": transitions[" + std::to_string(ti) + "] " +
                            Quote(t.from.empty() ? "(any)" : t.from) + " -> " + Quote(t.to);
    Transition r = CompileTransition(tAt, d, t);
    if (r.from < 0)
      out.anyState.push_back(std::move(r));
    else
      out.fromState[static_cast<std::size_t>(r.from)].push_back(std::move(r));
  }
  return out;
}

AnimatorController::Transition AnimatorController::CompileTransition(
    const std::string& at, const AnimatorControllerLayer& layer,
    const AnimatorStateTransition& t) const {
  Transition r{};
  // Here -1 can mean any state or a failed lookup. The next line separates them; without it a
  // misspelled source state would become a transition from any state.
  r.from = t.from.empty() ? -1 : StateIndex(layer, t.from);
  if (!t.from.empty() && r.from < 0) Fail(at, "unknown state " + Quote(t.from));
  r.to = StateIndex(layer, t.to);
  if (r.to < 0) Fail(at, "unknown state " + Quote(t.to));
  if (t.conditions.empty() && !t.hasExitTime)
    Fail(at, "needs a condition or an exit time (it would fire every frame)");
  r.hasExitTime = t.hasExitTime;
  r.exitTime = t.exitTime;
  r.canTransitionToSelf = t.canTransitionToSelf;
  for (std::size_t ci = 0; ci < t.conditions.size(); ++ci) {
    const AnimatorCondition& c = t.conditions[ci];
    const std::string cAt = at + ": conditions[" + std::to_string(ci) + "]";
    // Resolved once to an index, which stays valid because parameters_ doesn't change after
    // construction.
    const int p = FindParameter(c.parameter);
    if (p < 0) Fail(cAt, "unknown parameter " + Quote(c.parameter));
    const Type type = parameters_[static_cast<std::size_t>(p)].type;
    if (!ModeFits(c.mode, type))
      Fail(cAt, "mode " + std::to_string(static_cast<int>(c.mode)) + " cannot test parameter " +
                    Quote(c.parameter) + " of type " + std::to_string(static_cast<int>(type)));
    r.conditions.push_back({c.mode, p, c.threshold});
  }
  return r;
}

int AnimatorController::StateIndex(const AnimatorControllerLayer& layer, std::string_view name) {
  for (std::size_t i = 0; i < layer.states.size(); ++i)
    if (layer.states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

// A layer index out of range gives the same -1 as an unknown state.
int AnimatorController::FindState(int layerIndex, std::string_view name) const {
  if (layerIndex < 0 || layerIndex >= layerCount()) return -1;
  return StateIndex(layers_[static_cast<std::size_t>(layerIndex)].description, name);
}

// An empty name finds the first unnamed layer, if there is one.
int AnimatorController::FindLayer(std::string_view name) const {
  for (std::size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i].description.name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace swarm
