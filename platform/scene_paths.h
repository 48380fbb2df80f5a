// Object paths inside a scene file: "Root/Child", "." and "./Child" or "../Sibling" relative to an
// object, "#Template/Child". A path is checked against the scene's definitions and answers with the
// object built from that definition (in the scene or in the copy being built). `Context` is what
// script fields and components see of that: objects, scripts, sprites and clips by name.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/scene_codec.h"
#include "platform/script.h"

namespace cp::sceneio {

class Resolver {
 public:
  Resolver(World& world, const SceneDef& scene);

  // The definition at `path`, seen from `from`; fails through `w` when there is none.
  const ObjectDef* Def(const ObjectDef* from, const std::string& path, const Where& w) const;
  const ObjectDef* Parent(const ObjectDef* d) const;

  // Which object the definition made here (an empty id when none).
  ObjectId Built(const ObjectDef* d) const {
    return d->index < built_.size() && built_[d->index].def == d ? built_[d->index].id : ObjectId{};
  }
  void SetBuilt(const ObjectDef* d, ObjectId id) {
    if (d->index >= built_.size()) built_.resize(std::max<size_t>(d->index + 1, scene_.objectCount));
    built_[d->index] = {d, id};
  }

  World& world_;
  const SceneDef& scene_;

 private:
  const ObjectDef* Below(const ObjectDef* d, std::string_view rest, const Where& w,
                         const std::string& full) const;
  // By the definition's index, with the definition: a copy of an object kept from an earlier
  // scene holds definitions of that scene, whose indices may be those of this one's.
  struct Made {
    const ObjectDef* def = nullptr;
    ObjectId id;
  };
  std::vector<Made> built_;
};

// The field context of one object being built.
class Context : public FieldContext {
 public:
  Context(Resolver& r, const ObjectDef* self) : r_(r), self_(self) {}

  Obj ResolveObject(const std::string& path) override;
  Script* ResolveScript(const std::string& path, const std::function<bool(const Script*)>& accepts,
                        const char*) override;
  void CheckSprite(const std::string& id) override;
  void CheckClip(const std::string& id) override;

  const ObjectDef* Def(const std::string& path);           // throws FieldError
  Obj Built(const ObjectDef* d, const std::string& path);  // throws FieldError
  const ObjectDef* self() const { return self_; }
  Resolver& resolver() { return r_; }

 private:
  Resolver& r_;
  const ObjectDef* self_;
};

// The script class of one entry of an object's "scripts", or nullptr when it names none.
const ScriptClass* ScriptClassOf(const json& script);
// Runs `fn` on the class of each script an object definition lists.
void ForEachScriptClass(const ObjectDef& d, const std::function<void(const ScriptClass&)>& fn);
// Fails unless some script of the object definition answers to `op`.
void CheckOp(const ObjectDef* d, const std::string& op, const Where& w);
bool DefHasTween(const ObjectDef* d, const std::string& id);

}  // namespace cp::sceneio
