#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/BenchSupport.h"
#include "engine/anim/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/resources/Resources.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/devtools/TestManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/MonsterInfo.h"
#include "game/enemies/enemyStatus.h"
#include "game/frame/GameManager.h"
#include "game/frame/ObjectPool.h"
#include "game/player/PlayerController.h"
#include "game/scene/BuildEnemies.h"

namespace swarm {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Frames before the timing starts: the crowd closes in and every buffer reaches its size.
constexpr int kWarmFrames = 600;

// The repository's asset folder, found from this file's place unless SWARM_ASSETS says.
std::string AssetRoot() {
  std::string file = __FILE__;
  const std::size_t bench = file.rfind("/bench/");
  return bench == std::string::npos ? std::string() : file.substr(0, bench) + "/assets";
}

// The monster side of a run on its own: the run controller (status `playing`), an invincible
// hero with its controller at the origin, the play camera (orthographic, size 18, portrait)
// looking down at it, the object pool, and N ordinary monsters of look 10000, level 3, made and
// set up as the spawner makes them, scattered over a disc around the hero (one per 4.5 square
// units, the same for every N). The frames are timed after 10 s: the crowd stands packed around
// the hero while its outer part still closes in. No spawner: monsters that stay off screen keep
// their clock but have nowhere to be moved to. With `withHero` the hero's own Update (its
// targeting over the crowd) runs too.
struct MonsterScene {
  MonsterScene(int n, bool withHero) {
    if (!std::getenv("SWARM_ASSETS")) AssetFiles::SetRoot(AssetRoot());
    // The run controller looks for the home panel, which this scene has not got.
    wasQuiet = Debug::quiet();
    Debug::quiet(true);
    PlayerPrefs::UseMemory();
    Time::Reset();
    Random::InitState(7);
    TestManager::EnemyHP = 1.0f;
    TestManager::EnemyDistance = 0.5f;
    TestManager::EnemyAttackDistance = 1.0f;
    MonsterInfo::Init(AssetFiles::Load("data/monsters.json"));
    BuildEnemies::RegisterTemplates();

    scene = std::make_unique<Scene>("MonsterBench");
    scene->MakeCurrent();
    GameObject* manager = GameObject::Create("GameManager");
    gm = manager->AddComponent<GameManager>();
    gm->mStatus = GameStatus::playing;
    GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();

    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag("MainCamera");
    camera->transform()->position(Vector3(0.0f, 30.0f, -17.0f));
    camera->transform()->rotation(Quaternion::Euler(60.0f, 0.0f, 0.0f));
    auto* view = camera->AddComponent<Camera>();
    view->orthographic(true);
    view->orthographicSize(18.0f);
    view->aspect(720.0f / 1280.0f);

    GameObject* player = GameObject::Create("Player");
    player->tag("Player");
    player->layer("Player");
    auto* cc = player->AddComponent<CharacterController>();
    cc->radius(0.5f);
    cc->height(2.0f);
    cc->center(Vector3(0.0f, 1.0f, 0.0f));
    hero = player->AddComponent<PlayerController>();
    hero->cc = cc;
    hero->testWudi = true;  // the crowd keeps attacking: a steady state, not a lost run
    // The hero's own targeting (the run controller's GetEnemy over every monster on screen)
    // is the hero's frame, not the monsters': it is left out unless asked for.
    hero->enabled(withHero);

    const Prefab* prefab = Resources::LoadPrefab("Enemy/10000");
    const float radius = std::sqrt(static_cast<float>(n)) * 1.2f + 2.0f;
    RandomGenerator& rng = Random::generator();
    for (int i = 0; i < n; ++i) {
      const Vector2 p = rng.insideUnitCircle() * radius;
      GameObject* go = ObjectPool::Instance()->CreateObject(
          prefab->name, prefab, Vector3(p.x, 0.0f, p.y),
          Quaternion::Euler(0.0f, rng.Range(-180.0f, 180.0f), 0.0f));
      auto* enemy = go->GetComponent<Enemy>();
      enemy->InitEnemy(3, false, false);
      enemy->InitBar(false);
    }
  }

  ~MonsterScene() {
    scene.reset();
    Resources::Clear();
    MonsterInfo::ResetStatics();
    TestManager::ResetStatics();
    Debug::quiet(wasQuiet);
  }

  int Attacking() const {
    int n = 0;
    for (GameObject* go : scene->objects())
      if (auto* e = go->GetComponent<Enemy>()) n += e->mStatus == enemyStatus::attack;
    return n;
  }

  std::unique_ptr<Scene> scene;
  GameManager* gm = nullptr;
  PlayerController* hero = nullptr;
  bool wasQuiet = false;
};

void RunFrames(benchmark::State& state, bool withHero) {
  const int n = static_cast<int>(state.range(0));
  MonsterScene world(n, withHero);
  // The crowd closes in and settles, and every buffer reaches its size.
  for (int i = 0; i < kWarmFrames; ++i) world.scene->Tick(kFrame);
  bench::AllocScope allocs;
  for (auto _ : state) world.scene->Tick(kFrame);
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocs.count()), benchmark::Counter::kAvgIterations);
  state.counters["attacking"] = world.Attacking();
  state.SetItemsProcessed(state.iterations() * n);
}

// One frame of N ordinary monsters chasing the hero: their Update (status, distance, agent
// destination and speed, the attack check with the on-screen test, the attack clock), the
// physics step (the off-screen test and relocation clock, the bodies' sync), the navigation
// step with mutual avoidance and the mesh-animation players.
void BM_MonsterFrame(benchmark::State& state) {
  RunFrames(state, false);
}
BENCHMARK(BM_MonsterFrame)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(bench::FixedIterationsFromEnv);

// The same frame with the hero's Update as well: its targeting queries the crowd every frame.
void BM_MonsterFrameWithHero(benchmark::State& state) {
  RunFrames(state, true);
}
BENCHMARK(BM_MonsterFrameWithHero)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(bench::FixedIterationsFromEnv);

}  // namespace
}  // namespace swarm
