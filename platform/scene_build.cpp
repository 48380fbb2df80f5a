// Building a scene, or a copy of one of its objects, in the world: the objects of each tree and
// their scripts first, then components and script fields, so that a field may refer to
// any object or script of the tree. Each value is checked as it is read, and a mistake throws
// SceneError naming file, object and field. Lifecycle calls are left to the world.
#include "platform/scene.h"
#include "platform/scene_objects.h"
#include "platform/world.h"

namespace cp {

using namespace sceneio;

namespace {

// The object's placement and flags, from the keys its definition was found to have.
void Place(Object& o, const ObjectDef& d, const std::string& file) {
  auto field = [&](const char* f) { return Where{file, d.path, f}; };
  auto value = [&](uint32_t bit) -> const json& { return KeyValue(d, bit); };
  // "ui" was read with the object's keys (ReadTree): a UI element's children are UI elements too.
  if ((Has(d, ObjKey("ui")) && value(ObjKey("ui")).get<bool>()) || Has(d, ObjKey("canvas"))) o.SetUi(true);
  if (Has(d, ObjKey("tag"))) o.SetTag(Str(value(ObjKey("tag")), field("tag")));
  if (Has(d, ObjKey("active"))) o.SetActive(Bool(value(ObjKey("active")), field("active")));
  if (Has(d, ObjKey("pos"))) o.SetLocalPosition(Vec(value(ObjKey("pos")), field("pos"), {0, 0, 0}));
  if (Has(d, ObjKey("rot"))) {
    const json& rot = value(ObjKey("rot"));
    o.SetLocalEuler(rot.is_number() ? Vec3{0, 0, Num(rot, field("rot"))} : Vec(rot, field("rot"), {}));
  }
  if (Has(d, ObjKey("scale"))) o.SetLocalScale(Vec(value(ObjKey("scale")), field("scale"), {1, 1, 1}));
  if (Has(d, ObjKey("size"))) {
    Vec3 s = Vec(value(ObjKey("size")), field("size"), {});
    o.SetSize({s.x, s.y});
  }
  if (Has(d, ObjKey("keep")) && Bool(value(ObjKey("keep")), field("keep"))) o.KeepAcrossScenes();
}

// Attaches the scripts the definition lists to its object, without fields or lifecycle calls yet.
void AttachScripts(World& world, Object& o, const ObjectDef& d, const std::string& file) {
  if (!Has(d, ObjKey("scripts"))) return;
  Where w{file, d.path, "scripts"};
  const json& scripts = KeyValue(d, ObjKey("scripts"));
  if (!scripts.is_array()) w.Fail("scripts is a list");
  for (auto& s : scripts) {
    CheckKeys(s, {"type", "fields", "enabled"}, w);
    static const std::string kNone;
    auto type = s.find("type");
    if (type != s.end() && !type->is_string()) w.Fail("expected a string");
    const std::string& name = type == s.end() ? kNone : type->get_ref<const std::string&>();
    const ScriptClass* cls = ScriptRegistry::Get().Find(name);
    if (!cls) w.Fail("unknown script '" + name + "'");
    world.AttachScript(o, cls->create(), cls);
  }
}

// Creates the objects of a tree with their scripts (no components or fields yet) and remembers
// which definition made which. Each definition is visited once here, while its values are fresh
// in the cache, and once more to fill it in (FillTree).
ObjectId MakeTree(World& world, const ObjectDef& d, ObjectId parent, Resolver& r, const std::string& file) {
  Obj o = world.Create(d.name, world.Handle(parent));
  Place(*o, d, file);
  r.SetBuilt(&d, o.Id());
  AttachScripts(world, *o, d, file);
  for (auto& c : d.children) MakeTree(world, *c, o.Id(), r, file);
  return o.Id();
}

void FillTree(World& world, const ObjectDef& d, Resolver& r, const std::string& file,
              const std::shared_ptr<const ObjectDef>& owner) {
  Object* o = world.Get(r.Built(&d));
  ApplyObject(d, *o, r, file);
  o->SetDef(owner);
  for (size_t i = 0; i < d.children.size(); ++i) FillTree(world, *d.children[i], r, file, d.children[i]);
}

std::vector<ObjectId> BuildTrees(World& world, const SceneDef& scene) {
  Resolver r(world, scene);
  std::vector<ObjectId> roots;
  for (auto& d : scene.roots) roots.push_back(MakeTree(world, *d, {}, r, scene.file));
  for (auto& d : scene.templates) {
    ObjectId id = MakeTree(world, *d, {}, r, scene.file);
    world.HideTemplate(id);
  }
  for (auto& d : scene.roots) FillTree(world, *d, r, scene.file, d);
  for (auto& d : scene.templates) FillTree(world, *d, r, scene.file, d);
  return roots;
}

}  // namespace

std::vector<ObjectId> BuildScene(World& world, const SceneDef& scene) {
  try {
    return BuildTrees(world, scene);
  } catch (const json::exception& e) {
    // Every value is read through a checked reader; this is the last guard should one be missed.
    throw SceneError(scene.file + ": " + e.what());
  }
}

ObjectId BuildCopy(World& world, const SceneDef* scene, const ObjectDef& def, ObjectId parent,
                   const Object* placementFrom) {
  if (!scene) throw ScriptFault("no scene is loaded to copy from");
  Resolver r(world, *scene);
  ObjectId id = MakeTree(world, def, parent, r, scene->file);
  Object* copy = world.Get(id);
  if (placementFrom) {
    copy->SetLocalPosition(placementFrom->LocalPosition());
    copy->SetLocalEuler(placementFrom->LocalEuler());
    copy->SetLocalScale(placementFrom->LocalScale());
    copy->SetActive(placementFrom->IsActive());
  }
  std::shared_ptr<const ObjectDef> self(std::shared_ptr<const ObjectDef>(), &def);
  if (placementFrom) self = placementFrom->Def();
  // Templates keep their scene definition alive through the scene.
  for (auto& t : scene->templates)
    if (t.get() == &def) self = t;
  for (auto& t : scene->roots)
    if (t.get() == &def) self = t;
  FillTree(world, def, r, scene->file, self);
  return id;
}

}  // namespace cp
