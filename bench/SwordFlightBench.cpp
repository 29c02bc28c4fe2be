#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/anim/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/resources/Resources.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/devtools/TestManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/MonsterInfo.h"
#include "game/frame/GameManager.h"
#include "game/frame/ObjectPool.h"
#include "game/scene/BuildEnemies.h"
#include "game/scene/BuildSwords.h"
#include "game/skills/SwordsAttack.h"

namespace swarm {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Long enough for every sword to have ended and been thrown again several times, so the hit
// effects in the pool (3 s each) and every buffer have reached their steady size.
constexpr int kWarmFrames = 600;
constexpr int kMonsters = 1000;
constexpr int kStrikes = 3;

std::string AssetRoot() {
  std::string file = __FILE__;
  const std::size_t bench = file.rfind("/bench/");
  return bench == std::string::npos ? std::string() : file.substr(0, bench) + "/assets";
}

// A crowd of 1,000 ordinary monsters (look 10000) standing on a disc around the origin, one per
// 4.5 square units, with hit points no sword can exhaust, and N normal swords in flight among
// them. Every sword is thrown from the middle of the crowd, 2 above the ground like the hero's
// throw, at a monster drawn at random, with 3 strikes; a sword that has ended is thrown again
// in the same frame, so N swords fly at all times. The monsters stand still (agents off): the
// figure is the swords' frame (flight steps, strikes and their hit effects, bounce queries,
// trails) on top of a standing crowd, which N = 0 measures alone.
struct SwordScene {
  SwordScene(int swords, bool withHitEffects) : hitEffects(withHitEffects) {
    if (!std::getenv("SWARM_ASSETS")) AssetFiles::SetRoot(AssetRoot());
    wasQuiet = Debug::quiet();
    Debug::quiet(true);
    PlayerPrefs::UseMemory();
    Time::Reset();
    Random::InitState(11);
    MonsterInfo::Init(AssetFiles::Load("data/monsters.json"));
    BuildEnemies::RegisterTemplates();
    BuildSwords::RegisterTemplates();

    scene = std::make_unique<Scene>("SwordBench");
    scene->MakeCurrent();
    GameObject* manager = GameObject::Create("GameManager");
    gm = manager->AddComponent<GameManager>();
    gm->mStatus = GameStatus::playing;
    pool = GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();

    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag("MainCamera");
    camera->transform()->position(Vector3(0.0f, 30.0f, -17.0f));
    camera->transform()->rotation(Quaternion::Euler(60.0f, 0.0f, 0.0f));
    auto* view = camera->AddComponent<Camera>();
    view->orthographic(true);
    view->orthographicSize(18.0f);
    view->aspect(720.0f / 1280.0f);

    const Prefab* monster = Resources::LoadPrefab("Enemy/10000");
    const float radius = std::sqrt(static_cast<float>(kMonsters)) * 1.2f + 2.0f;
    RandomGenerator& rng = Random::generator();
    for (int i = 0; i < kMonsters; ++i) {
      const Vector2 p = rng.insideUnitCircle() * radius;
      GameObject* go =
          pool->CreateObject(monster->name, monster, Vector3(p.x, 0.0f, p.y),
                             Quaternion::Euler(0.0f, rng.Range(-180.0f, 180.0f), 0.0f));
      auto* enemy = go->GetComponent<Enemy>();
      enemy->InitEnemy(3, false, false);
      enemy->InitBar(false);
      enemy->hp = enemy->curryHP = 1 << 30;
      if (enemy->agent) enemy->agent->enabled(false);
      monsters.push_back(go);
    }

    sword = Resources::LoadPrefab("Skill/Swords/Normal");
    for (int i = 0; i < swords; ++i) flying.push_back(Throw(i));
  }

  ~SwordScene() {
    scene.reset();
    Resources::Clear();
    MonsterInfo::ResetStatics();
    TestManager::ResetStatics();
    Debug::quiet(wasQuiet);
  }

  SwordsAttack* Throw(int index) {
    RandomGenerator& rng = Random::generator();
    const Vector3 from(0.0f, 2.0f, 0.0f);
    const Quaternion rotation = Quaternion::Euler(0.0f, rng.Range(-180.0f, 180.0f), 0.0f);
    GameObject* go = pool->CreateObject(sword->name, sword, from, rotation);
    auto* s = go->GetComponent<SwordsAttack>();
    s->attack = 100;
    s->crit = 0.1f;
    s->huirtCount = kStrikes;
    if (!hitEffects) s->fx = nullptr;
    GameObject* target = monsters[static_cast<std::size_t>(rng.Range(0, kMonsters))];
    s->Init(target, index, from, rotation);
    return s;
  }

  // The thrower's part of the frame: every sword that has ended goes out again.
  void Frame() {
    scene->Tick(kFrame);
    for (std::size_t i = 0; i < flying.size(); ++i)
      if (flying[i]->attacked) {
        flying[i] = Throw(static_cast<int>(i));
        ++throws;
      }
  }

  std::unique_ptr<Scene> scene;
  GameManager* gm = nullptr;
  ObjectPool* pool = nullptr;
  const Prefab* sword = nullptr;
  std::vector<GameObject*> monsters;
  std::vector<SwordsAttack*> flying;
  long long throws = 0;
  bool hitEffects = true;
  bool wasQuiet = false;
};

void RunFrames(benchmark::State& state, bool withHitEffects) {
  const int n = static_cast<int>(state.range(0));
  SwordScene world(n, withHitEffects);
  for (int i = 0; i < kWarmFrames; ++i) world.Frame();
  const long long throwsBefore = world.throws;
  bench::AllocScope allocs;
  for (auto _ : state) world.Frame();
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocs.count()), benchmark::Counter::kAvgIterations);
  state.counters["throws"] = benchmark::Counter(static_cast<double>(world.throws - throwsBefore),
                                                benchmark::Counter::kAvgIterations);
  int effects = 0;
  for (const auto& [key, copies] : world.pool->cache)
    if (key != "10000") effects += static_cast<int>(copies.size());
  state.counters["pooled"] = effects;
  state.SetItemsProcessed(state.iterations() * n);
}

// One frame of N swords in flight among the standing crowd, every strike with its hit effect
// (each held by the pool for 3 s: about ten thousand effect copies at N = 2000).
void BM_SwordFlight(benchmark::State& state) {
  RunFrames(state, true);
}
BENCHMARK(BM_SwordFlight)
    ->Arg(0)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", bench::Fastest)
    ->Apply(bench::FixedIterationsFromEnv);

// The same frame with swords that show no hit effect: the flight, strikes and bounces alone.
void BM_SwordFlightWithoutHitEffects(benchmark::State& state) {
  RunFrames(state, false);
}
BENCHMARK(BM_SwordFlightWithoutHitEffects)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", bench::Fastest)
    ->Apply(bench::FixedIterationsFromEnv);

}  // namespace
}  // namespace swarm
