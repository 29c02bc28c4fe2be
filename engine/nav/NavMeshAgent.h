#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace swarm {

class NavSystem;

// Walks its object across the arena towards a destination and keeps clear of other agents.
//
// The navigation surface is the ground plane y = 0, endless and without obstacles, so a path is
// the straight line to the destination and every enabled agent is on it. The agent moves its
// transform in x and z only (its y is left as it is; Warp puts it on the plane), accelerating by
// `acceleration` up to `speed`, braking (autoBraking) so that it stops once it is within
// stoppingDistance of the destination, and turning its yaw towards its travel direction at
// angularSpeed degrees per second when updateRotation is set.
//
// Agents keep at least the sum of their radii apart: each step, overlapping agents push apart.
// The push is shared by avoidancePriority (0..99, lower = more important): an agent takes the
// share p_self / (p_self + p_other) of the overlap, so a priority-0 agent stands firm and pushes
// the others away, and of two agents the lower-numbered one yields less (two priority-0 agents
// split it evenly).
//
// It moves in the AfterUpdate phase by the scaled frame time (so time scale 0 freezes it), and
// caches no position: moving the transform directly moves the agent. A disabled agent does not
// move, takes no part in avoidance and loses its path.
class NavMeshAgent : public Component {
 public:
  ~NavMeshAgent() override;

  bool isOnNavMesh() const { return system_ != nullptr; }
  // A stopped agent brakes to a halt and keeps its path; it is still pushed by others.
  bool isStopped() const { return isStopped_; }
  void isStopped(bool value) { isStopped_ = value; }
  float speed() const { return speed_; }
  void speed(float value) { speed_ = value < 0.0f ? 0.0f : value; }
  float acceleration() const { return acceleration_; }
  void acceleration(float value) { acceleration_ = value < 0.0f ? 0.0f : value; }
  float angularSpeed() const { return angularSpeed_; }
  void angularSpeed(float value) { angularSpeed_ = value < 0.0f ? 0.0f : value; }
  float radius() const { return radius_; }
  void radius(float value) { radius_ = value < 0.0f ? 0.0f : value; }
  // Kept for presentation; avoidance on the plane uses the radius only.
  float height() const { return height_; }
  void height(float value) { height_ = value < 0.0f ? 0.0f : value; }
  float stoppingDistance() const { return stoppingDistance_; }
  void stoppingDistance(float value) { stoppingDistance_ = value < 0.0f ? 0.0f : value; }
  bool autoBraking() const { return autoBraking_; }
  void autoBraking(bool value) { autoBraking_ = value; }
  bool updateRotation() const { return updateRotation_; }
  void updateRotation(bool value) { updateRotation_ = value; }
  int avoidancePriority() const { return avoidancePriority_; }
  // Clamped to 0..99.
  void avoidancePriority(int value);

  // The destination of the current path; the agent's own position when it has none.
  Vector3 destination() const;
  void destination(const Vector3& target) { SetDestination(target); }
  // False (and nothing changes) while the agent is not on the navigation surface (disabled or
  // inactive); a warning is logged the first time.
  bool SetDestination(const Vector3& target);
  bool hasPath() const { return hasPath_; }
  void ResetPath();
  // Straight-line distance on the plane to the destination; 0 without a path.
  float remainingDistance() const;
  // How far the agent actually moved in its last step, per second (pushes included).
  Vector3 velocity() const { return velocity_; }
  // Replaces the agent's steering velocity (it then accelerates from there).
  void velocity(const Vector3& value);
  // Teleports onto the plane at (x, 0, z), dropping the path and the velocity. False while the
  // agent is not on the navigation surface.
  bool Warp(const Vector3& position);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavSystem;

  NavSystem* system_ = nullptr;
  int index_ = -1;
  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float angularSpeed_ = 120.0f;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  float stoppingDistance_ = 0.0f;
  int avoidancePriority_ = 50;
  bool autoBraking_ = true;
  bool updateRotation_ = true;
  bool isStopped_ = false;
  bool hasPath_ = false;
  bool warned_ = false;
  Vector3 destination_;
  Vector3 steer_;     // steering velocity on the plane
  Vector3 velocity_;  // last actual motion per second
  Vector3 contact_;   // sum of the directions away from the neighbours it touched last step
};

}  // namespace swarm
