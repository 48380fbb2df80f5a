// Scene objects: a name, a tag, an active flag, a place in the hierarchy, a transform, optional
// components and scripts. Objects are owned by the world; scripts hold them through Obj handles.
// Activation follows the hierarchy: an object is active in the scene when it and all its
// ancestors are active. Destroying happens at the end of the frame.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "platform/animation.h"
#include "platform/block_pool.h"
#include "platform/components.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/script.h"
#include "platform/tween.h"

namespace cp {

class World;
struct ObjectDef;

// Objects come from the block pool, so that a scene's objects lie in memory in load order.
class Object : public block_pool::Pooled {
 public:
  Object(World& world, ObjectId id, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Identity.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  Obj Self() const;
  ObjectId Id() const { return id_; }
  World& GetWorld() const { return world_; }
  std::string Path() const;  // names from the root, joined by '/'
  // The path written into `room` (no allocation, for the trace); empty when it does not fit.
  std::string_view PathIn(std::span<char> room) const;

  // Activity.
  bool IsActive() const { return active_; }          // its own flag
  bool IsActiveInScene() const { return inScene_; }  // it and every ancestor active
  void SetActive(bool active);

  // Hierarchy.
  Obj Parent() const;
  void SetParent(Obj parent, bool keepWorldPlacement = true);
  void SetAsFirstSibling();  // first among its parent's children (drawn before them); roots: nothing
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Obj Child(int index) const;                          // throws ScriptFault when out of range
  Obj FindChild(const std::string& pathOrName) const;  // "A/B" below this object, or empty
  const std::vector<ObjectId>& ChildIds() const { return children_; }

  // Placement. Angles are Euler degrees; 2D rotation is about z.
  Vec3 LocalPosition() const { return localPos_; }
  void SetLocalPosition(Vec3 p) { localPos_ = p; }
  Vec3 Position() const;
  void SetPosition(Vec3 p);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  Vec3 LocalEuler() const { return localEuler_; }
  void SetLocalEuler(Vec3 e) { localEuler_ = e; }
  Vec3 Euler() const;
  void SetEuler(Vec3 e);
  void RotateBy(Vec3 degrees) { localEuler_ = localEuler_ + degrees; }
  Vec3 LossyScale() const;
  // Position(), LossyScale() and Euler().z in one walk up the hierarchy instead of three.
  void WorldPlacement(Vec3& position, Vec3& scale, float& angle) const;
  // User-interface elements are placed in canvas pixels: the anchored position is the local x, y.
  bool IsUi() const { return ui_; }
  void SetUi(bool ui) { ui_ = ui; }
  Vec2 AnchoredPosition() const { return {localPos_.x, localPos_.y}; }
  void SetAnchoredPosition(Vec2 p) { localPos_ = {p.x, p.y, localPos_.z}; }
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 s) { size_ = s; }

  // Components: Find returns nullptr when absent, Need throws ScriptFault, Add creates one.
  template <class C>
  C* Find() const {
    return std::get<std::unique_ptr<C>>(components_).get();
  }
  template <class C>
  C& Need() const {
    if (C* c = Find<C>()) return *c;
    throw ScriptFault("object '" + Path() + "' has no " + std::string(C::kName));
  }
  template <class C>
  C& Add() {
    auto& slot = std::get<std::unique_ptr<C>>(components_);
    if (!slot) {
      slot = std::make_unique<C>();
      slot->owner = this;
      ComponentAdded();
    }
    return *slot;
  }
  template <class C>
  void Remove() {  // at once; components hold no callbacks into scripts
    std::get<std::unique_ptr<C>>(components_).reset();
  }
  // World-space box of the sprite (its picture size times the object's scale, about its position).
  Bounds SpriteBounds() const;
  // World-space box of the touch area.
  Bounds TouchBounds() const;

  // Scripts.
  template <class T>
  T* FindScript() const {
    for (auto& s : scripts_)
      if (!s->removed_)
        if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  template <class T>
  T& NeedScript() const {
    if (T* t = FindScript<T>()) return *t;
    throw ScriptFault("object '" + Path() + "' has no script of the expected class");
  }
  Script* FindScript(const std::string& className) const;  // by class name (or a name it answers to)
  Script* FindScriptBySerial(uint64_t serial) const;
  template <class T>
  T& AddScript();
  Script& AddScript(const std::string& className);  // throws ScriptFault for an unknown class
  void RemoveScript(Script* script);                // at the end of the frame
  template <class T>
  void RemoveScript() {
    RemoveScript(FindScript<T>());
  }
  const std::vector<std::unique_ptr<Script>>& Scripts() const { return scripts_; }

  // Calls operation `op` on every script of this object that has it; a fault when none has.
  void Call(const std::string& op, const Value& arg = {});
  bool HasOp(const std::string& op) const;

  // Named tweens declared in scene data.
  void RestartTween(std::string_view id);
  void PlayTween(std::string_view id);
  void PauseTween(std::string_view id);
  bool HasTween(std::string_view id) const;
  bool IsTweenRunning(std::string_view id);  // any tween `id` under way; a fault when there is none

  void Destroy();           // at the end of the frame, with all children
  void KeepAcrossScenes();  // survives scene loads (roots only)
  bool KeptAcrossScenes() const { return keep_; }
  bool IsBeingDestroyed() const { return destroying_; }
  const std::shared_ptr<const ObjectDef>& Def() const { return def_; }
  void SetDef(std::shared_ptr<const ObjectDef> def) { def_ = std::move(def); }  // by the scene loader

 private:
  friend class World;
  void AttachScript(std::unique_ptr<Script> script, const ScriptClass* cls);
  void ComponentAdded();  // the world's lists of objects by component may want it
  // Runs `fn` on every named tween `id` of this object; a fault when there is none.
  template <class Fn>
  void ForEachNamedTween(std::string_view id, Fn&& fn);

  // What every frame reads (the walks over the hierarchy, tweens, triggers, the draw list) comes
  // first, together in the object's first few cache lines; names, scripts and the scene data after.
  World& world_;
  ObjectId id_;
  ObjectId parent_;
  bool active_ = true, ui_ = false, keep_ = false, destroying_ = false;
  // active_ of this object and of every ancestor: kept by the world whenever an active flag or a
  // parent changes, so asking costs nothing however deep the object sits.
  bool inScene_ = true;
  uint8_t listed_ = 0;  // the world's lists it is in (World::kStepped, World::kTouchable)
  Vec3 localPos_, localEuler_, localScale_{1, 1, 1};
  Vec2 size_{100, 100};
  std::vector<ObjectId> children_;
  // One slot for each of the component types.
  template <class List>
  struct Slots;
  template <class... C>
  struct Slots<TypeList<C...>> {
    using type = std::tuple<std::unique_ptr<C>...>;
  };
  Slots<ComponentTypes>::type components_;
  std::vector<std::unique_ptr<Script>> scripts_;
  std::string name_, tag_;
  std::shared_ptr<const ObjectDef> def_;  // the scene data it was made from, for copies
};

template <class T>
T& Object::AddScript() {
  auto* cls = ScriptRegistry::Get().FindByType(typeid(T));
  auto s = std::make_unique<T>();
  T& ref = *s;
  AttachScript(std::move(s), cls);
  return ref;
}

}  // namespace cp
