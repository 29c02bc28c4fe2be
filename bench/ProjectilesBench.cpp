#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/anim/Camera.h"
#include "engine/anim/MeshAnimator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/devtools/TestManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/MonsterInfo.h"
#include "game/frame/GameManager.h"
#include "game/frame/ObjectPool.h"
#include "game/player/PlayerController.h"
#include "game/scene/BuildEnemies.h"
#include "game/scene/BuildSkillBullets.h"
#include "game/skills/Bulltes.h"
#include "game/skills/SkillMsg2.h"

namespace swarm {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMonsters = 1000;
constexpr int kWarmFrames = 300;

std::string AssetRoot() {
  std::string file = __FILE__;
  const std::size_t bench = file.rfind("/bench/");
  return bench == std::string::npos ? std::string() : file.substr(0, bench) + "/assets";
}

// 1,000 monsters of look 10000 standing still over a disc (their own behaviour is
// MonsterBench's), and N skill projectiles from the shipped templates (straight, homing and
// snaking ones in turn) flying through them with their contacts, hits and hit effects. A
// projectile that leaves the disc is put back on its far side, so the crowd stays busy. The
// monsters do not walk, so the knock-backs would slowly empty the middle of the disc (and the
// frame would get cheaper the longer the run): once a second they are put back where they
// started, as a crowd closing in on the hero would be.
struct ProjectileScene {
  // `full`: the templates as shipped; otherwise without hit effects, particles and trails (the
  // flight, contacts and hits alone).
  ProjectileScene(int n, bool full) {
    if (!std::getenv("SWARM_ASSETS")) AssetFiles::SetRoot(AssetRoot());
    wasQuiet = Debug::quiet();
    Debug::quiet(true);
    PlayerPrefs::UseMemory();
    Time::Reset();
    Random::InitState(11);
    MonsterInfo::Init(AssetFiles::Load("data/monsters.json"));
    BuildEnemies::RegisterTemplates();
    BuildSkillBullets::RegisterTemplates();

    scene = std::make_unique<Scene>("ProjectilesBench");
    scene->MakeCurrent();
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->mStatus = GameStatus::playing;
    GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag("MainCamera");
    camera->transform()->position(Vector3(0.0f, 30.0f, -17.0f));
    camera->transform()->rotation(Quaternion::Euler(60.0f, 0.0f, 0.0f));
    camera->AddComponent<Camera>()->orthographic(true);
    GameObject* player = GameObject::Create("Player");
    player->tag("Player");
    hero = player->AddComponent<PlayerController>();
    hero->enabled(false);
    hero->crit = 0.2f;

    radius = std::sqrt(static_cast<float>(kMonsters)) * 1.2f + 2.0f;
    RandomGenerator& rng = Random::generator();
    const Prefab* monster = Resources::LoadPrefab("Enemy/10000");
    for (int i = 0; i < kMonsters; ++i) {
      const Vector2 p = rng.insideUnitCircle() * radius;
      GameObject* go = ObjectPool::Instance()->CreateObject(
          monster->name, monster, Vector3(p.x, 0.0f, p.y), Quaternion::identity());
      auto* enemy = go->GetComponent<Enemy>();
      enemy->InitEnemy(3, false, false);
      enemy->hp = enemy->curryHP = 2000000000;
      enemy->enabled(false);
      monsters.push_back({go->transform(), go->transform()->position()});
      if (enemy->agent) enemy->agent->enabled(false);
      if (auto* anim = go->GetComponent<MeshAnimator>()) anim->enabled(false);
    }

    // Piercing projectiles with a long life: the steady state is N in flight.
    record.SkillID = 150;
    record.skilltype = Skilltype::Skill;
    record.maxLevel = 1;
    record.existType = ExistType::bytimer;
    record.duration = {1.0e6f};
    record.hurtCount = {1};
    record.moveSpeed = {8.0f};
    record.AttackRange = {1.0f};
    const char* kinds[] = {"FireBall", "IceBall", "Tornado"};
    for (int i = 0; i < n; ++i) {
      const Vector2 p = rng.insideUnitCircle() * radius;
      GameObject* go = Instantiate(
          Resources::LoadPrefab(std::string("Skill/Bullets/") + kinds[i % 3]),
          Vector3(p.x, 1.0f, p.y), Quaternion::Euler(0.0f, rng.Range(0.0f, 360.0f), 0.0f));
      auto* b = go->GetComponent<Bulltes>();
      if (!full) {
        b->fx = nullptr;
        for (auto* ps : go->GetComponentsInChildren<ParticleSystem>())
          ps->gameObject()->SetActive(false);
        if (auto* trail = go->GetComponent<TrailRenderer>()) trail->enabled(false);
      }
      b->Init(&record);
      shots.push_back(go->transform());
    }
    baseObjects = scene->objectCount();
  }

  ~ProjectileScene() {
    scene.reset();
    Resources::Clear();
    MonsterInfo::ResetStatics();
    TestManager::ResetStatics();
    Debug::quiet(wasQuiet);
  }

  void Frame() {
    const float r2 = radius * radius;
    for (Transform* t : shots) {
      const Vector3 p = t->position();
      if (p.x * p.x + p.z * p.z > r2) t->position(Vector3(-p.x * 0.95f, p.y, -p.z * 0.95f));
    }
    if (++frames % 60 == 0)
      for (const Home& m : monsters) m.transform->position(m.position);
    scene->Tick(kFrame);
  }

  // Hit effects alive: about the hits of the last 3 s that show one (ice shows none).
  double hitEffects() const {
    return static_cast<double>(scene->objectCount()) - static_cast<double>(baseObjects);
  }

  struct Home {
    Transform* transform;
    Vector3 position;
  };

  std::unique_ptr<Scene> scene;
  PlayerController* hero = nullptr;
  SkillMsg2 record;
  std::vector<Transform*> shots;
  std::vector<Home> monsters;
  std::size_t baseObjects = 0;
  long frames = 0;
  float radius = 0.0f;
  bool wasQuiet = false;
};

void Run(benchmark::State& state, bool full) {
  ProjectileScene world(static_cast<int>(state.range(0)), full);
  for (int i = 0; i < kWarmFrames; ++i) world.Frame();
  bench::AllocScope allocs;
  for (auto _ : state) world.Frame();
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocs.count()), benchmark::Counter::kAvgIterations);
  state.counters["hitFx"] = world.hitEffects();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One frame of N skill projectiles among 1,000 monsters: their paths, the trigger contacts of
// the physics steps, the hits (with the monsters' freeze and knock-back) and their hit effects,
// trails and particles.
void BM_Projectiles(benchmark::State& state) {
  Run(state, true);
}
BENCHMARK(BM_Projectiles)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", bench::Fastest)
    ->Apply(bench::FixedIterationsFromEnv);

// The same without the looks: what the projectiles' own code and the physics cost.
void BM_ProjectileFlight(benchmark::State& state) {
  Run(state, false);
}
BENCHMARK(BM_ProjectileFlight)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", bench::Fastest)
    ->Apply(bench::FixedIterationsFromEnv);

}  // namespace
}  // namespace swarm
