/*
 * Keeps preferences in one SQLite table, reached through statements that are prepared once when
 * the store opens and reused for every load and commit. Opening checks the file header, the
 * journal mode, the integrity and the schema in that order; a verdict of corruption makes the
 * opener rename the file and try once more on the empty path. The helpers share one connection and
 * one last-error string, which has to be filled while the connection still holds the message and
 * before the handle is closed. Loading skips rows it cannot represent, while a commit applies its
 * whole batch inside one transaction or not at all.
 */
#include "engine/store/SqlitePrefsBackend.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Debug.h"

namespace swarm {
namespace fs = std::filesystem;

namespace {

// Long enough to ride out another connection's checkpoint at start-up; short in the frame loop,
// where a busy store just means "try again next frame".
constexpr int kOpenBusyMs = 1000;
constexpr int kCommitBusyMs = 10;

// Suffixes SQLite appends to the database path for its write-ahead log, shared-memory index and
// rollback journal. MoveAside looks for these names both beside the store and beside the new name.
const char* const kSideFiles[] = {"-wal", "-shm", "-journal"};

// Extended codes carry the primary code in their low byte, so the mask lets one comparison cover a
// whole family: 267 & 0xFF is 11, SQLITE_CORRUPT.
bool IsCorruptCode(int rc) {
  int primary = rc & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// Local time to the second. Two calls within one second give the same text, which is why MoveAside
// adds a counter when a name is taken.
std::string TimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

// Looks at the entry itself without following a link, so a dangling symlink still counts as
// present and its name is not reused.
bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

const char* TypeName(int type) {
  switch (type) {
    case SQLITE_INTEGER:
      return "INTEGER";
    case SQLITE_FLOAT:
      return "REAL";
    case SQLITE_TEXT:
      return "TEXT";
    case SQLITE_BLOB:
      return "BLOB";
    default:
      return "NULL";
  }
}

}  // namespace

// Only records the path. The object has no connection until TryOpen succeeds, so Open must not
// hand it out before that.
SqlitePrefsBackend::SqlitePrefsBackend(std::string path) : path_(std::move(path)) {}

SqlitePrefsBackend::~SqlitePrefsBackend() {
  Close();
}

// Control runs through TryOpen, then MoveAside and a second TryOpen only for a corrupt store. A
// plain failure, such as a locked file, goes straight to the error return and leaves the file
// where it is.
std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const std::string& path) {
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<SqlitePrefsBackend> store(new SqlitePrefsBackend(path));
  OpenResult result = store->TryOpen();
  if (result == OpenResult::Corrupt) {
    // Copied now because MoveAside and the second TryOpen write their own text into lastError_.
    std::string reason = store->lastError_;
    store->Close();
    if (!store->MoveAside()) {
      Debug::LogError("PlayerPrefs: the store " + path + " is unreadable (" + reason +
                      ") and could not be moved aside (" + store->lastError_ +
                      "); it is left untouched and preferences are not saved this session");
      return nullptr;
    }
    Debug::LogError("PlayerPrefs: the store " + path + " is unreadable (" + reason +
                    "); moved it aside to " + store->movedAside_ + " and started a fresh store");
    // The path is free now, so SQLite creates a new file there. There is no third attempt: a
    // second Corrupt result ends as an ordinary failure below.
    result = store->TryOpen();
  }
  if (result != OpenResult::Ok) {
    Debug::LogError("PlayerPrefs: cannot open the store " + path + ": " + store->lastError_);
    return nullptr;
  }
  sqlite3_busy_timeout(store->db_, kCommitBusyMs);
  return store;
}

// The message belongs to the connection's most recent failed call, so call this before any other
// SQLite call or Close. A null handle after an open attempt means SQLite could not even allocate
// the connection.
std::string SqlitePrefsBackend::Error(const char* what) const {
  return std::string(what) + ": " + (db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory");
}

// For statements run once, without parameters or wanted rows. SQLite allocates the message, so it
// has to be released with sqlite3_free, which accepts null.
bool SqlitePrefsBackend::Exec(const char* sql) {
  char* message = nullptr;
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    lastError_ = std::string(sql) + ": " + (message != nullptr ? message : sqlite3_errstr(rc));
    sqlite3_free(message);
    return false;
  }
  return true;
}

// On failure SQLite sets the statement pointer to null, so Close can still finalize every member.
bool SqlitePrefsBackend::Prepare(const char* sql, sqlite3_stmt** statement) {
  if (sqlite3_prepare_v2(db_, sql, -1, statement, nullptr) != SQLITE_OK) {
    lastError_ = Error(sql);
    return false;
  }
  return true;
}

// Runs a prepared statement and leaves it ready for its next use. The error text is taken before
// the reset, and clearing the bindings drops the pointers that were bound with SQLITE_STATIC, so
// no statement keeps a reference to the caller's data.
bool SqlitePrefsBackend::Step(sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
  if (!ok) lastError_ = Error(sqlite3_sql(statement));
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return ok;
}

bool SqlitePrefsBackend::HeaderLooksWrong() {
  // Judged before SQLite touches the file: opening a file that is no database can make SQLite
  // discard a -wal beside it, which we want to keep with the rest.
  std::error_code ec;
  // A missing or empty file is not wrong: SQLite turns either into a new database, so both go on
  // to the normal open.
  if (!fs::is_regular_file(path_, ec) || fs::file_size(path_, ec) == 0 || ec) return false;
  char header[16] = {};
  std::ifstream in(path_, std::ios::binary);
  in.read(header, sizeof header);
  if (!in) {
    lastError_ = "not an SQLite database (shorter than a file header)";
    return true;
  }
  // The literal has 15 characters and its terminating zero makes 16, so the comparison covers the
  // whole header including that zero byte.
  if (std::memcmp(header, "SQLite format 3", sizeof header) != 0) {
    lastError_ = "not an SQLite database (bad file header)";
    return true;
  }
  return false;
}

int SqlitePrefsBackend::UseWal() {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &statement, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) {
    auto mode = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    if (mode == nullptr || std::string(mode) != "wal") {
      Debug::LogWarning("PlayerPrefs: " + path_ + " cannot use WAL mode (journal mode " +
                        (mode != nullptr ? mode : "?") + ")");
    }
    rc = SQLITE_OK;
  }
  if (rc != SQLITE_OK) lastError_ = Error("PRAGMA journal_mode=WAL");
  sqlite3_finalize(statement);
  // Exec reports only success or failure, so the code is read back from the connection.
  if (rc == SQLITE_OK && !Exec("PRAGMA synchronous=NORMAL")) rc = sqlite3_extended_errcode(db_);
  return rc;
}

// The loop leaves on the first result that is not a row, and SQLITE_DONE is translated to
// SQLITE_OK. After an error `rows` may hold part of the result, so callers check the code first.
int SqlitePrefsBackend::Rows(const char* sql, std::vector<std::string>& rows) {
  rows.clear();
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW) break;
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    rows.emplace_back(text != nullptr ? text : "");
  }
  if (rc != SQLITE_DONE) lastError_ = Error(sql);
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Each path that does not return Ok has closed the connection and left the reason in lastError_.
SqlitePrefsBackend::OpenResult SqlitePrefsBackend::CheckContents() {
  std::vector<std::string> rows;
  if (int rc = Rows("PRAGMA integrity_check", rows); rc != SQLITE_OK) return Fail(rc);
  // A healthy database answers with the single row "ok"; a damaged one gives a row per problem,
  // joined here and cut to 200 characters for the log.
  if (rows.size() != 1 || rows[0] != "ok") {
    std::string problems;
    for (const std::string& row : rows) problems += (problems.empty() ? "" : "; ") + row;
    if (problems.size() > 200) problems = problems.substr(0, 200) + "...";
    lastError_ = "integrity check failed: " + problems;
    Close();
    return OpenResult::Corrupt;
  }

  // Our table with our columns, or an empty file: anything else is some other program's data.
  if (int rc = Rows("SELECT name FROM pragma_table_info('prefs') ORDER BY cid", rows);
      rc != SQLITE_OK) {
    return Fail(rc);
  }
  // A missing table yields no rows and so an empty string, which separates "no prefs table yet"
  // from "a prefs table with other columns".
  std::string columns;
  for (const std::string& row : rows) columns += (columns.empty() ? "" : ", ") + row;
  if (!columns.empty() && columns != "key, kind, value") {
    lastError_ = "wrong schema: table prefs has columns (" + columns + ")";
    Close();
    return OpenResult::Corrupt;
  }
  if (columns.empty()) {
    if (int rc = Rows("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                      "AND name NOT LIKE 'sqlite_%'",
                      rows);
        rc != SQLITE_OK) {
      return Fail(rc);
    }
    if (!rows.empty()) {
      lastError_ = "wrong schema: no prefs table, but table " + rows[0];
      Close();
      return OpenResult::Corrupt;
    }
    // `value` has no declared type, so SQLite stores what is bound without converting it: the
    // string "12" stays TEXT and the float 1 stays REAL. LoadAll relies on this when it matches
    // the kind against the storage type.
    if (!Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)")) {
      return Fail(sqlite3_extended_errcode(db_));
    }
  }
  return OpenResult::Ok;
}

// Set lastError_ before calling, since the connection that owns the message is closed here.
SqlitePrefsBackend::OpenResult SqlitePrefsBackend::Fail(int rc) {
  Close();
  return IsCorruptCode(rc) ? OpenResult::Corrupt : OpenResult::Failed;
}

// Returns Ok with the connection open and every statement prepared; otherwise nothing is left
// open, so Open may call it again on the same object.
SqlitePrefsBackend::OpenResult SqlitePrefsBackend::TryOpen() {
  if (HeaderLooksWrong()) return OpenResult::Corrupt;
  int rc =
      sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite normally supplies a handle even when opening fails. It carries the error message and
  // must still be closed, which Fail does.
  if (rc != SQLITE_OK) {
    lastError_ = Error("open");
    return Fail(rc);
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kOpenBusyMs);
  // The first statement reads the file, so most damage shows up here or in the checks.
  if (rc = UseWal(); rc != SQLITE_OK) return Fail(rc);
  if (OpenResult result = CheckContents(); result != OpenResult::Ok) return result;

  // These statements name the prefs table, so they can only be prepared after CheckContents has
  // found or created it. BEGIN IMMEDIATE takes the write lock at once, so a busy store fails at
  // the start of a commit and not halfway through.
  bool prepared = Prepare("BEGIN IMMEDIATE", &begin_) && Prepare("COMMIT", &commit_) &&
                  Prepare("ROLLBACK", &rollback_) &&
                  Prepare(
                      "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, "
                      "value = excluded.value",
                      &upsert_) &&
                  Prepare("DELETE FROM prefs WHERE key = ?1", &erase_) &&
                  Prepare("DELETE FROM prefs", &eraseAll_) &&
                  Prepare("SELECT key, kind, value FROM prefs", &selectAll_);
  // The && chain stops at the first failure, so the connection's error code is still the one from
  // that statement.
  if (!prepared) return Fail(sqlite3_extended_errcode(db_));
  return OpenResult::Ok;
}

// Statements go first because sqlite3_close refuses a connection that still has any. All handles
// end as null, so the destructor can run this again after a failed open.
void SqlitePrefsBackend::Close() {
  for (sqlite3_stmt** statement :
       {&begin_, &commit_, &rollback_, &upsert_, &erase_, &eraseAll_, &selectAll_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  if (db_ != nullptr) sqlite3_close(db_);
  db_ = nullptr;
}

// A rename can replace an existing target, so the new name must be free both for the store and for
// each side file. If the base name is taken, "-2" is tried, then "-3" and so on.
bool SqlitePrefsBackend::MoveAside() {
  std::string base = path_ + ".corrupt-" + TimeStamp();
  std::string aside = base;
  auto taken = [](const std::string& candidate) {
    if (Exists(candidate)) return true;
    for (const char* suffix : kSideFiles) {
      if (Exists(candidate + suffix)) return true;
    }
    return false;
  };
  for (int n = 2; taken(aside); ++n) aside = base + "-" + std::to_string(n);

  std::error_code ec;
  fs::rename(path_, aside, ec);
  if (ec) {
    lastError_ = "rename to " + aside + ": " + ec.message();
    return false;
  }
  movedAside_ = aside;
  // A stale -wal left beside a fresh file would be replayed into it, so the side files go too.
  for (const char* suffix : kSideFiles) {
    // Absent side files are skipped, since renaming a missing file would be reported as an error.
    if (!Exists(path_ + suffix)) continue;
    fs::rename(path_ + suffix, aside + suffix, ec);
    if (ec) {
      lastError_ = "rename " + path_ + suffix + ": " + ec.message();
      return false;
    }
  }
  return true;
}

// Rebuilds `out` from the table. A row is accepted only when its kind agrees with its storage type
// and the value fits; a rejected row is logged and the scan goes on. When a step fails, `out`
// keeps the rows read so far and the result is false.
bool SqlitePrefsBackend::LoadAll(PrefMap& out) {
  out.clear();
  int rc;
  while ((rc = sqlite3_step(selectAll_)) == SQLITE_ROW) {
    auto keyText = reinterpret_cast<const char*>(sqlite3_column_text(selectAll_, 0));
    // The byte count, not the terminator, sets the length, so a key containing a zero byte
    // survives.
    std::string key(keyText != nullptr ? keyText : "",
                    static_cast<std::size_t>(sqlite3_column_bytes(selectAll_, 0)));
    long long kind = sqlite3_column_type(selectAll_, 1) == SQLITE_INTEGER
                         ? sqlite3_column_int64(selectAll_, 1)
                         : -1;
    // Asked before the value is fetched, because the reported type is undefined once SQLite has
    // converted a column.
    int type = sqlite3_column_type(selectAll_, 2);
    PrefValue value;
    bool ok = false;
    if (kind == static_cast<int>(PrefKind::Int) && type == SQLITE_INTEGER) {
      long long v = sqlite3_column_int64(selectAll_, 2);
      // SQLite integers have 64 bits: 3000000000 does not fit a 32-bit int, so that row is
      // rejected and not wrapped.
      ok = v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
      value = PrefValue::Int(static_cast<int>(v));
    } else if (kind == static_cast<int>(PrefKind::Float) &&
               (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
      double v = sqlite3_column_double(selectAll_, 2);
      // Rejects a finite double too large for a float, but accepts an infinity that was stored as
      // one.
      ok = !std::isinf(static_cast<float>(v)) || std::isinf(v);
      value = PrefValue::Float(static_cast<float>(v));
    } else if (kind == static_cast<int>(PrefKind::Float) && type == SQLITE_BLOB &&
               sqlite3_column_bytes(selectAll_, 2) == 4) {
      float v;
      std::memcpy(&v, sqlite3_column_blob(selectAll_, 2), sizeof v);
      ok = true;
      value = PrefValue::Float(v);
    } else if (kind == static_cast<int>(PrefKind::String) &&
               (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
      // A zero-length blob comes back as a null pointer, hence the fallback to "".
      auto text = static_cast<const char*>(sqlite3_column_blob(selectAll_, 2));
      value = PrefValue::String(
          std::string(text != nullptr ? text : "",
                      static_cast<std::size_t>(sqlite3_column_bytes(selectAll_, 2))));
      ok = true;
    }
    if (ok) {
      out[key] = std::move(value);
    } else {
      Debug::LogWarning("PlayerPrefs: ignoring stored key \"" + key + "\" in " + path_ + ": kind " +
                        std::to_string(kind) + " with a " + TypeName(type) +
                        " value (it stays in the file until the key is written)");
    }
  }
  bool ok = rc == SQLITE_DONE;
  if (!ok) {
    lastError_ = Error("reading the store");
    Debug::LogError("PlayerPrefs: " + lastError_ + " (" + path_ + ")");
  }
  // Ends the read, which would otherwise keep its snapshot of the database open, and readies the
  // statement for the next load.
  sqlite3_reset(selectAll_);
  return ok;
}

// Fills parameters 2 and 3 of the upsert; Commit has already bound the key as parameter 1. Text
// and blob are bound by pointer, so `value` must stay alive and unchanged until Step has run.
bool SqlitePrefsBackend::BindValue(const PrefValue& value) {
  int rc = sqlite3_bind_int(upsert_, 2, static_cast<int>(value.kind));
  if (rc != SQLITE_OK) return false;
  switch (value.kind) {
    case PrefKind::Int:
      return sqlite3_bind_int(upsert_, 3, value.intValue) == SQLITE_OK;
    case PrefKind::Float:
      if (std::isnan(value.floatValue)) {
        return sqlite3_bind_blob(upsert_, 3, &value.floatValue, sizeof value.floatValue,
                                 SQLITE_STATIC) == SQLITE_OK;
      }
      return sqlite3_bind_double(upsert_, 3, static_cast<double>(value.floatValue)) == SQLITE_OK;
    case PrefKind::String:
      return sqlite3_bind_text(upsert_, 3, value.stringValue.data(),
                               static_cast<int>(value.stringValue.size()),
                               SQLITE_STATIC) == SQLITE_OK;
  }
  return false;
}

// The clear runs before the changes, so keys written after a DeleteAll survive it. The first
// failure stops the loop and rolls everything back, leaving the caller free to pass the same batch
// again.
bool SqlitePrefsBackend::Commit(bool clearAll, const std::vector<PrefChange>& changes) {
  // A transaction left open by a failure whose rollback failed too would block every later one.
  if (sqlite3_get_autocommit(db_) == 0) Step(rollback_);
  if (!Step(begin_)) return false;
  bool ok = !clearAll || Step(eraseAll_);
  for (const PrefChange& change : changes) {
    if (!ok) break;
    sqlite3_stmt* statement = change.value != nullptr ? upsert_ : erase_;
    ok = sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()),
                           SQLITE_STATIC) == SQLITE_OK;
    if (ok && change.value != nullptr) ok = BindValue(*change.value);
    if (!ok) {
      lastError_ = Error("binding a value");
      sqlite3_clear_bindings(statement);
      break;
    }
    ok = Step(statement);
  }
  if (ok) ok = Step(commit_);
  // SQLite rolls back by itself on some errors, and then autocommit is already on again. Only a
  // transaction that is still open needs the explicit rollback, which may overwrite lastError_, so
  // the original cause is saved around it.
  if (!ok && sqlite3_get_autocommit(db_) == 0) {
    std::string error = lastError_;
    Step(rollback_);
    lastError_ = error;
  }
  return ok;
}

}  // namespace swarm
