// The one argument that an operation called by name can take: nothing, an int, a float, a string
// or an object. Scene data, animation events, tween events and press messages carry these.
#pragma once

#include <string>
#include <variant>

#include "platform/handle.h"

namespace cp {

using Value = std::variant<std::monostate, int, float, std::string, Obj>;

// Human-readable form for debug lines and the trace.
std::string ToString(const Value& v);

}  // namespace cp
