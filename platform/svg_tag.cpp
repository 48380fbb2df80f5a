#include "platform/svg_tag.h"

#include <charconv>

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
  for (size_t at = tag.find(name, 1); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    if (!IsSpace(tag[at - 1])) continue;
    size_t i = SkipSpaces(tag, at + name.size());
    if (i >= tag.size() || tag[i] != '=') continue;
    i = SkipSpaces(tag, i + 1);
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    size_t close = tag.find(tag[i], i + 1);
    if (close == std::string_view::npos) continue;
    return SvgAttributeSpan{tag.substr(at - 1, close + 2 - at), tag.substr(i + 1, close - i - 1)};
  }
  return std::nullopt;
}

float SvgLeadingNumber(std::string_view value) {
  if (value.empty() || !((value[0] >= '0' && value[0] <= '9') || value[0] == '.')) return 0;
  float v = 0;
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
  return ec == std::errc() ? v : 0;
}

}  // namespace cp
