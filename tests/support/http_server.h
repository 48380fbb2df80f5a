// A small HTTP/1.1 server on 127.0.0.1 for tests: a fixed table of routes, one thread per
// connection, every connection closed after its reply. It records the requests it received.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace cp::test {

// Serves canned or computed replies over loopback. The constructor opens the socket and starts the
// accept thread, which gives each connection its own worker running Serve. Workers look up routes_
// and append to received_ under mutex_, which the test's thread also takes to add routes or read
// requests.
class HttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::string location;    // sent as Location (redirects)
    int delayMs = 0;         // wait before answering
    bool sendLength = true;  // false: no Content-Length, the body ends when the connection closes
  };
  struct Received {
    std::string method, path, body;
  };
  using Handler = std::function<Reply(const Received&)>;

  HttpServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, so several servers can run at once; getsockname
    // below reads back the number that Url needs.
    a.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 64);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    accept_ = std::thread([this] { AcceptLoop(); });
  }
  ~HttpServer() {
    // Set before the shutdown, so that the accept it wakes with an error ends the loop instead of
    // retrying.
    stopping_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    // Once this thread has ended, no worker can be added, so the swap below takes them all.
    accept_.join();
    std::vector<std::thread> workers;
    {
      std::lock_guard lock(mutex_);
      workers.swap(workers_);
    }
    // Joined without the lock, because a worker still in Serve may need mutex_ to finish.
    for (auto& t : workers) t.join();
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  void Route(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    routes_[path] = [reply](const Received&) { return reply; };
  }
  void Route(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(handler);
  }
  std::vector<Received> Requests() const {
    std::lock_guard lock(mutex_);
    return received_;
  }
  int Count(const std::string& path) const {
    int n = 0;
    for (auto& r : Requests()) n += r.path == path;
    return n;
  }

 private:
  void AcceptLoop() {
    while (!stopping_) {
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) {
        if (stopping_) return;
        continue;
      }
      std::lock_guard lock(mutex_);
      workers_.emplace_back([this, c] { Serve(c); });
    }
  }
  void Serve(int c) {
    // A client silent for five seconds makes recv fail, and the request is handled with whatever
    // has arrived.
    timeval tv{5, 0};
    ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::string in;
    char buf[4096];
    size_t headerEnd = std::string::npos, length = 0;
    while (true) {
      ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      in.append(buf, static_cast<size_t>(n));
      if (headerEnd == std::string::npos && (headerEnd = in.find("\r\n\r\n")) != std::string::npos) {
        auto cl = in.find("Content-Length: ");
        if (cl != std::string::npos && cl < headerEnd) length = std::stoul(in.substr(cl + 16));
      }
      // With headerEnd at 60 and a length of 5, reading stops once 69 bytes are in.
      if (headerEnd != std::string::npos && in.size() >= headerEnd + 4 + length) break;
    }
    Received r;
    auto sp1 = in.find(' '), sp2 = in.find(' ', sp1 + 1);
    if (sp1 != std::string::npos && sp2 != std::string::npos) {
      r.method = in.substr(0, sp1);
      // "GET /a HTTP/1.1" has spaces at 3 and 6, giving "/a". A query string stays in the path, so
      // a route must include it to match.
      r.path = in.substr(sp1 + 1, sp2 - sp1 - 1);
    }
    if (headerEnd != std::string::npos) r.body = in.substr(headerEnd + 4);
    // Copied under the lock but called after its release, so a handler may itself call Count,
    // Requests or Route without deadlock. The request is recorded first, so a handler's count
    // includes the current one.
    Handler h;
    {
      std::lock_guard lock(mutex_);
      received_.push_back(r);
      if (auto it = routes_.find(r.path); it != routes_.end()) h = it->second;
    }
    Reply reply = h ? h(r) : Reply{404, "not found"};
    // Sleeps in 10 ms steps so that destruction cuts a long delay short; 25 ms becomes three
    // steps.
    for (int waited = 0; waited < reply.delayMs && !stopping_; waited += 10)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) +
                      " X\r\nContent-Type: " + reply.contentType + "\r\nConnection: close\r\n";
    if (reply.sendLength) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    if (!reply.location.empty()) out += "Location: " + reply.location + "\r\n";
    out += "\r\n" + reply.body;
    for (size_t sent = 0; sent < out.size();) {
      // send may accept only part of the reply, hence the loop; MSG_NOSIGNAL turns a closed client
      // into an error rather than a SIGPIPE that would kill the test.
      ssize_t n = ::send(c, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    ::close(c);
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread accept_;
  mutable std::mutex mutex_;
  std::map<std::string, Handler> routes_;
  std::vector<Received> received_;
  std::vector<std::thread> workers_;
};

}  // namespace cp::test
