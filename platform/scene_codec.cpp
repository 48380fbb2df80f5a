/*
 * Turns single JSON values of a scene file into numbers, flags, strings, vectors, colours,
 * operation arguments, call lists and tween specs, or throws a SceneError that says where the bad
 * value stands. The small readers do the type and range checks, and the larger ones are built from
 * them: ReadTween hands its start and completion lists to Calls, which hands arguments to
 * ArgValue. The Where travels down with the value, while the Context turns object paths into
 * definitions and built objects. FieldError, which carries no place, is caught here and thrown
 * again through Where::Fail.
 */
#include "platform/scene_codec.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/scene.h"
#include "platform/scene_paths.h"

namespace cp::sceneio {

// An empty object or field is left out of the message. Readers with a result end in this call
// without a return after it, which holds only while it throws on each path.
void Where::Fail(const std::string& what) const {
  std::string m = std::string(file) + ":";
  if (!object.empty()) m += " object '" + std::string(object) + "':";
  if (!field.empty()) m += " field '" + field + "':";
  throw SceneError(m + " " + what);
}

// The object test comes first, so once this returns a caller can look keys up in j by name.
void CheckKeys(const json& j, std::initializer_list<std::string_view> allowed, const Where& w) {
  if (!j.is_object()) w.Fail("expected an object");
  for (auto& [k, v] : j.items())
    if (std::find(allowed.begin(), allowed.end(), k) == allowed.end() && k != "comment")
      w.Fail("unknown key '" + k + "'");
}

float Num(const json& j, const Where& w) {
  if (!j.is_number()) w.Fail("expected a number");
  try {
    return FieldFloat(j);
  } catch (const FieldError& e) {
    w.Fail(e.what());
  }
}

int Int(const json& j, const Where& w) {
  float v = Num(j, w);
  // The upper bound is strict because 2147483647 has no exact float and would round up to
  // 2147483648, which the cast cannot hold. Writing the test negated also refuses NaN. The cast
  // then drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
  if (!(v >= -2147483648.f && v < 2147483648.f)) w.Fail("a whole number out of range");
  return static_cast<int>(v);
}

bool Bool(const json& j, const Where& w) {
  if (!j.is_boolean()) w.Fail("expected true or false");
  return j.get<bool>();
}

std::string Str(const json& j, const Where& w) {
  if (!j.is_string()) w.Fail("expected a string");
  return j.get<std::string>();
}

// Only z of the fallback is ever used. With a fallback of {1, 1, 1}, the number 2 gives {2, 2, 1}
// and [2, 3] gives {2, 3, 1}.
Vec3 Vec(const json& j, const Where& w, Vec3 fallback) {
  if (j.is_number()) {
    float v = Num(j, w);
    return {v, v, fallback.z};
  }
  // The size is settled before indexing, since reading past the end of a const json array is
  // undefined.
  if (!j.is_array() || j.size() < 2 || j.size() > 3) w.Fail("expected [x, y] or [x, y, z]");
  return {Num(j[0], w), Num(j[1], w), j.size() == 3 ? Num(j[2], w) : fallback.z};
}

Color Col(const json& j, const Where& w) {
  if (!j.is_array() || j.size() < 3 || j.size() > 4) w.Fail("expected [r, g, b] or [r, g, b, a]");
  // Alpha is 1 when left out; components are not clamped to a range here.
  return {Num(j[0], w), Num(j[1], w), Num(j[2], w), j.size() == 4 ? Num(j[3], w) : 1.f};
}

// Unlike Int, this does not go through a float, which cannot hold all large whole numbers exactly.
int WholeNumber(const json& j, const Where& w) {
  try {
    return FieldInt(j);
  } catch (const FieldError& e) {
    w.Fail(e.what());
  }
}

namespace {
// Names are matched exactly, case included. ReadTween accepts no kind that is missing here, so a
// new TweenKind needs an entry before scenes can use it.
const std::map<std::string, TweenKind> kTweenKinds = {{"move", TweenKind::Move},
                                                      {"moveLocal", TweenKind::MoveLocal},
                                                      {"moveLocalX", TweenKind::MoveLocalX},
                                                      {"moveLocalY", TweenKind::MoveLocalY},
                                                      {"moveLocalZ", TweenKind::MoveLocalZ},
                                                      {"scale", TweenKind::Scale},
                                                      {"rotateTo", TweenKind::RotateTo},
                                                      {"rotateBy", TweenKind::RotateBy},
                                                      {"shakeRotation", TweenKind::ShakeRotation},
                                                      {"anchorMove", TweenKind::AnchorMove},
                                                      {"fade", TweenKind::Fade}};
}  // namespace

Value ArgValue(const json& j, Context& c, const Where& w) {
  if (j.is_null()) return {};
  // This must come before the general number test, which is also true for integers; otherwise 3
  // would be passed on as a float.
  if (j.is_number_integer()) return WholeNumber(j, w);
  if (j.is_number()) return Num(j, w);
  if (j.is_boolean()) return j.get<bool>() ? 1 : 0;
  if (j.is_string()) return j.get<std::string>();
  if (j.is_object() && j.contains("object")) {
    try {
      return c.ResolveObject(Str(j["object"], w));
    } catch (const FieldError& e) {
      w.Fail(e.what());
    }
  }
  w.Fail("an argument is a number, a string or {\"object\": path}");
}

std::vector<SceneCall> Calls(const json& j, Context& c, const Where& w) {
  if (!j.is_array()) w.Fail("expected a list of calls");
  std::vector<SceneCall> out;
  for (auto& e : j) {
    CheckKeys(e, {"target", "call", "arg", "restart", "setActive"}, w);
    std::string path = e.contains("target") ? Str(e["target"], w) : ".";
    const ObjectDef* d;
    try {
      // The target is resolved to its definition first, so that the operation or tween id below
      // can be checked against what that object declares.
      d = c.Def(path);
    } catch (const FieldError& fe) {
      w.Fail(fe.what());
    }
    SceneCall call;
    // The first of call, restart and setActive that is present decides what the entry does.
    if (e.contains("call")) {
      call.op = Str(e["call"], w);
      CheckOp(d, call.op, w);
    } else if (e.contains("restart")) {
      call.tween = Str(e["restart"], w);
      if (!DefHasTween(d, call.tween)) w.Fail("object '" + d->path + "' has no tween '" + call.tween + "'");
    } else if (e.contains("setActive")) {
      call.setActive = Bool(e["setActive"], w) ? 1 : 0;
    } else {
      w.Fail("a call needs \"call\", \"restart\" or \"setActive\"");
    }
    if (e.contains("arg")) call.arg = ArgValue(e["arg"], c, w);
    call.target = c.Built(d, path);
    out.push_back(std::move(call));
  }
  return out;
}

TweenSpec ReadTween(const json& t, Context& c, Where w) {
  // One pass over the tween's keys finds every value (and rejects unknown keys).
  if (!t.is_object()) w.Fail("expected an object");
  // The order must match the enum below, because a key's position here becomes its slot in v: "to"
  // is found at position 2, which is kTo. A new key goes at the same place in both, and the array
  // size grows with it.
  static constexpr std::array<std::string_view, 15> kKeys = {
      "id",   "kind",  "to",       "from",     "relative", "duration", "speed",     "delay",
      "ease", "loops", "loopKind", "autoPlay", "vibrato",  "onStart",  "onComplete"};
  enum {
    kId,
    kKind,
    kTo,
    kFrom,
    kRelative,
    kDuration,
    kSpeed,
    kDelay,
    kEase,
    kLoops,
    kLoopKind,
    kAutoPlay,
    kVibrato,
    kOnStart,
    kOnComplete
  };
  // The pointers refer into t and own nothing; null means the key was not given.
  std::array<const json*, kKeys.size()> v{};
  for (auto it = t.begin(); it != t.end(); ++it) {
    const std::string& key = it.key();
    auto found = std::find(kKeys.begin(), kKeys.end(), key);
    if (found != kKeys.end()) {
      v[static_cast<size_t>(found - kKeys.begin())] = &it.value();
    } else if (key != "comment") {
      w.Fail("unknown key '" + key + "'");
    }
  }
  // Optional keys that are absent leave the defaults of TweenSpec in place.
  TweenSpec s;
  std::string kind = v[kKind] ? Str(*v[kKind], w) : "";
  auto k = kTweenKinds.find(kind);
  // A missing kind ends here too, so kind is required just as "to" is.
  if (k == kTweenKinds.end()) w.Fail("unknown tween kind '" + kind + "'");
  s.kind = k->second;
  if (!v[kTo]) w.Fail("a tween needs \"to\"");
  const json& to = *v[kTo];
  // A lone number fills all three axes, so 2 gives {2, 2, 2}; Vec would have set only x and y.
  if (to.is_number()) {
    float n = Num(to, w);
    s.to = {n, n, n};
  } else {
    s.to = Vec(to, w, {0, 0, 0});
  }
  // Vec filled the missing z with 0, which would flatten the object's depth when scaling, so [2,
  // 3] becomes {2, 3, 1}.
  if (s.kind == TweenKind::Scale && to.is_array() && to.size() == 2) s.to.z = 1;
  if (const json* from = v[kFrom]) {
    if (from->is_number()) {
      float n = Num(*from, w);
      s.from = Vec3{n, n, n};
    } else {
      s.from = Vec(*from, w, {0, 0, 0});
    }
  }
  if (v[kRelative]) s.relative = Bool(*v[kRelative], w);
  if (v[kDuration]) s.duration = Num(*v[kDuration], w);
  // The speed is stored in duration and speedBased tells the two meanings apart. It is read after
  // duration and so wins when both are given: duration 2 with speed 5 leaves 5.
  if (v[kSpeed]) {
    s.duration = Num(*v[kSpeed], w);
    s.speedBased = true;
  }
  if (v[kDelay]) s.delay = Num(*v[kDelay], w);
  if (v[kEase]) {
    auto e = EaseFromName(Str(*v[kEase], w));
    if (!e) w.Fail("unknown easing '" + v[kEase]->get<std::string>() + "'");
    s.ease = *e;
  }
  if (v[kLoops]) {
    // The JSON type decides, not the value, so 2.0 is refused as well.
    if (!v[kLoops]->is_number_integer()) w.Fail("loops is a whole number (-1 for endless)");
    s.loops = WholeNumber(*v[kLoops], w);
  }
  if (v[kLoopKind]) {
    std::string lk = Str(*v[kLoopKind], w);
    if (lk == "restart")
      s.loopKind = LoopKind::Restart;
    else if (lk == "backAndForth")
      s.loopKind = LoopKind::BackAndForth;
    else if (lk == "incremental")
      s.loopKind = LoopKind::Incremental;
    else
      w.Fail("loopKind is restart, backAndForth or incremental");
  }
  if (v[kAutoPlay]) Bool(*v[kAutoPlay], w);  // read by the named tween that holds it
  // Int drops a fraction here, so 2.7 becomes 2, whereas loops refuses one.
  if (v[kVibrato]) s.vibrato = Int(*v[kVibrato], w);
  if (v[kOnStart]) s.onStart = Calls(*v[kOnStart], c, w);
  if (v[kOnComplete]) s.onComplete = Calls(*v[kOnComplete], c, w);
  return s;
}

}  // namespace cp::sceneio
