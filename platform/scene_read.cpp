// Reading a scene file: the JSON text into a document (with a nesting limit), the document into
// object definitions and clips. Each object's values are checked as it is built.
#include <algorithm>
#include <bit>
#include <fstream>
#include <map>
#include <set>

#include "platform/scene.h"
#include "platform/scene_objects.h"
#include "platform/world.h"

namespace cp {

namespace fs = std::filesystem;
using namespace sceneio;

namespace {

// Deeper documents are refused before they are read, so that no recursion over a scene can run
// out of stack. The game's scenes nest about 16 levels.
constexpr size_t kMaxDepth = 100;

// Builds the document from the parser's events, keeping the way down to where it is: a syntax
// error, a number out of range or nesting deeper than kMaxDepth is refused naming the object (by
// the names read so far) and the keys below it.
class DocumentBuilder {
 public:
  explicit DocumentBuilder(json& root) : root_(root) {}

  bool null() { return Put(nullptr) != nullptr; }
  bool boolean(bool v) { return Put(v) != nullptr; }
  bool number_integer(json::number_integer_t v) { return Put(v) != nullptr; }
  bool number_unsigned(json::number_unsigned_t v) { return Put(v) != nullptr; }
  bool number_float(json::number_float_t v, const json::string_t&) { return Put(v) != nullptr; }
  bool string(json::string_t& v) { return Put(std::move(v)) != nullptr; }
  bool binary(json::binary_t& v) { return Put(json::binary(std::move(v))) != nullptr; }
  bool start_object(std::size_t) { return Open(json::object()); }
  bool start_array(std::size_t) { return Open(json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(json::string_t& k) {
    // The value's slot is made now, as the library's own document parser does; its key, kept in
    // the object, names the field should reading stop inside it.
    Frame& f = frames_.back();
    auto [it, made] = f.node->get_ref<json::object_t&>().emplace(k, nullptr);
    f.key = &it->first;
    f.slot = &it->second;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    error_ =
        dynamic_cast<const json::parse_error*>(&e) ? std::string("not valid JSON: ") + e.what() : e.what();
    return false;
  }

  // Fails with where the reading stopped.
  [[noreturn]] void Fail(const std::string& file) const {
    std::string object, field;
    size_t named = 0;  // frames up to and including the innermost named object
    for (size_t i = 0; i < frames_.size(); ++i)
      if (!frames_[i].name.empty()) {
        bool isTemplate = object.empty() && frames_[0].key && *frames_[0].key == "templates";
        object += (object.empty() ? (isTemplate ? "#" : "") : "/") + frames_[i].name;
        named = i;
      }
    for (size_t i = object.empty() ? 0 : named; i < frames_.size(); ++i)
      if (frames_[i].node->is_object() && frames_[i].key && !frames_[i].key->empty())
        field += (field.empty() ? "" : ".") + *frames_[i].key;
    Where{file, object, field}.Fail(error_);
  }

 private:
  struct Frame {
    json* node;
    const std::string* key = nullptr;  // in an object, the key being read (held by the object)
    json* slot = nullptr;              // and where its value goes
    // In an object, its "name" once read: a copy, as a repeated key replaces the value it came from.
    std::string name;
  };

  json* Put(json&& v) {
    if (frames_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    Frame& f = frames_.back();
    if (f.node->is_array()) {
      f.node->push_back(std::move(v));
      return &f.node->back();
    }
    json& slot = *f.slot;
    slot = std::move(v);
    // Sizes first: every value put in an object passes here, few under the key "name".
    if (f.key->size() == 4 && *f.key == "name" && slot.is_string()) f.name = slot.get<std::string>();
    return &slot;
  }
  bool Open(json&& container) {
    if (frames_.size() >= kMaxDepth) {
      error_ = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
      return false;
    }
    frames_.push_back({Put(std::move(container))});
    return true;
  }
  bool Close() {
    frames_.pop_back();
    return true;
  }

  json& root_;
  std::vector<Frame> frames_;  // the open objects and lists, outermost first
  std::string error_;
};

json ParseDocument(const std::string& text, const std::string& file) {
  json j;
  DocumentBuilder builder(j);
  if (!json::sax_parse(text, &builder)) builder.Fail(file);
  return j;
}

const std::map<std::string, AnimProp> kProps = {
    {"pos", AnimProp::Pos},        {"pos.x", AnimProp::PosX},     {"pos.y", AnimProp::PosY},
    {"pos.z", AnimProp::PosZ},     {"rot", AnimProp::Rot},        {"scale", AnimProp::Scale},
    {"scale.x", AnimProp::ScaleX}, {"scale.y", AnimProp::ScaleY}, {"color", AnimProp::Color},
    {"alpha", AnimProp::Alpha},    {"sprite", AnimProp::Sprite},  {"active", AnimProp::Active},
    {"fill", AnimProp::Fill}};

std::shared_ptr<AnimClip> ReadClip(const std::string& name, const json& j, const std::string& file,
                                   const Content& content) {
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
      if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty()) w.Fail("a track needs keys");
      for (auto& k : t["keys"]) {
        if (!k.is_array() || k.size() != 2) w.Fail("a key is [time, value]");
        AnimKey key;
        key.t = Num(k[0], w);
        const json& v = k[1];
        if (track.prop == AnimProp::Sprite) {
          key.sprite = Str(v, w);
          if (!key.sprite.empty() && !content.HasSprite(key.sprite))
            w.Fail("unknown sprite '" + key.sprite + "'");
        } else if (v.is_boolean()) {
          key.v[0] = v.get<bool>() ? 1.f : 0.f;
        } else if (v.is_number()) {
          key.v[0] = key.v[1] = key.v[2] = Num(v, w);
          key.v[3] = 1;
          if (track.prop == AnimProp::Scale) key.v[2] = 1;
        } else if (v.is_array()) {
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
        if (a.is_number_integer())
          ev.arg = WholeNumber(a, w);
        else if (a.is_number())
          ev.arg = Num(a, w);
        else if (a.is_string())
          ev.arg = a.get<std::string>();
        else {
          w.Fail("an event argument is a number or a string");
        }
      }
      clip->events.push_back(std::move(ev));
    }
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimEvent& a, const AnimEvent& b) { return a.t < b.t; });
  }
  return clip;
}

// Takes the object's node out of the parsed document (moved, not copied), its children split off.
// `count` numbers the definitions in the order they are read.
std::shared_ptr<ObjectDef> ReadTree(json& j, const std::string& parentPath, const std::string& file,
                                    bool isTemplate, uint32_t& count, bool parentUi = false) {
  // Until it is named, the object is called by where it is.
  auto failUnnamed = [&](const std::string& what) {
    const std::string where = parentPath.empty() ? "(root)" : parentPath + "/?";
    Where{file, where, ""}.Fail(what);
  };
  if (!j.is_object()) failUnnamed("an object is a JSON object");
  auto d = std::make_shared<ObjectDef>();
  // One pass over the keys: each known one sets its bit and keeps where its value is. The object's
  // name is among them; a mistake in the others is told once the object is named.
  const std::string* unknown = nullptr;
  json::iterator children = j.end();
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    uint32_t bit = KeyBit(key);
    if (!bit) {
      if (!unknown && key != "comment") unknown = &key;
      continue;
    }
    if (bit == ObjKey("children")) {
      children = it;
      continue;
    }
    d->keys |= bit;
    d->values[static_cast<size_t>(std::countr_zero(bit))] = &it.value();
  }
  const json* named = Has(*d, ObjKey("name")) ? &KeyValue(*d, ObjKey("name")) : nullptr;
  if (!named || !named->is_string() || named->get_ref<const std::string&>().empty())
    failUnnamed("an object needs a \"name\"");
  const std::string& name = named->get_ref<const std::string&>();
  if (name.find('/') != std::string::npos) failUnnamed("object name '" + name + "' contains '/'");
  d->path = parentPath.empty() ? (isTemplate ? "#" + name : name) : parentPath + "/" + name;
  d->isTemplate = isTemplate;
  d->index = count++;
  Where w{file, d->path, ""};
  if (unknown) w.Fail("unknown key '" + *unknown + "'");
  bool ui = false;
  if (Has(*d, ObjKey("ui"))) ui = Bool(KeyValue(*d, ObjKey("ui")), Where{file, d->path, "ui"});
  d->ui = parentUi || ui || Has(*d, ObjKey("canvas"));
  d->name = name;
  if (children != j.end()) {
    if (!children->is_array()) w.Fail("children is a list");
    d->children.reserve(children->size());
    // Names are told apart by a search while there are few, by a set once there are many.
    constexpr size_t kSearched = 16;
    std::set<std::string_view> names;  // of the children's definitions, which outlive the set
    for (auto& c : *children) {
      auto child = ReadTree(c, d->path, file, isTemplate, count, d->ui);
      bool repeated;
      if (d->children.size() < kSearched) {
        repeated = std::any_of(d->children.begin(), d->children.end(),
                               [&](const auto& other) { return other->name == child->name; });
      } else {
        if (names.empty())
          for (auto& other : d->children) names.insert(other->name);
        repeated = !names.insert(child->name).second;
      }
      if (repeated) w.Fail("two children are named '" + child->name + "'");
      child->parent = d.get();
      d->children.push_back(std::move(child));
    }
    j.erase(children);
  }
  d->node = std::move(j);  // the values found above stay where they are: the object's map moves whole
  return d;
}

// The scene's own keys, clips and object definitions; each object's values are checked as the
// object is built (BuildScene).
std::shared_ptr<const SceneDef> ReadDefinitions(World& world, json& j, const std::string& file) {
  Where w{file, "", ""};
  CheckKeys(j, {"scene", "camera", "clips", "templates", "objects"}, w);
  auto scene = std::make_shared<SceneDef>();
  scene->file = file;
  scene->name = j.contains("scene") ? Str(j["scene"], w) : fs::path(file).stem().string();
  if (j.contains("camera")) {
    Where cw{file, "", "camera"};
    CheckKeys(j["camera"], {"position", "halfHeight"}, cw);
    if (j["camera"].contains("position")) Vec(j["camera"]["position"], cw, {});
    if (j["camera"].contains("halfHeight")) Num(j["camera"]["halfHeight"], cw);
    scene->camera = j["camera"];
  }
  if (j.contains("clips")) {
    if (!j["clips"].is_object()) w.Fail("clips is an object of named clips");
    for (auto& [name, c] : j["clips"].items())
      scene->clips.push_back(ReadClip(name, c, file, world.content()));
  }
  auto readList = [&](const char* key, std::vector<std::shared_ptr<ObjectDef>>& out, bool templates) {
    if (!j.contains(key)) return;
    if (!j[key].is_array()) w.Fail(std::string(key) + " is a list");
    std::set<std::string> names;
    for (auto& o : j[key]) {
      auto d = ReadTree(o, "", file, templates, scene->objectCount);
      if (!names.insert(d->name).second)
        Where{file, d->path, ""}.Fail("two " + std::string(templates ? "templates" : "root objects") +
                                      " share this name");
      out.push_back(d);
    }
  };
  readList("objects", scene->roots, false);
  readList("templates", scene->templates, true);
  return scene;
}

}  // namespace

std::shared_ptr<const AnimClip> SceneDef::FindClip(const std::string& name) const {
  for (auto& c : clips)
    if (c->name == name) return c;
  return nullptr;
}

std::shared_ptr<const SceneDef> ParseScene(World& world, const std::string& text, const std::string& file) {
  json j = ParseDocument(text, file);
  try {
    return ReadDefinitions(world, j, file);
  } catch (const json::exception& e) {
    // Every value is read through a checked reader; this is the last guard should one be missed.
    throw SceneError(file + ": " + e.what());
  }
}

std::shared_ptr<const SceneDef> ReadScene(World& world, const fs::path& file) {
  // Only a regular file: a folder opens as a stream too, and its "size" would be read whole.
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) throw SceneError(file.string() + ": no such scene file");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SceneError(file.string() + ": no such scene file");
  std::string text;
  in.seekg(0, std::ios::end);
  text.resize(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)));
  in.seekg(0);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  return ParseScene(world, text, file.string());
}

}  // namespace cp
