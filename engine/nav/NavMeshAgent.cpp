/*
 * Holds the agent's side of navigation: its methods record a destination and steering state, which
 * NavSystem reads and advances in its own step. Enabling registers the agent and sets system_, on
 * which SetDestination and Warp depend; disabling unregisters it and clears path and motion.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavSystem.h"

namespace swarm {

NavMeshAgent::~NavMeshAgent() {
  // Keeps NavSystem from holding a dangling pointer; system_ is already null if the system was
  // destroyed first.
  if (system_) system_->Unregister(this);
}

void NavMeshAgent::avoidancePriority(int value) {
  avoidancePriority_ = value < 0 ? 0 : (value > 99 ? 99 : value);
}

Vector3 NavMeshAgent::destination() const {
  return hasPath_ ? destination_ : transform()->position();
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  if (!system_) {
    if (!warned_) {
      warned_ = true;
      Debug::LogWarning("NavMeshAgent on '" + name() +
                        "': SetDestination needs an enabled agent on an active object");
    }
    return false;
  }
  destination_ = target;
  hasPath_ = true;
  return true;
}

void NavMeshAgent::ResetPath() {
  // steer_ is kept, so the agent brakes at its acceleration instead of halting at once.
  hasPath_ = false;
}

float NavMeshAgent::remainingDistance() const {
  if (!hasPath_) return 0.0f;
  const Vector3 p = transform()->position();
  const float dx = destination_.x - p.x, dz = destination_.z - p.z;
  return std::sqrt(dx * dx + dz * dz);
}

void NavMeshAgent::velocity(const Vector3& value) {
  // Only steer_ changes; the velocity getter reports the last step's motion until the next one.
  steer_ = Vector3(value.x, 0.0f, value.z);
}

bool NavMeshAgent::Warp(const Vector3& position) {
  if (!system_) return false;
  transform()->position(Vector3(position.x, 0.0f, position.z));
  hasPath_ = false;
  // A leftover contact_ would deflect the next step's steering away from neighbours at the old
  // place.
  steer_ = velocity_ = contact_ = Vector3::zero();
  return true;
}

void NavMeshAgent::OnEnable() {
  gameObject()->scene()->System<NavSystem>().Register(this);
}

void NavMeshAgent::OnDisable() {
  if (system_) system_->Unregister(this);
  hasPath_ = false;
  steer_ = velocity_ = contact_ = Vector3::zero();
}

}  // namespace swarm
