/*
 * Tests PlayerPrefs, a static store that answers reads from memory and collects writes until
 * EndFrame, Save, Reload or a backend switch commits them. The fixture gives every test an empty
 * memory backend, and keeps a pointer to it so that tests can plant values behind the store's back
 * and see what was committed. Log lines are captured to count warnings and errors. The file also
 * replaces the global allocation functions with counting ones, which lets the last test prove that
 * an ordinary frame does not touch the heap.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include "engine/store/MemoryPrefsBackend.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/engine/store/LogCapture.h"

// Counts heap allocations, so that the frame path can be checked for none.
namespace {
// Atomic because any thread in the program may allocate. It is initialized at compile time, so
// allocations made during static start-up already find it ready.
std::atomic<long> g_allocations{0};
}

#if defined(__GNUC__) && !defined(__clang__)
// These replace the global allocation functions, so free() is the matching release.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

// Replaces operator new for the whole test program, not only for this file. A request for zero
// bytes asks malloc for one, because malloc(0) may return null while operator new must return a
// real pointer or throw.
void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size != 0 ? size : 1)) return p;
  throw std::bad_alloc();
}
// Does its own malloc rather than calling the version above, so an array counts as one allocation.
void* operator new[](std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size != 0 ? size : 1)) return p;
  throw std::bad_alloc();
}
// Must release with free, since the memory came from malloc.
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
// Compilers may call the sized forms instead, so these have to be replaced together with the plain
// ones.
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace swarm {
namespace {

using namespace std::string_view_literals;

class PlayerPrefsTest : public ::testing::Test {
 protected:
  // PlayerPrefs owns the backend. The pointer is valid only until the next switch, so a test that
  // calls UseMemory again has to take the new one.
  void SetUp() override { memory_ = PlayerPrefs::UseMemory(); }
  // Leaves an empty store, so values from this test do not reach the next.
  void TearDown() override { PlayerPrefs::UseMemory(); }

  // Looks at what the backend holds, not at pending writes. Null means the key has not been
  // committed or has been deleted.
  const PrefValue* Stored(const std::string& key) const {
    auto it = memory_->Stored().find(key);
    return it == memory_->Stored().end() ? nullptr : &it->second;
  }

  // Built before SetUp and destroyed after TearDown, so the lines logged by both are captured too.
  test::LogCapture log_;
  MemoryPrefsBackend* memory_ = nullptr;
};

TEST_F(PlayerPrefsTest, FreshStoreGivesEveryDefault) {
  EXPECT_EQ(PlayerPrefs::GetInt("Torvane_Gem_Count", 50), 50);
  EXPECT_EQ(PlayerPrefs::GetInt("Torvane_Coin_Count"), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("Torvane_Player_Attack", 100.0f), 100.0f);
  EXPECT_EQ(PlayerPrefs::GetString("Torvane_LevelModel", "1,2"), "1,2");
  EXPECT_FALSE(PlayerPrefs::HasKey("Torvane_Gem_Count"));
  EXPECT_EQ(log_.Count(LogType::Warning), 0);
}

TEST_F(PlayerPrefsTest, WritesAreVisibleAtOnceAndCommittedAtEndFrame) {
  PlayerPrefs::SetInt("coins", 120);
  PlayerPrefs::SetFloat("volume", 0.25f);
  PlayerPrefs::SetString("model", "3,0,1");
  EXPECT_EQ(PlayerPrefs::GetInt("coins", 0), 120);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume", 1.0f), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("model"), "3,0,1");
  EXPECT_TRUE(PlayerPrefs::HasKey("coins"));
  // The reads above already see the new values while the backend has nothing: they are answered
  // from memory.
  EXPECT_TRUE(memory_->Stored().empty());
  EXPECT_EQ(PlayerPrefs::PendingCount(), 3);

  PlayerPrefs::EndFrame();
  EXPECT_EQ(memory_->CommitCount(), 1);
  ASSERT_NE(Stored("coins"), nullptr);
  EXPECT_TRUE(Stored("coins")->SameAs(PrefValue::Int(120)));
  EXPECT_TRUE(Stored("volume")->SameAs(PrefValue::Float(0.25f)));
  EXPECT_TRUE(Stored("model")->SameAs(PrefValue::String("3,0,1")));

  PlayerPrefs::EndFrame();  // nothing new: no commit
  EXPECT_EQ(memory_->CommitCount(), 1);
}

TEST_F(PlayerPrefsTest, ReadingAnotherKindGivesTheDefaultAndKeepsTheValue) {
  struct Case {
    PrefValue stored;
    PrefKind read;
  };
  // All six ways to read one of the three kinds as another.
  const Case cases[] = {
      {PrefValue::Float(2.5f), PrefKind::Int}, {PrefValue::String("7"), PrefKind::Int},
      {PrefValue::Int(3), PrefKind::Float},    {PrefValue::String("x"), PrefKind::Float},
      {PrefValue::Int(3), PrefKind::String},   {PrefValue::Float(1.0f), PrefKind::String},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(PrefValue::KindName(c.stored.kind)) + " read as " +
                 PrefValue::KindName(c.read));
    // Each case starts on a new backend, and the value is put there before the first read loads
    // it. The last case leaves Float(1.0f) behind for the check after the loop.
    memory_ = PlayerPrefs::UseMemory();
    memory_->Put("Torvane_Key", c.stored);
    log_.Clear();
    for (int i = 0; i < 3; ++i) {
      switch (c.read) {
        case PrefKind::Int:
          EXPECT_EQ(PlayerPrefs::GetInt("Torvane_Key", -9), -9);
          break;
        case PrefKind::Float:
          EXPECT_EQ(PlayerPrefs::GetFloat("Torvane_Key", -9.0f), -9.0f);
          break;
        case PrefKind::String:
          EXPECT_EQ(PlayerPrefs::GetString("Torvane_Key", "d"), "d");
          break;
      }
    }
    EXPECT_EQ(log_.Count(LogType::Warning), 1);  // once per stored value, not per read
    std::string warning = log_.Last(LogType::Warning);
    EXPECT_NE(warning.find("\"Torvane_Key\""), std::string::npos) << warning;
    EXPECT_NE(warning.find(PrefValue::KindName(c.stored.kind)), std::string::npos) << warning;
    EXPECT_NE(warning.find(PrefValue::KindName(c.read)), std::string::npos) << warning;
    EXPECT_TRUE(PlayerPrefs::HasKey("Torvane_Key"));
    // A mismatched read must not queue a write, or EndFrame would replace the stored value with
    // the default.
    EXPECT_EQ(PlayerPrefs::PendingCount(), 0);
    PlayerPrefs::EndFrame();
    EXPECT_TRUE(Stored("Torvane_Key")->SameAs(c.stored));
  }
  // The value itself still reads under its own kind.
  EXPECT_EQ(PlayerPrefs::GetFloat("Torvane_Key", 0.0f), 1.0f);
}

TEST_F(PlayerPrefsTest, WritingTheValueAlreadyHeldChangesNothing) {
  // Put before anything is read, so the first Set below loads these values and has something to
  // compare with.
  memory_->Put("i", PrefValue::Int(5));
  memory_->Put("f", PrefValue::Float(0.5f));
  memory_->Put("s", PrefValue::String("中文"));
  PlayerPrefs::SetInt("i", 5);
  PlayerPrefs::SetFloat("f", 0.5f);
  PlayerPrefs::SetString("s", "中文");
  EXPECT_EQ(PlayerPrefs::PendingCount(), 0);
  PlayerPrefs::EndFrame();
  EXPECT_EQ(memory_->CommitCount(), 0);

  // A new key is a change even when it gets the value a missing key would read as.
  PlayerPrefs::SetInt("new", 0);
  EXPECT_EQ(PlayerPrefs::PendingCount(), 1);
  PlayerPrefs::EndFrame();
  ASSERT_NE(Stored("new"), nullptr);
  EXPECT_TRUE(Stored("new")->SameAs(PrefValue::Int(0)));
  // So is -0 over 0: the store keeps floats bit for bit.
  memory_->Put("zero", PrefValue::Float(0.0f));
  // The store was already loaded, so the value just planted is unknown to it until a reload.
  PlayerPrefs::Reload();
  // The two zeros compare equal with ==, so only a comparison of their bits notices this change.
  PlayerPrefs::SetFloat("zero", -0.0f);
  // Unchanged values add nothing, so the count stays at the one change for "zero".
  PlayerPrefs::SetInt("i", 5);
  EXPECT_EQ(PlayerPrefs::PendingCount(), 1);
  PlayerPrefs::SetInt("new", 0);
  EXPECT_EQ(PlayerPrefs::PendingCount(), 1);
}

TEST_F(PlayerPrefsTest, WritingAnotherKindReplacesTheValue) {
  PlayerPrefs::SetInt("k", 3);
  // Replaces a write of another kind that is still pending, without a warning; warnings are for
  // reads.
  PlayerPrefs::SetString("k", "three");
  EXPECT_EQ(PlayerPrefs::GetString("k"), "three");
  PlayerPrefs::EndFrame();
  EXPECT_TRUE(Stored("k")->SameAs(PrefValue::String("three")));
  PlayerPrefs::SetFloat("k", 3.0f);
  PlayerPrefs::EndFrame();
  EXPECT_TRUE(Stored("k")->SameAs(PrefValue::Float(3.0f)));
  EXPECT_EQ(log_.Count(LogType::Warning), 0);
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
  memory_->Put("a", PrefValue::Int(1));
  memory_->Put("b", PrefValue::Int(2));
  memory_->Put("c", PrefValue::String("x"));
  PlayerPrefs::DeleteKey("a");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
  EXPECT_NE(Stored("a"), nullptr);  // gone from the backend only at the end of the frame
  PlayerPrefs::DeleteKey("b");
  PlayerPrefs::SetInt("b", 9);  // deleted and written again in one frame
  PlayerPrefs::DeleteKey("missing");
  // Two changes: the deletion of "a" and a single entry for "b", whose deletion was overtaken by
  // the new write. Deleting a key that does not exist adds none.
  EXPECT_EQ(PlayerPrefs::PendingCount(), 2);
  PlayerPrefs::EndFrame();
  EXPECT_EQ(Stored("a"), nullptr);
  EXPECT_TRUE(Stored("b")->SameAs(PrefValue::Int(9)));

  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
  // Written after DeleteAll in the same frame. The commit has to clear the backend first and then
  // apply the write, or "d" would be lost as well.
  PlayerPrefs::SetInt("d", 4);
  PlayerPrefs::EndFrame();
  ASSERT_EQ(memory_->Stored().size(), 1u);
  EXPECT_TRUE(Stored("d")->SameAs(PrefValue::Int(4)));
}

TEST_F(PlayerPrefsTest, FailedCommitsKeepTheChangesAndRetry) {
  memory_->FailCommits(true);
  PlayerPrefs::SetInt("coins", 10);
  PlayerPrefs::EndFrame();
  EXPECT_EQ(Stored("coins"), nullptr);
  EXPECT_EQ(log_.Count(LogType::Error), 1);
  EXPECT_NE(log_.Last(LogType::Error).find("could not save"), std::string::npos);
  PlayerPrefs::EndFrame();
  PlayerPrefs::EndFrame();
  EXPECT_EQ(log_.Count(LogType::Error), 1);  // one line per failure streak, not per frame
  // The fourth attempt after three EndFrame calls, which is where the 4 in the recovery message
  // comes from.
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_EQ(PlayerPrefs::PendingCount(), 1);
  // A failed commit does not disturb reads, and the change stays queued for the next attempt.
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 10);

  memory_->FailCommits(false);
  PlayerPrefs::SetInt("gems", 3);
  PlayerPrefs::EndFrame();
  EXPECT_TRUE(Stored("coins")->SameAs(PrefValue::Int(10)));
  EXPECT_TRUE(Stored("gems")->SameAs(PrefValue::Int(3)));
  EXPECT_EQ(PlayerPrefs::PendingCount(), 0);
  EXPECT_NE(log_.Last(LogType::Log).find("after 4 failed attempt(s)"), std::string::npos)
      << log_.Last(LogType::Log);
  // With nothing left to write, Save counts as a success.
  EXPECT_TRUE(PlayerPrefs::Save());
}

TEST_F(PlayerPrefsTest, BackendIsReadOnFirstUseAndOnReload) {
  // Seen by the store because switching backends does not read them; the first access does.
  memory_->Put("early", PrefValue::Int(1));  // filled after UseMemory, before any read
  EXPECT_EQ(PlayerPrefs::GetInt("early"), 1);
  memory_->Put("late", PrefValue::String("x"));
  // Everything was loaded by the read above, so a later change in the backend stays hidden until
  // Reload.
  EXPECT_FALSE(PlayerPrefs::HasKey("late"));
  PlayerPrefs::SetInt("early", 2);
  // If the commit did not come first, the pending 2 would be lost and "early" would read as 1
  // again.
  PlayerPrefs::Reload();  // commits first, then reads everything back
  EXPECT_EQ(PlayerPrefs::GetString("late"), "x");
  EXPECT_EQ(PlayerPrefs::GetInt("early"), 2);
}

// Stands in for a store that outlives the switch, so the test can see what reached it.
class ForwardingBackend : public PrefsBackend {
 public:
  // Does not own the target, which must outlive this object.
  explicit ForwardingBackend(MemoryPrefsBackend* target) : target_(target) {}
  bool LoadAll(PrefMap& out) override { return target_->LoadAll(out); }
  bool Commit(bool clearAll, const std::vector<PrefChange>& changes) override {
    return target_->Commit(clearAll, changes);
  }
  std::string LastError() const override { return target_->LastError(); }
  std::string Describe() const override { return "forwarding"; }

 private:
  MemoryPrefsBackend* target_;
};

TEST_F(PlayerPrefsTest, SwitchingBackendsCommitsToTheOldOneFirst) {
  // Lives on the stack, so it can still be inspected after the switch destroys the wrapper that
  // PlayerPrefs owned.
  MemoryPrefsBackend old;
  PlayerPrefs::Use(std::make_unique<ForwardingBackend>(&old));
  PlayerPrefs::SetString("name", "剑");
  PlayerPrefs::UseMemory();
  ASSERT_EQ(old.Stored().count("name"), 1u);
  EXPECT_TRUE(old.Stored().at("name").SameAs(PrefValue::String("剑")));
  EXPECT_FALSE(PlayerPrefs::HasKey("name"));  // the new store starts from what it holds
}

TEST_F(PlayerPrefsTest, TheFramePathDoesNotAllocate) {
  // The first writes create the keys and grow the buffers, so those allocations happen before
  // counting starts. The long key makes any hidden std::string copy show up as an allocation.
  PlayerPrefs::SetInt("Torvane_Skill_PickRange_Level", 1);  // longer than any short string
  PlayerPrefs::SetFloat("Torvane_Is_SilentMode", 1.0f);
  PlayerPrefs::EndFrame();
  PlayerPrefs::SetInt("Torvane_Skill_PickRange_Level", 2);  // warm the reused change list
  PlayerPrefs::EndFrame();

  long before = g_allocations.load();
  int sum = 0;
  for (int frame = 0; frame < 100; ++frame) {
    // String views let the lookup run without building a key string. Each frame adds 2 from here
    // and 0 from the missing key, so 100 frames give 200.
    sum += PlayerPrefs::GetInt("Torvane_Skill_PickRange_Level"sv, 0);
    sum += PlayerPrefs::HasKey("Torvane_Missing_Key_Of_Some_Length"sv) ? 1 : 0;
    PlayerPrefs::SetFloat("Torvane_Is_SilentMode"sv, 1.0f);  // unchanged
    PlayerPrefs::EndFrame();
  }
  EXPECT_EQ(g_allocations.load() - before, 0);
  EXPECT_EQ(sum, 200);

  // An int write to an existing key commits without allocating either, once warm.
  before = g_allocations.load();
  for (int frame = 0; frame < 10; ++frame) {
    // The values run from 10 to 19 and each differs from the one before, so every frame really
    // commits. The last one is what the backend holds at the end.
    PlayerPrefs::SetInt("Torvane_Skill_PickRange_Level"sv, frame + 10);
    PlayerPrefs::EndFrame();
  }
  EXPECT_EQ(g_allocations.load() - before, 0);
  EXPECT_TRUE(Stored("Torvane_Skill_PickRange_Level")->SameAs(PrefValue::Int(19)));
}

}  // namespace
}  // namespace swarm
