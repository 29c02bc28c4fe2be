/*
 * Drives the SQLite store behind PlayerPrefs against real files in a temporary folder made for
 * each test. Values set through the PlayerPrefs statics stay pending until EndFrame, Save or Quit
 * writes them to the installed store. The tests then check the file through a second connection,
 * or install a new store on the same path and read back through PlayerPrefs. Bad files are planted
 * with raw bytes or raw SQL to see them moved aside or tolerated. The installed store is
 * process-wide state, so teardown must put the memory store back before the folder is deleted.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/store/PlayerPrefs.h"
#include "engine/store/SqlitePrefsBackend.h"
#include "tests/engine/store/LogCapture.h"

namespace swarm {
namespace {
namespace fs = std::filesystem;

// Lets floats be compared by bit pattern, since == calls a NaN unequal to itself and -0.0f equal
// to 0.0f. Copying with memcpy avoids the undefined behaviour of a pointer cast.
std::uint32_t Bits(float f) {
  std::uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

float FromBits(std::uint32_t b) {
  float f;
  std::memcpy(&f, &b, sizeof f);
  return f;
}

// A file that can't be opened reads as an empty string, so a comparison with the expected bytes
// fails instead of throwing.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before the caller opens it. Existing content is truncated.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Runs SQL on its own connection, as another program would.
void RawSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT returns from this helper alone; the calling test carries on.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "");
  // On success error is still null, which sqlite3_free accepts.
  sqlite3_free(error);
  sqlite3_close(db);
}

// Returns -1 if the file can't be opened or the table doesn't exist, so neither is mistaken for an
// empty table. The name is pasted into the SQL because a table name can't be a bound parameter.
long long RawCount(const std::string& path, const std::string& table) {
  sqlite3* db = nullptr;
  long long n = -1;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    std::string sql = "SELECT count(*) FROM " + table;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      n = sqlite3_column_int64(statement, 0);
    }
    // The statement has to be finalized before the close, or sqlite3_close returns SQLITE_BUSY and
    // leaves the connection open. Both calls accept null, so the failure paths fall through here
    // too.
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return n;
}

class SqlitePrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/swarm-prefs-XXXXXX";
    // mkdtemp overwrites the X characters in place, so the pattern must be a writable array and
    // dir_ is copied from it afterwards.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    path_ = dir_ + "/prefs.db";
  }
  void TearDown() override {
    // Lets go of the file store first, so that no connection is open on the database when its
    // folder is removed.
    PlayerPrefs::UseMemory();
    fs::remove_all(dir_);
  }

  void UseFile() {
    auto store = SqlitePrefsBackend::Open(path_);
    ASSERT_NE(store, nullptr);
    PlayerPrefs::Use(std::move(store));
  }

  // What the file holds right now, read through a second connection.
  PrefMap OnDisk() {
    // Goes through the same Open as the code under test, so it also recovers a leftover log. If
    // Open fails the map stays empty, and a later at() throws and fails the test.
    auto store = SqlitePrefsBackend::Open(path_);
    PrefMap values;
    if (store) {
      EXPECT_TRUE(store->LoadAll(values));
    }
    return values;
  }

  std::string dir_;
  std::string path_;
  test::LogCapture log_;
};

TEST_F(SqlitePrefsTest, ValuesOfEveryKindSurviveAReopen) {
  UseFile();
  PlayerPrefs::SetInt("Torvane_Coin_Count", -1234);
  PlayerPrefs::SetFloat("音量", 0.75f);
  PlayerPrefs::SetString("名字", "剑客 🗡");
  PlayerPrefs::SetString("empty", "");
  // The explicit length keeps the embedded zero byte; built from the bare literal, the string
  // would end after "a".
  PlayerPrefs::SetString("nul", std::string("a\0b", 3));
  PlayerPrefs::SetString("quote'; DROP TABLE prefs; --", "'\"");
  PlayerPrefs::EndFrame();

  UseFile();  // the old connection is closed, the file read afresh
  EXPECT_EQ(PlayerPrefs::GetInt("Torvane_Coin_Count"), -1234);
  EXPECT_EQ(PlayerPrefs::GetFloat("音量"), 0.75f);
  EXPECT_EQ(PlayerPrefs::GetString("名字"), "剑客 🗡");
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  // The default "d" differs from the stored value, so a lost key can't pass for an empty string.
  EXPECT_EQ(PlayerPrefs::GetString("empty", "d"), "");
  EXPECT_EQ(PlayerPrefs::GetString("nul"), std::string("a\0b", 3));
  EXPECT_EQ(PlayerPrefs::GetString("quote'; DROP TABLE prefs; --"), "'\"");

  PlayerPrefs::DeleteKey("名字");
  PlayerPrefs::EndFrame();
  // The clear and the following set are pending together, so their order must survive the commit:
  // the other keys go and "after" stays. Quit writes them without an EndFrame.
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt("after", 1);
  PlayerPrefs::Quit();
  PrefMap disk = OnDisk();
  ASSERT_EQ(disk.size(), 1u);
  EXPECT_TRUE(disk.at("after").SameAs(PrefValue::Int(1)));
  EXPECT_EQ(log_.Count(LogType::Error), 0);
}

TEST_F(SqlitePrefsTest, TheFileChangesOnlyAtEndFrame) {
  UseFile();
  PlayerPrefs::SetInt("a", 1);
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  // The pending value is visible to GetInt above but not yet to another connection.
  EXPECT_EQ(OnDisk().count("a"), 0u);
  PlayerPrefs::EndFrame();
  EXPECT_TRUE(OnDisk().at("a").SameAs(PrefValue::Int(1)));
  PlayerPrefs::SetInt("a", 2);
  EXPECT_TRUE(OnDisk().at("a").SameAs(PrefValue::Int(1)));
  // Save commits at once, without waiting for the frame to end.
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_TRUE(OnDisk().at("a").SameAs(PrefValue::Int(2)));
}

// The child commits one frame, changes values in a second and is killed before that frame ends.
// The parent then expects the first frame whole, with frame1 still 1 rather than 10, and nothing
// from the second.
TEST_F(SqlitePrefsTest, AKilledProcessLosesOnlyItsUnfinishedFrame) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Debug::quiet(true);
    auto store = SqlitePrefsBackend::Open(path_);
    // The child must leave through _exit. Returning from the test body would run TearDown in the
    // child and delete the folder the parent is about to inspect.
    if (!store) _exit(3);
    PlayerPrefs::Use(std::move(store));
    PlayerPrefs::SetInt("frame1", 1);
    PlayerPrefs::SetString("name", "第一帧");
    PlayerPrefs::EndFrame();
    PlayerPrefs::SetInt("frame1", 10);
    PlayerPrefs::SetInt("frame2", 2);
    // SIGKILL can't be caught, so no destructor closes the database and no checkpoint runs. Exit
    // code 4 would mean that the signal did not end the process.
    kill(getpid(), SIGKILL);
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  EXPECT_TRUE(fs::exists(path_ + "-wal"));  // the commit sits in the log, not yet checkpointed

  PrefMap disk = OnDisk();
  ASSERT_EQ(disk.count("frame1"), 1u);
  EXPECT_TRUE(disk.at("frame1").SameAs(PrefValue::Int(1)));
  EXPECT_TRUE(disk.at("name").SameAs(PrefValue::String("第一帧")));
  EXPECT_EQ(disk.count("frame2"), 0u);
}

// Covers values that a conversion through text or arithmetic could alter: signed zero, a denormal,
// infinities and NaN payloads. 16777217 is 2^24 + 1, which a float can't hold, so that entry is
// already rounded to 16777216 before it is stored.
TEST_F(SqlitePrefsTest, FloatsReadBackBitForBit) {
  const float values[] = {0.1f,
                          1.0f / 3.0f,
                          6.3f,
                          -0.0f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          FromBits(0x7fc00123u),  // a NaN with a payload
                          FromBits(0xffbfffffu),  // a negative signalling NaN
                          16777217.0f,
                          -123456.789f};
  UseFile();
  for (std::size_t i = 0; i < std::size(values); ++i) {
    PlayerPrefs::SetFloat("f" + std::to_string(i), values[i]);
  }
  PlayerPrefs::EndFrame();
  UseFile();
  for (std::size_t i = 0; i < std::size(values); ++i) {
    // The default 42 matches none of the entries, so a missing key shows up as a mismatch.
    EXPECT_EQ(Bits(PlayerPrefs::GetFloat("f" + std::to_string(i), 42.0f)), Bits(values[i])) << i;
  }
  EXPECT_EQ(log_.Count(LogType::Warning), 0);
}

TEST_F(SqlitePrefsTest, AGarbageFileIsMovedAsideAndAFreshStoreCreated) {
  std::string garbage(8192, '\0');
  // A fixed pattern rather than random bytes, starting 7, 138, 13, so a failure repeats exactly.
  // 131 is odd, so the pattern runs through every byte value before it repeats after 256 bytes.
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 131 + 7);
  WriteBytes(path_, garbage);
  WriteBytes(path_ + "-wal", "not a log either");

  auto store = SqlitePrefsBackend::Open(path_);
  ASSERT_NE(store, nullptr);
  std::string aside = store->movedAsidePath();
  EXPECT_TRUE(std::regex_match(aside, std::regex(".*/prefs\\.db\\.corrupt-\\d{8}-\\d{6}")))
      << aside;
  EXPECT_EQ(ReadBytes(aside), garbage);  // nothing lost
  // The stray log has to move together with its database; left behind, it would sit next to the
  // fresh file under the name SQLite looks for.
  EXPECT_EQ(ReadBytes(aside + "-wal"), "not a log either");
  std::string error = log_.Last(LogType::Error);
  EXPECT_NE(error.find(path_), std::string::npos) << error;
  EXPECT_NE(error.find(aside), std::string::npos) << error;

  PlayerPrefs::Use(std::move(store));
  EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
  PlayerPrefs::SetInt("fresh", 1);
  PlayerPrefs::EndFrame();
  EXPECT_TRUE(OnDisk().at("fresh").SameAs(PrefValue::Int(1)));

  // A second bad file within the same second gets a name of its own.
  PlayerPrefs::UseMemory();
  // Overwrites the fresh store with a shorter piece of the garbage, so the two moved files can be
  // told apart by content.
  WriteBytes(path_, garbage.substr(0, 100));
  auto again = SqlitePrefsBackend::Open(path_);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->movedAsidePath(), aside);
  EXPECT_EQ(ReadBytes(again->movedAsidePath()), garbage.substr(0, 100));
  EXPECT_EQ(ReadBytes(aside), garbage);
}

// The first schema has a table with the expected name but the wrong columns, the second lacks that
// table altogether. Both are sound SQLite files, so the rejection must come from looking at the
// schema.
TEST_F(SqlitePrefsTest, SomeOtherSchemaIsMovedAsideUntouched) {
  const char* schemas[] = {
      "CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2);",
      "CREATE TABLE scores(x); INSERT INTO scores VALUES(1);",
  };
  for (const char* sql : schemas) {
    SCOPED_TRACE(sql);
    // Clears the fresh store that the previous round left at this path; otherwise the SQL would
    // add its table to a valid preferences file. On the first round there is nothing to remove,
    // which fs::remove reports without throwing.
    fs::remove(path_);
    RawSql(path_, sql);
    auto store = SqlitePrefsBackend::Open(path_);
    ASSERT_NE(store, nullptr);
    ASSERT_FALSE(store->movedAsidePath().empty());
    EXPECT_NE(log_.Last(LogType::Error).find("wrong schema"), std::string::npos);
    std::string table = std::string(sql).find("scores") != std::string::npos ? "scores" : "prefs";
    EXPECT_EQ(RawCount(store->movedAsidePath(), table), 1);
    PrefMap values;
    EXPECT_TRUE(store->LoadAll(values));
    EXPECT_TRUE(values.empty());
    fs::remove(store->movedAsidePath());
  }
}

TEST_F(SqlitePrefsTest, ADamagedPageIsMovedAside) {
  UseFile();
  for (int i = 0; i < 300; ++i) {
    PlayerPrefs::SetString("key" + std::to_string(i),
                           std::string(200, static_cast<char>('a' + i % 26)));
  }
  PlayerPrefs::EndFrame();
  PlayerPrefs::UseMemory();  // closes the file, which checkpoints the log into it
  ASSERT_FALSE(fs::exists(path_ + "-wal"));
  // 300 values of 200 bytes come to about 60,000 bytes, well above the 32,768 required here, so
  // the range overwritten below lies inside the file.
  ASSERT_GT(fs::file_size(path_), 4096u * 8);
  std::string bytes = ReadBytes(path_);
  // Overwrites bytes 12288 to 12887, the start of the fourth page with 4096-byte pages. The file
  // header stays intact, so the damage can't be noticed from the first bytes alone.
  for (std::size_t i = 4096 * 3; i < 4096 * 3 + 600; ++i) bytes[i] = static_cast<char>(0x5A);
  WriteBytes(path_, bytes);

  auto store = SqlitePrefsBackend::Open(path_);
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->movedAsidePath().empty()) << log_.Last(LogType::Error);
  EXPECT_EQ(ReadBytes(store->movedAsidePath()), bytes);
}

// The second column is the kind: 0 goes with an int and 1 with a float. Each planted row breaks a
// different rule: a value of the wrong type, an unknown kind, a number above the 32-bit limit of
// 2147483647, a kind that is text, and a null value.
TEST_F(SqlitePrefsTest, OddRowsAreSkippedWithAWarningAndKept) {
  UseFile();
  PlayerPrefs::SetInt("good", 5);
  PlayerPrefs::EndFrame();
  PlayerPrefs::UseMemory();
  RawSql(path_,
         "INSERT INTO prefs VALUES('text in an int', 0, 'abc');"
         "INSERT INTO prefs VALUES('unknown kind', 9, 1);"
         "INSERT INTO prefs VALUES('too big', 0, 5000000000);"
         "INSERT INTO prefs VALUES('text kind', 'abc', 5);"
         "INSERT INTO prefs VALUES('null float', 1, NULL);");

  UseFile();
  EXPECT_EQ(PlayerPrefs::GetInt("good"), 5);
  EXPECT_FALSE(PlayerPrefs::HasKey("text in an int"));
  EXPECT_EQ(PlayerPrefs::GetInt("too big", -1), -1);
  EXPECT_EQ(log_.Count(LogType::Warning), 5);
  EXPECT_NE(log_.Last(LogType::Warning).find("\"null float\""), std::string::npos);
  PlayerPrefs::SetInt("other", 1);
  PlayerPrefs::EndFrame();
  // Five odd rows plus "good" and "other" make seven, so committing a frame writes the changed
  // keys without clearing the table.
  EXPECT_EQ(RawCount(path_, "prefs"), 7);  // the odd rows are still there

  PlayerPrefs::SetInt("too big", 7);  // a write replaces one, as intended
  PlayerPrefs::EndFrame();
  EXPECT_TRUE(OnDisk().at("too big").SameAs(PrefValue::Int(7)));
}

TEST_F(SqlitePrefsTest, ALockedFileFailsTheCommitWhichIsRetried) {
  UseFile();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // Takes the write lock without changing anything. Readers may go on in WAL mode, but a second
  // writer is refused until this transaction ends.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::EndFrame();
  EXPECT_EQ(PlayerPrefs::PendingCount(), 1);
  EXPECT_EQ(log_.Count(LogType::Error), 1);
  EXPECT_NE(log_.Last(LogType::Error).find(path_), std::string::npos) << log_.Last(LogType::Error);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::EndFrame();
  // The failed commit kept "a" pending, and "b" joins it.
  EXPECT_EQ(PlayerPrefs::PendingCount(), 2);

  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  // Nothing new was set, so this call succeeds purely by retrying what was pending.
  PlayerPrefs::EndFrame();
  EXPECT_EQ(PlayerPrefs::PendingCount(), 0);
  PrefMap disk = OnDisk();
  EXPECT_TRUE(disk.at("a").SameAs(PrefValue::Int(1)));
  EXPECT_TRUE(disk.at("b").SameAs(PrefValue::Int(2)));
}

// Puts an environment variable back when the scope ends, also when a failed ASSERT leaves the test
// early. The optional keeps "was unset" apart from "was empty". The name is held as a pointer, so
// it must outlive the guard; the tests pass literals.
class EnvGuard {
 public:
  explicit EnvGuard(const char* name) : name_(name) {
    // Copies the text, because the pointer from getenv may become invalid once the variable is
    // changed.
    if (const char* value = std::getenv(name)) saved_ = value;
  }
  ~EnvGuard() {
    if (saved_) {
      setenv(name_, saved_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  void Set(const char* value) {
    if (value) {
      setenv(name_, value, 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST_F(SqlitePrefsTest, DefaultPathFollowsTheEnvironment) {
  EnvGuard prefs("SWARM_PREFS_PATH"), xdg("XDG_DATA_HOME"), home("HOME");
  struct Case {
    const char* prefs;
    const char* xdg;
    const char* home;
    const char* path;
  };
  // SWARM_PREFS_PATH wins when it is not empty, then XDG_DATA_HOME if it is absolute, then HOME.
  // With none of them set the path is empty.
  const Case cases[] = {
      {"/p/prefs.db", "/x", "/h", "/p/prefs.db"},
      {nullptr, "/x", "/h", "/x/swarmblade/prefs.db"},
      {"", "/x", "/h", "/x/swarmblade/prefs.db"},
      {nullptr, "relative", "/h", "/h/.local/share/swarmblade/prefs.db"},
      {nullptr, nullptr, "/h", "/h/.local/share/swarmblade/prefs.db"},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    prefs.Set(c.prefs);
    xdg.Set(c.xdg);
    home.Set(c.home);
    EXPECT_EQ(PlayerPrefs::DefaultPath(), c.path);
  }

  // The folders are made as needed.
  std::string deep = dir_ + "/a/b/swarmblade/prefs.db";
  prefs.Set(nullptr);
  // HOME is still unset from the last case, so the file can land in the deep folder through
  // XDG_DATA_HOME alone.
  xdg.Set((dir_ + "/a/b").c_str());
  ASSERT_TRUE(PlayerPrefs::OpenDefault());
  PlayerPrefs::SetString("where", "xdg");
  PlayerPrefs::Quit();
  // Points OnDisk at the new file. It lies below dir_, so teardown still removes it.
  path_ = deep;
  EXPECT_TRUE(OnDisk().at("where").SameAs(PrefValue::String("xdg")));
}

TEST_F(SqlitePrefsTest, AnUnusablePathKeepsTheValuesInMemory) {
  EnvGuard prefs("SWARM_PREFS_PATH");
  WriteBytes(dir_ + "/file", "x");
  // The first path is a directory and the second runs through a regular file, so no database can
  // be created at either.
  for (std::string bad : {dir_, dir_ + "/file/prefs.db"}) {
    SCOPED_TRACE(bad);
    PlayerPrefs::UseMemory();
    PlayerPrefs::SetInt("kept", 1);
    // Cleared each round so the count below covers this attempt alone.
    log_.Clear();
    prefs.Set(bad.c_str());
    EXPECT_FALSE(PlayerPrefs::OpenDefault());
    EXPECT_EQ(log_.Count(LogType::Error), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
  }
  // Neither the folder nor the file in the way was replaced.
  EXPECT_TRUE(fs::is_directory(dir_));
  EXPECT_EQ(ReadBytes(dir_ + "/file"), "x");
}

}  // namespace
}  // namespace swarm
