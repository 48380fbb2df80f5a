/*
 * Cuts the root tag out of SVG text, finds an attribute in a tag and reads the number at the front
 * of a value. The tag and the attribute spans are views into the text passed in, so that text must
 * outlive them. Nothing here allocates.
 */
#include "platform/svg_tag.h"

#include <algorithm>
#include <cmath>

namespace cp {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

size_t SkipSpaces(std::string_view s, size_t i) {
  while (i < s.size() && IsSpace(s[i])) ++i;
  return i;
}

}  // namespace

std::optional<std::string_view> SvgRootTag(std::string_view svg) {
  size_t begin = svg.find("<svg");
  if (begin == std::string_view::npos) return std::nullopt;
  size_t end = svg.find('>', begin);
  if (end == std::string_view::npos) return std::nullopt;
  return svg.substr(begin, end - begin);
}

std::optional<SvgAttributeSpan> FindSvgAttribute(std::string_view tag, std::string_view name) {
  if (name.empty()) return std::nullopt;
  // Starting at 1 keeps tag[at - 1] in range; a match that fails a check only moves the search on
  // by one character.
  for (size_t at = tag.find(name, 1); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    if (!IsSpace(tag[at - 1])) continue;
    size_t i = SkipSpaces(tag, at + name.size());
    if (i >= tag.size() || tag[i] != '=') continue;
    i = SkipSpaces(tag, i + 1);
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    size_t close = tag.find(tag[i], i + 1);
    if (close == std::string_view::npos) continue;
    // With width="12" starting at index 5, the closing quote is at 14: whole takes 11 characters
    // from index 4, value the two from 12.
    return SvgAttributeSpan{tag.substr(at - 1, close + 2 - at), tag.substr(i + 1, close - i - 1)};
  }
  return std::nullopt;
}

// Scanned by hand rather than with std::from_chars: not every standard library a phone builds with
// parses floating-point numbers there, and strtod would follow the locale's decimal mark.
float SvgLeadingNumber(std::string_view value) {
  auto digit = [&](size_t i) { return i < value.size() && value[i] >= '0' && value[i] <= '9'; };
  double mantissa = 0;
  int scale = 0;  // the power of ten the mantissa is multiplied by
  bool any = false;
  size_t i = 0;
  for (; digit(i); ++i, any = true) mantissa = mantissa * 10 + (value[i] - '0');
  if (i < value.size() && value[i] == '.')
    for (++i; digit(i); ++i, any = true, --scale) mantissa = mantissa * 10 + (value[i] - '0');
  if (!any) return 0;
  if (i < value.size() && (value[i] == 'e' || value[i] == 'E')) {
    size_t j = i + 1;
    bool negative = j < value.size() && value[j] == '-';
    if (j < value.size() && (value[j] == '-' || value[j] == '+')) ++j;
    int exponent = 0;
    size_t first = j;
    // The cap at 1000 keeps a long run of digits from overflowing the int.
    for (; digit(j); ++j) exponent = std::min(exponent * 10 + (value[j] - '0'), 1000);
    if (j > first) scale += negative ? -exponent : exponent;  // "12em" has no exponent
  }
  // A negative scale divides because 10 is exact in a double while 0.1 is not: "12.5" is 125 with
  // scale -1, so 125 / 10.
  return static_cast<float>(scale < 0 ? mantissa / std::pow(10.0, -scale) : mantissa * std::pow(10.0, scale));
}

}  // namespace cp
