/*
 * Turns scene JSON into checked definitions, and definitions into live objects. ParseScene splits
 * the text into ObjectDef trees and runs ApplyObject over them without an object, so that a bad
 * key, path or asset fails as a SceneError before anything is built. BuildScene and BuildCopy then
 * make three passes in a fixed order: MakeTree creates the objects, AttachTree gives them their
 * scripts, FillTree fills in components and script fields. The passes share a Resolver, whose
 * built_ map leads from a definition to the object made from it. Checking and building read
 * components through the same code.
 */
#include "platform/scene.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <initializer_list>
#include <map>
#include <set>
#include <string_view>

#include "platform/world.h"

namespace cp {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Where in the file a problem is; turned into "FILE: object 'PATH': field 'F': ...". The file and
// object are views of strings that outlive the check (the file name, the definition's path).
struct Where {
  std::string_view file, object;
  // Owned, unlike the two views, because callers compose it on the spot, as in "tweens." + id; a
  // view of such a temporary would dangle.
  std::string field;
  // Empty parts are left out, so a default Where gives just ": " and the text; Context::Def relies
  // on that shape. Being noreturn lets value-returning functions end in a call to it.
  [[noreturn]] void Fail(const std::string& what) const {
    std::string m = std::string(file) + ":";
    if (!object.empty()) m += " object '" + std::string(object) + "':";
    if (!field.empty()) m += " field '" + field + "':";
    throw SceneError(m + " " + what);
  }
};

// Fails on a key that is not in `allowed` (a short list written at the call) or "comment".
void CheckKeys(const json& j, std::initializer_list<std::string_view> allowed, const Where& w) {
  // Tested before the loop because items() also walks an array, with the indexes as keys, which
  // would then be reported as unknown keys.
  if (!j.is_object()) w.Fail("expected an object");
  for (auto& [k, v] : j.items())
    if (std::find(allowed.begin(), allowed.end(), k) == allowed.end() && k != "comment")
      w.Fail("unknown key '" + k + "'");
}

float Num(const json& j, const Where& w) {
  if (!j.is_number()) w.Fail("expected a number");
  return j.get<float>();
}

// Reads a vector whose z may be left out; only the z of `fallback` is used. A single number goes
// to x and y: 2 with fallback {1, 1, 1} gives {2, 2, 1}, and [3, 4] with fallback {0, 0, 0} gives
// {3, 4, 0}.
Vec3 Vec(const json& j, const Where& w, Vec3 fallback) {
  if (j.is_number()) {
    float v = j.get<float>();
    return {v, v, fallback.z};
  }
  if (!j.is_array() || j.size() < 2 || j.size() > 3) w.Fail("expected [x, y] or [x, y, z]");
  Vec3 v{Num(j[0], w), Num(j[1], w), j.size() == 3 ? Num(j[2], w) : fallback.z};
  return v;
}

// A colour of three numbers is opaque: [1, 0, 0] gives {1, 0, 0, 1}. Values are taken as written,
// with no clamping.
Color Col(const json& j, const Where& w) {
  if (!j.is_array() || j.size() < 3 || j.size() > 4) w.Fail("expected [r, g, b] or [r, g, b, a]");
  return {Num(j[0], w), Num(j[1], w), Num(j[2], w), j.size() == 4 ? Num(j[3], w) : 1.f};
}

bool Bool(const json& j, const Where& w) {
  if (!j.is_boolean()) w.Fail("expected true or false");
  return j.get<bool>();
}

std::string Str(const json& j, const Where& w) {
  if (!j.is_string()) w.Fail("expected a string");
  return j.get<std::string>();
}

const std::map<std::string, AnimProp> kProps = {
    {"pos", AnimProp::Pos},        {"pos.x", AnimProp::PosX},     {"pos.y", AnimProp::PosY},
    {"pos.z", AnimProp::PosZ},     {"rot", AnimProp::Rot},        {"scale", AnimProp::Scale},
    {"scale.x", AnimProp::ScaleX}, {"scale.y", AnimProp::ScaleY}, {"color", AnimProp::Color},
    {"alpha", AnimProp::Alpha},    {"sprite", AnimProp::Sprite},  {"active", AnimProp::Active},
    {"fill", AnimProp::Fill}};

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

// Resolves paths in a scene; while checking it answers with definitions, while building with objects.
class Resolver {
 public:
  // Keeps references, so the world and the scene must outlive it. Index has to run over the root
  // trees before a path with "../" is resolved, because Parent knows nothing but what Index
  // recorded.
  Resolver(World& world, const SceneDef& scene) : world_(world), scene_(scene) {}

  // Finds the definition a path names, or fails through `w`. "." is `from` itself, "#name/..."
  // starts at a template, "./" and "../" start at `from`, and anything else starts at a root
  // object, so a bare name is a root and not a child. From a/b/c, "../d" is a/b/d.
  const ObjectDef* Def(const ObjectDef* from, const std::string& path, const Where& w) const {
    if (path.empty()) w.Fail("empty object path");
    if (path == ".") return from;
    if (path[0] == '#') {
      std::string rest = path.substr(1);
      auto slash = rest.find('/');
      // Without a slash `slash` is npos, and substr then takes the whole rest as the name.
      std::string name = rest.substr(0, slash);
      for (auto& t : scene_.templates)
        if (t->name == name)
          return slash == std::string::npos ? t.get() : Below(t.get(), rest.substr(slash + 1), w, path);
      w.Fail("unknown template '" + name + "' in path '" + path + "'");
    }
    if (path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0) {
      const ObjectDef* cur = from;
      std::string rest = path;
      // One parent up for each leading "../": from a/b/c, "../../x" goes to a/b, then to a, and
      // leaves "x" to be found below a. A parent is written with its slash; a bare ".." is looked
      // up as a root's name.
      while (rest.rfind("../", 0) == 0) {
        cur = Parent(cur);
        if (!cur) w.Fail("path '" + path + "' goes above the root");
        rest = rest.substr(3);
      }
      if (rest.rfind("./", 0) == 0) rest = rest.substr(2);
      // "../" by itself leaves nothing to walk down and names the parent.
      return rest.empty() ? cur : Below(cur, rest, w, path);
    }
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (auto& r : scene_.roots)
      if (r->name == first)
        return slash == std::string::npos ? r.get() : Below(r.get(), path.substr(slash + 1), w, path);
    w.Fail("unknown object path '" + path + "'");
  }

  // Null both for a root and for a definition that was not indexed; Def reports either as going
  // above the root.
  const ObjectDef* Parent(const ObjectDef* d) const {
    auto it = parents_.find(d);
    return it == parents_.end() ? nullptr : it->second;
  }
  // Records the parent of a whole subtree. Keys are addresses, so equal names in different places
  // do not clash, and the definitions must stay where they are while the map is in use.
  void Index(const ObjectDef* d, const ObjectDef* parent) {
    parents_[d] = parent;
    for (auto& c : d->children) Index(c.get(), d);
  }

  World& world_;
  const SceneDef& scene_;
  // Filled by MakeTree and empty while checking. For a whole scene it covers the roots and
  // templates; for BuildCopy it holds just the copied tree, and Context::Built depends on that
  // difference.
  std::map<const ObjectDef*, ObjectId> built_;

 private:
  // Walks down one name at a time; `full` serves the message alone. For "b/c" the first part is
  // "b", then start becomes 2 and "c" is the last part. Sibling names are unique (ReadTree), so at
  // most one child matches. A trailing or doubled slash gives an empty part, which matches nothing
  // because names are not empty.
  const ObjectDef* Below(const ObjectDef* d, const std::string& rest, const Where& w,
                         const std::string& full) const {
    size_t start = 0;
    while (true) {
      size_t slash = rest.find('/', start);
      std::string part = rest.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      const ObjectDef* next = nullptr;
      for (auto& c : d->children)
        if (c->name == part) next = c.get();
      if (!next) w.Fail("unknown object path '" + full + "'");
      d = next;
      if (slash == std::string::npos) return d;
      start = slash + 1;
    }
  }
  std::map<const ObjectDef*, const ObjectDef*> parents_;
};

// Field context used both to check (no world objects) and to build.
class Context : public FieldContext {
 public:
  // `self` is the object that relative paths start from. With `building` false, paths are still
  // resolved and can fail, but no world object is looked up.
  Context(Resolver& r, const ObjectDef* self, const Where& w, bool building)
      : r_(r), self_(self), w_(w), building_(building) {}

  // While checking, the lookup is made for its failure and the handle returned is empty, so a
  // field's loader must accept an empty one.
  Obj ResolveObject(const std::string& path) override {
    const ObjectDef* d = Def(path);
    return building_ ? Built(d, path) : Obj();
  }
  // Returns the first script on the object that `accepts` takes. While checking, null is the sign
  // of success and failure is a throw. While building, the target's scripts must already be
  // attached, which is why AttachTree runs before FillTree.
  Script* ResolveScript(const std::string& path, const std::function<bool(const Script*)>& accepts,
                        const char*) override {
    const ObjectDef* d = Def(path);
    if (!building_) {
      // The definition must list a script of an accepted class.
      if (d->node.contains("scripts"))
        for (auto& s : d->node["scripts"]) {
          // An unknown type is passed over here; ApplyObject names it when it checks the object
          // that lists it.
          const ScriptClass* cls = ScriptRegistry::Get().Find(s.value("type", ""));
          if (cls) {
            // `accepts` judges an instance, not a class, so a throwaway one is created and dropped
            // at the end of the block.
            auto probe = cls->create();
            if (accepts(probe.get())) return nullptr;
          }
        }
      throw FieldError("object '" + path + "' has no script of the expected class");
    }
    Obj o = Built(d, path);
    for (auto& s : o->Scripts())
      if (accepts(s.get())) return s.get();
    throw FieldError("object '" + path + "' has no script of the expected class");
  }
  void CheckSprite(const std::string& id) override {
    if (!r_.world_.content().HasSprite(id)) throw FieldError("unknown sprite '" + id + "'");
  }
  void CheckClip(const std::string& id) override {
    if (!r_.world_.content().HasClip(id)) throw FieldError("unknown sound clip '" + id + "'");
  }

  // Resolves a path for a caller that knows the place better: the SceneError becomes a FieldError
  // without a location, and the caller adds file, object and field when it catches it.
  const ObjectDef* Def(const std::string& path) {
    try {
      return r_.Def(self_, path, Where{});
    } catch (const SceneError& e) {
      // Where{} made the text begin with ": ", so ": unknown object path 'a'" has its first space
      // at index 1 and is cut from index 2, leaving "unknown object path 'a'".
      std::string m = e.what();
      throw FieldError(m.substr(m.find(' ') + 1));
    }
  }
  Obj Built(const ObjectDef* d, const std::string& path) {
    // Objects of this build come first, so a reference inside a copied tree lands in the copy and
    // not on another object with the same definition path.
    auto it = r_.built_.find(d);
    if (it != r_.built_.end()) return r_.world_.Handle(it->second);
    // Outside a copied tree: the object of the same path in the scene.
    Obj o = r_.world_.FindPath(d->path);
    if (!o) throw FieldError("object '" + path + "' no longer exists");
    return o;
  }

  Resolver& r_;
  const ObjectDef* self_;
  Where w_;
  bool building_;
};

// Turns a JSON argument into a Value: null gives an empty one, and true and false become the
// integers 1 and 0. An object path is resolved through `c`, so it is checked in both phases but
// yields a real handle only while building.
Value ArgValue(const json& j, Context& c, const Where& w) {
  if (j.is_null()) return {};
  // Before is_number(), which is true for integers too; in this order 3 stays an integer and 3.0
  // becomes a float.
  if (j.is_number_integer()) return j.get<int>();
  if (j.is_number()) return j.get<float>();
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

// Checks that some script of the object definition answers to `op`.
void CheckOp(const ObjectDef* d, const std::string& op, const Where& w) {
  // The operation is looked up in the script classes the definition lists, so this works in the
  // checking phase, when no script has been attached.
  if (d->node.contains("scripts"))
    for (auto& s : d->node["scripts"])
      if (const ScriptClass* cls = ScriptRegistry::Get().Find(s.value("type", "")); cls && cls->FindOp(op))
        return;
  w.Fail("no script on '" + d->path + "' has an operation named '" + op + "'");
}

// Reads the raw definition because the target may have no NamedTweens component yet: none exists
// while checking, and while building the target may be filled later.
bool DefHasTween(const ObjectDef* d, const std::string& id) {
  if (!d->node.contains("tweens")) return false;
  for (auto& t : d->node["tweens"])
    if (t.value("id", "") == id) return true;
  return false;
}

// Reads a list of calls, as used by buttons, touch areas and tweens. A missing target means the
// object that holds the list. Of "call", "restart" and "setActive", tested in that order, the
// first one present decides what the entry does, and its operation or tween must exist on the
// target.
std::vector<SceneCall> Calls(const json& j, Context& c, const Where& w) {
  if (!j.is_array()) w.Fail("expected a list of calls");
  std::vector<SceneCall> out;
  for (auto& e : j) {
    CheckKeys(e, {"target", "call", "arg", "restart", "setActive"}, w);
    std::string path = e.contains("target") ? Str(e["target"], w) : ".";
    const ObjectDef* d;
    try {
      d = c.Def(path);
    } catch (const FieldError& fe) {
      w.Fail(fe.what());
    }
    SceneCall call;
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
    // There is no object to point at while checking. While building, MakeTree has already run over
    // the whole tree, so a target later in the scene than this object is found as well.
    if (c.building_) call.target = c.Built(d, path);
    out.push_back(std::move(call));
  }
  return out;
}

TweenSpec ReadTween(const json& t, Context& c, Where w) {
  // One pass over the tween's keys finds every value (and rejects unknown keys).
  if (!t.is_object()) w.Fail("expected an object");
  // "id" and "autoPlay" are accepted here but not read; ApplyObject takes them for the NamedTweens
  // entry.
  static constexpr std::array<std::string_view, 15> kKeys = {
      "id",   "kind",  "to",       "from",     "relative", "duration", "speed",     "delay",
      "ease", "loops", "loopKind", "autoPlay", "vibrato",  "onStart",  "onComplete"};
  // Positions in kKeys, in the same order: "ease" is kKeys[8] and kEase is 8. `v` is filled by the
  // one and read by the other, so a new key goes at the same place in both, and the array's size
  // grows with it.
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
  // Null marks a key the tween does not have. The pointers lead into `t`, which must not change
  // while they are used.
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
  TweenSpec s;
  std::string kind = v[kKind] ? Str(*v[kKind], w) : "";
  auto k = kTweenKinds.find(kind);
  if (k == kTweenKinds.end()) w.Fail("unknown tween kind '" + kind + "'");
  s.kind = k->second;
  if (!v[kTo]) w.Fail("a tween needs \"to\"");
  const json& to = *v[kTo];
  // A lone number fills the three axes here, while Vec would leave z at the fallback: "to": 2
  // gives {2, 2, 2}.
  if (to.is_number())
    s.to = {to.get<float>(), to.get<float>(), to.get<float>()};
  else
    s.to = Vec(to, w, {0, 0, 0});
  // Vec left z at 0 for a list of two, which would flatten the scale along z: [2, 3] came back as
  // {2, 3, 0} and becomes {2, 3, 1}.
  if (s.kind == TweenKind::Scale && to.is_array() && to.size() == 2) s.to.z = 1;
  if (const json* from = v[kFrom])
    s.from = from->is_number() ? Vec3{from->get<float>(), from->get<float>(), from->get<float>()}
                               : Vec(*from, w, {0, 0, 0});
  if (v[kRelative]) s.relative = Bool(*v[kRelative], w);
  if (v[kDuration]) s.duration = Num(*v[kDuration], w);
  // With "speed", `duration` carries the speed and speedBased says so; read one together with the
  // other. Coming after "duration", a speed wins when both are given.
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
    // The number must be written as an integer: 2.0 is refused, not rounded.
    if (!v[kLoops]->is_number_integer()) w.Fail("loops is a whole number (-1 for endless)");
    s.loops = v[kLoops]->get<int>();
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
  // The cast drops the fraction, so 7.9 becomes 7.
  if (v[kVibrato]) s.vibrato = static_cast<int>(Num(*v[kVibrato], w));
  if (v[kOnStart]) s.onStart = Calls(*v[kOnStart], c, w);
  if (v[kOnComplete]) s.onComplete = Calls(*v[kOnComplete], c, w);
  return s;
}

std::shared_ptr<AnimClip> ReadClip(const std::string& name, const json& j, const std::string& file,
                                   const Content& content) {
  // A clip belongs to the scene and not to an object, so the object part stays empty and its track
  // paths and event operations cannot be checked yet. ApplyObject checks them against each object
  // whose animator plays the clip.
  Where w{file, "", "clips." + name};
  CheckKeys(j, {"length", "loop", "tracks", "events"}, w);
  auto clip = std::make_shared<AnimClip>();
  clip->name = name;
  if (j.contains("length")) clip->length = Num(j["length"], w);
  if (j.contains("loop")) clip->loop = Bool(j["loop"], w);
  if (j.contains("tracks")) {
    if (!j["tracks"].is_array()) w.Fail("tracks is a list");
    for (auto& t : j["tracks"]) {
      CheckKeys(t, {"path", "prop", "keys"}, w);
      AnimTrack track;
      if (t.contains("path")) track.path = Str(t["path"], w);
      std::string prop = t.contains("prop") ? Str(t["prop"], w) : "";
      auto p = kProps.find(prop);
      if (p == kProps.end()) w.Fail("unknown animated property '" + prop + "'");
      track.prop = p->second;
      // An empty list is refused, so a track that gets into a clip has at least one key.
      if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty()) w.Fail("a track needs keys");
      for (auto& k : t["keys"]) {
        if (!k.is_array() || k.size() != 2) w.Fail("a key is [time, value]");
        AnimKey key;
        key.t = Num(k[0], w);
        const json& v = k[1];
        if (track.prop == AnimProp::Sprite) {
          key.sprite = Str(v, w);
          // An empty id skips the lookup, so a key may name no sprite at all.
          if (!key.sprite.empty() && !content.HasSprite(key.sprite))
            w.Fail("unknown sprite '" + key.sprite + "'");
        } else if (v.is_boolean()) {
          // A boolean sets the first channel alone; the others keep the defaults of AnimKey.
          key.v[0] = v.get<bool>() ? 1.f : 0.f;
        } else if (v.is_number()) {
          // A single number fills three channels and sets the fourth to 1: for a colour, 0.5 is an
          // opaque grey {0.5, 0.5, 0.5, 1}. For a scale, z goes back to 1, so 2 gives 2, 2, 1.
          key.v[0] = key.v[1] = key.v[2] = v.get<float>();
          key.v[3] = 1;
          if (track.prop == AnimProp::Scale) key.v[2] = 1;
        } else if (v.is_array()) {
          // Values past the fourth are ignored. The two lines below complete short lists: scale
          // [2, 3] gets z = 1, and a colour of three numbers gets alpha 1.
          for (size_t i = 0; i < v.size() && i < 4; ++i) key.v[i] = Num(v[i], w);
          if (v.size() == 2 && track.prop == AnimProp::Scale) key.v[2] = 1;
          if (v.size() == 3 && track.prop == AnimProp::Color) key.v[3] = 1;
        } else {
          w.Fail("a key value is a number, a list, a boolean or a sprite id");
        }
        track.keys.push_back(key);
      }
      clip->tracks.push_back(std::move(track));
    }
  }
  if (j.contains("events")) {
    if (!j["events"].is_array()) w.Fail("events is a list");
    for (auto& e : j["events"]) {
      CheckKeys(e, {"t", "call", "arg"}, w);
      AnimEvent ev;
      ev.t = e.contains("t") ? Num(e["t"], w) : 0;
      ev.op = e.contains("call") ? Str(e["call"], w) : "";
      if (ev.op.empty()) w.Fail("an event needs \"call\"");
      if (e.contains("arg")) {
        const json& a = e["arg"];
        // Integers first, as in ArgValue. An object path is not accepted, because a clip is read
        // without a Context that could resolve one.
        if (a.is_number_integer())
          ev.arg = a.get<int>();
        else if (a.is_number())
          ev.arg = a.get<float>();
        else if (a.is_string())
          ev.arg = a.get<std::string>();
        else
          w.Fail("an event argument is a number or a string");
      }
      clip->events.push_back(std::move(ev));
    }
    // Orders events by time, and the stable sort keeps events of equal time as written: times 0.5,
    // 0.2, 0.5 come out as the second, the first, the third.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimEvent& a, const AnimEvent& b) { return a.t < b.t; });
  }
  return clip;
}

// The keys an object may have; an object's definition records which it has as bits of this list,
// so that the loader asks a bit instead of searching the object's keys for each component.
constexpr std::array<std::string_view, 27> kObjectKeys = {
    "name",    "tag",         "active", "pos",          "rot",         "scale",     "ui",
    "size",    "keep",        "sprite", "sortingGroup", "touch",       "image",     "rawImage",
    "text",    "canvasGroup", "canvas", "button",       "touchButton", "particles", "audio",
    "scratch", "animator",    "tweens", "scripts",      "children",    "mask"};
// The bit is the key's place in the list: "name" gives 1, "tag" gives 2, and "mask", at index 26,
// gives 1 << 26. With a 32-bit result the list can hold at most 32 keys. 0 means the key is not in
// it.
constexpr uint32_t KeyBit(std::string_view key) {
  for (size_t i = 0; i < kObjectKeys.size(); ++i)
    if (kObjectKeys[i] == key) return 1u << i;
  return 0;
}
consteval uint32_t ObjKey(std::string_view key) {  // the bit of a key named in code
  uint32_t bit = KeyBit(key);
  // A throw reached in a consteval function is a compile error, so a misspelt key stops the build
  // instead of giving 0, for which Has would answer false whatever the object holds.
  if (!bit) throw "not an object key";
  return bit;
}
bool Has(const ObjectDef& d, uint32_t bit) {
  return (d.keys & bit) != 0;
}

// Takes the object's node out of the parsed document (moved, not copied), its children split off.
std::shared_ptr<ObjectDef> ReadTree(json& j, const std::string& parentPath, const std::string& file,
                                    bool isTemplate, bool parentUi = false) {
  // Stands in for the path in messages until the name has been read: a nameless child of a/b is
  // reported as "a/b/?".
  const std::string unnamed = parentPath.empty() ? "(root)" : parentPath + "/?";
  Where w{file, unnamed, ""};
  if (!j.is_object()) w.Fail("an object is a JSON object");
  if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
    w.Fail("an object needs a \"name\"");
  std::string name = j["name"].get<std::string>();
  // Paths are split at '/', so an object with one in its name could not be reached by Resolver.
  if (name.find('/') != std::string::npos) w.Fail("object name '" + name + "' contains '/'");
  auto d = std::make_shared<ObjectDef>();
  // The path has the form that Resolver::Def accepts: a template Coin with a child Icon gives
  // "#Coin" and "#Coin/Icon". The '#' is added at the root and children inherit it through
  // parentPath.
  d->path = parentPath.empty() ? (isTemplate ? "#" + name : name) : parentPath + "/" + name;
  d->isTemplate = isTemplate;
  // The view moves from the local placeholder to the string inside the definition, so d->path must
  // not change while `w` is in use.
  w.object = d->path;
  for (auto& [k, v] : j.items()) {
    uint32_t bit = KeyBit(k);
    if (!bit && k != "comment") w.Fail("unknown key '" + k + "'");
    // "comment" has bit 0 and leaves no trace. The bits are taken before the node is changed
    // below, so "children" stays recorded although it is erased from the node.
    d->keys |= bit;
  }
  // Passed down the tree: below an object with a canvas or "ui": true, descendants count as user
  // interface without saying so. ApplyObject refuses images and buttons elsewhere.
  d->ui = parentUi || j.value("ui", false) || j.contains("canvas");
  d->name = std::move(name);
  if (j.contains("children")) {
    if (!j["children"].is_array()) w.Fail("children is a list");
    std::set<std::string> names;
    for (auto& c : j["children"]) {
      auto child = ReadTree(c, d->path, file, isTemplate, d->ui);
      // Below finds a child by name alone, so two siblings of one name would make a path
      // ambiguous.
      if (!names.insert(child->name).second) w.Fail("two children are named '" + child->name + "'");
      d->children.push_back(child);
    }
    // The children's nodes have already been moved into their own definitions, and what is left of
    // the list is dropped before this node is kept.
    j.erase("children");
  }
  d->node = std::move(j);
  return d;
}

// Reads an object's components and scripts; applies them when `o` is given, else only checks.
void ApplyObject(const ObjectDef& d, Object* o, Resolver& r, const std::string& file) {
  // The blocks below share one pattern: check the keys, read the values into a local component,
  // then add it if there is an object. A new component should read its values before the test of
  // `o`, or mistakes in them will not show while checking.
  const json& j = d.node;
  Where w{file, d.path, ""};
  Context ctx(r, &d, w, o != nullptr);
  World& world = r.world_;
  // A copy of `w` with the field name set, so that `w` itself stays usable for the next component.
  auto field = [&](const char* f) {
    Where fw = w;
    fw.field = f;
    return fw;
  };
  // An empty id is allowed and means no lookup; any other must exist in the content.
  auto sprite = [&](const json& v, const Where& fw) {
    std::string id = Str(v, fw);
    if (!id.empty() && !world.content().HasSprite(id)) fw.Fail("unknown sprite '" + id + "'");
    return id;
  };
  const bool ui = d.ui;

  if (Has(d, ObjKey("sprite"))) {
    Where fw = field("sprite");
    CheckKeys(j["sprite"], {"id", "color", "order", "enabled", "flipX"}, fw);
    SpriteRenderer s;
    auto& js = j["sprite"];
    if (js.contains("id")) s.sprite = sprite(js["id"], fw);
    if (js.contains("color")) s.color = Col(js["color"], fw);
    if (js.contains("order")) s.order = static_cast<int>(Num(js["order"], fw));
    if (js.contains("enabled")) s.enabled = Bool(js["enabled"], fw);
    if (js.contains("flipX")) s.flipX = Bool(js["flipX"], fw);
    if (o) {
      auto& c = o->Add<SpriteRenderer>();
      // The assignment below replaces the whole component, owner included, so the local one needs
      // its owner first. The same step recurs in the blocks that copy or move a local component.
      s.owner = o;
      c = s;
    }
  }
  if (Has(d, ObjKey("sortingGroup"))) {
    Where fw = field("sortingGroup");
    CheckKeys(j["sortingGroup"], {"order", "enabled"}, fw);
    SortingGroup g;
    // The default is passed as json so that a present value and the default go through the same
    // type check in Num.
    g.order = static_cast<int>(Num(j["sortingGroup"].value("order", json(0)), fw));
    if (o) {
      auto& c = o->Add<SortingGroup>();
      c.order = g.order;
      c.enabled = j["sortingGroup"].value("enabled", true);
    }
  }
  if (Has(d, ObjKey("touch"))) {
    Where fw = field("touch");
    auto& jt = j["touch"];
    CheckKeys(jt, {"size", "offset", "trigger", "enabled", "onTap"}, fw);
    TouchArea t;
    if (jt.contains("onTap")) t.onTap = Calls(jt["onTap"], ctx, fw);
    if (jt.contains("size")) {
      Vec3 v = Vec(jt["size"], fw, {});
      t.size = {v.x, v.y};
    } else if (Has(d, ObjKey("sprite")) && j["sprite"].contains("id")) {
      Vec2 px = world.content().SpritePixels(j["sprite"]["id"].get<std::string>());
      t.size = {px.x / Content::kPixelsPerUnit, px.y / Content::kPixelsPerUnit};
    }
    if (jt.contains("offset")) {
      Vec3 v = Vec(jt["offset"], fw, {});
      t.offset = {v.x, v.y};
    }
    if (jt.contains("trigger")) t.trigger = Bool(jt["trigger"], fw);
    if (jt.contains("enabled")) t.enabled = Bool(jt["enabled"], fw);
    if (o) {
      auto& c = o->Add<TouchArea>();
      t.owner = o;
      c = t;
    }
  }
  if (Has(d, ObjKey("image"))) {
    Where fw = field("image");
    auto& ji = j["image"];
    CheckKeys(ji, {"sprite", "color", "fill", "filled", "touchable", "enabled"}, fw);
    Image im;
    if (ji.contains("sprite")) im.sprite = sprite(ji["sprite"], fw);
    if (ji.contains("color")) im.color = Col(ji["color"], fw);
    if (ji.contains("fill")) im.SetFill(Num(ji["fill"], fw));
    if (ji.contains("filled")) im.filled = Bool(ji["filled"], fw);
    if (ji.contains("touchable")) im.touchable = Bool(ji["touchable"], fw);
    if (ji.contains("enabled")) im.enabled = Bool(ji["enabled"], fw);
    if (!ui) fw.Fail("an image belongs to a user-interface element (under a canvas)");
    if (o) {
      auto& c = o->Add<Image>();
      im.owner = o;
      c = im;
      // An element without its own "size" takes the sprite's pixel size. An explicit size was set
      // by Place during MakeTree and must not be overwritten here.
      if (!Has(d, ObjKey("size")) && !im.sprite.empty()) o->SetSize(world.content().SpritePixels(im.sprite));
    }
  }
  if (Has(d, ObjKey("rawImage"))) {
    Where fw = field("rawImage");
    CheckKeys(j["rawImage"], {"texture", "color", "enabled"}, fw);
    if (o) {
      auto& c = o->Add<RawImage>();
      c.texture = j["rawImage"].value("texture", "");
      if (j["rawImage"].contains("color")) c.color = Col(j["rawImage"]["color"], fw);
      c.enabled = j["rawImage"].value("enabled", true);
    }
  }
  if (Has(d, ObjKey("text"))) {
    Where fw = field("text");
    auto& jt = j["text"];
    CheckKeys(jt, {"text", "size", "color", "enabled"}, fw);
    Text t;
    if (jt.contains("text")) t.text = Str(jt["text"], fw);
    if (jt.contains("size")) t.size = Num(jt["size"], fw);
    if (jt.contains("color")) t.color = Col(jt["color"], fw);
    if (jt.contains("enabled")) t.enabled = Bool(jt["enabled"], fw);
    if (o) {
      auto& c = o->Add<Text>();
      t.owner = o;
      c = t;
    }
  }
  if (Has(d, ObjKey("canvasGroup"))) {
    Where fw = field("canvasGroup");
    CheckKeys(j["canvasGroup"], {"alpha", "touchable"}, fw);
    if (o) {
      auto& c = o->Add<CanvasGroup>();
      c.alpha = j["canvasGroup"].value("alpha", 1.f);
      c.touchable = j["canvasGroup"].value("touchable", true);
    }
  }
  if (Has(d, ObjKey("canvas"))) {
    Where fw = field("canvas");
    CheckKeys(j["canvas"], {"scaleFactor", "order"}, fw);
    if (o) {
      auto& c = o->Add<Canvas>();
      c.scaleFactor = j["canvas"].value("scaleFactor", 1.f);
      c.order = j["canvas"].value("order", 0);
    }
  }
  if (Has(d, ObjKey("button"))) {
    Where fw = field("button");
    CheckKeys(j["button"], {"interactable", "onPress", "enabled"}, fw);
    std::vector<SceneCall> calls;
    // Read even without an object, so that targets and operations are verified while checking; the
    // calls go into the component only while building.
    if (j["button"].contains("onPress")) calls = Calls(j["button"]["onPress"], ctx, fw);
    if (!ui) fw.Fail("a button belongs to a user-interface element (under a canvas)");
    if (o) {
      auto& c = o->Add<UiButton>();
      c.interactable = j["button"].value("interactable", true);
      c.enabled = j["button"].value("enabled", true);
      c.onPress = std::move(calls);
    }
  }
  if (Has(d, ObjKey("touchButton"))) {
    Where fw = field("touchButton");
    CheckKeys(j["touchButton"], {"message", "enabled"}, fw);
    std::string msg = j["touchButton"].contains("message") ? Str(j["touchButton"]["message"], fw) : "";
    // The message must be an operation of a script on this same object. An empty message is not
    // looked up.
    if (!msg.empty()) CheckOp(&d, msg, fw);
    if (o) {
      auto& c = o->Add<TouchButton>();
      c.pressMessage = msg;
      c.enabled = j["touchButton"].value("enabled", true);
    }
  }
  if (Has(d, ObjKey("particles"))) {
    Where fw = field("particles");
    auto& jp = j["particles"];
    CheckKeys(jp,
              {"sprite", "color", "rate", "burst", "duration", "loop", "speed", "life", "size", "direction",
               "spread", "playOnStart"},
              fw);
    Particles p;
    if (jp.contains("sprite")) p.sprite = sprite(jp["sprite"], fw);
    if (jp.contains("color")) p.color = Col(jp["color"], fw);
    if (jp.contains("rate")) p.rate = Num(jp["rate"], fw);
    if (jp.contains("burst")) p.burst = static_cast<int>(Num(jp["burst"], fw));
    if (jp.contains("duration")) p.duration = Num(jp["duration"], fw);
    if (jp.contains("loop")) p.loop = Bool(jp["loop"], fw);
    if (jp.contains("speed")) p.speed = Num(jp["speed"], fw);
    if (jp.contains("life")) p.life = Num(jp["life"], fw);
    if (jp.contains("size")) p.size = Num(jp["size"], fw);
    if (jp.contains("direction")) p.direction = Vec(jp["direction"], fw, {});
    if (jp.contains("spread")) p.spread = Num(jp["spread"], fw);
    if (jp.contains("playOnStart")) p.playOnStart = Bool(jp["playOnStart"], fw);
    if (o) {
      auto& c = o->Add<Particles>();
      p.owner = o;
      c = p;
    }
  }
  if (Has(d, ObjKey("audio"))) {
    Where fw = field("audio");
    auto& ja = j["audio"];
    CheckKeys(ja, {"clip", "volume", "loop", "music", "playOnStart", "enabled"}, fw);
    AudioSource a;
    if (ja.contains("clip")) {
      a.clip = Str(ja["clip"], fw);
      if (!a.clip.empty() && !world.content().HasClip(a.clip)) fw.Fail("unknown sound clip '" + a.clip + "'");
    }
    if (ja.contains("volume")) a.volume = Num(ja["volume"], fw);
    if (ja.contains("loop")) a.loop = Bool(ja["loop"], fw);
    if (ja.contains("music")) a.music = Bool(ja["music"], fw);
    if (ja.contains("playOnStart")) a.playOnStart = Bool(ja["playOnStart"], fw);
    if (ja.contains("enabled")) a.enabled = Bool(ja["enabled"], fw);
    if (o) {
      auto& c = o->Add<AudioSource>();
      a.owner = o;
      c = a;
    }
  }
  if (Has(d, ObjKey("scratch"))) {
    Where fw = field("scratch");
    CheckKeys(j["scratch"], {"layers", "brush", "enabled"}, fw);
    ScratchReveal s;
    if (j["scratch"].contains("layers"))
      for (auto& l : j["scratch"]["layers"]) s.layers.push_back(sprite(l, fw));
    if (j["scratch"].contains("brush")) s.brush = Num(j["scratch"]["brush"], fw);
    if (j["scratch"].contains("enabled")) s.enabled = Bool(j["scratch"]["enabled"], fw);
    if (o) {
      auto& c = o->Add<ScratchReveal>();
      s.owner = o;
      c = s;
    }
  }
  if (Has(d, ObjKey("mask"))) {
    Where fw = field("mask");
    CheckKeys(j["mask"], {"radius", "cuts", "enabled"}, fw);
    SpriteMask m;
    if (j["mask"].contains("radius")) m.radius = Num(j["mask"]["radius"], fw);
    if (j["mask"].contains("cuts")) {
      try {
        // While checking, this yields an empty handle and serves to reject a bad path.
        m.cuts = ctx.ResolveObject(Str(j["mask"]["cuts"], fw));
      } catch (const FieldError& e) {
        fw.Fail(e.what());
      }
    }
    if (j["mask"].contains("enabled")) m.enabled = Bool(j["mask"]["enabled"], fw);
    // Tested after the keys are read, so the default radius must pass as well when "radius" is
    // left out.
    if (m.radius <= 0) fw.Fail("a mask's radius is above 0");
    if (o) {
      auto& c = o->Add<SpriteMask>();
      m.owner = o;
      c = m;
    }
  }
  if (Has(d, ObjKey("animator"))) {
    Where fw = field("animator");
    auto& ja = j["animator"];
    CheckKeys(ja, {"enabled", "default", "speed", "states"}, fw);
    Animator a;
    if (!ja.contains("states") || !ja["states"].is_object()) fw.Fail("an animator needs \"states\"");
    for (auto& [name, sv] : ja["states"].items()) {
      AnimState st;
      st.name = name;
      std::string clipName;
      // A state may be written as just a clip name, or as an object when it also needs "next" or
      // "speed".
      if (sv.is_string()) {
        clipName = sv.get<std::string>();
      } else {
        CheckKeys(sv, {"clip", "next", "speed"}, fw);
        clipName = sv.contains("clip") ? Str(sv["clip"], fw) : "";
        if (sv.contains("next")) st.next = Str(sv["next"], fw);
        if (sv.contains("speed")) st.speed = Num(sv["speed"], fw);
      }
      // The clip is shared, not copied: states and animators that name the same clip point at the
      // same data, which is const to them.
      st.clip = r.scene_.FindClip(clipName);
      if (!st.clip) fw.Fail("state '" + name + "' plays unknown clip '" + clipName + "'");
      // The first moment a clip meets an object: its events must name operations of scripts on the
      // animator's object, and its tracks must lead to objects below it.
      for (auto& e : st.clip->events) {
        Where ew = fw;
        ew.field = "animator: clip '" + clipName + "' event";
        CheckOp(&d, e.op, ew);
      }
      for (auto& t : st.clip->tracks) {
        Where tw = fw;
        tw.field = "animator: clip '" + clipName + "' track";
        // Track paths are relative to the animator's object, so "Hand" is looked up as "./Hand";
        // without the prefix it would be taken for a root. The result is dropped, since the call
        // is made for its failure.
        if (!t.path.empty()) r.Def(&d, "./" + t.path, tw);
      }
      a.states.push_back(std::move(st));
    }
    // A separate loop, after the states are all known, so that "next" may name a state written
    // further down.
    for (auto& st : a.states)
      if (!st.next.empty() && !a.HasState(st.next))
        fw.Fail("state '" + st.name + "' goes to unknown state '" + st.next + "'");
    if (ja.contains("default")) {
      a.defaultState = Str(ja["default"], fw);
      if (!a.HasState(a.defaultState)) fw.Fail("unknown default state '" + a.defaultState + "'");
    }
    if (ja.contains("speed")) a.speed = Num(ja["speed"], fw);
    if (ja.contains("enabled")) a.enabled = Bool(ja["enabled"], fw);
    if (o) {
      auto& c = o->Add<Animator>();
      a.owner = o;
      c = std::move(a);
      // Called on the stored component, once the states, default state and owner have been moved
      // into it.
      c.Rewind();
    }
  }
  if (Has(d, ObjKey("tweens"))) {
    Where fw = field("tweens");
    if (!j["tweens"].is_array()) fw.Fail("tweens is a list");
    NamedTweens nt;
    for (auto& t : j["tweens"]) {
      NamedTweens::Entry e;
      if (!t.is_object() || !t.contains("id")) fw.Fail("a named tween needs an \"id\"");
      e.id = Str(t["id"], fw);
      Where tw = fw;
      tw.field = "tweens." + e.id;
      e.spec = ReadTween(t, ctx, tw);
      // Taken from the JSON here because ReadTween accepts the key but does not put it into the
      // spec.
      e.autoPlay = t.value("autoPlay", false);
      nt.entries.push_back(std::move(e));
    }
    if (o) {
      auto& c = o->Add<NamedTweens>();
      nt.owner = o;
      c = std::move(nt);
    }
  }
  if (Has(d, ObjKey("scripts"))) {
    Where fw = field("scripts");
    if (!j["scripts"].is_array()) fw.Fail("scripts is a list");
    for (size_t i = 0; i < j["scripts"].size(); ++i) {
      const json& s = j["scripts"][i];
      CheckKeys(s, {"type", "fields", "enabled"}, fw);
      std::string type = s.contains("type") ? Str(s["type"], fw) : "";
      const ScriptClass* cls = ScriptRegistry::Get().Find(type);
      if (!cls) fw.Fail("unknown script '" + type + "'");
      // While building, the scripts of the whole tree already exist (AttachTree), so that a field
      // may refer to a script on an object built later; while checking, a probe takes the fields.
      std::unique_ptr<Script> probe = o ? nullptr : cls->create();
      // AttachTree went through this same list in order, so entry i and Scripts()[i] belong
      // together. A script added to or removed from the object between the two passes would send
      // fields to the wrong one.
      Script* script = o ? o->Scripts()[i].get() : probe.get();
      if (s.contains("fields")) {
        if (!s["fields"].is_object()) fw.Fail("fields of '" + type + "' is an object");
        for (auto& [name, value] : s["fields"].items()) {
          Where vw = w;
          vw.field = type + "." + name;
          auto fi = cls->fields.find(name);
          if (fi == cls->fields.end()) vw.Fail("unknown field of " + type);
          try {
            // The class's own loader converts the value. It runs against the probe while checking,
            // so a wrong type or path is found before the scene is built.
            fi->second.load(*script, value, ctx);
          } catch (const FieldError& e) {
            vw.Fail(e.what());
          } catch (const ScriptFault& e) {
            vw.Fail(e.what());
          }
        }
      }
      if (o && !s.value("enabled", true)) script->SetEnabled(false);
    }
  }
}

// Sets what belongs to the object itself and not to a component. Keys that are absent leave the
// object as it was created.
void Place(Object& o, const json& j, const Where& w) {
  if (j.contains("tag")) o.SetTag(Str(j["tag"], w));
  if (j.contains("active")) o.SetActive(Bool(j["active"], w));
  if (j.contains("pos")) o.SetLocalPosition(Vec(j["pos"], w, {0, 0, 0}));
  // A single number is a turn about z: 90 gives {0, 0, 90}. Vec would have put it into x and y.
  if (j.contains("rot"))
    o.SetLocalEuler(j["rot"].is_number() ? Vec3{0, 0, j["rot"].get<float>()} : Vec(j["rot"], w, {}));
  // The fallback of 1 keeps z unscaled when it is left out: [2, 3] gives {2, 3, 1}.
  if (j.contains("scale")) o.SetLocalScale(Vec(j["scale"], w, {1, 1, 1}));
  if (j.value("ui", false) || o.Find<Canvas>() || j.contains("canvas")) o.SetUi(true);
  if (j.contains("size")) {
    Vec3 s = Vec(j["size"], w, {});
    o.SetSize({s.x, s.y});
  }
  if (j.value("keep", false)) o.KeepAcrossScenes();
}

// Calls the readers for their failures and drops the values, covering what Place will read as well
// as the components. A key that Place learns to read needs its check here too.
void CheckTree(const ObjectDef& d, Resolver& r, const std::string& file) {
  Where w{file, d.path, ""};
  const json& j = d.node;
  if (Has(d, ObjKey("tag"))) Str(j["tag"], w);
  if (Has(d, ObjKey("active"))) Bool(j["active"], w);
  if (Has(d, ObjKey("pos"))) Vec(j["pos"], w, {});
  if (Has(d, ObjKey("rot")) && !j["rot"].is_number()) Vec(j["rot"], w, {});
  if (Has(d, ObjKey("scale"))) Vec(j["scale"], w, {1, 1, 1});
  if (Has(d, ObjKey("size"))) Vec(j["size"], w, {});
  ApplyObject(d, nullptr, r, file);
  for (auto& c : d.children) CheckTree(*c, r, file);
}

// Creates the objects of a tree (no components yet) and remembers which definition made which.
ObjectId MakeTree(World& world, const ObjectDef& d, ObjectId parent, Resolver& r, const std::string& file) {
  // An empty parent id makes a root. The parent exists before its children because the recursion
  // comes last.
  Obj o = world.Create(d.name, world.Handle(parent));
  if (d.node.value("ui", false) || d.node.contains("canvas")) o->SetUi(true);
  Place(*o, d.node, Where{file, d.path, ""});
  // The later passes find the object with built_.at(&d), which throws for a definition that did
  // not go through here.
  r.built_[&d] = o.Id();
  for (auto& c : d.children) MakeTree(world, *c, o.Id(), r, file);
  return o.Id();
}

// Attaches the scripts of a built tree, without fields or lifecycle calls yet.
void AttachTree(World& world, const ObjectDef& d, Resolver& r) {
  Object* o = world.Get(r.built_.at(&d));
  if (d.node.contains("scripts"))
    for (auto& s : d.node["scripts"]) {
      // Neither the type nor the class is tested: CheckTree has already refused a scene with a
      // missing or unknown type, so definitions must come from ParseScene.
      const ScriptClass* cls = ScriptRegistry::Get().Find(s["type"].get<std::string>());
      world.AttachScript(*o, cls->create(), cls);
    }
  for (auto& c : d.children) AttachTree(world, *c, r);
}

void FillTree(World& world, const ObjectDef& d, Resolver& r, const std::string& file,
              const std::shared_ptr<const ObjectDef>& owner) {
  Object* o = world.Get(r.built_.at(&d));
  // By now the scripts of the whole tree are attached, and a field may refer to one on an object
  // that has not been filled yet.
  ApplyObject(d, o, r, file);
  // `owner` points at the same definition as `d`, but as a shared pointer for the object to keep;
  // BuildCopy gets it back through Def().
  o->SetDef(owner);
  for (size_t i = 0; i < d.children.size(); ++i) FillTree(world, *d.children[i], r, file, d.children[i]);
}

}  // namespace

// Null when there is no such clip; ApplyObject turns that into an error naming the state.
std::shared_ptr<const AnimClip> SceneDef::FindClip(const std::string& name) const {
  for (auto& c : clips)
    if (c->name == name) return c;
  return nullptr;
}

// Parses and checks a scene without creating an object in the world, which serves to look up
// sprites and clips. `file` is used in messages and for the default name and is not opened here.
std::shared_ptr<const SceneDef> ParseScene(World& world, const std::string& text, const std::string& file) {
  json j;
  try {
    j = json::parse(text);
  } catch (const json::parse_error& e) {
    throw SceneError(file + ": not valid JSON: " + e.what());
  }
  Where w{file, "", ""};
  CheckKeys(j, {"scene", "camera", "clips", "templates", "objects"}, w);
  auto scene = std::make_shared<SceneDef>();
  scene->file = file;
  // Without "scene" the name comes from the file: "scenes/kitchen.json" gives "kitchen".
  scene->name = j.contains("scene") ? Str(j["scene"], w) : fs::path(file).stem().string();
  if (j.contains("camera")) {
    Where cw{file, "", "camera"};
    CheckKeys(j["camera"], {"position", "halfHeight"}, cw);
    // The numbers are read only to check them; the camera is stored as JSON.
    if (j["camera"].contains("position")) Vec(j["camera"]["position"], cw, {});
    if (j["camera"].contains("halfHeight")) Num(j["camera"]["halfHeight"], cw);
    scene->camera = j["camera"];
  }
  if (j.contains("clips")) {
    if (!j["clips"].is_object()) w.Fail("clips is an object of named clips");
    for (auto& [name, c] : j["clips"].items())
      scene->clips.push_back(ReadClip(name, c, file, world.content()));
  }
  // Names must be unique within one list. A template and a root object may share a name, because
  // the template's path starts with '#'.
  auto readList = [&](const char* key, std::vector<std::shared_ptr<ObjectDef>>& out, bool templates) {
    if (!j.contains(key)) return;
    if (!j[key].is_array()) w.Fail(std::string(key) + " is a list");
    std::set<std::string> names;
    for (auto& o : j[key]) {
      auto d = ReadTree(o, "", file, templates);
      if (!names.insert(d->name).second)
        Where{file, d->path, ""}.Fail("two " + std::string(templates ? "templates" : "root objects") +
                                      " share this name");
      out.push_back(d);
    }
  };
  readList("objects", scene->roots, false);
  readList("templates", scene->templates, true);
  // Checking waits until both lists are read and indexed, since a path may lead to an object
  // further down the file or to a template. The clips must be in place too, for FindClip.
  Resolver r(world, *scene);
  for (auto& d : scene->roots) r.Index(d.get(), nullptr);
  for (auto& d : scene->templates) r.Index(d.get(), nullptr);
  for (auto& d : scene->roots) CheckTree(*d, r, file);
  for (auto& d : scene->templates) CheckTree(*d, r, file);
  return scene;
}

std::shared_ptr<const SceneDef> ReadScene(World& world, const fs::path& file) {
  // Binary mode keeps the size measured below equal to the number of bytes read, even where text
  // mode would translate line ends.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SceneError(file.string() + ": no such scene file");
  std::string text;
  in.seekg(0, std::ios::end);
  // tellg() gives -1 on failure; the max turns that into an empty text, which ParseScene then
  // reports as invalid JSON.
  text.resize(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)));
  in.seekg(0);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  return ParseScene(world, text, file.string());
}

// Builds the roots and templates of a checked scene and returns the ids of the roots alone. Each
// pass covers both lists before the next begins, because references may cross from one tree to
// another.
std::vector<ObjectId> BuildScene(World& world, const SceneDef& scene) {
  Resolver r(world, scene);
  for (auto& d : scene.roots) r.Index(d.get(), nullptr);
  for (auto& d : scene.templates) r.Index(d.get(), nullptr);
  std::vector<ObjectId> roots;
  for (auto& d : scene.roots) roots.push_back(MakeTree(world, *d, {}, r, scene.file));
  for (auto& d : scene.templates) {
    ObjectId id = MakeTree(world, *d, {}, r, scene.file);
    // Templates are built like other objects, then hidden before any script is attached to them.
    world.HideTemplate(id);
  }
  // With the scripts of both lists attached before any field is filled, two objects may refer to
  // each other's scripts, whichever of them comes first.
  for (auto& d : scene.roots) AttachTree(world, *d, r);
  for (auto& d : scene.templates) AttachTree(world, *d, r);
  for (auto& d : scene.roots) FillTree(world, *d, r, scene.file, d);
  for (auto& d : scene.templates) FillTree(world, *d, r, scene.file, d);
  return roots;
}

// Builds one definition's tree again under `parent`. Paths that stay within the tree resolve to
// the new objects, and paths that lead out of it resolve to the scene's objects through
// Context::Built.
ObjectId BuildCopy(World& world, const SceneDef* scene, const ObjectDef& def, ObjectId parent,
                   const Object* placementFrom) {
  if (!scene) throw ScriptFault("no scene is loaded to copy from");
  Resolver r(world, *scene);
  // The whole scene is indexed, not just `def`, so that "../" also works from a definition that
  // lies deep in a tree.
  for (auto& d : scene->roots) r.Index(d.get(), nullptr);
  for (auto& d : scene->templates) r.Index(d.get(), nullptr);
  ObjectId id = MakeTree(world, def, parent, r, scene->file);
  Object* copy = world.Get(id);
  // Replaces the placement that MakeTree read from the definition by the source object's present
  // one. It comes before AttachTree, so scripts are attached to a copy already in place.
  if (placementFrom) {
    copy->SetLocalPosition(placementFrom->LocalPosition());
    copy->SetLocalEuler(placementFrom->LocalEuler());
    copy->SetLocalScale(placementFrom->LocalScale());
    copy->SetActive(placementFrom->IsActive());
  }
  // An aliasing pointer with an empty owner: it points at `def` but does not keep it alive. It
  // stands only if none of the lines below finds a pointer that owns the definition.
  std::shared_ptr<const ObjectDef> self(std::shared_ptr<const ObjectDef>(), &def);
  // Covers the copy of an object whose definition lies inside a tree, which the two loops over
  // top-level definitions cannot find.
  if (placementFrom) self = placementFrom->Def();
  // Templates keep their scene definition alive through the scene.
  for (auto& t : scene->templates)
    if (t.get() == &def) self = t;
  for (auto& t : scene->roots)
    if (t.get() == &def) self = t;
  AttachTree(world, def, r);
  FillTree(world, def, r, scene->file, self);
  return id;
}

}  // namespace cp
