/*
 * Times three engine primitives: component Update dispatch, routine resumption and event
 * invocation. Each benchmark builds its N receivers first, opens an AllocScope once that is done
 * and performs one dispatch per iteration, so allocations made during setup stay out of the
 * reported count.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchSupport.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace swarm {
namespace {

// Its Update is a single addition, so the time measured is nearly all dispatch.
class Spinner : public Component {
 public:
  void Update() override { angle += 1.0f; }
  float angle = 0.0f;
};

// Loop never finishes: each resumption adds one step and suspends again, so the number of waiting
// routines stays at N in every iteration.
class Waiter : public Component {
 public:
  Routine Loop() {
    for (;;) {
      ++steps;
      co_await NextFrame();
    }
  }
  int steps = 0;
};

// One frame of Update over N components (plus the rest of the empty frame loop).
void BM_UpdateDispatch(benchmark::State& state) {
  Time::Reset();
  auto scene = std::make_unique<Scene>("Bench");
  scene->MakeCurrent();
  for (int i = 0; i < state.range(0); ++i) GameObject::Create("S")->AddComponent<Spinner>();
  scene->Tick(1.0f / 60.0f);  // Start pass
  scene->Tick(1.0f / 60.0f);
  bench::AllocScope allocs;
  for (auto _ : state) scene->Tick(1.0f / 60.0f);
  // kAvgIterations divides the total by the iterations: 500 allocations over 1000 iterations read
  // as 0.5.
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocs.count()), benchmark::Counter::kAvgIterations);
  // Counts N items per iteration, which makes the reported rate one per component.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateDispatch)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// N routines suspended on NextFrame, all resumed in one frame.
void BM_RoutineResume(benchmark::State& state) {
  Time::Reset();
  auto scene = std::make_unique<Scene>("Bench");
  scene->MakeCurrent();
  auto* w = GameObject::Create("W")->AddComponent<Waiter>();
  for (int i = 0; i < state.range(0); ++i) w->StartCoroutine(w->Loop());
  // One whole frame runs before the count and the timing begin.
  scene->Tick(1.0f / 60.0f);
  bench::AllocScope allocs;
  for (auto _ : state) {
    // Tick is bypassed: the clock is advanced by hand and only the routines are resumed, which
    // keeps the rest of the frame loop out of the time.
    Time::BeginFrame(1.0f / 60.0f);
    scene->routines().Resume();
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocs.count()), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutineResume)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One notification to N subscribers.
void BM_EventDispatch(benchmark::State& state) {
  Event<int> e;
  int sum = 0;
  for (int i = 0; i < state.range(0); ++i) e.Add([&sum](int v) { sum += v; });
  bench::AllocScope allocs;
  for (auto _ : state) {
    e.Invoke(1);
    // Makes the compiler treat `sum` as used, so the additions cannot be dropped.
    benchmark::DoNotOptimize(sum);
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocs.count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EventDispatch)->Arg(100);

}  // namespace
}  // namespace swarm
