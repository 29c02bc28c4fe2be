#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Scene.h"

namespace swarm {

class NavMeshAgent;
class Transform;
struct Vector3;

// Moves every enabled NavMeshAgent of a scene once per frame, in the AfterUpdate phase, by the
// scaled frame time (see NavMeshAgent for the rules).
//
// One step: each agent steers towards its destination (sliding along, rather than pressing
// into, the neighbours that pushed it the step before); then overlaps are resolved on a uniform
// grid over the plane, rebuilt every step, with cells as wide as the largest ordinary agent and
// addressed by a hash of the cell coordinates. Each cell meets itself and four of its
// neighbours, so each close pair is looked at once; the few agents much larger than the mean
// (more than 1.5 times) search the grid around themselves instead. Pairs are resolved one after
// the other in that order, each correction seeing the earlier ones; a step removes most of an
// overlap and crowds settle within a few frames. Cost is linear in the number of agents and,
// once the buffers have grown, a step allocates nothing.
class NavSystem : public SceneSystem {
 public:
  explicit NavSystem(Scene& scene);
  ~NavSystem() override;
  NavSystem(const NavSystem&) = delete;
  NavSystem& operator=(const NavSystem&) = delete;

  void Register(NavMeshAgent* agent);
  void Unregister(NavMeshAgent* agent);

  // Advances every agent by dt seconds; nothing happens for dt <= 0.
  void Step(float dt);

  std::size_t agentCount() const { return agents_.size(); }

 private:
  struct Entry {
    int cx, cz;
    std::uint32_t agent;
    std::uint32_t bucket;
  };

  int CellOf(float v) const;
  std::uint32_t Bucket(int cx, int cz) const;
  // The agent's steering for this step: its velocity and where it would go (x_, z_).
  void Steer(std::size_t i, float dt);
  void Separate(std::size_t n);
  void BuildGrid(std::size_t n, float largeFrom);
  void ResolveCells();
  void ResolveLarge(float normalMax);
  // Moves and turns the agent's transform to where the step left it.
  void Apply(std::size_t i, float dt);
  // Pushes agents i and j apart by their shares of the overlap, if they overlap.
  void Resolve(std::uint32_t i, std::uint32_t j);
  // Turns t towards the horizontal heading (of length speed) by at most maxDegrees.
  static void Turn(Transform* t, const Vector3& heading, float speed, float maxDegrees);

  Scene& scene_;
  int hook_ = 0;
  std::vector<NavMeshAgent*> agents_;
  // Per-agent working arrays, indexed like agents_.
  std::vector<float> x_, z_, r_, weight_, pushX_, pushZ_;
  std::vector<std::uint64_t> key_;  // packed grid cell of an ordinary agent
  std::vector<std::uint32_t> large_;
  std::vector<std::int64_t> id_;
  std::vector<std::uint32_t> stamp_;
  std::uint32_t stampNow_ = 0;
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> cellStart_;
  std::vector<std::uint32_t> cellCursor_;
  std::vector<std::uint32_t> cellItems_;
  std::uint32_t bucketMask_ = 0;
  float invCell_ = 1.0f;
};

}  // namespace swarm
