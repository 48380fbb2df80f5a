#include "platform/content.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// A content folder of its own under the temp folder, removed at the end.
class ContentDir {
 public:
  ContentDir() {
    std::string pattern = (fs::temp_directory_path() / "chefpop-content-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    fs::create_directories(path_ / "sprites");
  }
  ~ContentDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  void Write(const std::string& rel, const std::string& text) const {
    fs::create_directories((path_ / "sprites" / rel).parent_path());
    std::ofstream(path_ / "sprites" / rel) << text;
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

TEST(Content, reads_a_sprites_size_from_the_root_tag_of_its_svg) {
  struct Case {
    const char* head;
    float w, h;
  };
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80" viewBox="0 0 120 80">)", 120, 80},
      {"<svg\n  height = '40.5px'\twidth='12'>", 12, 40.5f},
      // A name that only ends another attribute is not it, nor is one outside the root tag.
      {R"(<svg stroke-width="3" width="30" line-height="9" height="20"><rect width="1" height="1"/>)", 30,
       20},
      // Fractions, exponents and units after the number.
      {R"(<svg width="1.5e2" height=".25">)", 150, 0.25f},
      {R"(<svg width="12em" height="0.3mm">)", 12, 0.3f},
      {R"(<svg viewBox="0 0 10 10"><rect width="5" height="5"/></svg>)", 100, 100},
      // Values that are no length fall back to the default size.
      {R"(<svg width="." height="-4">)", 100, 100},
      {R"(<svg width="wide" height="">)", 100, 100},
      {R"(<svg width="30" height="20")", 100, 100},  // the tag never closes
      {"no picture here", 100, 100},
  };
  for (const Case& c : cases) {
    ContentDir dir;
    dir.Write("a/pic.svg", c.head);
    cp::Content content(dir.path());
    cp::Vec2 size = content.SpritePixels("a/pic");
    EXPECT_EQ(size.x, c.w) << c.head;
    EXPECT_EQ(size.y, c.h) << c.head;
  }
}

TEST(Content, takes_sizes_from_the_manifest_and_reads_the_files_it_does_not_list) {
  ContentDir dir;
  dir.Write("kitchen/listed.svg", R"(<svg width="10" height="10">)");
  dir.Write("unlisted.svg", R"(<svg width="30" height="40">)");
  dir.Write("odd.svg", R"(<svg width="50" height="60">)");
  dir.Write("sizes.txt",
            "# comment\n"
            "kitchen/listed 200 100\n"
            "gone 5 5\n"  // no file: not a sprite
            "odd 0 7\n"   // no sensible size: read from the file
            "broken line\n");
  cp::Content content(dir.path());
  EXPECT_EQ(content.SpritePixels("kitchen/listed").x, 200);
  EXPECT_EQ(content.SpritePixels("kitchen/listed").y, 100);
  EXPECT_EQ(content.SpritePixels("unlisted").x, 30);
  EXPECT_EQ(content.SpritePixels("odd").y, 60);
  EXPECT_FALSE(content.HasSprite("gone"));
  EXPECT_FALSE(content.HasSprite("sizes"));
}

}  // namespace
