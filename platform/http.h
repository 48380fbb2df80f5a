// HTTP client over libcurl for the game's downloads (cross-promotion pictures and links, remote
// switches) and the analytics collector. Every request is bounded: a time limit, a size limit on
// the body, and only http and https, for the first address and for every redirect. A response
// counts as ok only with a 2xx status; anything else (network error, refused redirect, limit hit,
// HTTP error status) is a failure with a reason, and its body is never handed on.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace cp::http {

struct Limits {
  double seconds = 10;         // whole request, connection included
  size_t maxBytes = 2u << 20;  // body bytes; a larger body fails the request
  int maxRedirects = 5;        // followed only to http or https
};

struct Response {
  bool ok = false;  // finished with a 2xx status within the limits
  long status = 0;  // the HTTP status, 0 when none arrived
  std::string body;
  std::string contentType;
  std::string error;  // why it failed; empty when ok
};

// Whether `url` is an absolute http or https address.
bool IsWebAddress(const std::string& url);

// Blocking requests; safe from any thread.
Response Get(const std::string& url, const Limits& limits = {});
Response Post(const std::string& url, const std::string& body, const std::string& contentType,
              const Limits& limits = {});

// A GET running on its own thread, for routines that poll it once a frame. Dropping the last
// reference waits for the request to end (at most its time limit).
class Request {
 public:
  static std::shared_ptr<Request> Start(std::string url, Limits limits = {});
  ~Request();
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  bool Done() const { return done_.load(std::memory_order_acquire); }
  const Response& Result() const { return result_; }  // only once Done()
  const std::string& Url() const { return url_; }

 private:
  Request(std::string url, Limits limits);
  std::string url_;
  Limits limits_;
  Response result_;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

}  // namespace cp::http
