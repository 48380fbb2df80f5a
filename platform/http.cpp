/*
 * Runs HTTP requests through libcurl and turns each outcome into one Response. Get and Post both
 * go through Perform, which checks the address, obtains the function table from Curl, sets up a
 * transfer, drives it to its end and sorts the result into ok or an error text. While data
 * arrives, curl calls Write, which fills the response body through a Sink and enforces the size
 * limit. Request runs Get on a detached thread and shares a State with it; the done flag publishes
 * the result to the polling side.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "platform/lazy_library.h"

namespace cp::http {

namespace {

// The libcurl functions the client calls. libcurl is opened at the first request (see
// LazyLibrary), so a game that never downloads anything never loads it.
struct CurlCalls {
  decltype(&curl_global_init) global_init;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_slist_append) slist_append;
  decltype(&curl_slist_free_all) slist_free_all;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_poll) multi_poll;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_cleanup) multi_cleanup;
};

// libcurl, opened and initialised once; null (with the reason in `error`) when it cannot be.
const CurlCalls* Curl(std::string& error) {
  static LazyLibrary library{"libcurl.so.4", "libcurl.so", "libcurl.4.dylib"};
  static CurlCalls calls;
  // The static initialiser runs once even when several threads ask together, so global_init is not
  // entered twice here. A failure is remembered as well: later calls return null without another
  // attempt.
  static const bool ok = [] {
#define CP_BIND(name) CP_LIBRARY_BIND(library, calls.name, curl_##name)
    // The chain stops at the first function that cannot be bound, and global_init is not called on
    // a partly filled table.
    bool bound = CP_BIND(global_init) && CP_BIND(easy_init) && CP_BIND(easy_setopt) &&
                 CP_BIND(easy_getinfo) && CP_BIND(easy_strerror) && CP_BIND(easy_cleanup) &&
                 CP_BIND(slist_append) && CP_BIND(slist_free_all) && CP_BIND(multi_init) &&
                 CP_BIND(multi_add_handle) && CP_BIND(multi_perform) && CP_BIND(multi_poll) &&
                 CP_BIND(multi_info_read) && CP_BIND(multi_remove_handle) && CP_BIND(multi_cleanup);
#undef CP_BIND
    return bound && calls.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  }();
  // With no library error, the functions were bound and it was global_init that failed.
  if (!ok)
    error = "the HTTP client could not start: " +
            (library.Error().empty() ? "libcurl did not start" : library.Error());
  return ok ? &calls : nullptr;
}

struct Sink {
  // Points into the Response being built, which has to outlive the transfer.
  std::string* body;
  size_t max;
  // Tells a stop for size apart from other write errors, since curl reports both with the same
  // code.
  bool tooBig = false;
};

// Called by curl for each piece of the body. A piece is taken whole or not at all: with max 10 and
// 8 bytes stored, 2 more fit, while 3 more make 11 and end the transfer.
size_t Write(char* data, size_t size, size_t n, void* user) {
  auto* sink = static_cast<Sink*>(user);
  size_t bytes = size * n;
  if (sink->body->size() + bytes > sink->max) {
    sink->tooBig = true;
    return 0;  // makes curl stop with a write error
  }
  sink->body->append(data, bytes);
  return bytes;
}

// A null postBody makes the request a GET. Each failure after the handle is created falls through
// to the cleanup at the end, so nothing may return early from there on.
Response Perform(const std::string& url, const std::string* postBody, const std::string& contentType,
                 const Limits& limits) {
  Response r;
  // Checked before Curl, so a refused address does not cause libcurl to be opened.
  if (!IsWebAddress(url)) {
    r.error = "not an http or https address: " + url;
    return r;
  }
  const CurlCalls* c = Curl(r.error);
  if (!c) return r;
  CURL* curl = c->easy_init();
  if (!curl) {
    r.error = "the HTTP client could not start";
    return r;
  }
  Sink sink{&r.body, limits.maxBytes};
  // Starts empty so that a failure for which curl writes no text can be told and described by
  // easy_strerror instead.
  char errorText[CURL_ERROR_SIZE] = {};
  curl_slist* headers = nullptr;
  c->easy_setopt(curl, CURLOPT_URL, url.c_str());
  // Keeps curl from using signals for its timeouts, which would not suit requests running on
  // several threads.
  c->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  c->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  c->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  c->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, limits.maxRedirects > 0 ? 1L : 0L);
  // Clamped because curl takes -1 as unlimited redirects. With 0, following is off and a 3xx
  // answer ends as an HTTP status error.
  c->easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, limits.maxRedirects)));
  c->easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.seconds * 1000));
  // Lets curl refuse a body whose announced length is too large; Write catches one that grows past
  // the limit without announcing it.
  c->easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  c->easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write);
  c->easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  c->easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  c->easy_setopt(curl, CURLOPT_USERAGENT, "chefpop/0.1");
  if (postBody) {
    headers = c->slist_append(headers, ("Content-Type: " + contentType).c_str());
    c->easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // Curl does not copy these bytes, so postBody must stay alive and unchanged until the transfer
    // ends. The explicit size lets the body contain zero bytes.
    c->easy_setopt(curl, CURLOPT_POSTFIELDS, postBody->data());
    c->easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
  }
  // Driven through a multi handle so that a cancelled request stops between two short waits.
  CURLcode code = CURLE_OK;
  bool cancelled = false;
  CURLM* multi = c->multi_init();
  if (!multi || c->multi_add_handle(multi, curl) != CURLM_OK) code = CURLE_FAILED_INIT;
  for (int running = 1; code == CURLE_OK && running;) {
    if (c->multi_perform(multi, &running) != CURLM_OK) {
      code = CURLE_FAILED_INIT;
      break;
    }
    // Tested before the cancel flag, so a transfer that has just finished keeps its result even if
    // it was cancelled meanwhile.
    if (!running) break;
    if (limits.cancel && limits.cancel->load()) {
      cancelled = true;
      break;
    }
    // Returns early on network activity. The timeout bounds how long a raised cancel flag can go
    // unnoticed here: 20 ms when there is a flag.
    c->multi_poll(multi, nullptr, 0, limits.cancel ? 20 : 1000, nullptr);
  }
  // The multi calls report only their own success; the transfer's result has to be read from the
  // message queue.
  if (code == CURLE_OK && !cancelled) {
    int left = 0;
    while (CURLMsg* m = c->multi_info_read(multi, &left))
      if (m->msg == CURLMSG_DONE && m->easy_handle == curl) code = m->data.result;
  }
  c->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
  char* type = nullptr;
  // The string belongs to the curl handle, so it is copied before the handle is cleaned up.
  if (c->easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) r.contentType = type;
  if (cancelled) {
    r.error = "cancelled";
  } else if (code != CURLE_OK) {
    if (sink.tooBig || code == CURLE_FILESIZE_EXCEEDED)
      r.error = "the response is larger than " + std::to_string(limits.maxBytes) + " bytes";
    else if (code == CURLE_OPERATION_TIMEDOUT)
      r.error = "no complete response within " + std::to_string(limits.seconds) + " s";
    else
      r.error = errorText[0] ? errorText : c->easy_strerror(code);
  } else if (r.status < 200 || r.status > 299) {
    r.error = "HTTP status " + std::to_string(r.status);
  } else {
    r.ok = true;
  }
  // Drops partial bodies and error pages; the status and content type remain for the caller.
  if (!r.ok) r.body.clear();
  // The easy handle leaves the multi handle before either is cleaned up, and the header list is
  // freed only once the transfer no longer uses it.
  if (multi) {
    c->multi_remove_handle(multi, curl);
    c->multi_cleanup(multi);
  }
  c->slist_free_all(headers);
  c->easy_cleanup(curl);
  return r;
}

}  // namespace

bool IsWebAddress(const std::string& url) {
  auto colon = url.find("://");
  if (colon == std::string::npos || colon + 3 >= url.size()) return false;
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return scheme == "http" || scheme == "https";
}

Response Get(const std::string& url, const Limits& limits) {
  return Perform(url, nullptr, {}, limits);
}

Response Post(const std::string& url, const std::string& body, const std::string& contentType,
              const Limits& limits) {
  return Perform(url, &body, contentType, limits);
}

std::shared_ptr<Request> Request::Start(std::string url, Limits limits) {
  auto r = std::make_shared<Request>();
  r->state_ = std::make_shared<State>();
  r->state_->url = std::move(url);
  // Copies the cancel pointer, not the flag, so the flag must outlive the thread even when the
  // Request is dropped early.
  r->state_->limits = limits;
  // An address that is not http or https fails at once, on the caller's thread: no thread is
  // started, and the caller sees the refusal at its first poll, in the same frame on every run.
  if (!IsWebAddress(r->state_->url)) {
    r->state_->result = Get(r->state_->url, limits);
    r->state_->done.store(true, std::memory_order_release);
    return r;
  }
  // The thread holds its own reference to the state, which keeps it alive after the Request is
  // gone.
  std::thread([state = r->state_] {
    state->result = Get(state->url, state->limits);
    // Stored last, with release order: whoever reads true through Done also sees the finished
    // result.
    state->done.store(true, std::memory_order_release);
  }).detach();
  return r;
}

bool Request::Done() const {
  return state_->done.load(std::memory_order_acquire);
}

// Takes no lock, so reading it before Done returns true would race with the thread writing it.
const Response& Request::Result() const {
  return state_->result;
}

const std::string& Request::Url() const {
  return state_->url;
}

}  // namespace cp::http
