#pragma once

namespace swarm {

// What a tween animates: reads the target's value when the tween starts and writes the value
// for each eased progress. Tween::To builds a ValuePlugin; shortcuts with their own motion
// (euler rotation, punch, shake) bring their own plugin through Tween::Create.
class TweenPlugin {
 public:
  virtual ~TweenPlugin() = default;

  // The tween starts playing (after its delay): take the current value as the start and settle
  // the end (with `relative` the end value given is added to the start). Called once per tween,
  // and not at all after From().
  virtual void Startup(bool relative) = 0;
  // Turns the tween into a from-tween: the current value becomes the end, and the target jumps
  // at once to the given value (with `relative`, current + given).
  virtual void From(bool relative) = 0;
  // Writes the value at eased progress `e` (outside [0, 1] for overshooting eases). `increments`
  // counts completed loops of an incremental loop, each of which shifts start and end by the
  // change of one loop.
  virtual void Apply(float e, int increments) = 0;
  // False once what it animates is gone; the tween then dies without touching it. Targets
  // that are scene objects are better tracked with Tween::SetLink.
  virtual bool TargetAlive() const { return true; }
};

}  // namespace swarm
