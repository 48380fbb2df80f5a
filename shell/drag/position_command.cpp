// Action-script command for checking where a dragged item ended up:
//   position PATH X Y    the object's world position is (X, Y), within 0.01
#include <cmath>
#include <string>
#include <vector>

#include "platform/headless/runner.h"
#include "platform/object.h"

namespace {

std::string Position(cp::ActionRunner& r, const std::vector<std::string>& w) {
  if (w.size() != 4) return "position needs a path, X and Y";
  std::string err;
  cp::Obj o = r.Resolve(w[1], err);
  if (!o) return err;
  double x, y;
  try {
    size_t ex = 0, ey = 0;
    x = std::stod(w[2], &ex);
    y = std::stod(w[3], &ey);
    if (ex != w[2].size() || ey != w[3].size()) throw std::invalid_argument("");
  } catch (const std::exception&) {
    return "position needs numbers for X and Y";
  }
  cp::Vec3 p = o->Position();
  if (std::fabs(p.x - x) > 0.01 || std::fabs(p.y - y) > 0.01)
    return w[1] + " is at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
  return {};
}

[[maybe_unused]] const bool registered = [] {
  cp::ActionRunner::AddCommand("position", Position);
  return true;
}();

}  // namespace
