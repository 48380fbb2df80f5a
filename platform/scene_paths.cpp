/*
 * Turns the textual paths of a scene file into object definitions, and those into live objects and
 * scripts. A path is first matched by name against the definition tree, so a wrong one fails even
 * before its object is looked for. The definition then leads to the object recorded for it in the
 * resolver, or else to the world's object at the same path. Path lookup reports through `Where`,
 * while the `Context` methods throw `FieldError`, leaving the caller to add file, object and
 * field. The free functions at the end inspect only definitions, so they need no built object.
 */
#include "platform/scene_paths.h"

#include "platform/scene_objects.h"
#include "platform/world.h"

namespace cp::sceneio {

Resolver::Resolver(World& world, const SceneDef& scene) : world_(world), scene_(scene) {}

// The first characters choose the start: "#" a template, "./" or "../" the object `from`, anything
// else a root by name. A "../" counts only at the front; further on, ".." is matched as a child's
// name.
const ObjectDef* Resolver::Def(const ObjectDef* from, const std::string& path, const Where& w) const {
  if (path.empty()) w.Fail("empty object path");
  if (path == ".") return from;
  std::string_view p = path;
  if (p[0] == '#') {
    std::string_view rest = p.substr(1);
    auto slash = rest.find('/');
    std::string_view name = rest.substr(0, slash);
    for (auto& t : scene_.templates)
      if (t->name == name)
        return slash == std::string_view::npos ? t.get() : Below(t.get(), rest.substr(slash + 1), w, path);
    w.Fail("unknown template '" + std::string(name) + "' in path '" + path + "'");
  }
  if (p.starts_with("./") || p.starts_with("../")) {
    const ObjectDef* cur = from;
    std::string_view rest = p;
    // From Root/A/B, "../../C" climbs to A, then to Root, and leaves "C" to be found below Root.
    // "../" alone leaves nothing and gives the parent itself.
    while (rest.starts_with("../")) {
      cur = Parent(cur);
      if (!cur) w.Fail("path '" + path + "' goes above the root");
      rest.remove_prefix(3);
    }
    if (rest.starts_with("./")) rest.remove_prefix(2);
    return rest.empty() ? cur : Below(cur, rest, w, path);
  }
  auto slash = p.find('/');
  std::string_view first = p.substr(0, slash);
  for (auto& r : scene_.roots)
    if (r->name == first)
      return slash == std::string_view::npos ? r.get() : Below(r.get(), p.substr(slash + 1), w, path);
  w.Fail("unknown object path '" + path + "'");
}

const ObjectDef* Resolver::Parent(const ObjectDef* d) const {
  return d ? d->parent : nullptr;
}

// Goes down one name per round: "A/B" takes "A" up to the slash at 1, then "B" from 2, where no
// slash remains. `full` serves only the error message.
const ObjectDef* Resolver::Below(const ObjectDef* d, std::string_view rest, const Where& w,
                                 const std::string& full) const {
  size_t start = 0;
  while (true) {
    size_t slash = rest.find('/', start);
    std::string_view part =
        rest.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    const ObjectDef* next = nullptr;
    for (auto& c : d->children)
      if (c->name == part) {
        next = c.get();
        break;
      }
    if (!next) w.Fail("unknown object path '" + full + "'");
    d = next;
    if (slash == std::string_view::npos) return d;
    start = slash + 1;
  }
}

Obj Context::ResolveObject(const std::string& path) {
  return Built(Def(path), path);
}

// The first accepted script wins, in the object's own order.
Script* Context::ResolveScript(const std::string& path, const std::function<bool(const Script*)>& accepts,
                               const char*) {
  Obj o = Built(Def(path), path);
  for (auto& s : o->Scripts())
    if (accepts(s.get())) return s.get();
  throw FieldError("object '" + path + "' has no script of the expected class");
}

void Context::CheckSprite(const std::string& id) {
  if (!r_.world_.content().HasSprite(id)) throw FieldError("unknown sprite '" + id + "'");
}

void Context::CheckClip(const std::string& id) {
  if (!r_.world_.content().HasClip(id)) throw FieldError("unknown sound clip '" + id + "'");
}

const ObjectDef* Context::Def(const std::string& path) {
  try {
    return r_.Def(self_, path, Where{});
  } catch (const SceneError& e) {
    std::string m = e.what();
    // Drops the message's first word. Without a space, npos + 1 wraps to 0 and the whole message
    // is kept.
    throw FieldError(m.substr(m.find(' ') + 1));
  }
}

Obj Context::Built(const ObjectDef* d, const std::string& path) {
  // A generation of 0 means the resolver has no object for this definition.
  if (ObjectId id = r_.Built(d); id.generation) return r_.world_.Handle(id);
  // Outside a copied tree: the object of the same path in the scene.
  Obj o = r_.world_.FindPath(d->path);
  if (!o) throw FieldError("object '" + path + "' no longer exists");
  return o;
}

const ScriptClass* ScriptClassOf(const json& script) {
  if (!script.is_object()) return nullptr;
  auto type = script.find("type");
  if (type == script.end() || !type->is_string()) return nullptr;
  return ScriptRegistry::Get().Find(type->get_ref<const std::string&>());
}

void ForEachScriptClass(const ObjectDef& d, const std::function<void(const ScriptClass&)>& fn) {
  if (!Has(d, ObjKey("scripts"))) return;
  const json& scripts = KeyValue(d, ObjKey("scripts"));
  if (!scripts.is_array()) return;
  for (auto& s : scripts)
    if (const ScriptClass* cls = ScriptClassOf(s)) fn(*cls);
}

void CheckOp(const ObjectDef* d, const std::string& op, const Where& w) {
  bool found = false;
  ForEachScriptClass(*d, [&](const ScriptClass& cls) { found = found || cls.FindOp(op); });
  if (!found) w.Fail("no script on '" + d->path + "' has an operation named '" + op + "'");
}

// Malformed entries are passed over here, not reported; `ComponentReader::Tweens` rejects them
// when the component is read.
bool DefHasTween(const ObjectDef* d, const std::string& id) {
  if (!Has(*d, ObjKey("tweens"))) return false;
  const json& tweens = KeyValue(*d, ObjKey("tweens"));
  if (!tweens.is_array()) return false;
  for (auto& t : tweens)
    if (t.is_object() && t.contains("id") && t["id"].is_string() &&
        t["id"].get_ref<const std::string&>() == id)
      return true;
  return false;
}

}  // namespace cp::sceneio
