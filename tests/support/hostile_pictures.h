// Small files that declare enormous pictures, one of each format a picture library might accept,
// for the tests of the picture decoder and of the cross-promotion download. Each one is refused
// from its header: the formats the game does not read, and PNG and JPEG sizes beyond the limits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cp::test {

struct HostilePicture {
  const char* name;
  std::string bytes;
  const char* errorPart;  // a piece of the decoder's refusal
};

inline std::string BigEndian32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}
inline std::string LittleEndian(uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i));
  return s;
}

inline std::vector<HostilePicture> HostilePictures() {
  using std::string;
  const string ihdr = "IHDR" + BigEndian32(16000) + BigEndian32(16000) + string("\x08\x06\x00\x00\x00", 5);
  const string png = string("\x89PNG\r\n\x1a\n", 8) + BigEndian32(13) + ihdr + BigEndian32(0) +
                     BigEndian32(0) + "IEND" + BigEndian32(0xAE426082);
  const string jpeg =
      string("\xFF\xD8\xFF\xE0", 4) + string("\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 16) +
      string("\xFF\xC0\x00\x0B\x08\xFF\xDC\xFF\xDC\x01\x01\x11\x00", 13) + string("\xFF\xD9", 2);
  const string jpegCmyk = string("\xFF\xD8", 2) + string("\xFF\xC2\x00\x14\x08\x00\x10\x00\x10\x04", 10) +
                          string(12, '\x11') + string("\xFF\xD9", 2);
  return {
      {"XCF asking 4 GB",
       string("gimp xcf file\0", 14) + BigEndian32(32768) + BigEndian32(32768) + string(1, '\0'),
       "not a PNG or JPEG"},
      {"SVG asking 3 GB", R"(<svg xmlns="http://www.w3.org/2000/svg" width="28000" height="28000"/>)",
       "not a PNG or JPEG"},
      {"BMP asking 9 GB",
       "BM" + LittleEndian(54, 4) + LittleEndian(0, 4) + LittleEndian(54, 4) + LittleEndian(40, 4) +
           LittleEndian(48000, 4) + LittleEndian(48000, 4) + LittleEndian(1, 2) + LittleEndian(32, 2),
       "not a PNG or JPEG"},
      {"WEBP asking 1 GB",
       "RIFF" + LittleEndian(39, 4) + "WEBPVP8X" + LittleEndian(10, 4) + LittleEndian(0, 4) +
           LittleEndian(16383, 3) + LittleEndian(16383, 3) + "VP8L" + LittleEndian(5, 4) +
           string("\x2f\xff\xff\xff\x0f", 5),
       "not a PNG or JPEG"},
      {"GIF asking 17 GB",
       "GIF89a" + LittleEndian(65535, 2) + LittleEndian(65535, 2) + string("\x00\x00\x00", 3) + "," +
           LittleEndian(0, 4) + LittleEndian(65535, 2) + LittleEndian(65535, 2) +
           string("\x00\x02\x02\x4c\x01\x00;", 7),
       "not a PNG or JPEG"},
      {"JPEG declaring 65500x65500", jpeg, "65500x65500 pixels refused"},
      {"JPEG of four components", jpegCmyk, "4 components"},
      {"JPEG without a frame header", string("\xFF\xD8\xFF\xDA\x00\x02\xFF\xD9", 8), "frame header"},
      {"PNG declaring 16000x16000", png, "16000x16000 pixels refused"},
      {"PNG without its header chunk",
       string("\x89PNG\r\n\x1a\n", 8) + BigEndian32(0) + "IEND" + BigEndian32(0) + string(20, '\0'),
       "header chunk"},
  };
}

}  // namespace cp::test
