#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/BenchSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/RandomGenerator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/time/Time.h"

namespace swarm {
namespace {

// N agents of radius 0.5 scattered over a square of side sqrt(N) * 2, all chasing one point
// while keeping apart; one navigation step per iteration.
void BM_NavStep(benchmark::State& state) {
  Time::Reset();
  auto scene = std::make_unique<Scene>("Bench");
  scene->MakeCurrent();
  const int n = static_cast<int>(state.range(0));
  const float half = std::sqrt(static_cast<float>(n));
  RandomGenerator rng(1234);
  for (int i = 0; i < n; ++i) {
    GameObject* go = GameObject::Create("Enemy");
    go->transform()->position({rng.Range(-half, half), 0.0f, rng.Range(-half, half)});
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->radius(0.5f);
    agent->stoppingDistance(0.7f);
    agent->SetDestination({0.0f, 0.0f, 0.0f});
  }
  NavSystem& nav = scene->System<NavSystem>();
  for (int i = 0; i < 3; ++i) nav.Step(1.0f / 60.0f);  // buffers grow here
  bench::AllocScope allocs;
  for (auto _ : state) nav.Step(1.0f / 60.0f);
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocs.count()), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_NavStep)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace swarm
