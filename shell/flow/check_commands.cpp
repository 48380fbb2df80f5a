// Action-script checks for the shared screens:
//   position PATH X Y    the object's world position is (X, Y), within 0.01
//   text PATH VALUE      the object's text reads VALUE
//   count NAME N         N objects, active or not, are named NAME
#include <cmath>
#include <string>
#include <vector>

#include "platform/headless/runner.h"
#include "platform/object.h"
#include "platform/world.h"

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

std::string Text(cp::ActionRunner& r, const std::vector<std::string>& w) {
  if (w.size() != 3) return "text needs a path and a value";
  std::string err;
  cp::Obj o = r.Resolve(w[1], err);
  if (!o) return err;
  const cp::Text* t = o->Find<cp::Text>();
  if (!t) return w[1] + " has no text";
  return t->text == w[2] ? "" : w[1] + " reads '" + t->text + "'";
}

std::string Count(cp::ActionRunner& r, const std::vector<std::string>& w) {
  if (w.size() != 3) return "count needs a name and a number";
  int n = 0;
  r.world().ForEachObject([&](cp::Object& o) { n += o.Name() == w[1] && !o.IsBeingDestroyed(); });
  return std::to_string(n) == w[2] ? "" : std::to_string(n) + " objects are named " + w[1];
}

[[maybe_unused]] const bool registered = [] {
  cp::ActionRunner::AddCommand("position", Position);
  cp::ActionRunner::AddCommand("text", Text);
  cp::ActionRunner::AddCommand("count", Count);
  return true;
}();

}  // namespace
