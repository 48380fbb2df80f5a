// The HTTP client's bounds against a real server on loopback: a body over the size limit (announced
// or only streamed), an error status and a redirect to an address that is not http or https each
// fail with a reason and hand on no body; a body within the limit arrives whole.
#include "platform/http.h"

#include <gtest/gtest.h>

#include "support/http_server.h"

namespace {

using cp::test::HttpServer;

TEST(Http, requests_within_their_bounds_succeed_and_the_rest_fail_with_no_body) {
  HttpServer server;
  server.Route("/small", HttpServer::Reply{200, std::string(1000, 'a')});
  server.Route("/huge", HttpServer::Reply{200, std::string(200000, 'b')});
  HttpServer::Reply streamed{200, std::string(200000, 'c')};
  streamed.sendLength = false;  // the size is known only as the bytes arrive
  server.Route("/streamed", streamed);
  server.Route("/missing", HttpServer::Reply{404, "not here"});
  server.Route("/away", HttpServer::Reply{302, "", "text/plain", "file:///etc/passwd"});
  struct Case {
    const char* path;
    bool ok;
    size_t bodySize;
  };
  const Case cases[] = {{"/small", true, 1000},
                        {"/huge", false, 0},
                        {"/streamed", false, 0},
                        {"/missing", false, 0},
                        {"/away", false, 0}};
  cp::http::Limits limits;
  limits.seconds = 5;
  limits.maxBytes = 4096;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    cp::http::Response r = cp::http::Get(server.Url(c.path), limits);
    EXPECT_EQ(r.ok, c.ok) << r.error;
    EXPECT_EQ(r.body.size(), c.bodySize);
    EXPECT_EQ(r.error.empty(), c.ok);
  }
}

}  // namespace
