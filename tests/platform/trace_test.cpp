// The trace writes its lines itself; these must read byte for byte as the JSON library prints the
// same object (the playthroughs' trace hashes rest on it).
#include "platform/trace.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  return {std::istreambuf_iterator<char>(in), {}};
}

// What the trace wrote before it formatted lines itself: the object, dumped.
std::string Dumped(nlohmann::json line) {
  // An indent of -1 gives a single line. The replace handler turns invalid UTF-8 into the
  // replacement character, where the default handler would throw.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Sends the same fields to the trace and to the JSON library, then compares the whole file with
// the collected text. The values are picked where hand-written formatting tends to differ:
// escapes, broken UTF-8, signed zero, exponents and integer limits.
TEST(TraceLines, ReadAsTheJsonLibraryPrintsThem) {
  const std::string texts[] = {
      "plain",
      "",
      "quote \" and back\\slash",
      "controls \b\f\n\r\t \x01\x1f\x7f",
      "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8d\xa6",  // two-, three- and four-byte characters
      "bad \xff byte",
      "cut short \xe2\x82",
      "overlong \xc0\xaf, surrogate \xed\xa0\x80, past the end \xf4\x90\x80\x80",
  };
  // The library prints NaN and infinity as null, and keeps the sign of negative zero.
  const double reals[] = {0.0,
                          -0.0,
                          1.0,
                          0.1,
                          2.5,
                          1.0 / 3,
                          123456.789,
                          1e21,
                          1e-7,
                          -3.25e300,
                          std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity()};
  std::string dir = (std::filesystem::temp_directory_path() / "chefpop-trace-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  auto file = std::filesystem::path(dir) / "trace.jsonl";
  std::string expected;
  {
    // The trace lives in this block so that its file is closed and complete before it is read
    // back.
    cp::Trace trace;
    double now = 0;
    // The clock reads now by reference, so now has to be declared before the trace and changed
    // before each line that needs a new time.
    trace.SetClock([&] { return now; });
    ASSERT_TRUE(trace.OpenFile(file.string()));
    for (const std::string& text : texts) {
      now += 0.0167;
      trace.Emit("log", {{"text", text}, {"level", "error"}});
      // Times are rounded to milliseconds: 0.0167 becomes 0.017 and 0.0334 becomes 0.033. The
      // library sorts keys, so the order given here does not matter.
      expected +=
          Dumped({{"text", text}, {"level", "error"}, {"t", std::round(now * 1000) / 1000}, {"type", "log"}});
    }
    for (double r : reals) {
      // The float is widened to double before printing, so it reads 0.30000001192092896 and not
      // 0.3. The clock stands still from here on, at 0.134 after eight steps.
      trace.Emit("n", {{"real", r}, {"float", static_cast<float>(0.3)}});
      expected += Dumped({{"real", r},
                          {"float", static_cast<float>(0.3)},
                          {"t", std::round(now * 1000) / 1000},
                          {"type", "n"}});
    }
    // The two integer limits do not both fit one 64-bit type, and the largest unsigned value would
    // change if it passed through a double.
    trace.Emit("n", {{"int", -7},
                     {"big", uint64_t{18446744073709551615u}},
                     {"min", int64_t{INT64_MIN}},
                     {"yes", true},
                     {"no", false},
                     {"nested", nlohmann::json{{"a", 1}, {"b", {1, "x"}}}}});
    expected += Dumped({{"int", -7},
                        {"big", uint64_t{18446744073709551615u}},
                        {"min", int64_t{INT64_MIN}},
                        {"yes", true},
                        {"no", false},
                        {"nested", {{"a", 1}, {"b", {1, "x"}}}},
                        {"t", std::round(now * 1000) / 1000},
                        {"type", "n"}});
    // Given "t" and "type" stand; of two fields with one key the first counts; keys sort by byte.
    trace.Emit("x",
               {{"t", 5}, {"type", "given"}, {"Zed", 1}, {"zed", 2}, {"_", 3}, {"zed", 4}, {"\xc3\xa9", 5}});
    // By bytes the order is Zed, _, t, type, zed and then the accented key; zed keeps the value 2.
    expected +=
        Dumped({{"t", 5}, {"type", "given"}, {"Zed", 1}, {"zed", 2}, {"_", 3}, {"zed", 4}, {"\xc3\xa9", 5}});
    trace.Emit("vibrate", {});
    expected += Dumped({{"t", std::round(now * 1000) / 1000}, {"type", "vibrate"}});
    // The simulated SDKs hand over JSON objects.
    nlohmann::json ad = {
        {"sdk", "ads"}, {"action", "show"}, {"amount", 10}, {"ratio", 0.5}, {"extra", nullptr}};
    trace.EmitJson("ad", ad);
    // The time and type are added to the expected object only after the call, so the trace has to
    // supply them itself.
    ad["t"] = std::round(now * 1000) / 1000;
    ad["type"] = "ad";
    expected += Dumped(ad);
    // A value that is not an object has no fields to merge, so its content is dropped and just the
    // time and type remain.
    trace.EmitJson("ad", nlohmann::json::array({1, 2}));
    expected += Dumped({{"t", std::round(now * 1000) / 1000}, {"type", "ad"}});
  }
  EXPECT_EQ(ReadAll(file), expected);
  std::filesystem::remove_all(dir);
}

TEST(TraceLines, CountEventsAndFaultsAndKeepLinesForTests) {
  cp::Trace trace;
  trace.KeepLines(true);
  std::vector<nlohmann::json> heard;
  trace.OnLine([&](const nlohmann::json& l) { heard.push_back(l); });
  // 600 events over 300 names, so each name is counted twice.
  for (int i = 0; i < 600; ++i) trace.Emit("event", {{"name", "Event_" + std::to_string(i % 300)}});
  trace.Emit("event", {{"name", "Mode_Selection_Started"}});
  trace.Emit("fault", {{"message", "only a message"}});
  // Without a text field the message stands as the last fault; when both are present, as in the
  // next fault, the text wins.
  EXPECT_EQ(trace.LastFault(), "only a message");
  trace.Emit("fault", {{"message", "m"}, {"text", "Script fault in X"}});
  EXPECT_EQ(trace.LastFault(), "Script fault in X");
  trace.Emit("log", {{"name", "Event_1"}});  // a name on another kind of line is no event

  EXPECT_EQ(trace.EventCount("Event_1"), 2);
  EXPECT_EQ(trace.EventCount("Event_299"), 2);
  EXPECT_EQ(trace.EventCount("Mode_Selection_Started"), 1);
  // Counts go by the whole name: neither a prefix of a recorded name nor a longer one that starts
  // with it may match.
  EXPECT_EQ(trace.EventCount("Event_"), 0);
  EXPECT_EQ(trace.EventCount("Event_3000"), 0);
  EXPECT_EQ(trace.FaultCount(), 2);
  ASSERT_EQ(trace.Events().size(), 601u);
  EXPECT_EQ(trace.Events().back(), "Mode_Selection_Started");
  auto lines = trace.Lines();
  // 600 + 1 events, 2 faults and 1 log line make 604.
  ASSERT_EQ(lines.size(), 604u);
  // No clock was set, so the time is 0.0.
  EXPECT_EQ(lines[0], (nlohmann::json{{"name", "Event_0"}, {"t", 0.0}, {"type", "event"}}));
  // The listener must have received the same lines in the same order as the kept ones.
  EXPECT_EQ(heard, lines);
}

}  // namespace
