#include "platform/scene_objects.h"

#include <span>

#include "platform/world.h"

namespace cp::sceneio {

namespace {

// What a component's `Fields` reads its values through: each reader takes one key of the
// component's value, checks it, stores it in the member and answers whether the key was given.
class ComponentReader {
 public:
  ComponentReader(const json& value, const ObjectDef& d, Context& ctx, Object& o, const Where& w)
      : value_(value), d_(d), ctx_(ctx), o_(o), w_(w) {}

  bool Num(std::string_view key, float& v) {
    return Read(key, [&](const json& j) { v = sceneio::Num(j, w_); });
  }
  bool Int(std::string_view key, int& v) {
    return Read(key, [&](const json& j) { v = sceneio::Int(j, w_); });
  }
  bool Bool(std::string_view key, bool& v) {
    return Read(key, [&](const json& j) { v = sceneio::Bool(j, w_); });
  }
  bool Str(std::string_view key, std::string& v) {
    return Read(key, [&](const json& j) { v = sceneio::Str(j, w_); });
  }
  bool Colour(std::string_view key, Color& v) {
    return Read(key, [&](const json& j) { v = Col(j, w_); });
  }
  bool XY(std::string_view key, Vec2& v) {
    return Read(key, [&](const json& j) {
      Vec3 p = Vec(j, w_, {});
      v = {p.x, p.y};
    });
  }
  bool XYZ(std::string_view key, Vec3& v) {
    return Read(key, [&](const json& j) { v = Vec(j, w_, {}); });
  }
  bool Sprite(std::string_view key, std::string& v) {
    return Read(key, [&](const json& j) { v = SpriteId(j); });
  }
  bool Sprites(std::string_view key, std::vector<std::string>& v) {
    return Read(key, [&](const json& j) {
      if (!j.is_array()) w_.Fail(std::string(key) + " is a list of sprites");
      v.clear();
      for (auto& s : j) v.push_back(SpriteId(s));
    });
  }
  bool Clip(std::string_view key, std::string& v) {
    return Read(key, [&](const json& j) {
      v = sceneio::Str(j, w_);
      if (!v.empty() && !ctx_.resolver().world_.content().HasClip(v))
        w_.Fail("unknown sound clip '" + v + "'");
    });
  }
  // The name of an operation that a script of this object answers to (or empty).
  bool Op(std::string_view key, std::string& v) {
    return Read(key, [&](const json& j) {
      v = sceneio::Str(j, w_);
      if (!v.empty()) CheckOp(&d_, v, w_);
    });
  }
  bool Calls(std::string_view key, std::vector<SceneCall>& v) {
    return Read(key, [&](const json& j) { v = sceneio::Calls(j, ctx_, w_); });
  }
  bool ObjectPath(std::string_view key, Obj& v) {
    return Read(key, [&](const json& j) {
      try {
        v = ctx_.ResolveObject(sceneio::Str(j, w_));
      } catch (const FieldError& e) {
        w_.Fail(e.what());
      }
    });
  }
  // An animator's states by name: a clip name, or {"clip", "next", "speed"}.
  bool States(std::string_view key, std::vector<AnimState>& states) {
    return Read(key, [&](const json& j) {
      if (!j.is_object()) w_.Fail("an animator's states are an object of named states");
      for (auto& [name, sv] : j.items()) states.push_back(State(name, sv));
    });
  }
  // A component whose value is a list of named tweens rather than an object of keys.
  void Tweens(std::vector<NamedTweens::Entry>& entries) {
    if (!value_.is_array()) w_.Fail("tweens is a list");
    for (auto& t : value_) {
      NamedTweens::Entry e;
      if (!t.is_object() || !t.contains("id")) w_.Fail("a named tween needs an \"id\"");
      e.id = sceneio::Str(t["id"], w_);
      Where tw = w_;
      tw.field = "tweens." + e.id;
      e.spec = ReadTween(t, ctx_, tw);
      e.autoPlay = t.contains("autoPlay") && sceneio::Bool(t["autoPlay"], tw);
      entries.push_back(std::move(e));
    }
  }

  // The world size of the picture of the object's own sprite, when its sprite names one.
  void OwnSpriteSize(Vec2& size) {
    if (!Has(d_, ObjKey("sprite"))) return;
    const json& s = KeyValue(d_, ObjKey("sprite"));
    if (!s.is_object() || !s.contains("id") || !s["id"].is_string()) return;
    Vec2 px = ctx_.resolver().world_.content().SpritePixels(s["id"].get<std::string>());
    size = {px.x / Content::kPixelsPerUnit, px.y / Content::kPixelsPerUnit};
  }
  // The object takes the sprite's picture size unless the scene gives its size.
  void SizeObjectTo(const std::string& sprite) {
    if (!Has(d_, ObjKey("size"))) o_.SetSize(ctx_.resolver().world_.content().SpritePixels(sprite));
  }
  void NeedUi(const char* why) {
    if (!d_.ui) w_.Fail(why);
  }
  [[noreturn]] void Fail(const std::string& what) { w_.Fail(what); }

  // After `Fields`: a key that no reader asked for is a mistake.
  void Done() {
    for (const Given& g : given_)
      if (!g.asked && g.key != "comment") w_.Fail("unknown key '" + std::string(g.key) + "'");
  }

 private:
  template <class F>
  bool Read(std::string_view key, F&& read) {
    if (!listed_) List();
    for (Given& g : given_)
      if (g.key == key) {
        g.asked = true;
        read(*g.value);
        return true;
      }
    return false;
  }
  // Lists the component's keys once, when the first is asked for: it gives a few of the keys it
  // may have, so each reader scans that short list instead of searching the value's tree of keys.
  void List() {
    if (!value_.is_object()) w_.Fail("expected an object");
    listed_ = true;
    const auto& keys = value_.get_ref<const json::object_t&>();
    Given* out = inline_.data();
    if (keys.size() > inline_.size()) {
      more_.resize(keys.size());
      out = more_.data();
    }
    size_t n = 0;
    for (const auto& [k, v] : keys) out[n++] = {k, &v};
    given_ = {out, n};
  }
  std::string SpriteId(const json& j) {
    std::string id = sceneio::Str(j, w_);
    if (!id.empty() && !ctx_.resolver().world_.content().HasSprite(id))
      w_.Fail("unknown sprite '" + id + "'");
    return id;
  }
  AnimState State(const std::string& name, const json& sv) {
    AnimState st;
    st.name = name;
    std::string clipName;
    if (sv.is_string()) {
      clipName = sv.get<std::string>();
    } else {
      CheckKeys(sv, {"clip", "next", "speed"}, w_);
      clipName = sv.contains("clip") ? sceneio::Str(sv["clip"], w_) : "";
      if (sv.contains("next")) st.next = sceneio::Str(sv["next"], w_);
      if (sv.contains("speed")) st.speed = sceneio::Num(sv["speed"], w_);
    }
    st.clip = ctx_.resolver().scene_.FindClip(clipName);
    if (!st.clip) w_.Fail("state '" + name + "' plays unknown clip '" + clipName + "'");
    for (auto& e : st.clip->events) {
      Where ew = w_;
      ew.field = "animator: clip '" + clipName + "' event";
      CheckOp(&d_, e.op, ew);
    }
    for (auto& t : st.clip->tracks) {
      Where tw = w_;
      tw.field = "animator: clip '" + clipName + "' track";
      if (!t.path.empty()) ctx_.resolver().Def(&d_, "./" + t.path, tw);
    }
    return st;
  }

  const json& value_;
  const ObjectDef& d_;
  Context& ctx_;
  Object& o_;
  const Where& w_;
  struct Given {
    std::string_view key;
    const json* value;
    bool asked = false;
  };
  bool listed_ = false;
  std::span<Given> given_;  // the component's keys, in the value's order
  // Where they are listed: a component has a handful of keys, kept here without allocating.
  std::array<Given, 16> inline_;
  std::vector<Given> more_;
};

// Reads one component of the object (when its definition has the component's key) and builds it.
template <class C>
void ReadComponent(const ObjectDef& d, Object& o, Context& ctx, const Where& w) {
  constexpr uint32_t bit = ObjKey(C::kKey);  // found once, when compiled, not per object
  if (!Has(d, bit)) return;
  Where fw = w;
  fw.field = std::string(C::kKey);
  C value;
  value.owner = &o;
  try {
    ComponentReader f(KeyValue(d, bit), d, ctx, o, fw);
    value.Fields(f);
    f.Done();
  } catch (const json::exception& e) {
    fw.Fail(e.what());
  }
  o.Add<C>() = std::move(value);
}

template <class... C>
void ReadComponents(TypeList<C...>, const ObjectDef& d, Object& o, Context& ctx, const Where& w) {
  (ReadComponent<C>(d, o, ctx, w), ...);
}

// Fills the fields of the object's scripts, which the whole tree's scripts already exist for
// (MakeTree), so that a field may refer to a script on an object built later.
void ReadScripts(const ObjectDef& d, Object& o, Context& ctx, const Where& w) {
  const json& scripts = KeyValue(d, ObjKey("scripts"));  // a list of known scripts: MakeTree checked it
  Where fw = w;
  fw.field = "scripts";
  for (size_t i = 0; i < scripts.size(); ++i) {
    const json& s = scripts[i];
    Script* script = o.Scripts()[i].get();
    const ScriptClass& cls = script->Class();
    auto enabled = s.find("enabled");
    const bool on = enabled == s.end() || Bool(*enabled, fw);
    auto fields = s.find("fields");
    if (fields != s.end() && !fields->is_object()) fw.Fail("fields of '" + cls.name + "' is an object");
    for (auto it = fields == s.end() ? json::const_iterator() : fields->begin();
         fields != s.end() && it != fields->end(); ++it) {
      // The field is named only when something is wrong with it.
      auto fail = [&](const std::string& what) {
        Where{w.file, w.object, cls.name + "." + it.key()}.Fail(what);
      };
      auto fi = cls.fields.find(it.key());
      if (fi == cls.fields.end()) fail("unknown field of " + cls.name);
      try {
        fi->second.load(*script, it.value(), ctx);
      } catch (const FieldError& e) {
        fail(e.what());
      } catch (const ScriptFault& e) {
        fail(e.what());
      } catch (const json::exception& e) {
        fail(e.what());
      }
    }
    if (!on) script->SetEnabled(false);
  }
}

}  // namespace

void ApplyObject(const ObjectDef& d, Object& o, Resolver& r, const std::string& file) {
  Where w{file, d.path, ""};
  Context ctx(r, &d);
  ReadComponents(ComponentTypes{}, d, o, ctx, w);
  if (Has(d, ObjKey("scripts"))) ReadScripts(d, o, ctx, w);
}

}  // namespace cp::sceneio
