/*
 * Exercises ObjectPool, which keeps copies of prefabs in a cache by key, hands out hidden ones
 * again and makes a new copy when none is free. The tests take copies with CreateObject, give them
 * back with CollectObject or by hiding them, and clear keys or the whole pool. PooledProbe
 * components write their enable, reset and tidy-up calls into the shared Calls list, which shows
 * both the order and the absence of calls. Many tests empty that list after their set-up so that
 * it holds just the step under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Prefab.h"
#include "game/frame/IOnDestory.h"
#include "game/frame/IResetable.h"
#include "game/frame/ObjectPool.h"
#include "tests/game/frame/FrameUiFixture.h"

namespace swarm {
namespace {

// Static, so entries outlive a test; the fixture's SetUp clears them.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// A pooled component that writes down its lifecycle and pool calls as "<tag>.<call>".
class PooledProbe : public Component, public IResetable, public IOnDestory {
 public:
  std::string tag = "probe";
  void OnEnable() override { Calls().push_back(tag + ".OnEnable"); }
  void OnReset() override {
    // Reset runs on an active, placed copy.
    Calls().push_back(tag + ".OnReset" + (gameObject()->activeInHierarchy() ? "" : "(inactive)"));
  }
  void OnDestorys() override { Calls().push_back(tag + ".OnDestorys"); }
};

// Builds a template whose copies carry the given number of probes, tagged by position: "Coin" with
// 2 gives "Coin#0" and "Coin#1". The name and count are captured by value, so the template can be
// used after this call returns.
Prefab ProbeTemplate(const std::string& name, int probes = 1) {
  return Prefab{name, [name, probes](GameObject* go) {
                  for (int i = 0; i < probes; ++i)
                    go->AddComponent<PooledProbe>()->tag = name + "#" + std::to_string(i);
                }};
}

class Pool : public test::FrameUiFixture {
 protected:
  void SetUp() override {
    FrameUiFixture::SetUp();
    Calls().clear();
  }
  GameObject* Take(const std::string& key, const Prefab& prefab,
                   const Vector3& at = Vector3(0.0f, 0.0f, 0.0f)) {
    return pool->CreateObject(key, prefab, at, Quaternion::identity());
  }
  const Prefab coin = ProbeTemplate("Coin");
};

TEST_F(Pool, AnActiveCopyIsNotReusedAndTheFirstCreatedHiddenOneIs) {
  GameObject* a = Take("Coin", coin);
  GameObject* b = Take("Coin", coin);
  ASSERT_NE(a, b);
  EXPECT_EQ(a->name(), "Coin(Clone)");
  EXPECT_EQ(a->transform()->parent(), pool->transform());
  EXPECT_EQ(pool->cache["Coin"].size(), 2u);

  // Returned in the reverse of creation order, so that the two possible reuse orders give
  // different results.
  pool->CollectObject(b, 0.0f);
  pool->CollectObject(a, 0.0f);
  Frames(2);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  GameObject* c = Take("Coin", coin);
  EXPECT_EQ(c, a);  // creation order, not return order
  EXPECT_TRUE(c->activeInHierarchy());
  EXPECT_EQ(pool->cache["Coin"].size(), 2u);
}

TEST_F(Pool, AHandOutPlacesActivatesThenResetsEveryResetableInOrder) {
  GameObject* a = Take("Coin", ProbeTemplate("Coin", 2), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(a->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Coin#0.OnEnable", "Coin#1.OnEnable",
                                               "Coin#0.OnReset", "Coin#1.OnReset"}));
  Calls().clear();
  a->SetActive(false);  // users may also hide a copy directly
  // This template has one probe, yet two are logged below: a hidden copy is found by its key
  // alone, and the template matters only when a new copy has to be made.
  GameObject* again = Take("Coin", coin, Vector3(-4.0f, 0.0f, 5.0f));
  EXPECT_EQ(again, a);
  EXPECT_EQ(again->transform()->position(), Vector3(-4.0f, 0.0f, 5.0f));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Coin#0.OnEnable", "Coin#1.OnEnable",
                                               "Coin#0.OnReset", "Coin#1.OnReset"}));
}

TEST_F(Pool, ADelayedReturnKeepsTheCopyInUseUntilItIsDue) {
  GameObject* a = Take("Coin", ProbeTemplate("Coin", 2));
  Calls().clear();
  pool->CollectObject(a, 0.5f);
  Seconds(0.45f);
  EXPECT_TRUE(a->activeSelf());
  // The waiting copy is still active, so this request makes a second one. Its enable and reset
  // calls are cleared from the list before the return falls due.
  GameObject* meanwhile = Take("Coin", coin);
  EXPECT_NE(meanwhile, a);  // not handed out while waiting
  Calls().clear();
  // 0.55 s in total, just past the 0.5 s asked for.
  Seconds(0.1f);
  EXPECT_FALSE(a->activeSelf());
  // Every IOnDestory of the copy tidies up before it is hidden.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Coin#0.OnDestorys", "Coin#1.OnDestorys"}));
}

TEST_F(Pool, ALateReturnDoesNotHideACopyThatWasHandedOutAgain) {
  GameObject* a = Take("Coin", coin);
  pool->CollectObject(a, 1.0f);  // e.g. an expiry timer of the first use
  Seconds(0.2f);
  a->SetActive(false);  // picked up early and hidden by its user
  GameObject* second = Take("Coin", coin);
  ASSERT_EQ(second, a);
  // Each hand-out raises the use count. The pending return belongs to use 1, so it must do nothing
  // when it falls due at 1.0 s, during use 2.
  EXPECT_EQ(pool->UseCount(a), 2u);
  Calls().clear();
  Seconds(1.0f);
  EXPECT_TRUE(a->activeSelf());
  // The late return must not call OnDestorys either, as that would tidy up a copy in use.
  EXPECT_TRUE(Calls().empty());

  // A return asked for during the current use still works.
  pool->CollectObject(a, 0.2f);
  Seconds(0.3f);
  EXPECT_FALSE(a->activeSelf());
}

// The return is still pending when Clear destroys its copy. When it falls due it has to notice
// this rather than touch a dead object.
TEST_F(Pool, AReturnOfACopyClearedMeanwhileDoesNothing) {
  GameObject* a = Take("Coin", coin);
  Handle<GameObject> h(a);
  pool->CollectObject(a, 0.5f);
  pool->Clear("Coin");
  Calls().clear();
  Seconds(1.0f);
  EXPECT_EQ(h.get(), nullptr);
  EXPECT_TRUE(Calls().empty());
}

// Unlike a return, which calls OnDestorys on each probe of a copy, Clear calls it on the first
// alone: two copies with two probes each give two entries, both "Coin#0".
TEST_F(Pool, ClearCallsTheFirstIOnDestoryOfEachCopyAndForgetsTheKey) {
  const Prefab two = ProbeTemplate("Coin", 2);
  Handle<GameObject> a = Take("Coin", two);
  Handle<GameObject> b = Take("Coin", two);
  Handle<GameObject> exp = Take("Exp", ProbeTemplate("Exp"));
  Calls().clear();
  pool->Clear("Coin");
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Coin#0.OnDestorys", "Coin#0.OnDestorys"}));
  EXPECT_EQ(pool->cache.count("Coin"), 0u);
  pool->Clear("Nothing");  // an unknown key does nothing
  Frames(1);
  EXPECT_EQ(a.get(), nullptr);
  EXPECT_EQ(b.get(), nullptr);
  // Copies under other keys are left alone.
  ASSERT_NE(exp.get(), nullptr);
  EXPECT_NE(Take("Coin", two), nullptr);
  EXPECT_EQ(pool->cache["Coin"].size(), 1u);
}

TEST_F(Pool, CleanEnemyClearsTheMonsterAndBossKeysInOrder) {
  std::vector<std::string> expected;
  // Taken in mixed order, so the ascending order expected below must come from CleanEnemy and not
  // from the order of creation. "Coin" is there to show that other keys survive.
  for (const char* key : {"20010", "10000", "10010", "20000", "10005", "Coin"}) {
    const std::string k = key;
    Take(k, ProbeTemplate(k));
  }
  Calls().clear();
  pool->CleanEnemy();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"10000#0.OnDestorys", "10005#0.OnDestorys",
                                               "10010#0.OnDestorys", "20000#0.OnDestorys",
                                               "20010#0.OnDestorys"}));
  EXPECT_EQ(pool->cache.size(), 1u);
  EXPECT_EQ(pool->cache.count("Coin"), 1u);
}

TEST_F(Pool, ClearAllDestroysEveryCopyWithoutTidyingAndNewRequestsMakeNewCopies) {
  Handle<GameObject> a = Take("Coin", coin);
  Handle<GameObject> hidden = Take("Coin", coin);
  hidden->SetActive(false);
  Handle<GameObject> e = Take("10000", ProbeTemplate("10000"));
  // A child of the pool that was never handed out and so has no cache entry.
  GameObject* stray = GameObject::Create("stray");
  stray->transform()->SetParent(pool->transform());
  Handle<GameObject> strayHandle(stray);
  Calls().clear();
  pool->ClearAll();
  EXPECT_TRUE(pool->cache.empty());
  // No OnDestorys calls here, in contrast to Clear; code relying on that tidy-up does not get it
  // from ClearAll.
  EXPECT_TRUE(Calls().empty());
  Frames(1);
  EXPECT_EQ(a.get(), nullptr);
  EXPECT_EQ(hidden.get(), nullptr);
  EXPECT_EQ(e.get(), nullptr);
  EXPECT_EQ(strayHandle.get(), nullptr);  // every child of the pool goes
  EXPECT_EQ(pool->transform()->childCount(), 0);

  GameObject* fresh = Take("Coin", coin);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(pool->cache["Coin"].size(), 1u);
  // The count starts over with the new copy.
  EXPECT_EQ(pool->UseCount(fresh), 1u);
}

// However copies went back (returned, hidden by their user, hidden and shown again), the next
// hand-outs take the hidden ones in creation order before a new copy is made.
TEST_F(Pool, HandOutsTakeTheHiddenCopiesInCreationOrder) {
  std::vector<GameObject*> c;
  for (int i = 0; i < 5; ++i) c.push_back(Take("Coin", coin));
  pool->CollectObject(c[3], 0.0f);
  c[4]->SetActive(false);
  c[1]->SetActive(false);
  c[2]->SetActive(false);
  c[2]->SetActive(true);  // its user took it back
  Frames(2);
  // Hidden at this point are c[1], c[3] and c[4]; c[0] never went back and c[2] is in use again.
  // The fourth request finds none free, so a sixth copy is made and added at the end.
  EXPECT_EQ(Take("Coin", coin), c[1]);
  EXPECT_EQ(Take("Coin", coin), c[3]);
  EXPECT_EQ(Take("Coin", coin), c[4]);
  GameObject* fresh = Take("Coin", coin);
  EXPECT_EQ(pool->cache["Coin"].size(), 6u);
  EXPECT_EQ(pool->cache["Coin"].back().get(), fresh);
}

TEST_F(Pool, HidingThePoolCancelsPendingReturns) {
  GameObject* a = Take("Coin", coin);
  pool->CollectObject(a, 0.2f);
  // Hiding the pool drops its waiting returns, and showing it again does not bring them back. The
  // copy's own active flag is untouched, so it stays in use.
  pool->gameObject()->SetActive(false);
  pool->gameObject()->SetActive(true);
  Seconds(0.5f);
  EXPECT_TRUE(a->activeSelf());
  pool->CollectObject(a, 0.2f);  // returns asked for afterwards still work
  Seconds(0.5f);
  EXPECT_FALSE(a->activeSelf());
}

// The copy is hidden before it is destroyed, which would make it the first candidate for reuse.
// Its cache entry is a handle that now reads null and must be passed over.
TEST_F(Pool, ACopyDestroyedByOtherCodeIsSkipped) {
  GameObject* a = Take("Coin", coin);
  a->SetActive(false);
  Destroy(a);
  Frames(1);
  GameObject* b = Take("Coin", coin);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->activeInHierarchy());
}

// With no cached copy and no template there is nothing to hand out, so callers must be ready for
// null.
TEST_F(Pool, NoTemplateForANewCopyGivesNullWithAMessage) {
  EXPECT_EQ(pool->CreateObject("Ghost", nullptr, Vector3(), Quaternion::identity()), nullptr);
  EXPECT_TRUE(Logged("no template to make a copy for key 'Ghost'"));
}

TEST_F(Pool, InstanceIsTheRegisteredPoolAndOneIsMadeWhenTheSceneHasNone) {
  EXPECT_EQ(ObjectPool::Instance(), pool);
  Destroy(pool->gameObject());
  Frames(1);
  // The plain instance field only reports the registered pool and becomes null once that is
  // destroyed. Calling Instance() is what creates a replacement, registers it and logs the
  // message.
  EXPECT_EQ(ObjectPool::instance, nullptr);
  ObjectPool* made = ObjectPool::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(ObjectPool::instance, made);
  EXPECT_TRUE(Logged("the scene has no pool"));
}

}  // namespace
}  // namespace swarm
