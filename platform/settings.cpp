#include "platform/settings.h"

#include <sqlite3.h>

#include <cstdint>
#include <iostream>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/background_writer.h"

namespace cp {
namespace {

constexpr const char* kFileName = "settings.db";
// Stamped into the database header so a foreign SQLite file is never mistaken for ours.
constexpr std::int32_t kApplicationId = 0x43504F50;  // "CPOP"
constexpr int kSchemaVersion = 1;
// How long to wait for a lock held by another connection before giving up.
constexpr int kBusyTimeoutMs = 2000;

struct Finalize {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, Finalize>;

std::string ErrorText(sqlite3* db) {
  return std::string(sqlite3_errmsg(db)) + " (code " + std::to_string(sqlite3_extended_errcode(db)) + ")";
}

// Errors that say nothing about the file itself: the data may be fine, so it must not be set aside.
bool IsTransient(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT:
    case SQLITE_FULL:
    case SQLITE_READONLY:
      return true;
    default:
      return false;
  }
}

// Runs a statement that yields one integer (pragmas, counts). Returns the sqlite result code.
int QueryInt(sqlite3* db, const char* sql, std::int64_t& out) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  Stmt stmt(raw);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(stmt.get());
  if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
  out = sqlite3_column_int64(stmt.get(), 0);
  return SQLITE_OK;
}

std::filesystem::path WithSuffix(const std::filesystem::path& p, const char* suffix) {
  std::filesystem::path out = p;
  out += suffix;
  return out;
}

bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
}

}  // namespace

void Settings::DbCloser::operator()(sqlite3* db) const {
  sqlite3_close_v2(db);
}
void Settings::StmtFinalizer::operator()(sqlite3_stmt* stmt) const {
  sqlite3_finalize(stmt);
}

// The writes that wait for the writer thread. It holds the connection and statement by pointer, so
// a store can be moved while its writer runs.
struct Settings::Pending {
  Pending(sqlite3* db, sqlite3_stmt* stmt, std::filesystem::path path, LogFn log)
      : db(db), stmt(stmt), path(std::move(path)), log(std::move(log)) {}

  // Commits what is queued in one transaction; on the writer thread, or on the caller's for Commit.
  void Store() {
    std::vector<std::pair<std::string, int>> batch;
    {
      std::lock_guard lock(mutex);
      batch.swap(queue);
    }
    if (batch.empty()) return;
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const auto& [key, value] : batch) {
      if (!ok) break;
      sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(stmt, 2, value);
      ok = sqlite3_step(stmt) == SQLITE_DONE;
      sqlite3_reset(stmt);
      sqlite3_clear_bindings(stmt);
    }
    if (ok) ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok) return;
    const std::string why = ErrorText(db);
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (log)
      for (const auto& [key, value] : batch)
        log("settings: could not save \"" + key + "\" = " + std::to_string(value) + " to " + path.string() +
            ": " + why + "; keeping it in memory for now");
  }

  sqlite3* db;
  sqlite3_stmt* stmt;
  std::filesystem::path path;
  LogFn log;
  std::mutex mutex;
  std::vector<std::pair<std::string, int>> queue;
  BackgroundWriter writer{[this] { Store(); }};  // last: stops before the rest goes
};

Settings::Settings() = default;
Settings::~Settings() {
  Close();
}
Settings::Settings(Settings&&) noexcept = default;
Settings& Settings::operator=(Settings&& other) noexcept {
  if (this == &other) return *this;
  Close();  // commits what this store still has queued before taking the other's
  path_ = std::move(other.path_);
  log_ = std::move(other.log_);
  on_change_ = std::move(other.on_change_);
  values_ = std::move(other.values_);
  db_ = std::move(other.db_);
  write_ = std::move(other.write_);
  pending_ = std::move(other.pending_);
  return *this;
}

Settings::Settings(const std::filesystem::path& dir, LogFn log)
    : path_(dir / kFileName), log_(std::move(log)) {
  if (!log_) log_ = [](const std::string& line) { std::cerr << line << '\n'; };

  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    Log("settings: cannot create " + dir.string() + ": " + ec.message() +
        "; keeping settings in memory only");
    return;
  }

  std::string why;
  OpenResult result = OpenStore(why);
  if (result == OpenResult::kDamaged) {
    Close();
    values_.clear();
    // When the file cannot be moved it is left untouched for someone to inspect, and nothing is written.
    result = SetAside(why) ? OpenStore(why) : OpenResult::kUnavailable;
  }
  if (result != OpenResult::kOk) {
    Close();
    values_.clear();
    Log("settings: cannot use " + path_.string() + ": " + why + "; keeping settings in memory only");
    return;
  }
  pending_ = std::make_unique<Pending>(db_.get(), write_.get(), path_, log_);
}

Settings::OpenResult Settings::OpenStore(std::string& why) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(raw);
  if (rc != SQLITE_OK) {
    why = raw != nullptr ? ErrorText(raw) : "out of memory";
    return IsTransient(rc) ? OpenResult::kUnavailable : OpenResult::kDamaged;
  }
  sqlite3* db = db_.get();
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Until the file is known to be good, closing must not checkpoint a leftover log into it: a damaged
  // file and its log are set aside exactly as they were found.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  auto fail = [&](int code) {
    why = ErrorText(db);
    return IsTransient(code) ? OpenResult::kUnavailable : OpenResult::kDamaged;
  };

  // Reading the whole file once catches garbage, truncation and broken pages before anything is trusted.
  {
    sqlite3_stmt* check_raw = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check_raw, nullptr);
    Stmt check(check_raw);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return fail(rc);
    const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    const std::string verdict = first != nullptr ? first : "";
    if (verdict != "ok") {
      why = "integrity check failed: " + verdict;
      return OpenResult::kDamaged;
    }
  }

  std::int64_t objects = 0, app_id = 0, version = 0;
  if ((rc = QueryInt(db, "SELECT count(*) FROM sqlite_master", objects)) != SQLITE_OK) return fail(rc);
  if ((rc = QueryInt(db, "PRAGMA application_id", app_id)) != SQLITE_OK) return fail(rc);
  if ((rc = QueryInt(db, "PRAGMA user_version", version)) != SQLITE_OK) return fail(rc);
  const bool fresh = objects == 0 && app_id == 0 && version == 0;
  if (!fresh && (app_id != kApplicationId || version != kSchemaVersion)) {
    why = "not a settings database (application id " + std::to_string(app_id) + ", version " +
          std::to_string(version) + ")";
    return OpenResult::kDamaged;
  }

  // WAL with synchronous=NORMAL: a commit is in the log file when it returns, so it survives the
  // process being killed; only a power cut can lose the last commits, and never corrupts the file.
  // Both are best effort: without them writes are still committed, only slower.
  {
    sqlite3_stmt* mode_raw = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &mode_raw, nullptr);
    Stmt mode(mode_raw);
    const char* got = nullptr;
    if (rc == SQLITE_OK && sqlite3_step(mode.get()) == SQLITE_ROW) {
      got = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
    }
    if (got == nullptr || std::string(got) != "wal") {
      Log("settings: could not switch " + path_.string() + " to WAL journaling (" +
          (got != nullptr ? std::string("mode ") + got : ErrorText(db)) + "); writes will be slower");
    }
  }
  sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);

  if (fresh) {
    const std::string create =
        "BEGIN;"
        "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
        "PRAGMA application_id=" +
        std::to_string(kApplicationId) + ";PRAGMA user_version=" + std::to_string(kSchemaVersion) +
        ";COMMIT;";
    rc = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      why = "cannot create the settings table: " + ErrorText(db);
      return OpenResult::kUnavailable;
    }
  }

  {
    sqlite3_stmt* read_raw = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &read_raw, nullptr);
    Stmt read(read_raw);
    if (rc != SQLITE_OK) return fail(rc);
    while ((rc = sqlite3_step(read.get())) == SQLITE_ROW) {
      const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 0));
      const int size = sqlite3_column_bytes(read.get(), 0);
      if (key == nullptr) continue;
      values_.insert_or_assign(std::string(key, static_cast<std::size_t>(size)),
                               sqlite3_column_int(read.get(), 1));
    }
    if (rc != SQLITE_DONE) return fail(rc);
  }

  sqlite3_stmt* write_raw = nullptr;
  rc = sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)", -1,
                          SQLITE_PREPARE_PERSISTENT, &write_raw, nullptr);
  write_.reset(write_raw);
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return OpenResult::kOk;
}

bool Settings::SetAside(std::string& why) {
  if (!Exists(path_)) return false;  // nothing to move: the problem is the directory, not a file
  std::filesystem::path aside;
  for (int n = 1;; ++n) {
    aside = WithSuffix(path_, (".damaged-" + std::to_string(n)).c_str());
    if (!Exists(aside) && !Exists(WithSuffix(aside, "-wal")) && !Exists(WithSuffix(aside, "-shm"))) break;
  }
  std::error_code ec;
  std::filesystem::rename(path_, aside, ec);
  if (ec) {
    why = "it is not a usable settings database (" + why + ") and could not be renamed to " + aside.string() +
          ": " + ec.message();
    return false;
  }
  // A leftover log file must not be replayed into the fresh database: one with content moves along with
  // the old file, an empty one and the shared-memory index (always rebuilt) are simply removed.
  const auto wal = WithSuffix(path_, "-wal");
  if (Exists(wal)) {
    const auto size = std::filesystem::file_size(wal, ec);
    if (ec || size > 0) std::filesystem::rename(wal, WithSuffix(aside, "-wal"), ec);
    if (Exists(wal)) std::filesystem::remove(wal, ec);
  }
  std::filesystem::remove(WithSuffix(path_, "-shm"), ec);
  Log("settings: " + path_.string() + " is not a usable settings database (" + why + "); renamed it to " +
      aside.string() + " and started a fresh store");
  return true;
}

void Settings::Close() {
  pending_.reset();
  write_.reset();
  db_.reset();
}

void Settings::Log(const std::string& line) const {
  if (log_) log_(line);
}

int Settings::GetInt(const std::string& key, int fallback) const {
  const auto it = values_.find(key);
  return it != values_.end() ? it->second : fallback;
}

bool Settings::HasKey(const std::string& key) const {
  return values_.contains(key);
}

void Settings::SetInt(const std::string& key, int value) {
  values_.insert_or_assign(key, value);
  if (pending_) {
    {
      std::lock_guard lock(pending_->mutex);
      pending_->queue.emplace_back(key, value);
    }
    pending_->writer.Nudge();
  }
  if (on_change_) on_change_(key, value);
}

void Settings::Commit() {
  if (pending_) pending_->writer.Write();
}

void Settings::OnChange(ChangeFn fn) {
  on_change_ = std::move(fn);
}

const std::filesystem::path& Settings::Path() const {
  return path_;
}

bool Settings::IsPersistent() const {
  return write_ != nullptr;
}

}  // namespace cp
