// Stored settings: integers under string keys, kept in an SQLite file so they survive restarts.
// All values are loaded into memory when the store opens, so reads never touch the disk. A write is
// readable at once and committed by a writer thread soon after SetInt (a commit must not hold up a
// frame); Commit stores every write so far before it returns, and so does closing the store. A
// committed write survives the process being killed right afterwards.
// A damaged or foreign settings file never stops the game: it is renamed aside, logged, and a fresh
// store starts; when no file can be used at all, the store keeps working from memory only.
// Use from the main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace cp {

// Key/value store of integers backed by dir/settings.db.
class Settings {
 public:
  // Receives one human-readable debug line at a time.
  using LogFn = std::function<void(const std::string&)>;
  // Called after every SetInt (changed or not), for tracing.
  using ChangeFn = std::function<void(const std::string& key, int value)>;

  // Opens or creates dir/settings.db, creating dir if needed; never throws for a bad file. Without a log
  // function, debug lines go to stderr.
  explicit Settings(const std::filesystem::path& dir, LogFn log = {});
  // A store that lives in memory only and logs nothing.
  Settings();
  // Closes the database; a clean close folds the write-ahead log back into the file.
  ~Settings();
  // Movable but not copyable: exactly one object owns the open database.
  Settings(Settings&&) noexcept;
  Settings& operator=(Settings&&) noexcept;
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // The value last written under key, or fallback when there is none.
  int GetInt(const std::string& key, int fallback = 0) const;
  // Stores value under key: readable at once, and committed to disk soon after on the writer thread
  // (a failed commit is logged; the value then stays in memory for this session).
  void SetInt(const std::string& key, int value);
  // Commits every write so far before returning (the world does this when the scene changes and
  // when the app leaves the screen).
  void Commit();
  // Whether any value has been written under key.
  bool HasKey(const std::string& key) const;
  // Sets the function told about every write, replacing the previous one; an empty function clears it.
  void OnChange(ChangeFn fn);
  // The database file (dir/settings.db), or an empty path for a store made with Settings().
  const std::filesystem::path& Path() const;
  // Whether writes go to a database file (false when made with Settings() or when no file could be used).
  bool IsPersistent() const;

 private:
  struct DbCloser {
    void operator()(sqlite3* db) const;
  };
  struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const;
  };
  enum class OpenResult { kOk, kDamaged, kUnavailable };
  struct Pending;

  // Opens, validates and loads path_; on failure, why says what went wrong.
  OpenResult OpenStore(std::string& why);
  // Renames a bad path_ (and its log file) to the first free .damaged-N name; false if it could not.
  bool SetAside(std::string& why);
  void Log(const std::string& line) const;
  void Close();

  std::filesystem::path path_;
  LogFn log_;
  ChangeFn on_change_;
  std::unordered_map<std::string, int> values_;
  // The statement must be finalized before the connection closes: members are destroyed bottom-up.
  std::unique_ptr<sqlite3, DbCloser> db_;
  std::unique_ptr<sqlite3_stmt, StmtFinalizer> write_;
  // Writes not yet committed and the thread that commits them; it goes before the statement and the
  // connection it uses.
  std::unique_ptr<Pending> pending_;
};

}  // namespace cp
