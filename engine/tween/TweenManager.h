#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/tween/Tweener.h"

namespace swarm {

// The tweens of one scene. Created on first use (Tween::To, Tween::Sequence) and advanced in
// the Tweens phase of the frame (after routines, before LateUpdate): scaled tweens by
// Time::deltaTime(), unscaled ones by Time::unscaledDeltaTime().
//
// Tweeners are pooled: a killed tween's record is recycled for a later tween, and handles tell
// the two apart by generation. Kills that happen while callbacks run (a tween killing itself
// or another from OnUpdate/OnComplete) take effect at once for every handle, but the record
// is recycled only after the outermost call returns, so no callback ever runs on freed state.
class TweenManager final : public SceneSystem {
 public:
  explicit TweenManager(Scene& scene);
  // Drops every tween without running callbacks (the scene's objects are gone by now).
  ~TweenManager() override;

  // The manager of the current scene; null when it has none and `create` is false.
  static TweenManager* current(bool create);
  // The live tween behind a handle, or null once it was killed or its scene is gone.
  static Tweener* Resolve(std::uint32_t slot, std::uint32_t generation);

  Tweener* NewTween(std::unique_ptr<TweenPlugin> plugin, float duration);
  Tweener* NewSequence();

  // One frame: every playing top-level tween advances by its own clock.
  void Update(float scaledDeltaTime, float unscaledDeltaTime);

  // Kills a tween (after sending it to its end when `complete`). OnComplete runs only then;
  // OnKill always. A sequence takes its children with it.
  void Kill(Tweener* tween, bool complete);
  // Sends a tween to its end, runs OnComplete, and kills it unless auto-kill is off.
  // Forever-looping tweens have no end and are left alone.
  void Complete(Tweener* tween, bool withCallbacks);

  // Operations on the top-level tweens (children of sequences belong to their sequence).
  // Each returns how many tweens it touched.
  int KillTarget(const void* target, bool complete);
  int KillId(int id, bool complete);
  int KillAll(bool complete);
  // The top-level tweens linked to an object that `match` accepts (a tween with no link, or
  // whose linked object is gone, never matches).
  int KillLinked(const std::function<bool(const Object&)>& match, bool complete);
  int CompleteTarget(const void* target);
  int PauseAll();
  int PlayAll();
  int activeCount() const;

  // Keeps recycling back until the outermost operation that may run callbacks is over.
  class Batch {
   public:
    explicit Batch(TweenManager& m) : m_(m) { ++m_.depth_; }
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    TweenManager& m_;
  };

 private:
  Tweener* Acquire();
  void Release();

  Scene& scene_;
  int hook_ = 0;
  std::vector<std::unique_ptr<Tweener>> pool_;
  std::vector<Tweener*> free_;
  std::vector<Tweener*> active_;  // every live tween, children of sequences included
  std::vector<Tweener*> dead_;    // killed, waiting to be recycled
  int depth_ = 0;
  bool releasing_ = false;
};

}  // namespace swarm
