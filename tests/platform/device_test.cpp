// The device: which addresses it opens, and its local clock against the universal one.
#include "platform/device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/trace.h"

namespace {

// Each row runs against a fresh trace and device, so exactly one line must result from one call:
// "url" when the address opens, "log" when it is refused.
TEST(Device, opens_only_web_and_store_addresses_and_logs_the_refused_ones) {
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://store.example/chefpop", true},
      {"HTTP://example.com", true},
      {"market://details?id=com.chefpop.kitchen", true},
      {"https://", false},
      {"http:example.com", false},
      {"market:", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n", false},
      {"", false},
      {"https://example.com/caf\xc3\xa9", true},
      {"market:javascript:alert(1)", false},
      {"market://details?id=com.example&referrer=x", false},
      {"market://details?id=com", false},
      {"market://details?id=com..example", false},
      {"market://details?id=1com.example", false},
      {"market://search?q=chefpop", false},
      {"https://example.com/\x7f", false},
      {"https://example.com/\xc2\x85", false},
      {"https://example.com/\xe2\x80\xaegpj.exe", false},
      {"https://example.com/\xe2\x81\xa6x", false},
      {"https://example.com/\xe2\x80\x8b", false},
      {"https://example.com/\xc0\xaf", false},
      {"https://example.com/\xed\xa0\x80", false},
      {"https://example.com/\xff", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    cp::Trace trace;
    trace.KeepLines(true);
    cp::Device device(trace);
    std::string opened;
    device.onOpenAddress = [&](const std::string& url) { opened = url; };
    EXPECT_EQ(device.OpenPassedAddress(c.url), c.opens);
    EXPECT_EQ(opened, c.opens ? c.url : "");
    auto lines = trace.Lines();
    // An assert rather than an expect, because the next line indexes the first entry.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].value("type", ""), c.opens ? "url" : "log") << lines[0].dump();
  }
}

TEST(Device, an_address_asked_for_goes_to_the_grown_up_gate_and_nothing_opens_without_one) {
  cp::Trace trace;
  trace.KeepLines(true);
  cp::Device device(trace);
  std::string opened, gated;
  device.onOpenAddress = [&](const std::string& url) { opened = url; };
  EXPECT_FALSE(device.OpenAddress("https://example.com/privacy")) << "no gate";
  device.SetAddressGate([&](const std::string& url) {
    gated = url;
    return true;
  });
  // The gate set above answers true to anything, so false here shows that the address check
  // decides first.
  EXPECT_FALSE(device.OpenAddress("javascript:alert(1)")) << "refused before it reaches the gate";
  EXPECT_TRUE(device.OpenAddress("https://example.com/privacy"));
  EXPECT_EQ(gated, "https://example.com/privacy");
  device.SetAddressGate([](const std::string&) { return false; });  // a gate that is gone
  EXPECT_FALSE(device.OpenAddress("https://example.com/terms"));
  EXPECT_EQ(opened, "") << "only a passed gate opens";
  for (auto& l : trace.Lines()) EXPECT_NE(l.value("type", ""), "url") << l.dump();
}

TEST(Device, the_local_clock_is_the_universal_one_plus_the_zone_offset) {
  const char* old = std::getenv("TZ");
  // Copied before setenv, which may invalidate the pointer that getenv returned.
  std::string saved = old ? old : "";
  // POSIX counts the offset westwards, so minus three means local time is ahead by 10800 seconds.
  setenv("TZ", "XYZ-3", 1);  // three hours east of Greenwich, no summer time
  tzset();
  cp::Trace trace;
  cp::Device device(trace);
  std::time_t utc = device.UtcNow(), local = device.LocalNow();
  EXPECT_NEAR(static_cast<double>(local - utc), 3 * 3600, 1);
  // The zone is still three hours off here, yet under the simulated clock both readings must
  // agree.
  device.UseSimulatedClock(1798761600, [] { return 2.0; });
  EXPECT_EQ(device.LocalNow(), device.UtcNow());
  // An unset variable and an empty one differ, so the earlier state is put back exactly.
  if (old)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

}  // namespace
