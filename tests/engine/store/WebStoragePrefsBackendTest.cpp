/*
 * Checks that PlayerPrefs keeps its values in a page's storage through WebStoragePrefsBackend, and
 * what happens when that storage is full, unreadable or absent. A fake storage held by the fixture
 * stands for the page: a test sets preferences, EndFrame commits them, and the test looks at the
 * raw entries or restarts to load them again. Entries are texts with a type letter in front, under
 * a prefixed key. Failures are seen through the captured log and the count of pending changes,
 * since the game itself is meant to carry on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "engine/store/PlayerPrefs.h"
#include "engine/store/WebStorage.h"
#include "engine/store/WebStoragePrefsBackend.h"
#include "tests/engine/store/LogCapture.h"

namespace swarm {
namespace {

// A page's local storage: a map of texts, with a quota on the characters held (as browsers
// count it) and a switch that makes every call fail (storage turned off).
class FakeStorage final : public WebStorage {
 public:
  std::map<std::string, std::string> entries;
  // The default is large enough to mean no limit.
  std::size_t quota = std::numeric_limits<std::size_t>::max();
  bool broken = false;

  std::optional<std::vector<std::string>> Keys(std::string& error) override {
    if (Broken(error)) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& [k, v] : entries) keys.push_back(k);
    return keys;
  }
  // nullopt has two meanings: with `error` set the call failed, with `error` untouched the key is
  // not there.
  std::optional<std::string> Get(const std::string& key, std::string& error) override {
    if (Broken(error)) return std::nullopt;
    auto it = entries.find(key);
    if (it == entries.end()) return std::nullopt;
    return it->second;
  }
  bool Set(const std::string& key, const std::string& value, std::string& error) override {
    if (Broken(error)) return false;
    // Works out the total as it would be after the write. The key's old entry is left out of the
    // sum, so replacing a value costs only the difference in length. When the total is over the
    // quota, the old entry stays as it was.
    std::size_t used = key.size() + value.size();
    for (const auto& [k, v] : entries)
      if (k != key) used += k.size() + v.size();
    if (used > quota) {
      error = "QuotaExceededError";
      return false;
    }
    entries[key] = value;
    return true;
  }
  bool Remove(const std::string& key, std::string& error) override {
    if (Broken(error)) return false;
    entries.erase(key);
    return true;
  }
  std::string Describe() const override { return "fake storage"; }

 private:
  // Writes to `error` only when the storage is broken, so a call that succeeds leaves the caller's
  // text alone.
  bool Broken(std::string& error) const {
    if (broken) error = "SecurityError: storage is disabled";
    return broken;
  }
};

// The fixture hands PlayerPrefs a backend over a storage the test keeps a view of, as the page
// does with window.localStorage; Restart is a reload of the page.
class WebStoragePrefsBackendTest : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }
  // PlayerPrefs is shared by the whole process and its backend refers to storage_, so the backend
  // has to be replaced before the fixture's members are destroyed.
  void TearDown() override { PlayerPrefs::UseMemory(); }

  // Makes a new backend over the same storage, so a value found afterwards must have come from the
  // stored entries.
  void Restart() {
    auto view = std::make_unique<View>(storage_);
    PlayerPrefs::Use(std::make_unique<WebStoragePrefsBackend>(std::move(view)));
  }

  // Forwards to the fixture's storage, so it outlives each backend.
  struct View final : WebStorage {
    explicit View(FakeStorage& s) : s(s) {}
    // A reference, because the backend owns and destroys its View while the entries have to remain
    // for the next one.
    FakeStorage& s;
    std::optional<std::vector<std::string>> Keys(std::string& e) override { return s.Keys(e); }
    std::optional<std::string> Get(const std::string& k, std::string& e) override {
      return s.Get(k, e);
    }
    bool Set(const std::string& k, const std::string& v, std::string& e) override {
      return s.Set(k, v, e);
    }
    bool Remove(const std::string& k, std::string& e) override { return s.Remove(k, e); }
    std::string Describe() const override { return s.Describe(); }
  };

  FakeStorage storage_;
  // Built with the fixture and so before SetUp, which means that messages from the first load are
  // caught too.
  test::LogCapture log_;
};

constexpr const char* kPrefix = WebStoragePrefsBackend::kDefaultPrefix;

std::string Entry(const std::string& key) {
  return kPrefix + key;
}

TEST_F(WebStoragePrefsBackendTest, ValuesSurviveAReloadAndOtherEntriesAreLeftAlone) {
  storage_.entries["theme"] = "dark";  // another script on the same origin
  PlayerPrefs::SetInt("Torvane_Coin_Count", 1250);
  PlayerPrefs::SetFloat("volume", 0.1f);
  PlayerPrefs::SetString("Torvane_LevelModel", "3,0,1 ü");
  // The expectations on the raw entries come after this call because it is what commits the
  // changes.
  PlayerPrefs::EndFrame();
  EXPECT_EQ(storage_.entries[Entry("Torvane_Coin_Count")], "i:1250");
  EXPECT_EQ(storage_.entries[Entry("Torvane_LevelModel")], "s:3,0,1 ü");

  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("Torvane_Coin_Count"), 1250);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
  EXPECT_EQ(PlayerPrefs::GetString("Torvane_LevelModel"), "3,0,1 ü");
  // The entry exists in the storage but lacks the prefix, so it is not a preference.
  EXPECT_FALSE(PlayerPrefs::HasKey("theme"));

  PlayerPrefs::DeleteKey("volume");
  PlayerPrefs::EndFrame();
  EXPECT_EQ(storage_.entries.count(Entry("volume")), 0u);
  // The clearing and the new value go into the same commit, and the clearing has to come first or
  // "after" would be lost. What remains is that entry and the foreign "theme", hence 2.
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt("after", 1);
  PlayerPrefs::EndFrame();
  EXPECT_EQ(storage_.entries.size(), 2u);
  EXPECT_EQ(storage_.entries["theme"], "dark");
  EXPECT_EQ(storage_.entries[Entry("after")], "i:1");
  EXPECT_EQ(log_.Count(LogType::Warning) + log_.Count(LogType::Error), 0);
}

TEST_F(WebStoragePrefsBackendTest, FloatsComeBackToTheBit) {
  // Values that a careless text form would lose: a fraction with no exact binary form, negative
  // zero, the smallest and the largest finite float, and infinity.
  const float values[] = {0.1f,          -0.0f,  1e-45f,
                          3.4028235e38f, -7.25f, std::numeric_limits<float>::infinity()};
  for (float v : values) {
    const std::string text = WebStoragePrefsBackend::Encode(PrefValue::Float(v));
    PrefValue back;
    std::string why;
    ASSERT_TRUE(WebStoragePrefsBackend::Decode(text, back, why)) << text << ": " << why;
    // SameAs rather than ==, which would let -0.0f come back as 0.0f.
    EXPECT_TRUE(back.SameAs(PrefValue::Float(v))) << text;
  }
  PrefValue nan;
  std::string why;
  ASSERT_TRUE(WebStoragePrefsBackend::Decode(
      WebStoragePrefsBackend::Encode(PrefValue::Float(std::nanf(""))), nan, why));
  // NaN is not equal to itself, so it is checked by kind instead of by comparison.
  EXPECT_TRUE(std::isnan(nan.floatValue));
}

TEST_F(WebStoragePrefsBackendTest, AnUnreadableEntryGivesTheDefaultWithAWarningAndStaysStored) {
  // The second text is a part of the expected warning. "i:99999999999" is made of digits but does
  // not fit an int, and "f:1e99" is well formed but beyond the range of a float; both are refused,
  // not clamped.
  const std::pair<const char*, const char*> cases[] = {
      {"x:12", "not an i:, f: or s: value"},
      {"12", "not an i:, f: or s: value"},
      {"i:", "whole number"},
      {"i:12abc", "whole number"},
      {"i:99999999999", "whole number"},
      {"f:1e99", "not a float"},
      {"f:one", "not a float"},
  };
  for (const auto& [text, why] : cases) {
    SCOPED_TRACE(text);
    storage_.entries.clear();
    storage_.entries[Entry("Torvane_Gem_Count")] = text;
    storage_.entries[Entry("Torvane_Coin_Count")] = "i:7";
    // Drops what earlier rows logged, so the count of exactly one warning below belongs to this
    // row.
    log_.Clear();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Torvane_Gem_Count", 50), 50);
    // One bad entry must not stop the good ones from loading.
    EXPECT_EQ(PlayerPrefs::GetInt("Torvane_Coin_Count"), 7);
    ASSERT_EQ(log_.Count(LogType::Warning), 1);
    const std::string warning = log_.Last(LogType::Warning);
    EXPECT_NE(warning.find("\"Torvane_Gem_Count\""), std::string::npos) << warning;
    EXPECT_NE(warning.find(why), std::string::npos) << warning;
    // Saves a different key, to show that a commit writes the changed keys and leaves the
    // unreadable entry as it is.
    PlayerPrefs::SetInt("Torvane_Coin_Count", 8);
    PlayerPrefs::EndFrame();
    EXPECT_EQ(storage_.entries[Entry("Torvane_Gem_Count")], text);
  }
  // Writing the key replaces the bad entry.
  PlayerPrefs::SetInt("Torvane_Gem_Count", 60);
  PlayerPrefs::EndFrame();
  EXPECT_EQ(storage_.entries[Entry("Torvane_Gem_Count")], "i:60");
}

// The three changes cannot fit together. Going from "i:1" to "i:10" adds 1 character, deleting b
// frees its prefixed key and 3 more, and c needs a key of the same length and 66 more: 1 - 3 + 66
// = 64 extra, with room for 4. Since one write fails, the others must be taken back as well, or
// the storage would hold a mix of old and new values.
TEST_F(WebStoragePrefsBackendTest, AFullStorageLeavesTheWholeCommitUndoneAndItIsRetried) {
  storage_.entries[Entry("a")] = "i:1";
  storage_.entries[Entry("b")] = "i:2";
  Restart();
  const auto before = storage_.entries;
  std::size_t used = 0;
  for (const auto& [k, v] : before) used += k.size() + v.size();
  storage_.quota = used + 4;  // room for a small change, not for the long text
  PlayerPrefs::SetInt("a", 10);
  PlayerPrefs::DeleteKey("b");
  PlayerPrefs::SetString("c", std::string(64, 'x'));
  PlayerPrefs::EndFrame();
  EXPECT_EQ(storage_.entries, before);
  // The change to a, the deletion of b and the new c all stay queued for the next attempt.
  EXPECT_EQ(PlayerPrefs::PendingCount(), 3);
  ASSERT_EQ(log_.Count(LogType::Error), 1);
  EXPECT_NE(log_.Last(LogType::Error).find("QuotaExceededError"), std::string::npos);
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 10);  // the game goes on with the new values

  storage_.quota = std::numeric_limits<std::size_t>::max();
  // Nothing new was set; ending a frame is enough to try the queued changes again.
  PlayerPrefs::EndFrame();
  EXPECT_EQ(PlayerPrefs::PendingCount(), 0);
  EXPECT_EQ(storage_.entries[Entry("a")], "i:10");
  EXPECT_EQ(storage_.entries.count(Entry("b")), 0u);
  // "s:" and the 64 characters.
  EXPECT_EQ(storage_.entries[Entry("c")].size(), 66u);
}

TEST_F(WebStoragePrefsBackendTest, StorageThatCannotBeReadIsReportedAndTheDefaultsUsed) {
  storage_.entries[Entry("Torvane_Coin_Count")] = "i:900";
  // Set before the restart, so the load itself fails.
  storage_.broken = true;
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("Torvane_Coin_Count", 0), 0);
  ASSERT_EQ(log_.Count(LogType::Error), 1);
  EXPECT_NE(log_.Last(LogType::Error).find("SecurityError"), std::string::npos);
  PlayerPrefs::SetInt("Torvane_Coin_Count", 5);
  PlayerPrefs::EndFrame();
  PlayerPrefs::EndFrame();
  // One error for the failed load and one for the failed save. The second EndFrame tries again but
  // adds no line, so a broken storage does not fill the log frame after frame.
  EXPECT_EQ(log_.Count(LogType::Error), 2);  // the failed save, once, however often retried
  // The stored value is still the old one, although the game has been running with the default and
  // then with 5.
  EXPECT_EQ(storage_.entries[Entry("Torvane_Coin_Count")], "i:900");

  // No browser at all (a native build asking for the page's storage) behaves the same way.
  EXPECT_EQ(WebStorage::Local(), nullptr);
  // A backend made from a null storage can be used: loading and committing report failure through
  // their result. Commit does so even with nothing to write.
  WebStoragePrefsBackend none(WebStorage::Local());
  PrefMap out;
  EXPECT_FALSE(none.LoadAll(out));
  EXPECT_FALSE(none.Commit(false, {}));
}

}  // namespace
}  // namespace swarm
