// A library opened at its first use: the first name that opens is taken, a library that is not
// there or lacks a function says which, and nothing is bound from a library that did not open.
#include "platform/lazy_library.h"

#include <gtest/gtest.h>

namespace {

using cp::LazyLibrary;

TEST(LazyLibrary, takes_the_first_name_that_opens_and_names_what_is_missing) {
  LazyLibrary curl{"libchefpop-no-such-library.so.1", "libcurl.so.4"};
  ASSERT_TRUE(curl.Open()) << curl.Error();
  const char* (*version)() = nullptr;
  ASSERT_TRUE(curl.Bind(version, "curl_version"));
  EXPECT_NE(std::string(version()).find("libcurl"), std::string::npos);
  void (*none)() = nullptr;
  EXPECT_FALSE(curl.Bind(none, "curl_no_such_function"));
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(curl.Error(), "the library lacks curl_no_such_function");

  LazyLibrary missing{"libchefpop-no-such-library.so.1"};
  EXPECT_FALSE(missing.Open());
  EXPECT_FALSE(missing.Open());  // tried once; the answer stays
  EXPECT_NE(missing.Error().find("libchefpop-no-such-library.so.1"), std::string::npos) << missing.Error();
  EXPECT_FALSE(missing.Bind(version, "curl_version"));
  EXPECT_EQ(version, nullptr);
}

}  // namespace
