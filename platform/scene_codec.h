// Scene value codecs: reading one value of a scene file, checked. Every reader fails with the file,
// object and field it was given (as "FILE: object 'PATH': field 'F': problem"), so that a wrong
// type or a number out of range refuses the scene instead of reaching the game. Shared by the
// scene's reading (scene_read.cpp) and the objects' components and scripts (scene_objects.cpp).
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/components.h"
#include "platform/math.h"
#include "platform/tween.h"

namespace cp::sceneio {

using nlohmann::json;

// Where in the file a problem is. The file and object are views of strings that outlive the
// check (the file name, the definition's path).
struct Where {
  std::string_view file, object;
  std::string field;
  [[noreturn]] void Fail(const std::string& what) const;
};

// Fails on a key that is not in `allowed` (a short list written at the call) or "comment".
void CheckKeys(const json& j, std::initializer_list<std::string_view> allowed, const Where& w);

float Num(const json& j, const Where& w);        // a number that fits a float
int Int(const json& j, const Where& w);          // a number, its fraction dropped, that fits an int
int WholeNumber(const json& j, const Where& w);  // a number written as a whole one that fits an int
bool Bool(const json& j, const Where& w);
std::string Str(const json& j, const Where& w);
// A number n (as [n, n]) or [x, y] or [x, y, z]; z is `fallback.z` when not given.
Vec3 Vec(const json& j, const Where& w, Vec3 fallback);
Color Col(const json& j, const Where& w);  // [r, g, b] or [r, g, b, a]

class Context;
// An operation's argument: nothing, a number, a string, or {"object": path}.
Value ArgValue(const json& j, Context& c, const Where& w);
// A list of calls: {"target": path, "call": op | "restart": tween id | "setActive": bool, "arg": a}.
std::vector<SceneCall> Calls(const json& j, Context& c, const Where& w);
// A tween: its kind, values, timing, easing, loops and the calls it makes.
TweenSpec ReadTween(const json& t, Context& c, Where w);

}  // namespace cp::sceneio
