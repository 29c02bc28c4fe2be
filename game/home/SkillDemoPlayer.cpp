/*
 * Plays a skill clip in a loop with pooled projectiles and a row of dummies. Play loads the
 * skill's numbers and starts the clock; each Update then fires the volleys that are due, moves the
 * live shots and tests them for hits, and finally steps the dummies' flash, fall and walk home.
 * Reset gives a clean arena both between passes and on Stop. Positions are all local, so the hero,
 * the dummies and this object's projectile children are treated as sharing one space.
 */
#include "game/home/SkillDemoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Camera.h"
#include "engine/anim/Material.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/PortableMath.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "game/skills/SkillMessage.h"
#include "game/skills/SkillMsg2.h"

namespace swarm {
namespace {

constexpr float kMuzzleHeight = 0.8f;
constexpr float kHitRadius = 0.9f;
constexpr float kFlightSeconds = 1.6f;
constexpr float kStrikeSeconds = 0.5f;
constexpr float kFlashSeconds = 0.12f;
constexpr float kDownSeconds = 0.8f;
constexpr float kKnockBack = 0.35f;
// Caps the count taken from the catalogue, which bounds how many copies one flying volley can
// need.
constexpr int kMostShots = 8;
const Color kFlash(1.0f, 1.0f, 1.0f, 1.0f);

}  // namespace

// Records each dummy's home and own colour, which Reset and StepDummies later restore. The dummies
// list must therefore be filled, without null entries, before this runs.
void SkillDemoPlayer::Awake() {
  for (Transform* t : dummies) {
    Dummy d;
    d.t = t;
    d.home = t->localPosition();
    if (auto* r = t->GetComponentInChildren<MeshRenderer>(true)) d.material = r->material().get();
    if (d.material != nullptr) d.color = d.material->color();
    dummy_.push_back(d);
  }
  if (view != nullptr) view->enabled(false);
}

void SkillDemoPlayer::Play(const SkillClip& clip) {
  // Clears the previous clip's shots and dummies before any of the new clip's numbers are set.
  Stop();
  clip_ = clip;
  const SkillMsg2* skill = SkillMessage::GetMagicBuyID(clip.skill);
  std::string bullet = clip.bullet;
  if (bullet.empty() && skill != nullptr) bullet = skill->prefabName.value_or("");
  // With an unchanged look the pooled copies are kept and used again.
  if (bullet != bullet_) {
    // Copies of another projectile look: made again for this one.
    for (Shot& s : shots_)
      if (s.go != nullptr) Destroy(s.go);
    shots_.clear();
    bullet_ = bullet;
  }
  count_ = 1;
  gap_ = 0.0f;
  speed_ = 0.0f;
  interval_ = 1.0f;
  if (skill != nullptr) {
    count_ = std::clamp(skill->bulletsSize.At(0, 1), 1, kMostShots);
    gap_ = skill->angleGap;
    speed_ = std::max(0.0f, skill->moveSpeed.At(0, 0.0f));
    // The lower bound also keeps the volley loop in Update finite, since each turn moves
    // nextVolley_ on by at least 0.8 s.
    interval_ = std::clamp(skill->cooltimer.At(0, 1.0f), 0.8f, 2.0f);
  }
  if (hero != nullptr) {
    const float s = clip.heroScale > 0.0f ? clip.heroScale : 1.0f;
    hero->localScale(Vector3(s, s, s));
  }
  playing_ = true;
  clock_ = 0.0f;
  nextVolley_ = 0.2f;  // the first volley once the picture is up
  if (view != nullptr) view->enabled(true);
}

void SkillDemoPlayer::Stop() {
  playing_ = false;
  Reset();
  if (view != nullptr) view->enabled(false);
}

// Shots are switched off but stay in the pool. The counters are cleared too, so volleys() and
// hits() cover the current pass, not all passes since Play.
void SkillDemoPlayer::Reset() {
  for (Shot& s : shots_) {
    s.live = false;
    if (s.go != nullptr) s.go->SetActive(false);
  }
  for (Dummy& d : dummy_) {
    d.flash = d.down = 0.0f;
    d.hits = 0;
    d.t->localPosition(d.home);
    d.t->localScale(Vector3::one());
    if (d.material != nullptr) d.material->color(d.color);
  }
  volleys_ = hits_ = 0;
}

void SkillDemoPlayer::Update() {
  if (!playing_) return;
  const float dt = Time::unscaledDeltaTime();
  clock_ += dt;
  // A clip length of zero or less never restarts. At 4 s with a 1 s interval a pass fires at 0.2,
  // 1.2, 2.2 and 3.2 s.
  if (clip_.seconds > 0.0f && clock_ >= clip_.seconds) {
    // One pass is over: the clip starts again from a clean arena.
    Reset();
    clock_ = 0.0f;
    nextVolley_ = 0.2f;
  }
  // A loop rather than a single test, so a long frame still fires every volley that came due in
  // it.
  while (clock_ >= nextVolley_) {
    Fire();
    nextVolley_ += interval_;
  }
  for (Shot& s : shots_)
    if (s.live) Advance(s, dt);
  StepDummies(dt);
}

// Hands out an idle shot or grows the pool by one. The reference is good only until the next call,
// because push_back may move the vector's elements.
SkillDemoPlayer::Shot& SkillDemoPlayer::FreeShot() {
  for (Shot& s : shots_)
    if (!s.live) return s;
  shots_.push_back(Shot());
  Shot& s = shots_.back();
  if (makeProjectile) s.go = makeProjectile(bullet_, transform());
  return s;
}

void SkillDemoPlayer::Fire() {
  if (hero == nullptr || dummy_.empty()) return;
  ++volleys_;
  const Vector3 muzzle = hero->localPosition() + Vector3(0.0f, kMuzzleHeight, 0.0f);
  // Aim at the middle dummy; the volley fans out around that heading.
  const Vector3 aim = dummy_[dummy_.size() / 2].home - hero->localPosition();
  // Atan2 takes x before z because heading 0 looks along +z; the factor turns radians into degrees
  // for Euler.
  const float heading = PortableMath::Atan2(aim.x, aim.z) * 57.29578f;
  // A strike (or an aura) that does not fly shows on every dummy, whatever its count in play.
  const int shots = speed_ > 0.0f ? count_ : std::max(count_, static_cast<int>(dummy_.size()));
  for (int i = 0; i < shots; ++i) {
    Shot& s = FreeShot();
    s.live = true;
    s.age = 0.0f;
    s.struck = false;
    Vector3 at = muzzle;
    if (speed_ > 0.0f) {
      // Centres the fan on the heading: 3 shots 10 degrees apart go out at -10, 0 and +10, and 2
      // shots at -5 and +5.
      const float angle = heading + gap_ * (static_cast<float>(i) - 0.5f * (count_ - 1));
      const Quaternion turn = Quaternion::Euler(0.0f, angle, 0.0f);
      s.velocity = turn * Vector3(0.0f, 0.0f, speed_);
      s.life = kFlightSeconds;
    } else {
      // A skill that does not fly lands on the dummies themselves.
      at = dummy_[static_cast<std::size_t>(i) % dummy_.size()].home;
      s.velocity = Vector3::zero();
      s.life = kStrikeSeconds;
    }
    if (s.go != nullptr) {
      s.go->transform()->localPosition(at);
      s.go->transform()->localRotation(Quaternion::LookRotation(
          s.velocity.sqrMagnitude() > 0.0f ? s.velocity : Vector3(0, 0, 1)));
      s.go->SetActive(true);
    }
  }
}

void SkillDemoPlayer::Advance(Shot& s, float dt) {
  s.age += dt;
  // Without a visible object the shot has no position to test, so it just ages out and hits
  // nothing.
  if (s.go == nullptr) {
    s.live = s.age < s.life;
    return;
  }
  Transform* t = s.go->transform();
  t->localPosition(t->localPosition() + s.velocity * dt);
  if (!s.struck) {
    const Vector3 p = t->localPosition();
    for (Dummy& d : dummy_) {
      // A fallen dummy is passed over, so a flying shot can go on to one behind it.
      if (d.down > 0.0f) continue;
      const Vector3 c = d.t->localPosition() + Vector3(0.0f, kMuzzleHeight, 0.0f);
      const Vector3 off = c - p;
      // Strikes land on the dummy's feet; flying shots meet it at chest height.
      const float reach =
          s.velocity.sqrMagnitude() > 0.0f ? kHitRadius : kHitRadius + kMuzzleHeight;
      if (off.magnitude() <= reach) {
        Hit(d, p);
        // One hit per shot: a strike stays visible for the rest of its life, but must not hit
        // again on the following frames.
        s.struck = true;
        if (s.velocity.sqrMagnitude() > 0.0f) s.age = s.life;  // a flying shot ends on its hit
        break;
      }
    }
  }
  if (s.age >= s.life) {
    s.live = false;
    s.go->SetActive(false);
  }
}

void SkillDemoPlayer::Hit(Dummy& d, const Vector3& from) {
  ++hits_;
  d.flash = kFlashSeconds;
  Vector3 away = d.t->localPosition() - from;
  away.y = 0.0f;
  // A strike placed exactly on a dummy has no horizontal direction to push in; such a hit counts
  // but moves nothing.
  if (away.sqrMagnitude() > 1e-6f)
    d.t->localPosition(d.t->localPosition() + away.normalized() * kKnockBack);
  if (++d.hits >= kHitsToFall) {
    d.hits = 0;
    d.down = kDownSeconds;
  }
}

void SkillDemoPlayer::StepDummies(float dt) {
  for (Dummy& d : dummy_) {
    if (d.flash > 0.0f) {
      d.flash -= dt;
      if (d.material != nullptr) d.material->color(d.flash > 0.0f ? kFlash : d.color);
    }
    if (d.down > 0.0f) {
      d.down -= dt;
      // Height drops at once to about 0.6, shrinks to 0 when 0.32 s remain (0.32 / 0.8 - 0.4 = 0),
      // stays flat, and returns to 1 when the time is up.
      const float s = d.down > 0.0f ? std::max(0.0f, d.down / kDownSeconds - 0.4f) : 1.0f;
      d.t->localScale(Vector3(1.0f, s, 1.0f));
      // The walk home is skipped while fallen, so the dummy is put back in place as it stands up.
      if (d.down <= 0.0f) d.t->localPosition(d.home);
    } else {
      // Knocked-back dummies walk home.
      d.t->localPosition(Vector3::MoveTowards(d.t->localPosition(), d.home, 1.5f * dt));
    }
  }
}

int SkillDemoPlayer::ProjectilesInFlight() const {
  int n = 0;
  for (const Shot& s : shots_) n += s.live ? 1 : 0;
  return n;
}

}  // namespace swarm
