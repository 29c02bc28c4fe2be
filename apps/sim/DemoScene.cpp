/*
 * Fills a scene with one spawner, whose routine keeps making walkers that stroll between random
 * points until their delayed destruction. The spawner and its walkers draw from one shared
 * generator, so an added, dropped or reordered draw changes everything that follows.
 */
#include "apps/sim/DemoScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/resources/Instantiate.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

namespace swarm::sim {
namespace {

// Walks toward a random point, picks a new one on arrival, and retires after its lifetime.
class Walker : public Component {
 public:
  float speed = 2.0f;
  float lifetime = 5.0f;

  void Start() override {
    PickTarget();
    Destroy(gameObject(), lifetime);
  }
  void Update() override {
    Vector3 p = transform()->position();
    const Vector3 next = Vector3::MoveTowards(p, target_, speed * Time::deltaTime());
    // Compares squares, so 0.01 means within 0.1 units of the target.
    if ((next - target_).sqrMagnitude() < 0.01f) PickTarget();
    transform()->position(next);
  }

 private:
  void PickTarget() {
    const Vector2 c = Random::insideUnitCircle() * 20.0f;
    target_ = Vector3(c.x, 0.0f, c.y);
  }
  Vector3 target_;
};

// Spawns walkers in bursts from a routine and changes the time scale now and then.
class Spawner : public Component {
 public:
  int spawned = 0;

  void Start() override {
    StartCoroutine(Waves());
    InvokeRepeating("Pulse", 1.0f, 1.0f, [this] { pulses++; });
  }

 private:
  Routine Waves() {
    for (;;) {
      const int burst = Random::Range(3, 9);
      for (int i = 0; i < burst; ++i) {
        const Vector2 at = Random::insideUnitCircle() * 10.0f;
        GameObject* w = Instantiate(walker_, Vector3(at.x, 0.0f, at.y), Quaternion::identity());
        w->name("Walker_" + std::to_string(spawned++));
        // One walker per frame: a burst of 5 spreads over 5 frames.
        co_await NextFrame();
      }
      co_await WaitForSeconds(Random::Range(0.2f, 0.8f));
    }
  }
  // The lifetime has to be set before the walker's Start, which reads it once to schedule the
  // destruction.
  Prefab walker_{"Walker", [](GameObject* go) {
                   auto* w = go->AddComponent<Walker>();
                   w->speed = Random::Range(1.0f, 4.0f);
                   w->lifetime = Random::Range(2.0f, 6.0f);
                 }};
  int pulses = 0;
};

}  // namespace

void BuildDemoScene(Scene& scene, int seed) {
  // Create below takes no scene, so this one must be current first.
  scene.MakeCurrent();
  Random::InitState(seed);
  GameObject* root = GameObject::Create("DemoRoot");
  root->AddComponent<Spawner>();
}

}  // namespace swarm::sim
