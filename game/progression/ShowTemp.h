#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/skills/Skilltype.h"

namespace swarm {

class Camera;
class GameObject;
class Material;

// The skill showcase (singleton `instance`): a short, touch-blocking demonstration of a skill
// around the hero. While `UIMask` (a full-screen blocker on the canvas) is up, a second showcase
// is ignored. Each showcase stands the hero, gives its animator the trigger "Show" and blends
// the environment `material` to `show` and back to `def`; the mask goes when the blend ends
// (ShowEnd). The effects a demonstration spawns sit on the layer "Player" and are destroyed
// kEffectSeconds after they appear.
//
// Callers: the hero rank-up (ShowLevelUp), the special-skill button in its test mode
// (ShowSkill), the home screen's skill-preview button (Show(id) for a catalogue skill from 100,
// Show(type) otherwise) and a level entry's preview (Show(type)).
class ShowTemp : public Component {
 public:
  static ShowTemp* instance;

  // Effects a demonstration spawns (fans of ice spikes, fire patches, poison clouds, bolts).
  int size = 3;
  std::shared_ptr<Material> material;
  Color def = Color::white();
  Color show = Color::white();
  Handle<GameObject> UIMask;
  // The ice demonstration's facing, centre and base direction.
  float angle_Ice = 0.0f;
  Vector3 center_Ice;
  Vector3 dir_Ice = Vector3::forward();
  // The camera of the home screen's hero picture and its framing (in the hero's axes) while a
  // showcase runs: the picture's own framing shows the hero alone, while the effects spread up
  // to five units around it. Back to its own framing when the showcase ends. None in a scene
  // without the picture.
  Handle<Camera> view;
  Vector3 viewPosition;
  Vector3 viewEuler;
  float viewFieldOfView = 50.0f;

  static constexpr float kEffectSeconds = 5.0f;
  // The ice fans: 30° apart, five spikes of scale 0.5 one unit apart, 0.05 s apart, each
  // shrinking away over 2.6 s.
  static constexpr float kFanGap = 30.0f;
  static constexpr int kSpikes = 5;
  static constexpr float kSpikeGap = 0.05f;
  static constexpr float kSpikeScale = 0.5f;
  static constexpr float kSpikeShrink = 2.6f;
  static constexpr float kLendSeconds = 2.0f;
  static constexpr const char* kSpikePath = "Elemental/Ice_Spike";

  void Awake() override;
  void OnDestroy() override;

  // The demonstration of a type of the older skill table: the ice fans (7), fire patches (8),
  // poison clouds (9), thunder bolts (10), the shield (17) or a gust (19); any other type has
  // the pose and the blend only. Interface tweens running elsewhere stop first. Blend: 1.5 s
  // there, 1 s back.
  void Show(Skilltype type);
  // Lends catalogue skill `id` for kLendSeconds (more seconds for a skill already lent), so its
  // real effect runs; 116 plays the magic-hit sound. Blend: 1.5 s there, 1 s back.
  void Show(int id);
  // The hero rank-up flash: the hero's level effect and a 0.5 s / 1.5 s blend. It does not check
  // the mask, and hides it when the blend ends.
  void ShowLevelUp();
  // The special skill played as a showcase, anchored at this object; a 3 s / 3 s blend.
  void ShowSkill();
  // Hides the mask.
  void ShowEnd();
  // A random point on the ground around the origin, between insideRadius and insideRadius + 2
  // units from it (`radius` has no effect).
  static Vector3 CreateSphere(float radius, float insideRadius);

 private:
  // Shows the mask on top and frames the hero picture for the showcase; false (and nothing
  // shown) while a showcase runs.
  bool Begin();
  void FrameView();
  void RestoreView();
  void Stand();
  void Blend(float there, float back);
  // An effect of the demonstrations: a copy of `path` on the layer "Player", gone after
  // kEffectSeconds.
  GameObject* Effect(const char* path, const Vector3& position, const Vector3& euler);

  Routine ShowIce();
  Routine BuildIce(int k);
  Routine FireShow();
  Routine PoisonShow();
  Routine ThunderShow();
  Routine Invincible();
  Routine WindShow();

  bool framed_ = false;
  Vector3 keptPosition_;
  Quaternion keptRotation_;
  float keptFieldOfView_ = 0.0f;
};

}  // namespace swarm
