/*
 * Stores named events in an SQLite outbox and sends them in batches to a collector over HTTP.
 * Submit puts an event into a memory queue, the writer runs Store to move the queue into the
 * outbox, and Store nudges SenderLoop, whose Flush posts rows and deletes those the collector
 * acknowledged, so an unacknowledged row may be sent again. Without a collector the outbox is
 * capped instead. The queue, the connection, the sender's flags and the sending itself have a
 * mutex each. SetCollector and the destructor stop the sender thread before they change what it
 * uses.
 */
#include "platform/analytics.h"

#include <sqlite3.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <span>
#include <utility>

#include "platform/background_writer.h"
#include "platform/http.h"

namespace cp {

namespace {

double WallSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

Analytics::Analytics(const std::filesystem::path& dir, LogFn log) : log_(std::move(log)) {
  std::string why;
  if (dir.empty()) {
    Open(":memory:", why);
  } else {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::filesystem::path file = dir / "analytics.db";
    if (!Open(file, why)) {
      Log("The analytics outbox " + file.string() + " could not be used (" + why + "); it is set aside");
      for (int i = 1; i < 1000; ++i) {
        std::filesystem::path aside = file;
        aside += ".damaged-" + std::to_string(i);
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(file, aside, ec);
        // These side files belong to the database just moved; left behind, SQLite could take them
        // for the new file's.
        for (const char* extra : {"-wal", "-shm"}) {
          std::filesystem::path side = file;
          side += extra;
          std::filesystem::remove(side, ec);
        }
        break;
      }
      if (!Open(file, why)) {
        Log("The analytics outbox keeps events in memory only (" + why + ")");
        Open(":memory:", why);
      }
    }
  }
  for (auto* slots : {&queued_, &storing_}) {
    slots->resize(kQueueSlots);
    for (Queued& q : *slots) q.name.reserve(kNameRoom);
  }
  writer_ = std::make_unique<BackgroundWriter>([this] { Store(); });
}

Analytics::~Analytics() {
  // The sender goes first because its Flush reaches writer_ through Commit; the writer goes before
  // the connection because Store writes to db_.
  StopSender();
  writer_.reset();  // the events still queued go into the outbox
  std::lock_guard lock(dbMutex_);
  CloseDb();
}

void Analytics::CloseDb() {
  // SQLite refuses to close a connection that still has prepared statements, so they are finalized
  // first; null statements are ignored. Callers hold dbMutex_.
  sqlite3_finalize(insert_);
  sqlite3_finalize(dropOldest_);
  insert_ = dropOldest_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool Analytics::Open(const std::filesystem::path& file, std::string& why) {
  std::lock_guard lock(dbMutex_);
  CloseDb();
  // Works on locals and fills the connection members at the end, so after a failure db_ is null
  // and the other methods see no outbox.
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    why = db ? sqlite3_errmsg(db) : "cannot open";
    sqlite3_close(db);
    return false;
  }
  sqlite3_busy_timeout(db, 2000);
  // WAL with normal sync keeps every committed event through a crash of the process.
  bool ok =
      Exec(db, "PRAGMA journal_mode=WAL") && Exec(db, "PRAGMA synchronous=NORMAL") &&
      Exec(db,
           "CREATE TABLE IF NOT EXISTS outbox (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
           "time REAL NOT NULL)") &&
      Exec(db, "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  sqlite3_stmt *insert = nullptr, *dropOldest = nullptr;
  ok = ok &&
       sqlite3_prepare_v3(db, "INSERT INTO outbox (name, time) VALUES (?, ?)", -1, SQLITE_PREPARE_PERSISTENT,
                          &insert, nullptr) == SQLITE_OK &&
       sqlite3_prepare_v3(db, "DELETE FROM outbox WHERE id <= ?", -1, SQLITE_PREPARE_PERSISTENT, &dropOldest,
                          nullptr) == SQLITE_OK;
  if (ok) {
    // A quick read proves the file is a database of ours.
    sqlite3_stmt* st = nullptr;
    ok = sqlite3_prepare_v2(db, "SELECT value FROM meta WHERE key='source'", -1, &st, nullptr) == SQLITE_OK;
    if (ok && sqlite3_step(st) == SQLITE_ROW)
      source_ = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
  }
  if (!ok) {
    why = sqlite3_errmsg(db);
    sqlite3_finalize(insert);
    sqlite3_finalize(dropOldest);
    sqlite3_close(db);
    return false;
  }
  // Row ids are unique within one database only, so each database gets its own random source, 16
  // hex digits, that goes along with every batch. It is written once and read back on later
  // starts.
  if (source_.empty()) {
    std::random_device rd;
    char buf[17];
    std::snprintf(buf, sizeof buf, "%08x%08x", rd(), rd());
    source_ = buf;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO meta (key, value) VALUES ('source', ?)", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, source_.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_finalize(st);
  }
  db_ = db;
  insert_ = insert;
  dropOldest_ = dropOldest;
  return true;
}

void Analytics::Log(const std::string& line) const {
  if (log_) log_(line);
}

void Analytics::Submit(std::string_view name) {
  {
    std::lock_guard lock(queueMutex_);
    // Slots past queuedCount_ are spare and keep their buffers. When none is left the queue grows,
    // so a burst costs an allocation instead of an event.
    if (queuedCount_ == queued_.size()) queued_.emplace_back().name.reserve(kNameRoom);
    Queued& q = queued_[queuedCount_++];
    q.name.assign(name);
    q.time = WallSeconds();
  }
  writer_->Nudge();
}

void Analytics::Commit() {
  // Store takes dbMutex_ and senderMutex_, so callers must hold neither.
  writer_->Write();
}

void Analytics::Store() {
  size_t count = 0;
  {
    std::lock_guard lock(queueMutex_);
    // The swap lets Submit go on filling the other buffer while this one is written. After three
    // events count is 3 and the batch covers the first three slots; the rest may hold leftovers
    // from earlier rounds.
    storing_.swap(queued_);
    count = std::exchange(queuedCount_, 0);
  }
  if (count == 0) return;
  const std::span<const Queued> batch(storing_.data(), count);
  {
    std::lock_guard lock(dbMutex_);
    if (!db_) return;
    // One transaction for the events of a moment: one commit instead of one each.
    Exec(db_, "BEGIN");
    for (const Queued& q : batch) {
      sqlite3_bind_text(insert_, 1, q.name.data(), static_cast<int>(q.name.size()), SQLITE_TRANSIENT);
      sqlite3_bind_double(insert_, 2, q.time);
      // Logged outside the lock would be nicer, but the log only reaches the thread-safe trace.
      if (sqlite3_step(insert_) != SQLITE_DONE && log_)
        log_("An analytics event could not be stored: " + std::string(sqlite3_errmsg(db_)));
      sqlite3_reset(insert_);
      sqlite3_clear_bindings(insert_);
    }
    DropOldestUnsendable();
    if (!Exec(db_, "COMMIT")) {
      if (log_) log_("Analytics events could not be stored: " + std::string(sqlite3_errmsg(db_)));
      if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
    }
  }
  std::lock_guard lock(senderMutex_);
  nudged_ = true;
  wake_.notify_all();
}

// Called with the connection locked, right after an insert.
void Analytics::DropOldestUnsendable() {
  if (sending_ != Sending::Nowhere) return;
  // Ids only grow, so everything at least `limit` below the newest is the oldest beyond the limit.
  sqlite3_bind_int64(dropOldest_, 1,
                     sqlite3_last_insert_rowid(db_) - static_cast<sqlite3_int64>(unsentLimit_.load()));
  bool dropped = sqlite3_step(dropOldest_) == SQLITE_DONE && sqlite3_changes(db_) > 0;
  sqlite3_reset(dropOldest_);
  if (dropped && !dropLogged_.exchange(true))
    Log("Analytics: no collector is set; the outbox keeps only the newest " + std::to_string(unsentLimit_) +
        " events");
}

std::vector<Analytics::Row> Analytics::Oldest(size_t n, int64_t after) {
  // Brings queued events into the outbox first, so the read includes them; `after` is exclusive,
  // so 0 starts at the oldest row.
  Commit();
  std::vector<Row> rows;
  std::lock_guard lock(dbMutex_);
  if (!db_) return rows;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT id, name, time FROM outbox WHERE id > ? ORDER BY id LIMIT ?", -1, &st,
                         nullptr) != SQLITE_OK)
    return rows;
  sqlite3_bind_int64(st, 1, after);
  sqlite3_bind_int64(st, 2, static_cast<sqlite3_int64>(n));
  while (sqlite3_step(st) == SQLITE_ROW)
    rows.push_back({sqlite3_column_int64(st, 0), reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                    sqlite3_column_double(st, 2)});
  sqlite3_finalize(st);
  return rows;
}

void Analytics::Delete(const std::vector<int64_t>& ids) {
  std::lock_guard lock(dbMutex_);
  if (!db_ || ids.empty()) return;
  Exec(db_, "BEGIN");
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db_, "DELETE FROM outbox WHERE id = ?", -1, &st, nullptr);
  for (int64_t id : ids) {
    sqlite3_bind_int64(st, 1, id);
    sqlite3_step(st);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  Exec(db_, "COMMIT");
}

size_t Analytics::Pending() {
  Commit();
  std::lock_guard lock(dbMutex_);
  if (!db_) return 0;
  sqlite3_stmt* st = nullptr;
  size_t n = 0;
  if (sqlite3_prepare_v2(db_, "SELECT COUNT(*) FROM outbox", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW)
    n = static_cast<size_t>(sqlite3_column_int64(st, 0));
  sqlite3_finalize(st);
  return n;
}

std::vector<std::string> Analytics::PendingNames() {
  std::vector<std::string> names;
  for (auto& r : Oldest(SIZE_MAX >> 1)) names.push_back(r.name);
  return names;
}

// Accepts only ids that were in this batch, each once; a reply that is not an object with an ack
// array yields none. With 4, 5 and 6 sent, [5, 5, 9, "6"] gives just 5: the repeat, the unsent 9
// and the string are skipped.
std::vector<int64_t> Analytics::Acknowledged(const std::string& reply, const std::set<int64_t>& sent) {
  std::vector<int64_t> ack;
  auto j = nlohmann::json::parse(reply, nullptr, false);
  if (!j.is_object() || !j.contains("ack") || !j["ack"].is_array()) return ack;
  std::set<int64_t> seen;
  for (auto& v : j["ack"]) {
    if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<uint64_t>() > INT64_MAX)) continue;
    int64_t id = v.get<int64_t>();
    if (sent.count(id) && seen.insert(id).second) ack.push_back(id);
  }
  return ack;
}

size_t Analytics::Flush(size_t batchSize) {
  std::lock_guard sending(sendMutex_);
  std::string url;
  {
    std::lock_guard lock(senderMutex_);
    url = collector_;
  }
  if (url.empty()) return 0;
  size_t acknowledged = 0;
  int64_t after = 0;
  failed_ = false;
  for (;;) {
    // Once the game is stopping no new batch starts; what is left waits in the outbox.
    if (quitting_) break;
    std::vector<Row> rows = Oldest(batchSize, after);
    if (rows.empty()) break;
    nlohmann::json batch = {{"source", source_}, {"events", nlohmann::json::array()}};
    std::set<int64_t> sent;
    for (auto& r : rows) {
      batch["events"].push_back({{"id", r.id}, {"name", r.name}, {"time", r.time}});
      sent.insert(r.id);
    }
    // Bytes that are not valid UTF-8 are replaced, since dump would otherwise throw on such a
    // name. StopSender raises cancel_ to cut the request off.
    http::Response reply =
        http::Post(url, batch.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                   "application/json", {.seconds = 10, .maxBytes = 1u << 20, .cancel = &cancel_});
    if (!reply.ok) {
      Log("Analytics: the collector did not take " + std::to_string(rows.size()) + " events (" + reply.error +
          ")");
      failed_ = true;
      break;
    }
    std::vector<int64_t> ack = Acknowledged(reply.body, sent);
    if (ack.empty()) {
      Log("Analytics: the collector acknowledged none of " + std::to_string(rows.size()) + " events");
      break;
    }
    // Only acknowledged rows go. From ids 1, 2 and 3 with 1 and 3 acknowledged, row 2 stays, and
    // the next flush finds it because `after` starts again at 0.
    Delete(ack);
    acknowledged += ack.size();
    // Events it did not acknowledge stay for the next flush; this one moves past the batch.
    after = rows.back().id;
  }
  return acknowledged;
}

bool Analytics::HasCollector() const {
  return sending_ == Sending::ToCollector;
}

void Analytics::SetCollector(const std::string& url, double intervalSeconds) {
  // The old thread must be joined before sender_ is assigned, as assigning over a joinable
  // std::thread ends the program.
  StopSender();
  // An address nothing can be sent to counts as none: the outbox stays capped.
  bool usable = http::IsWebAddress(url);
  sending_ = usable ? Sending::ToCollector : Sending::Nowhere;
  if (!url.empty() && !usable) {
    Log("Analytics: the collector address is not http or https: " + url);
    return;
  }
  const bool pending = !url.empty() && Pending() > 0;  // before the lock: writing the queue takes it
  std::lock_guard lock(senderMutex_);
  collector_ = url;
  interval_ = intervalSeconds > 0 ? intervalSeconds : 30;
  if (url.empty()) return;
  stopping_ = senderDone_ = false;
  // Events left from an earlier run count as a nudge, so they go out soon instead of after a whole
  // interval.
  nudged_ = pending;
  sender_ = std::thread([this] { SenderLoop(); });
}

void Analytics::StopSender() {
  {
    std::unique_lock lock(senderMutex_);
    // stopping_ ends the loop, quitting_ keeps Flush from starting another batch, and cancel_
    // below breaks a request in progress. The wait releases the lock, which the sender needs to
    // report that it is done.
    stopping_ = true;
    quitting_ = true;
    wake_.notify_all();
    // A batch under way may finish for about a second; then its request is cut off.
    if (sender_.joinable() && !wake_.wait_for(lock, kStopGrace, [this] { return senderDone_; }))
      cancel_ = true;
  }
  if (sender_.joinable()) sender_.join();
  std::lock_guard lock(senderMutex_);
  // Cleared once the thread is gone, so a direct Flush or a new sender can work; stopping_ stays
  // set until SetCollector starts one.
  quitting_ = false;
  cancel_ = false;
}

void Analytics::SenderLoop() {
  std::unique_lock lock(senderMutex_);
  struct Done {
    Analytics& a;
    std::unique_lock<std::mutex>& lock;
    // Runs on each way out of the loop, before `lock` itself is destroyed, and sets senderDone_
    // under the mutex so StopSender's timed wait cannot miss it.
    ~Done() {
      if (!lock.owns_lock()) lock.lock();
      a.senderDone_ = true;
      a.wake_.notify_all();
    }
  } done{*this, lock};
  while (!stopping_) {
    // After a failed send, new events wait for the next round instead of retrying at once.
    wake_.wait_for(lock, std::chrono::duration<double>(interval_),
                   [this] { return stopping_ || (nudged_ && !failed_); });
    if (stopping_) break;
    // Cleared before the flush, so events stored while it runs set it again and cause another
    // round.
    nudged_ = false;
    // A short pause gathers the events of one moment into one batch; stopping cuts it short.
    if (wake_.wait_for(lock, std::chrono::milliseconds(200), [this] { return stopping_; })) break;
    // Flush takes senderMutex_ itself, and so does Store beneath it; keeping it here would
    // deadlock.
    lock.unlock();
    Flush();
    lock.lock();
  }
}

}  // namespace cp
