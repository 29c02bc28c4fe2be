#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/core/SlabPool.h"
#include "engine/resources/Instantiate.h"
#include "engine/time/Time.h"
#include "tests/support/SceneFixture.h"

namespace swarm {
namespace {

std::vector<std::string> gLog;

class Ticker : public Component {
 public:
  void Awake() override { gLog.push_back(name() + ".Awake"); }
  void Update() override { gLog.push_back(name() + ".Update"); }
  void OnDestroy() override { gLog.push_back(name() + ".OnDestroy"); }
};

// Instantiates a second template from inside its own Awake.
class Spawner : public Component {
 public:
  void Awake() override {
    gLog.push_back(name() + ".Awake");
    Prefab inner{"Inner", [](GameObject* go) { go->AddComponent<Ticker>(); }};
    Instantiate(inner);
  }
};

class SpawnChurnTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    gLog.clear();
  }
  static std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(gLog);
    return out;
  }
};

using V = std::vector<std::string>;

TEST_F(SpawnChurnTest, DelayedDestroysDueTogetherRunInTheOrderTheyWereAsked) {
  std::vector<Handle<GameObject>> h;
  for (const char* n : {"A", "B", "C", "Late"}) {
    GameObject* go = GameObject::Create(n);
    go->AddComponent<Ticker>();
    h.emplace_back(go);
  }
  GameObject* gone = GameObject::Create("Gone");
  Destroy(h[0].get(), 0.05f);
  Destroy(gone, 0.02f);
  Destroy(h[1].get(), 0.02f);
  Destroy(h[3].get(), 1.0f);
  Destroy(h[2].get(), 0.03f);
  Destroy(gone);  // already gone when its delay runs out
  Frames(1, 0.01f);
  Take();
  Frames(1, 0.1f);  // all but Late fall due in this one frame
  const V log = Take();
  V destroyed;
  for (const auto& line : log)
    if (line.find(".OnDestroy") != std::string::npos) destroyed.push_back(line);
  EXPECT_EQ(destroyed, (V{"A.OnDestroy", "B.OnDestroy", "C.OnDestroy"}));
  EXPECT_TRUE(h[3]);
  Seconds(1.0f);
  EXPECT_FALSE(h[3]);
}

// Thousands of delayed destroys, most with one delay and the others with a dozen different
// ones, so that some fall due sooner than ones asked before them: each object goes in the first
// frame at or after its time, and not before.
TEST_F(SpawnChurnTest, ManyDelayedDestroysInAndOutOfOrderEachRunWhenDue) {
  struct Pending {
    Handle<GameObject> object;
    float due;
  };
  std::vector<Pending> pending;
  constexpr float kDt = 0.01f;
  for (int frame = 0; frame < 160; ++frame) {
    if (frame < 100)
      for (int k = 0; k < 45; ++k) {
        GameObject* go = GameObject::Create("d");
        // Five in each frame's batch are due sooner than the rest already waiting.
        const float delay = k % 9 == 0 ? 0.1f + 0.01f * static_cast<float>((frame + k) % 12) : 0.5f;
        Destroy(go, delay);
        pending.push_back({Handle<GameObject>(go), Time::time() + delay});
      }
    Frames(1, kDt);
    const float now = Time::time();
    for (const Pending& p : pending) {
      // The frame's clock sums the steps in float: only the clear cases are looked at.
      if (p.due < now - 0.5f * kDt) {
        ASSERT_FALSE(p.object) << "due " << p.due << " now " << now;
      }
      if (p.due > now + 0.5f * kDt) {
        ASSERT_TRUE(p.object) << "due " << p.due << " now " << now;
      }
    }
  }
  for (const Pending& p : pending) EXPECT_FALSE(p.object);

  // The clock started over (a new run in the same scene): a destroy asked now with a delay used
  // before falls due ahead of the one still waiting, and must not wait behind it.
  Handle<GameObject> first(GameObject::Create("first"));
  Destroy(first.get(), 1.0f);
  Time::Reset();
  Handle<GameObject> second(GameObject::Create("second"));
  Destroy(second.get(), 1.0f);
  Seconds(1.1f);
  EXPECT_FALSE(second);
  EXPECT_TRUE(first);
}

TEST_F(SpawnChurnTest, SpawnAndDestroyChurnKeepsCreationOrderAndSkipsTheDead) {
  // Waves of objects made and destroyed over many frames: the lists keep holes for a while and
  // compact now and then, and each live component must keep its place and get one Update.
  std::vector<Handle<GameObject>> live;
  int made = 0;
  for (int frame = 0; frame < 40; ++frame) {
    for (int k = 0; k < 7; ++k) {
      GameObject* go = GameObject::Create("o" + std::to_string(made++));
      go->AddComponent<Ticker>();
      live.emplace_back(go);
    }
    // Destroy a spread of the older ones, some with a delay.
    for (std::size_t i = frame % 3; i < live.size(); i += 3)
      if (GameObject* go = live[i].get()) Destroy(go, (i % 2) ? 0.0f : 0.02f);
    Frames(1);
    std::vector<std::string> expected;
    for (GameObject* go : scene->objects()) expected.push_back(go->name() + ".Update");
    Take();
    Frames(1);
    V updates;
    for (const auto& line : Take())
      if (line.find(".Update") != std::string::npos) updates.push_back(line);
    EXPECT_EQ(updates, expected) << "frame " << frame;
    std::vector<Handle<GameObject>> still;
    for (auto& hg : live)
      if (hg) still.push_back(hg);
    live.swap(still);
  }
  // Creation order survives: names carry their creation number.
  const auto objs = scene->objects();
  ASSERT_FALSE(objs.empty());
  for (std::size_t i = 1; i < objs.size(); ++i)
    EXPECT_LT(std::stoi(objs[i - 1]->name().substr(1)), std::stoi(objs[i]->name().substr(1)));
  EXPECT_EQ(scene->objectCount(), objs.size());
  EXPECT_EQ(GameObject::Find(objs.back()->name()), objs.back());
}

TEST_F(SpawnChurnTest, RootsKeepSiblingOrderThroughDestroysAndMoves) {
  // Destroyed roots leave holes that are closed lazily: every reader must still see the live
  // roots in order, and sibling moves made while holes are open must land where asked.
  std::vector<GameObject*> made;
  for (int i = 0; i < 12; ++i) made.push_back(GameObject::Create("r" + std::to_string(i)));
  auto names = [this] {
    V out;
    for (const Transform* t : scene->roots()) out.push_back(t->name());
    return out;
  };
  for (int i : {1, 2, 5, 11}) Destroy(made[static_cast<std::size_t>(i)]);
  Frames(1);
  EXPECT_EQ(names(), (V{"r0", "r3", "r4", "r6", "r7", "r8", "r9", "r10"}));
  Destroy(made[3]);
  Frames(1);
  EXPECT_EQ(made[4]->transform()->GetSiblingIndex(), 1);
  made[7]->transform()->SetParent(made[0]->transform());
  made[6]->transform()->SetAsLastSibling();
  Destroy(made[8]);
  Frames(1);
  made[7]->transform()->SetParent(nullptr);  // back among the roots, last
  made[10]->transform()->SetSiblingIndex(0);
  EXPECT_EQ(names(), (V{"r10", "r0", "r4", "r9", "r6", "r7"}));
  EXPECT_EQ(made[7]->transform()->GetSiblingIndex(), 5);
  Destroy(made[7]);
  Destroy(made[10]);
  Frames(1);
  EXPECT_EQ(names(), (V{"r0", "r4", "r9", "r6"}));
  EXPECT_EQ(GameObject::Find("r6"), made[6]);
}

TEST_F(SpawnChurnTest, InstantiateInsideAwakeWakesBothBatchesAndDestroyTakesTheSubtree) {
  Prefab outer{"Outer", [](GameObject* go) {
                 go->AddComponent<Spawner>();
                 GameObject* kid = GameObject::Create("Kid");
                 kid->transform()->SetParent(go->transform(), false);
                 kid->AddComponent<Ticker>();
               }};
  GameObject* copy = Instantiate(outer);
  EXPECT_EQ(Take(), (V{"Outer(Clone).Awake", "Inner(Clone).Awake", "Kid.Awake"}));
  Destroy(copy);
  Frames(1);
  const V log = Take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Kid.OnDestroy"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Inner(Clone).OnDestroy"), 0);
  EXPECT_NE(GameObject::Find("Inner(Clone)"), nullptr);
}

TEST(SlabPoolTest, BlocksAreAlignedDistinctAndRecycled) {
  SlabPool pool(40, 4);
  EXPECT_EQ(pool.blockSize() % alignof(std::max_align_t), 0u);
  EXPECT_GE(pool.blockSize(), 40u);
  // Three chunks' worth: every block is usable in full and overlaps no other.
  std::vector<unsigned char*> blocks;
  for (int i = 0; i < 11; ++i) {
    auto* b = static_cast<unsigned char*>(pool.Allocate(40));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % alignof(std::max_align_t), 0u);
    std::memset(b, i, 40);
    blocks.push_back(b);
  }
  for (int i = 0; i < 11; ++i)
    for (int k = 0; k < 40; ++k) ASSERT_EQ(blocks[i][k], i) << "block " << i;
  EXPECT_EQ(std::set<unsigned char*>(blocks.begin(), blocks.end()).size(), blocks.size());
  EXPECT_EQ(pool.freeBlocks(), 1u);

  // A freed block is handed out again before the pool grows.
  pool.Free(blocks[5], 40);
  EXPECT_EQ(pool.freeBlocks(), 2u);
  EXPECT_EQ(pool.Allocate(40), blocks[5]);

  // Larger than a block: served by the heap and given back there.
  void* big = pool.Allocate(pool.blockSize() + 1);
  ASSERT_NE(big, nullptr);
  std::memset(big, 0, pool.blockSize() + 1);
  pool.Free(big, pool.blockSize() + 1);
  EXPECT_EQ(pool.freeBlocks(), 1u);
}

}  // namespace
}  // namespace swarm
