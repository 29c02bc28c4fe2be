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
#include "engine/resources/Resources.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/devtools/TestManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/MonsterInfo.h"
#include "game/frame/GameManager.h"
#include "game/frame/ObjectPool.h"
#include "game/player/PlayerController.h"
#include "game/scene/BuildElemental.h"
#include "game/scene/BuildEnemies.h"
#include "game/scene/BuildSkillBullets.h"
#include "game/skills/MagicAttack.h"

namespace swarm {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMonsters = 1000;
// Missiles per cycle of every element: six grants each, as many levels as a catalogue skill has.
constexpr int kTopSize = 6;
// 200 s: every element through dozens of cycles, so the pool holds every copy the steady state
// needs and the engine's particle buffers and routine table have met their busiest moments.
constexpr int kWarmFrames = 12000;

// The hero at the origin with all five elemental missiles at kTopSize, among 1,000 monsters of
// look 10000 standing still over a disc (their own behaviour is MonsterBench's) with the hit
// points never to die: the cycles, the pooled attack objects and their animations, contacts,
// hits, poisonings and hit effects. The thunder bolts aim at the monsters nearest the hero.
struct ElementalScene {
  ElementalScene() {
    bench::UseRepositoryAssets();
    wasQuiet = Debug::quiet();
    Debug::quiet(true);
    PlayerPrefs::UseMemory();
    Time::Reset();
    Random::InitState(17);
    MonsterInfo::Init(AssetFiles::Load("data/monsters.json"));
    BuildEnemies::RegisterTemplates();
    BuildSkillBullets::RegisterTemplates();
    BuildElemental::RegisterTemplates();

    scene = std::make_unique<Scene>("ElementalBench");
    scene->MakeCurrent();
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->mStatus = GameStatus::playing;
    GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag("MainCamera");
    camera->transform()->position(Vector3(0.0f, 30.0f, -17.0f));
    camera->transform()->rotation(Quaternion::Euler(60.0f, 0.0f, 0.0f));
    camera->AddComponent<Camera>()->orthographic(true);
    GameObject* player = GameObject::Create("Player");
    player->tag("Player");
    auto* hero = player->AddComponent<PlayerController>();
    hero->enabled(false);
    hero->crit = 0.2f;
    BuildElemental::Build(hero, nullptr);

    bench::StandingCrowd(kMonsters, std::sqrt(static_cast<float>(kMonsters)) * 1.2f + 2.0f);
    scene->Tick(kFrame);
    gm->GetEnemy(Vector3::zero(), true);

    missiles = hero->magicAttack;
    missiles->InitAttack();
    missiles->size_Ice = missiles->size_Fire = missiles->size_Poison = missiles->size_Thunder =
        missiles->size_Wind = kTopSize;
    missiles->StartAll();
  }

  ~ElementalScene() {
    scene.reset();
    Resources::Clear();
    MonsterInfo::ResetStatics();
    TestManager::ResetStatics();
    Debug::quiet(wasQuiet);
  }

  void Frame() { scene->Tick(kFrame); }

  // Elemental objects out of the pool at this moment.
  double attacksOut() const {
    double n = 0.0;
    for (const char* name : {"Ice", "Fire_RockExplosion", "Poison_Boom", "Thunder", "Wind"}) {
      const auto it = ObjectPool::Instance()->cache.find(name);
      if (it == ObjectPool::Instance()->cache.end()) continue;
      for (const Handle<GameObject>& h : it->second)
        if (const GameObject* go = h.get(); go && go->activeSelf()) n += 1.0;
    }
    return n;
  }

  std::unique_ptr<Scene> scene;
  GameManager* gm = nullptr;
  MagicAttack* missiles = nullptr;
  bool wasQuiet = false;
};

// One frame of the five elemental missiles at their top sizes among 1,000 monsters.
void BM_ElementalFrame(benchmark::State& state) {
  ElementalScene world;
  for (int i = 0; i < kWarmFrames; ++i) world.Frame();
  bench::AllocScope allocs;
  for (auto _ : state) world.Frame();
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocs.count()), benchmark::Counter::kAvgIterations);
  state.counters["attacksOut"] = world.attacksOut();
}
BENCHMARK(BM_ElementalFrame)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", bench::Fastest)
    ->Apply(bench::FixedIterationsFromEnv);

}  // namespace
}  // namespace swarm
