#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace swarm {

// A tween made of tweens, intervals and callbacks placed on one timeline; made by
// Tween::Sequence(). The tweens put in a sequence are controlled by it (their own delays
// become offsets on its timeline; their handles stay valid but Kill, Pause, ... on them do
// nothing) and die with it. A sequence is filled before it starts, that is in the frame it
// was made; later additions are refused with a warning. Sequences can be nested.
//
// Each child takes its start value when the sequence reaches it, so tweens appended one after
// another on the same property chain naturally. A restarting loop sends the children back to
// their start values; a yoyo loop plays them backwards. Callbacks fire when the playhead
// crosses them (both ways in a yoyo loop).
class Sequence : public Tween {
 public:
  Sequence() = default;

  // At the end of the sequence.
  Sequence& Append(Tween tween);
  // At the start, pushing everything else later by the tween's length.
  Sequence& Prepend(Tween tween);
  // At the same time as the last tween, interval or callback added.
  Sequence& Join(Tween tween);
  // At `atTime` seconds; the sequence grows as needed.
  Sequence& Insert(float atTime, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& PrependCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atTime, std::function<void()> fn);

  // The settings of Tween, chainable as a Sequence. A sequence's own ease (Linear unless set)
  // warps its whole timeline.
  Sequence& SetEase(Ease ease) {
    Tween::SetEase(ease);
    return *this;
  }
  Sequence& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f) {
    Tween::SetEase(ease, overshootOrAmplitude, period);
    return *this;
  }
  Sequence& SetEase(const AnimationCurve& curve) {
    Tween::SetEase(curve);
    return *this;
  }
  Sequence& SetDelay(float seconds) {
    Tween::SetDelay(seconds);
    return *this;
  }
  Sequence& SetUpdate(bool unscaledTime) {
    Tween::SetUpdate(unscaledTime);
    return *this;
  }
  Sequence& SetLoops(int loops, LoopType loopType = LoopType::Restart) {
    Tween::SetLoops(loops, loopType);
    return *this;
  }
  Sequence& SetTarget(const void* target) {
    Tween::SetTarget(target);
    return *this;
  }
  Sequence& SetId(int id) {
    Tween::SetId(id);
    return *this;
  }
  Sequence& SetLink(Object* object) {
    Tween::SetLink(object);
    return *this;
  }
  Sequence& SetAutoKill(bool autoKill) {
    Tween::SetAutoKill(autoKill);
    return *this;
  }
  Sequence& OnComplete(std::function<void()> fn) {
    Tween::OnComplete(std::move(fn));
    return *this;
  }
  Sequence& OnUpdate(std::function<void()> fn) {
    Tween::OnUpdate(std::move(fn));
    return *this;
  }
  Sequence& OnKill(std::function<void()> fn) {
    Tween::OnKill(std::move(fn));
    return *this;
  }
  Sequence& OnStepComplete(std::function<void()> fn) {
    Tween::OnStepComplete(std::move(fn));
    return *this;
  }

 private:
  friend class Tween;
  explicit Sequence(Tweener* t) : Tween(t) {}
  // The sequence if it may still be filled, else null (with a warning naming `what`).
  Tweener* Open(const char* what) const;
  // The tween if it may join this sequence, else null (with a warning naming `what`).
  static Tweener* Accept(Tweener* s, const Tween& tween, const char* what);
  static void Place(Tweener* s, Tweener* c, float atTime);
  void Place(float atTime, const Tween& tween, const char* what);
  // At the end, or where the last tween, interval or callback went.
  void PlaceAtEnd(const Tween& tween, bool atLastInsert, const char* what);
  void Shift(float seconds);
};

}  // namespace swarm
