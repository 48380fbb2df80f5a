/*
 * Feeds one table of byte strings to a picture decoder and checks what comes back: four-byte RGBA
 * pixels for PNG and JPEG, or nothing plus an error text for damaged, oversized or foreign input.
 * A case's width chooses which checks run, and a shared set of hostile pictures joins the table as
 * refusals.
 */
#include "platform/picture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "support/encoded_pictures.h"
#include "support/hostile_pictures.h"

namespace {

using cp::test::Jpeg;
using cp::test::Png;

TEST(DecodePicture, reads_png_and_jpeg_and_refuses_everything_else_before_decoding) {
  struct Case {
    const char* name;
    std::string bytes;
    int width;              // 0: refused
    const char* errorPart;  // a piece of the refusal
  };
  // 1024x1024 at four bytes a pixel is 4,194,304 bytes and still decodes; one more row adds 4,096
  // and is refused.
  std::vector<Case> cases = {
      {"PNG", Png(4, 3), 4, ""},
      {"palette PNG", Png(5, 2, SDL_PIXELFORMAT_INDEX8), 5, ""},
      {"JPEG", Jpeg(16, 8), 16, ""},
      {"PNG at the byte limit", Png(1024, 1024), 1024, ""},
      {"PNG one row past the byte limit", Png(1024, 1025), 0, "1024x1025 pixels refused"},
      {"PNG wider than 4096", Png(4097, 1), 0, "4097x1 pixels refused"},
      {"PNG cut short", Png(8, 8).substr(0, 60), 0, "not a picture"},
      {"empty", "", 0, "no picture data"},
      {"text", "<html>not a picture</html>", 0, "not a PNG or JPEG"},
  };
  for (const auto& h : cp::test::HostilePictures()) cases.push_back({h.name, h.bytes, 0, h.errorPart});
  for (const auto& c : cases) {
    std::string error;
    auto p = cp::DecodePicture(c.bytes, error);
    if (c.width) {
      ASSERT_TRUE(p) << c.name << ": " << error;
      EXPECT_EQ(p->width, c.width) << c.name;
      EXPECT_EQ(p->rgba.size(), static_cast<size_t>(p->width) * p->height * 4) << c.name;
      // The margin of 8 leaves room for the JPEG case, whose compression is lossy.
      EXPECT_NEAR(p->rgba[0], 200, 8) << c.name << ": red comes first";
      EXPECT_EQ(p->rgba[3], 255) << c.name;
    } else {
      EXPECT_FALSE(p) << c.name;
      EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.name << ": " << error;
    }
  }
}

}  // namespace
