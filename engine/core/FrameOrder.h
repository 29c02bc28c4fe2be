#pragma once

// The order of one frame. Scene::Tick runs exactly this, and nothing else decides it.
//
//   1. Time::BeginFrame            real frame time in; scaled and unscaled times advance
//   2. Input                       queued pointer and key events applied (Input::BeginFrame),
//                                  then the hooks: platform services, canvas layout
//   3. Fixed steps                 as many 0.02 s steps of scaled time as have accumulated
//                                  (at most maximumDeltaTime worth, so a stall cannot spiral):
//        a. FixedUpdate            of every started, active and enabled component
//        b. Physics                hook: colliders move, contacts are found and buffered
//        c. Contacts               hook: buffered trigger enter/exit callbacks, stable order
//   4. Start                       of components not yet started (also those created in Start)
//   5. Update                      of every started, active and enabled component
//   6. AfterUpdate                 hook: navigation agents, interface event dispatch
//   7. Delayed and repeated calls  that are due in scaled time; due delayed destroys
//   8. Routines                    whose wait is over (never in the frame they suspended)
//   9. Tweens                      hook
//  10. LateUpdate                  of every started, active and enabled component
//  11. AfterLateUpdate             hook: canvas layout, camera matrices
//  12. Destroy flush               OnDisable/OnDestroy of everything destroyed this frame
//  13. EndOfFrame                  hook: the preference store commits this frame's writes
//
// Within a phase components run in creation order. Creation runs Awake then OnEnable inside
// Instantiate and AddComponent when the object is active; Start runs once before the first
// Update. A component created during a frame gets its first Update in that frame only if it
// was created before the Start phase.

namespace swarm {

enum class FramePhase {
  Input,
  Physics,
  Contacts,
  AfterUpdate,
  Tweens,
  AfterLateUpdate,
  EndOfFrame,
  Count
};

}  // namespace swarm
