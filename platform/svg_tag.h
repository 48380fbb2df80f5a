// The root <svg ...> tag of an SVG document, read with a plain scanner: sprite sizes are looked up
// on the way into a frame and textures are made while a frame is drawn, where compiling a regex
// would cost more than the whole frame.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace cp {

// The root tag from "<svg" up to (not including) its closing '>'; nullopt when there is none.
std::optional<std::string_view> SvgRootTag(std::string_view svg);

// Where one attribute sits in a tag: `whole` from the whitespace before its name to its closing
// quote, `value` between the quotes.
struct SvgAttributeSpan {
  std::string_view whole, value;
};
// The first `NAME="..."` or `NAME='...'` preceded by whitespace (spaces allowed around '='), or
// nullopt. A name that only ends a longer one ("stroke-width" for "width") is not it.
std::optional<SvgAttributeSpan> FindSvgAttribute(std::string_view tag, std::string_view name);

// The leading number of a length such as "120", "12.5" or "12.5px"; 0 when it starts with no digit.
float SvgLeadingNumber(std::string_view value);

}  // namespace cp
