// The analytics client. Every submitted event is written to a durable outbox (dir/analytics.db, an
// SQLite file; in memory when the world has no data folder) by a writer thread soon after Submit (a
// commit must not hold up a frame), and at once by Commit and when the client closes, so nothing is
// lost offline or when the process dies after that. With a collector address set, a sender thread posts the
// outbox in batches and deletes an event only once the collector has acknowledged it:
//   request  POST {"source": ID, "events": [{"id": N, "name": "...", "time": SECONDS}, ...]}
//   reply    2xx  {"ack": [N, ...]}   (the ids it has stored; anything else deletes nothing)
// Ids are unique per outbox and never reused, so a collector can drop a batch it has seen before.
// Without a collector nothing can leave the outbox, so once the game has said there is none
// (SetCollector with an empty address or one that is not http or https) it keeps only the newest
// `UnsentLimit` events and drops the oldest; with a collector set, or before either is said, nothing is ever
// dropped. Stopping never holds the game for long: no batch starts once it stops, and the one under way gets
// about a second before its request is cut off; the rest waits in the outbox. Submit and Flush are safe from
// any thread (the ad SDKs report from their own threads).
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace cp {

class BackgroundWriter;

class Analytics {
 public:
  using LogFn = std::function<void(const std::string&)>;

  // Opens or creates dir/analytics.db (a damaged file is set aside); an empty dir keeps it in memory.
  Analytics(const std::filesystem::path& dir, LogFn log);
  ~Analytics();  // stops the sender; whatever is unsent stays in the outbox
  Analytics(const Analytics&) = delete;
  Analytics& operator=(const Analytics&) = delete;

  // Stores one event by name, exactly as given: queued now, in the outbox soon after.
  void Submit(std::string_view name);
  // Writes every event submitted so far into the outbox before returning (the world does this when
  // the scene changes and when the app leaves the screen).
  void Commit();
  // Where batches go (http or https); a sender thread flushes every `intervalSeconds` and soon
  // after events arrive. An empty address stops sending.
  void SetCollector(const std::string& url, double intervalSeconds = 30);
  bool HasCollector() const;
  // How many events the outbox keeps while there is no collector (default 20000).
  void SetUnsentLimit(size_t events) { unsentLimit_ = events; }
  // Sends the outbox now in batches of `batchSize`; returns how many events were acknowledged.
  size_t Flush(size_t batchSize = 100);
  size_t Pending();                         // events still in the outbox (the queued ones written first)
  std::vector<std::string> PendingNames();  // their names, oldest first
  const std::string& Source() const { return source_; }
  // The ids of a collector's reply that are among those `sent`, each once; none for a reply that
  // is not {"ack": [N, ...]}.
  static std::vector<int64_t> Acknowledged(const std::string& reply, const std::set<int64_t>& sent);
  // How long stopping (the destructor, a new collector) lets a batch under way finish.
  static constexpr std::chrono::milliseconds kStopGrace{1000};

 private:
  struct Row {
    int64_t id;
    std::string name;
    double time;
  };
  bool Open(const std::filesystem::path& file, std::string& why);
  std::vector<Row> Oldest(size_t n, int64_t after = 0);
  void Store();  // writes the queued events, on the writer thread or for Commit
  void Delete(const std::vector<int64_t>& ids);
  void SenderLoop();
  void StopSender();
  void Log(const std::string& line) const;
  void DropOldestUnsendable();
  void CloseDb();  // with the connection locked

  LogFn log_;
  mutable std::mutex dbMutex_;  // the connection
  sqlite3* db_ = nullptr;
  // Prepared once for the connection: an event is stored inside a frame, and compiling the SQL
  // each time cost more than the write.
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* dropOldest_ = nullptr;
  std::string source_;
  std::mutex sendMutex_;  // one flush at a time
  std::mutex senderMutex_;
  std::condition_variable wake_;
  std::string collector_;
  double interval_ = 30;
  bool stopping_ = false, nudged_ = false, senderDone_ = false;
  std::atomic<bool> quitting_{false};  // no new batch starts
  std::atomic<bool> cancel_{false};    // the request under way ends now
  std::atomic<bool> failed_{false};    // the last flush could not reach the collector
  enum class Sending { Undecided, Nowhere, ToCollector };
  std::atomic<Sending> sending_{Sending::Undecided};
  std::atomic<size_t> unsentLimit_{20000};
  std::atomic<bool> dropLogged_{false};
  std::thread sender_;
  // Submitted events wait in slots that keep their text's storage: the queue and the batch being
  // stored swap their slots, so a frame that submits an event allocates nothing once the slots are
  // as many as ever waited at once and their texts as long as any name before.
  struct Queued {
    std::string name;
    double time = 0;
  };
  static constexpr size_t kQueueSlots = 64, kNameRoom = 64;
  std::mutex queueMutex_;
  std::vector<Queued> queued_;  // submitted, not yet in the outbox: the first queuedCount_ slots
  size_t queuedCount_ = 0;
  std::vector<Queued> storing_;               // the batch Store writes (only Store touches it, one at a time)
  std::unique_ptr<BackgroundWriter> writer_;  // stopped before the connection closes
};

}  // namespace cp
