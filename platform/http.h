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

namespace cp::http {

struct Limits {
  double seconds = 10;         // whole request, connection included
  size_t maxBytes = 2u << 20;  // body bytes; a larger body fails the request
  int maxRedirects = 5;        // followed only to http or https
  // When set, the request ends (failed) within a few milliseconds of this turning true.
  const std::atomic<bool>* cancel = nullptr;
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

// A GET running on a thread of its own, for routines that poll it once a frame. The request
// holds only its own state, so dropping it early never waits: the thread finishes on its own
// within the time limit and its result is discarded.
class Request {
 public:
  static std::shared_ptr<Request> Start(std::string url, Limits limits = {});
  bool Done() const;
  const Response& Result() const;  // only once Done()
  const std::string& Url() const;

 private:
  struct State {
    std::string url;
    Limits limits;
    Response result;
    std::atomic<bool> done{false};
  };
  std::shared_ptr<State> state_;
};

}  // namespace cp::http
