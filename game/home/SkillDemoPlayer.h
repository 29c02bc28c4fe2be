#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/home/SkillClip.h"

namespace swarm {

class Camera;
class GameObject;
class Material;
class Transform;

// The player of the skill preview's clips: a small arena of its own (far from the battle
// arena, on a layer only its camera sees), where the hero fires the clip's skill at training
// dummies over and over, live. Its camera draws into a texture that the preview panel shows.
//
// A clip's volleys follow the skill's catalogue record at level 0: bulletsSize projectiles,
// angleGap degrees apart, at moveSpeed units a second (a skill that does not fly strikes at the
// dummies where they stand), one volley every cooltimer seconds held to 0.8..2 s so a short clip
// shows several. A dummy flashes and is knocked back on a hit, falls after three and stands up
// again. Everything runs on real time, so a preview opened over a paused run still plays.
class SkillDemoPlayer : public Component {
 public:
  // Set with the scene.
  Camera* view = nullptr;
  Transform* hero = nullptr;
  std::vector<Transform*> dummies;
  // Makes a look-only copy of the projectile `bullet` under `parent` (null when there is none).
  std::function<GameObject*(const std::string& bullet, Transform* parent)> makeProjectile;

  static constexpr int kHitsToFall = 3;

  void Awake() override;
  void Update() override;

  // Starts `clip` from its beginning and turns the camera on.
  void Play(const SkillClip& clip);
  // Ends the clip, clears the projectiles, stands the dummies up and turns the camera off.
  void Stop();
  bool isPlaying() const { return playing_; }
  const SkillClip& clip() const { return clip_; }

  // Since the clip started: volleys fired and hits on dummies.
  int volleys() const { return volleys_; }
  int hits() const { return hits_; }
  int ProjectilesInFlight() const;

 private:
  struct Shot {
    GameObject* go = nullptr;
    Vector3 velocity;
    float age = 0.0f;
    float life = 0.0f;
    bool live = false;
    bool struck = false;
  };
  struct Dummy {
    Transform* t = nullptr;
    Vector3 home;
    Material* material = nullptr;
    Color color = Color::white();  // the material's own colour, between flashes
    float flash = 0.0f;
    float down = 0.0f;  // > 0 while fallen
    int hits = 0;
  };

  void Fire();
  Shot& FreeShot();
  void Advance(Shot& shot, float dt);
  void Hit(Dummy& dummy, const Vector3& from);
  void StepDummies(float dt);
  void Reset();

  SkillClip clip_;
  bool playing_ = false;
  float clock_ = 0.0f;
  float nextVolley_ = 0.0f;
  float interval_ = 1.0f;
  int count_ = 1;
  float gap_ = 0.0f;
  float speed_ = 0.0f;
  std::string bullet_;
  int volleys_ = 0;
  int hits_ = 0;
  std::vector<Shot> shots_;
  std::vector<Dummy> dummy_;
};

}  // namespace swarm
