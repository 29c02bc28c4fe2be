#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <string>
#include <vector>

#include "engine/core/FrameOrder.h"
#include "engine/resources/Instantiate.h"
#include "engine/routine/Routine.h"
#include "tests/support/SceneFixture.h"

namespace swarm {
namespace {

// It outlives the fixtures, so SetUp empties it before each test.
std::vector<std::string> gLog;

// Records every lifecycle callback as "<object>.<callback>".
class Recorder : public Component {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }
  void Note(const std::string& what) { gLog.push_back(name() + "." + what); }
};

// Declares only Update: must not be put on the other dispatch lists.
class UpdateOnly : public Component {
 public:
  void Update() override { gLog.push_back(name() + ".Update"); }
};

// Logs its Update, then does whatever the test asks of it in the middle of the pass.
class Driver : public Component {
 public:
  void Update() override {
    gLog.push_back("Driver.Update");
    if (act) act();
  }
  std::function<void()> act;
};

class FrameOrderTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    gLog.clear();
  }
  // Swapping hands over the entries and leaves the log empty in one step. Tests also call it
  // without using the result, to discard what their setup logged.
  static std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(gLog);
    return out;
  }
};

using V = std::vector<std::string>;

TEST_F(FrameOrderTest, OneFrameRunsEveryPhaseInTheWrittenOrder) {
  GameObject* go = GameObject::Create("A");
  auto* r = go->AddComponent<Recorder>();
  EXPECT_EQ(Take(), (V{"A.Awake", "A.OnEnable"}));  // inside AddComponent

  r->Invoke("Later", 0.0f, [] { gLog.push_back("invoke"); });
  r->StartCoroutine([]() -> Routine {
    gLog.push_back("routine.begin");
    co_await NextFrame();
    gLog.push_back("routine.resumed");
  }());
  scene->AddHook(FramePhase::Input, [] { gLog.push_back("input"); });
  scene->AddHook(FramePhase::Physics, [] { gLog.push_back("physics"); });
  scene->AddHook(FramePhase::Contacts, [] { gLog.push_back("contacts"); });
  scene->AddHook(FramePhase::AfterUpdate, [] { gLog.push_back("afterUpdate"); });
  scene->AddHook(FramePhase::Tweens, [] { gLog.push_back("tweens"); });
  scene->AddHook(FramePhase::AfterLateUpdate, [] { gLog.push_back("afterLateUpdate"); });
  scene->AddHook(FramePhase::EndOfFrame, [] { gLog.push_back("endOfFrame"); });
  EXPECT_EQ(Take(), (V{"routine.begin"}));  // a routine runs at once up to its first wait

  // Frame 1: a component that has not started gets no FixedUpdate yet.
  scene->Tick(0.02f);
  EXPECT_EQ(Take(),
            (V{"input", "physics", "contacts", "A.Start", "A.Update", "afterUpdate", "invoke",
               "routine.resumed", "tweens", "A.LateUpdate", "afterLateUpdate", "endOfFrame"}));

  Destroy(go);
  ASSERT_NE(go->GetComponent<Recorder>(), nullptr);  // still there until the frame ends
  Handle<GameObject> h(go);
  scene->Tick(0.02f);
  EXPECT_EQ(Take(),
            (V{"input", "A.FixedUpdate", "physics", "contacts", "A.Update", "afterUpdate", "tweens",
               "A.LateUpdate", "afterLateUpdate", "A.OnDisable", "A.OnDestroy", "endOfFrame"}));
  EXPECT_FALSE(h);
}

TEST_F(FrameOrderTest, WithinAPhaseComponentsRunInCreationOrder) {
  auto* b = GameObject::Create("B")->AddComponent<Recorder>();
  GameObject::Create("A")->AddComponent<UpdateOnly>();
  b->gameObject()->AddComponent<UpdateOnly>();
  Take();
  Frames(1);
  // Order follows the components, not their objects: B's second component was created last, so it
  // updates after A's.
  EXPECT_EQ(Take(), (V{"B.Start", "B.Update", "A.Update", "B.Update", "B.LateUpdate"}));
}

TEST_F(FrameOrderTest, TemplateCopiesWakeInsideInstantiateAfterTheBuilder) {
  // The builder's objects stay asleep until it returns, which is why "built" is logged before the
  // first Awake.
  Prefab p{"Thing", [](GameObject* go) {
             go->AddComponent<Recorder>();
             GameObject* child = GameObject::Create("Child");
             child->transform()->SetParent(go->transform(), false);
             child->AddComponent<Recorder>();
             gLog.push_back("built");
           }};
  GameObject* copy = Instantiate(p, Vector3(1, 2, 3), Quaternion::identity());
  EXPECT_EQ(copy->name(), "Thing(Clone)");
  EXPECT_EQ(Take(), (V{"built", "Thing(Clone).Awake", "Thing(Clone).OnEnable", "Child.Awake",
                       "Child.OnEnable"}));
  EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));

  // An inactive template wakes only when activated; Start waits for the next frame's pass.
  Prefab off{"Off", [](GameObject* go) {
               go->AddComponent<Recorder>();
               go->SetActive(false);
             }};
  // The builder switched the copy off, so Instantiate wakes nothing.
  GameObject* dormant = Instantiate(off);
  EXPECT_TRUE(Take().empty());
  dormant->SetActive(true);
  EXPECT_EQ(Take(), (V{"Off(Clone).Awake", "Off(Clone).OnEnable"}));
}

TEST_F(FrameOrderTest, StartRunsOnceBeforeTheFirstUpdateEvenWhenCreatedLate) {
  class Spawner : public Component {
   public:
    void Update() override {
      // Created inside the Update pass, the object wakes at once but gets no Start, Update or
      // LateUpdate in this frame.
      if (!spawned) GameObject::Create("Late")->AddComponent<Recorder>();
      spawned = true;
    }
    bool spawned = false;
  };
  GameObject::Create("S")->AddComponent<Spawner>();
  Frames(1);
  EXPECT_EQ(Take(), (V{"Late.Awake", "Late.OnEnable"}));
  Frames(2);
  // The first of these two frames has no FixedUpdate, because Start has not yet run when the fixed
  // steps come; the second one has.
  EXPECT_EQ(Take(), (V{"Late.Start", "Late.Update", "Late.LateUpdate", "Late.FixedUpdate",
                       "Late.Update", "Late.LateUpdate"}));
}

TEST_F(FrameOrderTest, DisabledBeforeItsFirstFrameStartsWhenEnabledAgain) {
  auto* r = GameObject::Create("A")->AddComponent<Recorder>();
  r->enabled(false);
  Frames(1);
  // The frame itself logged nothing. Start stays owed until the component is enabled again, while
  // Awake is not repeated.
  EXPECT_EQ(Take(), (V{"A.Awake", "A.OnEnable", "A.OnDisable"}));
  r->enabled(true);
  Frames(1);
  EXPECT_EQ(Take(), (V{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

// Changes made by one component's Update to the others' state take effect within the same pass:
// a later component switched off or deactivated is skipped, one switched back on (already
// started) is called, and a destroyed one is not called again.
TEST_F(FrameOrderTest, ChangesMadeDuringAnUpdatePassApplyToTheRestOfThatPass) {
  GameObject* early = GameObject::Create("Early");
  auto* earlyUpdate = early->AddComponent<UpdateOnly>();
  auto* driver = GameObject::Create("Driver")->AddComponent<Driver>();
  GameObject* off = GameObject::Create("Off");
  auto* offUpdate = off->AddComponent<UpdateOnly>();
  GameObject* back = GameObject::Create("Back");
  auto* backUpdate = back->AddComponent<UpdateOnly>();
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->AddComponent<UpdateOnly>();
  GameObject* gone = GameObject::Create("Gone");
  gone->AddComponent<UpdateOnly>();
  Frames(1);
  backUpdate->enabled(false);
  Take();

  driver->act = [&] {
    offUpdate->enabled(false);
    backUpdate->enabled(true);
    hidden->SetActive(false);
    Destroy(gone->GetComponent<UpdateOnly>());
    earlyUpdate->enabled(false);  // already called in this pass
  };
  Frames(1);
  EXPECT_EQ(Take(), (V{"Early.Update", "Driver.Update", "Back.Update"}));
  driver->act = nullptr;
  hidden->SetActive(true);
  earlyUpdate->enabled(true);
  Frames(1);
  EXPECT_EQ(Take(), (V{"Early.Update", "Driver.Update", "Back.Update", "Hidden.Update"}));
}

// Components that leave the lists and come back, in any order and at any moment, are met in
// creation order, also once most of a list has gone and its old places were cleared away.
TEST_F(FrameOrderTest, ComponentsThatComeBackKeepCreationOrder) {
  std::vector<GameObject*> objects;
  Driver* driver = nullptr;
  for (int i = 0; i < 10; ++i) {
    objects.push_back(GameObject::Create("c" + std::to_string(i)));
    objects.back()->AddComponent<UpdateOnly>();
    if (i == 5) driver = GameObject::Create("Driver")->AddComponent<Driver>();
  }
  Frames(1);
  for (int i : {1, 2, 3, 4, 6, 7, 8, 9}) objects[static_cast<std::size_t>(i)]->SetActive(false);
  Frames(1);
  Take();
  for (int i : {8, 2, 6, 4}) objects[static_cast<std::size_t>(i)]->SetActive(true);
  Frames(1);
  EXPECT_EQ(Take(), (V{"c0.Update", "c2.Update", "c4.Update", "c5.Update", "Driver.Update",
                       "c6.Update", "c8.Update"}));

  // During the pass one that comes back before the current place waits for the next frame, one
  // after it is called in this pass; nobody is called twice.
  driver->act = [&] {
    objects[3]->SetActive(true);
    objects[7]->SetActive(true);
    objects[9]->SetActive(true);
    objects[9]->SetActive(false);
  };
  Frames(1);
  EXPECT_EQ(Take(), (V{"c0.Update", "c2.Update", "c4.Update", "c5.Update", "Driver.Update",
                       "c6.Update", "c7.Update", "c8.Update"}));
  driver->act = nullptr;
  Frames(1);
  EXPECT_EQ(Take(), (V{"c0.Update", "c2.Update", "c3.Update", "c4.Update", "c5.Update",
                       "Driver.Update", "c6.Update", "c7.Update", "c8.Update"}));
}

TEST_F(FrameOrderTest, FixedStepsFollowScaledTimeWithClampedCatchUp) {
  class Counter : public Component {
   public:
    void FixedUpdate() override { ++steps; }
    int steps = 0;
  };
  auto* c = GameObject::Create("C")->AddComponent<Counter>();
  Frames(1, 0.02f);  // starts it
  struct Case {
    float timeScale;
    float frame;
    int expected;
  };
  const Case cases[] = {
      {1.0f, 0.05f, 2},  // 0.04 used, 0.01 carried
      {1.0f, 0.05f, 3},  // 0.06 accumulated
      {0.0f, 0.05f, 0},  // frozen
      {0.5f, 0.08f, 2},  // 0.04 of scaled time
      {1.0f, 5.0f, 16},  // a stall counts as maximumDeltaTime (1/3 s)
  };
  for (const Case& k : cases) {
    Time::timeScale(k.timeScale);
    c->steps = 0;
    scene->Tick(k.frame);
    EXPECT_EQ(c->steps, k.expected) << "scale " << k.timeScale << " frame " << k.frame;
  }
}

TEST_F(FrameOrderTest, UpdateAndUnscaledTimeRunWhileTheTimeScaleIsZero) {
  GameObject::Create("A")->AddComponent<UpdateOnly>();
  Time::timeScale(0.0f);
  Take();
  Frames(3, 0.1f);
  EXPECT_EQ(Take().size(), 3u);
  // Scaled time stands still, yet three Updates ran and unscaled time grew by 3 * 0.1 s.
  EXPECT_FLOAT_EQ(Time::time(), 0.0f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_NEAR(Time::unscaledTime(), 0.3f, 1e-5f);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 0.1f, 1e-6f);
  Time::timeScale(2.0f);
  scene->Tick(1.0f);
  EXPECT_NEAR(Time::deltaTime(), 2.0f / 3.0f, 1e-5f);  // capped real time, then scaled
  // The cap of 1/3 s on a frame does not apply here: 3 * 0.1 + 1.0 = 1.3.
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.3f, 1e-5f);
}

TEST_F(FrameOrderTest, DeactivationRunsOnDisableParentFirstAndActivationWakesChildren) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C");
  child->transform()->SetParent(parent->transform());
  // Switched off before it gets its Recorder, so the child's Awake waits until its first
  // activation.
  child->SetActive(false);
  child->AddComponent<Recorder>();
  parent->AddComponent<Recorder>();
  EXPECT_EQ(Take(), (V{"P.Awake", "P.OnEnable"}));
  child->SetActive(true);
  EXPECT_EQ(Take(), (V{"C.Awake", "C.OnEnable"}));
  parent->SetActive(false);
  // The child keeps its own active flag and is off only through its parent.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(Take(), (V{"P.OnDisable", "C.OnDisable"}));
  // Moving an active child under an inactive parent deactivates it.
  GameObject* other = GameObject::Create("O");
  other->AddComponent<Recorder>();
  Take();
  other->transform()->SetParent(parent->transform());
  EXPECT_EQ(Take(), (V{"O.OnDisable"}));
}

TEST_F(FrameOrderTest, DestroyIsDeferredAndDelayedDestroyUsesScaledTime) {
  GameObject* a = GameObject::Create("A");
  a->AddComponent<Recorder>();
  GameObject* b = GameObject::Create("B");
  b->AddComponent<Recorder>();
  GameObject* kid = GameObject::Create("Kid");
  kid->transform()->SetParent(b->transform());
  kid->AddComponent<Recorder>();
  Handle<GameObject> ha(a), hb(b), hk(kid);
  // The delay is given for the whole object, and its child goes with it. For a, the component
  // alone is destroyed and the object stays.
  Destroy(b, 0.5f);
  Destroy(a->GetComponent<Recorder>());
  Take();
  Frames(1);
  EXPECT_TRUE(ha);
  EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
  Time::timeScale(0.0f);
  Seconds(2.0f);
  EXPECT_TRUE(hb);  // frozen time: the delay has not run out
  Time::timeScale(1.0f);
  // 0.4 s of running time stays short of the 0.5 s delay; the further 0.2 s pass it.
  Seconds(0.4f);
  EXPECT_TRUE(hb);
  Seconds(0.2f);
  EXPECT_FALSE(hb);
  EXPECT_FALSE(hk);  // children go with their parent
  const V log = Take();
  // One entry each: Kid must not be destroyed once with its parent and again by itself.
  EXPECT_EQ(std::count(log.begin(), log.end(), "B.OnDestroy"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Kid.OnDestroy"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "A.OnDestroy"), 1);
}

TEST_F(FrameOrderTest, ApplicationPauseResumeAndQuitReachActiveComponents) {
  GameObject::Create("A")->AddComponent<Recorder>();
  GameObject* off = GameObject::Create("Off");
  off->AddComponent<Recorder>();
  off->SetActive(false);
  Take();
  scene->ApplicationPause(true);
  scene->ApplicationPause(false);
  scene->ApplicationQuit();
  // The inactive object gets none of the three.
  EXPECT_EQ(Take(), (V{"A.Pause", "A.Resume", "A.Quit"}));
}

}  // namespace
}  // namespace swarm

namespace swarm {
namespace {

TEST_F(FrameOrderTest, HooksAddedOrRemovedWhileHooksRunTakeEffectNextTime) {
  int added = 0, removedCalls = 0;
  int removable = 0;
  scene->AddHook(FramePhase::Tweens, [&] {
    // Growing the list while it runs must not move this running function.
    for (int i = 0; i < 64; ++i) scene->AddHook(FramePhase::Tweens, [&] { ++added; });
    scene->RemoveHook(removable);
  });
  removable = scene->AddHook(
      FramePhase::Tweens, [&] { ++removedCalls; }, 10);
  scene->Tick(0.02f);
  EXPECT_EQ(added, 0);
  EXPECT_EQ(removedCalls, 0);
  scene->Tick(0.02f);
  EXPECT_EQ(added, 64);
}

}  // namespace
}  // namespace swarm
