/*
 * Times two physics workloads over randomly placed spheres: a read-only overlap query on a still
 * field, and a full step on a field where everything moves. Fixed seeds give the same layout on
 * each run, and untimed passes run before allocations are counted so that reused buffers can grow
 * first.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/RandomGenerator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"

namespace swarm {
namespace {

// The caller must hold the returned pointer for the whole benchmark, even if it never uses it,
// because the objects it creates live in this scene.
std::unique_ptr<Scene> NewScene() {
  Time::Reset();
  auto scene = std::make_unique<Scene>("Bench");
  scene->MakeCurrent();
  return scene;
}

// One radius-5 query (the sword's target search) among N sphere colliders over 200 x 200.
void BM_OverlapSphere(benchmark::State& state) {
  auto scene = NewScene();
  RandomGenerator rng(99);
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* go = GameObject::Create("Enemy");
    go->transform()->position({rng.Range(-100.0f, 100.0f), 0.0f, rng.Range(-100.0f, 100.0f)});
    go->AddComponent<SphereCollider>()->radius(0.5f);
  }
  // No physics step runs in this benchmark, so the new positions are handed to the physics world
  // here, before the first query.
  Physics::SyncTransforms();
  std::vector<Vector3> centres;
  // Centres stop at 95 so that a radius-5 query stays inside the field's edge at 100 and does not
  // find fewer spheres for hanging over it.
  for (int i = 0; i < 256; ++i)
    centres.push_back({rng.Range(-95.0f, 95.0f), 0.0f, rng.Range(-95.0f, 95.0f)});
  std::vector<Collider*> results;
  // Runs each query once, so `results` has already held the largest answer before counting starts.
  for (const Vector3& c : centres) Physics::OverlapSphereNonAlloc(c, 5.0f, results);
  std::size_t k = 0;
  double found = 0.0;
  bench::AllocScope allocs;
  for (auto _ : state) {
    // The mask wraps the index without a division and works because 256 is a power of two: k = 256
    // reads centre 0 again.
    found += Physics::OverlapSphereNonAlloc(centres[k++ & 255], 5.0f, results);
    benchmark::DoNotOptimize(results.data());
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocs.count()), benchmark::Counter::kAvgIterations);
  state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OverlapSphere)->Arg(10000)->Unit(benchmark::kMicrosecond);

// N trigger spheres, every one moved each iteration, then one physics step: sync, pair finding,
// the diff against the last step and the buffered callbacks.
void BM_TriggerStep(benchmark::State& state) {
  auto scene = NewScene();
  RandomGenerator rng(5);
  const int n = static_cast<int>(state.range(0));
  std::vector<Transform*> moving;
  std::vector<Vector3> home, wobble;
  for (int i = 0; i < n; ++i) {
    GameObject* go = GameObject::Create("Bullet");
    const Vector3 p(rng.Range(-50.0f, 50.0f), 0.0f, rng.Range(-50.0f, 50.0f));
    go->transform()->position(p);
    auto* c = go->AddComponent<SphereCollider>();
    c->radius(0.5f);
    c->isTrigger(true);
    moving.push_back(go->transform());
    home.push_back(p);
    // An offset per sphere, applied with alternating sign: home x = 10 with wobble 0.4 swings
    // between 9.6 and 10.4. Neighbours get different offsets, so their distances change.
    wobble.push_back({rng.Range(-0.6f, 0.6f), 0.0f, rng.Range(-0.6f, 0.6f)});
  }
  PhysicsWorld& world = scene->System<PhysicsWorld>();
  int phase = 0;
  auto frame = [&] {
    // Back and forth, so pairs keep forming and breaking without the field drifting away.
    const float t = (phase++ & 1) ? 1.0f : -1.0f;
    for (int i = 0; i < n; ++i) moving[i]->position(home[i] + wobble[i] * t);
    // Step comes first, so the callbacks it buffers are delivered within the same frame.
    world.Step();
    world.DispatchContacts();
  };
  // Four frames visit both positions twice, so the timed part starts with the buffers used in
  // each.
  for (int i = 0; i < 4; ++i) frame();
  bench::AllocScope allocs;
  for (auto _ : state) frame();
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocs.count()), benchmark::Counter::kAvgIterations);
  // A snapshot after the last step, not an average over the iterations.
  state.counters["contacts"] = static_cast<double>(world.contactCount());
}
BENCHMARK(BM_TriggerStep)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace swarm
