#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/SceneFixture.h"

namespace swarm {
namespace {

using test::SceneFixture;

class Recorder : public Component {
 public:
  void OnTriggerEnter(Collider* other) override {
    log->push_back(name() + " enter " + other->name());
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider* other) override {
    log->push_back(name() + " exit " + other->name());
  }
  std::vector<std::string>* log = nullptr;
  std::function<void(Collider*)> onEnter;
};

// Declares nothing itself: contacts reach it through its base's declaration.
class DerivedRecorder : public Recorder {};

class TriggerContactTest : public SceneFixture {
 protected:
  // One frame of exactly one fixed step.
  void Step() { Frames(1, 0.02f); }
  SphereCollider* Ball(const std::string& name, const Vector3& pos, float radius, bool trigger) {
    GameObject* go = GameObject::Create(name);
    go->transform()->position(pos);
    go->AddComponent<Recorder>()->log = &log;
    auto* c = go->AddComponent<SphereCollider>();
    c->radius(radius);
    c->isTrigger(trigger);
    return c;
  }
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }
  using Lines = std::vector<std::string>;
  std::vector<std::string> log;
};

TEST_F(TriggerContactTest, EntersAreBufferedUntilAfterTheStepAndSentInPairOrderToBothSides) {
  Ball("A", {0, 0, 0}, 0.5f, false);
  Ball("T", {0.5f, 0, 0}, 1.0f, true);
  Ball("B", {1.2f, 0, 0}, 0.5f, false);
  Ball("C", {0, 0, 0}, 0.5f, false);  // overlaps A too, but neither is a trigger
  // Runs inside the fixed step after the physics world looked for contacts.
  scene->AddHook(
      FramePhase::Physics, [this] { log.push_back("after physics step"); }, 100);
  scene->AddHook(
      FramePhase::Contacts, [this] { log.push_back("after contacts"); }, 100);
  Step();
  EXPECT_EQ(Take(), (Lines{"after physics step", "A enter T", "T enter A", "T enter B", "B enter T",
                           "T enter C", "C enter T", "after contacts"}));
  Step();
  EXPECT_EQ(Take(), (Lines{"after physics step", "after contacts"}));
  EXPECT_EQ(scene->System<PhysicsWorld>().contactCount(), 3u);
}

TEST_F(TriggerContactTest, ExitsGoBeforeEntersAndTimeScaleZeroFindsNothing) {
  auto* t = Ball("T", {0, 0, 0}, 1.0f, true);
  auto* a = Ball("A", {0.5f, 0, 0}, 0.2f, false);
  auto* b = Ball("B", {5, 0, 0}, 0.2f, false);
  Step();
  EXPECT_EQ(Take(), (Lines{"T enter A", "A enter T"}));
  a->transform()->position({5, 0, 0});
  b->transform()->position({0, 0, 0.5f});
  Step();
  EXPECT_EQ(Take(), (Lines{"T exit A", "A exit T", "T enter B", "B enter T"}));
  Time::timeScale(0.0f);
  t->transform()->position({5, 0, 0});
  Frames(10);
  EXPECT_TRUE(Take().empty());
  Time::timeScale(1.0f);
  Step();
  EXPECT_EQ(Take(), (Lines{"T exit B", "B exit T", "T enter A", "A enter T"}));
}

TEST_F(TriggerContactTest, ReenablingADisabledOrDeactivatedColliderEntersAgain) {
  auto* t = Ball("T", {0, 0, 0}, 1.0f, true);
  auto* a = Ball("A", {0.5f, 0, 0}, 0.2f, false);
  Step();
  Take();

  // Off and on again between two steps (a pulsing aura): the old contact ends, a new one starts.
  t->enabled(false);
  t->enabled(true);
  Step();
  EXPECT_EQ(Take(), (Lines{"T exit A", "A exit T", "A enter T", "T enter A"}));

  // Off for a step: the exit comes at that step; the re-enable enters at the next.
  t->enabled(false);
  Step();
  EXPECT_EQ(Take(), (Lines{"A exit T", "T exit A"}));
  t->enabled(true);
  Step();
  EXPECT_EQ(Take(), (Lines{"A enter T", "T enter A"}));

  // A deactivated object's components hear nothing, but the other side gets its exit.
  a->gameObject()->SetActive(false);
  Step();
  EXPECT_EQ(Take(), (Lines{"T exit A"}));
  a->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(Take(), (Lines{"T enter A", "A enter T"}));
}

TEST_F(TriggerContactTest, ABoxSwitchedEveryFrameEntersOnEveryStepItIsOn) {
  GameObject* laser = GameObject::Create("laser");
  auto* box = laser->AddComponent<BoxCollider>();
  box->isTrigger(true);
  box->size({1, 1, 10});
  Ball("hero", {0, 0, 3}, 0.5f, false);
  int enters = 0;
  laser->AddComponent<Recorder>()->log = &log;
  for (int frame = 0; frame < 10; ++frame) {
    box->enabled(frame % 2 == 0);
    Step();
    for (const auto& l : Take()) enters += l == "laser enter hero";
  }
  EXPECT_EQ(enters, 5);
}

TEST_F(TriggerContactTest, CollidersDestroyedInsideCallbacksAreNeverTouchedAgain) {
  auto* t = Ball("T", {0, 0, 0}, 1.0f, true);
  Ball("A", {0.5f, 0, 0}, 0.2f, false);
  Ball("B", {-0.5f, 0, 0}, 0.2f, false);
  Ball("C", {0, 0.5f, 0}, 0.2f, true);
  bool once = true;
  t->GetComponent<Recorder>()->onEnter = [&](Collider* other) {
    if (!once) return;
    once = false;
    // Destroy the one being reported, one still queued, and flush at once: the harshest case.
    Destroy(other->gameObject());
    Destroy(GameObject::Find("B"));
    scene->FlushDestroyed();
  };
  Step();
  EXPECT_EQ(Take(), (Lines{"T enter A", "T enter C", "C enter T"}));
  // Their contacts end with nothing left to report; the survivor's goes on.
  Step();
  EXPECT_TRUE(Take().empty());
  t->GetComponent<Recorder>()->onEnter = [&](Collider*) { Destroy(t->gameObject()); };
  t->enabled(false);
  Step();
  t->enabled(true);
  Step();
  Frames(3, 0.02f);
  EXPECT_EQ(scene->System<PhysicsWorld>().colliderCount(), 1u);
}

TEST_F(TriggerContactTest, PairsNeedATriggerAndAreReportedOnce) {
  Ball("N1", {0, 0, 0}, 0.5f, false);
  Ball("N2", {0.2f, 0, 0}, 0.5f, false);
  Ball("T1", {5, 0, 0}, 0.5f, true);
  Ball("T2", {5.2f, 0, 0}, 0.5f, true);
  // A trigger and a solid on one object never pair with each other.
  GameObject* both = GameObject::Create("both");
  both->transform()->position({-5, 0, 0});
  both->AddComponent<Recorder>()->log = &log;
  both->AddComponent<SphereCollider>()->isTrigger(true);
  both->AddComponent<SphereCollider>();
  // A character controller is a collider too: a shot's trigger reports hitting the hero.
  GameObject* hero = GameObject::Create("hero");
  hero->transform()->position({10, 0, 0});
  hero->AddComponent<Recorder>()->log = &log;
  hero->AddComponent<CharacterController>();
  Ball("shot", {10.3f, 0.5f, 0}, 0.2f, true);
  Step();
  EXPECT_EQ(Take(), (Lines{"T1 enter T2", "T2 enter T1", "hero enter shot", "shot enter hero"}));
}

TEST_F(TriggerContactTest, CollidersFarLargerThanTheGridCellsPairToo) {
  Ball("zone", {100, 0, 0}, 30.0f, true);
  Ball("inside", {125, 0, 0}, 0.5f, false);
  Ball("outside", {131, 0, 0}, 0.5f, false);
  Ball("hill", {150, 0, 0}, 25.0f, false);
  Ball("cloud", {60, 0, 0}, 25.0f, true);
  Step();
  EXPECT_EQ(Take(), (Lines{"zone enter inside", "inside enter zone", "zone enter hill",
                           "hill enter zone", "zone enter cloud", "cloud enter zone"}));
}

TEST_F(TriggerContactTest, IgnoredLayerPairsFormNoContacts) {
  const int enemy = LayerMask::NameToLayer("Enemy");
  const int player = LayerMask::NameToLayer("Player");
  Ball("T", {0, 0, 0}, 1.0f, true)->gameObject()->layer(enemy);
  Ball("P", {0.5f, 0, 0}, 0.2f, false)->gameObject()->layer(player);
  Physics::IgnoreLayerCollision(enemy, player);
  Step();
  Physics::IgnoreLayerCollision(enemy, player, false);
  EXPECT_TRUE(Take().empty());
  Step();
  EXPECT_EQ(Take(), (Lines{"T enter P", "P enter T"}));
}

TEST_F(TriggerContactTest, HundredsOfContactsAreSentInPairOrder) {
  // A 20 x 20 lattice of balls, triggers and plain ones in a checkerboard, each touching its
  // four neighbours, created in a scrambled order: the ~760 enters of one step must come in
  // the order of the pairs' registration numbers, lower collider first.
  constexpr int kSide = 20;
  std::vector<int> order(kSide * kSide);
  for (int i = 0; i < kSide * kSide; ++i)
    order[static_cast<std::size_t>(i)] = (i * 7919) % (kSide * kSide);
  std::vector<int> rank(kSide * kSide);  // lattice cell -> creation number
  for (int n = 0; n < kSide * kSide; ++n) {
    const int cell = order[static_cast<std::size_t>(n)];
    rank[static_cast<std::size_t>(cell)] = n;
    const int i = cell / kSide, k = cell % kSide;
    Ball(std::to_string(n), {static_cast<float>(i) * 0.9f, 0, static_cast<float>(k) * 0.9f}, 0.5f,
         (i + k) % 2 == 0);
  }
  std::vector<std::pair<int, int>> pairs;
  for (int i = 0; i < kSide; ++i)
    for (int k = 0; k < kSide; ++k) {
      const int a = rank[static_cast<std::size_t>(i * kSide + k)];
      if (i + 1 < kSide) {
        const int b = rank[static_cast<std::size_t>((i + 1) * kSide + k)];
        pairs.emplace_back(std::min(a, b), std::max(a, b));
      }
      if (k + 1 < kSide) {
        const int b = rank[static_cast<std::size_t>(i * kSide + k + 1)];
        pairs.emplace_back(std::min(a, b), std::max(a, b));
      }
    }
  std::sort(pairs.begin(), pairs.end());
  Lines expected;
  for (const auto& [a, b] : pairs) {
    expected.push_back(std::to_string(a) + " enter " + std::to_string(b));
    expected.push_back(std::to_string(b) + " enter " + std::to_string(a));
  }
  Step();
  EXPECT_EQ(Take(), expected);
}

TEST_F(TriggerContactTest, ALayerChangeTakesEffectAtTheNextStep) {
  // The world keeps each collider's layer between syncs; moving an object to another layer
  // must still start or end its contacts at the very next step, without a re-enable.
  const int enemy = LayerMask::NameToLayer("Enemy");
  const int player = LayerMask::NameToLayer("Player");
  const int shots = LayerMask::NameToLayer("Ignore Raycast");
  Physics::IgnoreLayerCollision(enemy, player);
  Ball("T", {0, 0, 0}, 1.0f, true)->gameObject()->layer(enemy);
  GameObject* p = Ball("P", {0.5f, 0, 0}, 0.2f, false)->gameObject();
  p->layer(player);
  Step();
  EXPECT_TRUE(Take().empty());
  p->layer(shots);
  Step();
  EXPECT_EQ(Take(), (Lines{"T enter P", "P enter T"}));
  p->layer("Player");
  Step();
  Physics::IgnoreLayerCollision(enemy, player, false);
  EXPECT_EQ(Take(), (Lines{"T exit P", "P exit T"}));
}

TEST_F(TriggerContactTest, ACellMixingLayersAndTriggersPairsOnlyWhatMayMeet) {
  // All in one grid cell: triggers on a layer that ignores itself, plain bodies on two layers,
  // one of which the triggers ignore. Whole runs of colliders that cannot pair are passed over
  // in the search; none of the pairs that may meet must be lost with them.
  const int enemy = LayerMask::NameToLayer("Enemy");
  const int player = LayerMask::NameToLayer("Player");
  const int shots = LayerMask::NameToLayer("Ignore Raycast");
  Physics::IgnoreLayerCollision(shots, shots);
  Physics::IgnoreLayerCollision(shots, player);
  Ball("E1", {0.2f, 0, 0}, 0.5f, false)->gameObject()->layer(enemy);
  Ball("S1", {0, 0, 0}, 1.0f, true)->gameObject()->layer(shots);
  Ball("P1", {0.1f, 0, 0.1f}, 0.5f, false)->gameObject()->layer(player);
  Ball("S2", {0.3f, 0, 0}, 1.0f, true)->gameObject()->layer(shots);
  Ball("T1", {0.1f, 0, 0.2f}, 0.5f, true)->gameObject()->layer(enemy);
  Ball("E2", {0.4f, 0, 0.1f}, 0.5f, false)->gameObject()->layer(enemy);
  Step();
  Physics::IgnoreLayerCollision(shots, shots, false);
  Physics::IgnoreLayerCollision(shots, player, false);
  std::vector<std::string> enters;
  for (const std::string& line : Take())
    if (line.find(" enter ") != std::string::npos) enters.push_back(line);
  std::sort(enters.begin(), enters.end());
  // Every pair with a trigger on layers that meet: shots with enemies and with the enemy
  // trigger, the enemy trigger with every plain body. Shots never meet shots or the player;
  // the two plain enemies never pair.
  EXPECT_EQ(enters,
            (Lines{"E1 enter S1", "E1 enter S2", "E1 enter T1", "E2 enter S1", "E2 enter S2",
                   "E2 enter T1", "P1 enter T1", "S1 enter E1", "S1 enter E2", "S1 enter T1",
                   "S2 enter E1", "S2 enter E2", "S2 enter T1", "T1 enter E1", "T1 enter E2",
                   "T1 enter P1", "T1 enter S1", "T1 enter S2"}));
}

struct PairCase {
  const char* what;
  int kindA, kindB;  // 0 sphere (r 0.5), 1 box (size 2 cube), 2 capsule (r 0.5, h 2)
  Vector3 eulerA;
  Vector3 posB;
  Vector3 eulerB;
  int directionB;  // the capsule's axis; A's capsule always lies along x
  bool touch;
};

// Worked by hand. The lowest corner of a cube turned (45, 0, 45) is 1.707 below its centre;
// two crossed edges of cubes turned 45 about z and about x meet when their centres are 2.828
// apart, where only the edge-cross axis separates them.
// clang-format off
const PairCase kPairs[] = {
    {"box vs box turned 45, corner in", 1, 1, {}, {2.3f, 0, 0}, {0, 45, 0}, 1, true},
    {"box vs box turned 45, corner short", 1, 1, {}, {2.5f, 0, 0}, {0, 45, 0}, 1, false},
    {"box vs box on its corner, touching", 1, 1, {}, {0, 2.6f, 0}, {45, 0, 45}, 1, true},
    {"box vs box on its corner, above", 1, 1, {}, {0, 2.8f, 0}, {45, 0, 45}, 1, false},
    {"crossed box edges, touching", 1, 1, {0, 0, 45}, {0, 2.7f, 0}, {45, 0, 0}, 1, true},
    {"crossed box edges, apart", 1, 1, {0, 0, 45}, {0, 2.95f, 0}, {45, 0, 0}, 1, false},
    {"box vs upright capsule beside it", 1, 2, {}, {1.4f, 0, 0}, {}, 1, true},
    {"box vs upright capsule clear of it", 1, 2, {}, {1.6f, 0, 0}, {}, 1, false},
    {"box vs capsule lying across its top", 1, 2, {}, {0, 1.4f, 0}, {0, 30, 0}, 0, true},
    {"box vs capsule lying above its top", 1, 2, {}, {0, 1.6f, 0}, {0, 30, 0}, 0, false},
    {"diagonal capsule reaching a box edge", 1, 2, {}, {1.6f, 1.6f, 0}, {0, 0, 45}, 0, true},
    {"diagonal capsule short of a box edge", 1, 2, {}, {1.8f, 1.8f, 0}, {0, 0, 45}, 0, false},
    {"crossed capsules 0.9 apart", 2, 2, {}, {0, 0.9f, 0}, {}, 2, true},
    {"crossed capsules 1.1 apart", 2, 2, {}, {0, 1.1f, 0}, {}, 2, false},
    {"sphere vs box edge, close", 1, 0, {}, {1.3f, 1.3f, 0}, {}, 1, true},
    {"sphere vs box edge, clear", 1, 0, {}, {1.4f, 1.4f, 0}, {}, 1, false},
};
// clang-format on

TEST_F(TriggerContactTest, ShapePairsTouchWhenTheyShareAPoint) {
  for (const PairCase& c : kPairs) {
    SCOPED_TRACE(c.what);
    auto make = [&](const char* name, int kind, const Vector3& pos, const Vector3& euler, int dir,
                    bool trigger) -> GameObject* {
      GameObject* go = GameObject::Create(name);
      go->transform()->position(pos);
      go->transform()->eulerAngles(euler);
      Collider* col = nullptr;
      if (kind == 0) {
        col = go->AddComponent<SphereCollider>();
      } else if (kind == 1) {
        auto* b = go->AddComponent<BoxCollider>();
        b->size({2, 2, 2});
        col = b;
      } else {
        auto* k = go->AddComponent<CapsuleCollider>();
        k->direction(dir);
        col = k;
      }
      col->isTrigger(trigger);
      return go;
    };
    GameObject* a = make("a", c.kindA, {}, c.eulerA, 0, true);
    GameObject* b = make("b", c.kindB, c.posB, c.eulerB, c.directionB, false);
    Step();
    EXPECT_EQ(scene->System<PhysicsWorld>().contactCount(), c.touch ? 1u : 0u);
    Destroy(a);
    Destroy(b);
    Step();
  }
}

}  // namespace
}  // namespace swarm

namespace swarm {
namespace {

TEST_F(TriggerContactTest, ContactsReachInheritedListenersAndOnlyObjectsThatStillListen) {
  auto* t = Ball("T", {0, 0, 0}, 1.0f, true);
  // A plain body with a listener that inherits its callbacks, added after other components.
  GameObject* body = GameObject::Create("Body");
  body->transform()->position({0.5f, 0, 0});
  body->AddComponent<SphereCollider>()->radius(0.2f);
  body->AddComponent<DerivedRecorder>()->log = &log;
  Step();
  EXPECT_EQ(Take(), (Lines{"T enter Body", "Body enter T"}));
  // Without its listener the body is skipped; a new one later hears the next contact.
  Destroy(body->GetComponent<DerivedRecorder>());
  Step();
  t->transform()->position({5, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Lines{"T exit Body"}));
  body->AddComponent<Recorder>()->log = &log;
  t->transform()->position({0, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Lines{"T enter Body", "Body enter T"}));
}

// Ended contacts are skipped while nothing in the scene listens for them; listeners that remain
// after others went (with their object or alone) still hear them, and so does one added later.
TEST_F(TriggerContactTest, EndedContactsReachTheListenersThatRemainOrComeLater) {
  auto* t = Ball("T", {0, 0, 0}, 1.0f, true);
  auto* a = Ball("A", {0.5f, 0, 0}, 0.2f, false);
  GameObject* b = GameObject::Create("B");
  b->transform()->position({-0.5f, 0, 0});
  b->AddComponent<SphereCollider>()->radius(0.2f);
  GameObject* far = GameObject::Create("Far");
  far->AddComponent<Recorder>()->log = &log;
  Step();
  EXPECT_EQ(Take(), (Lines{"T enter A", "A enter T", "T enter B"}));

  Destroy(far);
  Destroy(a->GetComponent<Recorder>());
  Step();
  t->transform()->position({5, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Lines{"T exit A", "T exit B"}));

  Destroy(t->GetComponent<Recorder>());
  t->transform()->position({0, 0, 0});
  Step();
  EXPECT_EQ(scene->triggerExitReceivers(), 0);
  t->transform()->position({5, 0, 0});
  Step();
  EXPECT_TRUE(Take().empty());

  b->AddComponent<Recorder>()->log = &log;
  t->transform()->position({0, 0, 0});
  Step();
  t->transform()->position({5, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Lines{"B enter T", "B exit T"}));
}

// Physics finds an object's listeners by a record of where they sit among its components: it
// must follow components removed before them, and listeners placed beyond the 64th component.
TEST_F(TriggerContactTest, ListenersAreFoundWhereverTheySitAmongTheirObjectsComponents) {
  struct Plain : Component {};
  auto* t = Ball("T", {0, 0, 0}, 1.0f, true);
  GameObject* body = GameObject::Create("Body");
  body->transform()->position({0.5f, 0, 0});
  body->AddComponent<SphereCollider>()->radius(0.2f);
  std::vector<Plain*> plains;
  auto listener = [&](const std::string& name) {
    auto* r = body->AddComponent<Recorder>();
    r->log = &log;
    r->onEnter = [this, name](Collider*) { log.push_back("  by " + name); };
  };
  plains.push_back(body->AddComponent<Plain>());
  listener("early");
  for (int i = 0; i < 70; ++i) plains.push_back(body->AddComponent<Plain>());
  listener("late");  // component 74
  auto touch = [&] {
    t->transform()->position({0, 0, 0});
    Step();
    t->transform()->position({9, 0, 0});
    Step();
  };
  auto heard = [&] {
    Lines out;
    for (const std::string& line : Take())
      if (line.rfind("Body", 0) == 0 || line.rfind("  by", 0) == 0) out.push_back(line);
    return out;
  };
  const Lines both{"Body enter T", "  by early",  "Body enter T",
                   "  by late",    "Body exit T", "Body exit T"};
  touch();
  EXPECT_EQ(heard(), both);
  // Components before both listeners go; then so many that the late one moves into the first 64.
  for (int i = 0; i < 12; ++i) Destroy(plains[static_cast<std::size_t>(i)]);
  Step();
  touch();
  EXPECT_EQ(heard(), both);
}

// Scenery laid over scenery: 26 spots with 400 static tree trunks (triggers, as the camera's
// rays need them) stacked on each. They pair with nothing among themselves, and the step does
// no shape test for them at all; what moves among them still meets each trunk it touches.
TEST_F(TriggerContactTest, StaticCollidersStackedOnEachOtherNeverPairButMeetWhatMoves) {
  constexpr int kSpots = 26, kStack = 400;
  for (int spot = 0; spot < kSpots; ++spot)
    for (int k = 0; k < kStack; ++k) {
      GameObject* go = GameObject::Create("tree");
      go->transform()->position({static_cast<float>(spot) * 10.0f, 0, 0});
      go->AddComponent<Recorder>()->log = &log;
      auto* trunk = go->AddComponent<CapsuleCollider>();
      trunk->isTrigger(true);
      trunk->isStatic(true);
      trunk->radius(0.6f);
      trunk->height(6.0f);
      trunk->center({0, 3, 0});
    }
  PhysicsWorld& world = scene->System<PhysicsWorld>();
  Step();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(world.contactCount(), 0u);
  EXPECT_EQ(world.shapeTestCount(), 0u);

  // A plain collider walking into spot 3, and a trigger into spot 7.
  Ball("walker", {30.5f, 1, 0}, 0.5f, false);
  Ball("bullet", {70.5f, 1, 0}, 0.5f, true);
  Step();
  const Lines heard = Take();
  EXPECT_EQ(world.contactCount(), 2u * kStack);
  EXPECT_EQ(world.shapeTestCount(), 2u * kStack);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "walker enter tree"), kStack);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "bullet enter tree"), kStack);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "tree enter walker"), kStack);
  EXPECT_EQ(heard.size(), 4u * kStack);
}

// The flag is read again at the next step, as a layer is; and large static colliders, which
// the grid keeps apart, follow the same rule.
TEST_F(TriggerContactTest, TheStaticFlagTakesEffectAtTheNextStepForLargeCollidersToo) {
  auto* a = Ball("A", {0, 0, 0}, 1.0f, true);
  auto* b = Ball("B", {0.5f, 0, 0}, 1.0f, true);
  auto* hill = Ball("hill", {200, 0, 0}, 40.0f, true);
  auto* lake = Ball("lake", {230, 0, 0}, 40.0f, false);
  for (Collider* c : {static_cast<Collider*>(a), static_cast<Collider*>(b),
                      static_cast<Collider*>(hill), static_cast<Collider*>(lake)})
    c->isStatic(true);
  Step();
  EXPECT_TRUE(Take().empty());
  b->isStatic(false);
  lake->isStatic(false);
  Step();
  EXPECT_EQ(Take(), (Lines{"A enter B", "B enter A", "hill enter lake", "lake enter hill"}));
  b->isStatic(true);
  Step();
  EXPECT_EQ(Take(), (Lines{"A exit B", "B exit A"}));
  EXPECT_EQ(scene->System<PhysicsWorld>().contactCount(), 1u);
}

}  // namespace
}  // namespace swarm
