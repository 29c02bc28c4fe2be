#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/store/PrefsBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace swarm {

// Preferences in an SQLite file: table prefs(key TEXT PRIMARY KEY, kind INTEGER, value), in WAL
// mode with synchronous=NORMAL, so a committed change survives the process being killed. Ints
// are stored as INTEGER, strings as TEXT, floats as the REAL of the float widened to double
// (exact), except a NaN, which SQLite cannot hold as REAL: its four bytes go in as a BLOB.
//
// A file that is not a database, fails its integrity check or holds some other schema is moved
// aside to "<path>.corrupt-YYYYMMDD-HHMMSS" (with its -wal, -shm and -journal files), with an
// error line naming both paths, and a fresh store is created in its place. Nothing is ever
// overwritten or deleted.
class SqlitePrefsBackend : public PrefsBackend {
 public:
  // Opens or creates the store at `path` (its folder must exist). Returns nullptr, after an
  // error line, when no usable store could be opened there (the folder is not writable, the
  // file is locked by another process, a corrupt file could not be moved aside...).
  static std::unique_ptr<SqlitePrefsBackend> Open(const std::string& path);
  ~SqlitePrefsBackend() override;
  SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
  SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

  const std::string& path() const { return path_; }
  // Where a corrupt file was moved when this store was opened; empty when none was.
  const std::string& movedAsidePath() const { return movedAside_; }

  bool LoadAll(PrefMap& out) override;
  bool Commit(bool clearAll, const std::vector<PrefChange>& changes) override;
  std::string LastError() const override { return lastError_; }
  std::string Describe() const override { return path_; }

 private:
  explicit SqlitePrefsBackend(std::string path);
  enum class OpenResult { Ok, Corrupt, Failed };
  OpenResult TryOpen();
  bool HeaderLooksWrong();
  int UseWal();
  OpenResult CheckContents();
  OpenResult Fail(int rc);  // closes; Corrupt for SQLite's corruption codes, else Failed
  int Rows(const char* sql, std::vector<std::string>& rows);  // first column of each row
  bool MoveAside();
  void Close();
  bool Exec(const char* sql);
  bool Prepare(const char* sql, sqlite3_stmt** statement);
  bool Step(sqlite3_stmt* statement);
  bool BindValue(const PrefValue& value);
  std::string Error(const char* what) const;

  std::string path_;
  std::string movedAside_;
  std::string lastError_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  sqlite3_stmt* selectAll_ = nullptr;
};

}  // namespace swarm
