// Scripts: the game's classes attached to scene objects.
// A script class declares its by-name surface once, in a static `Bind(b)`: one line per field that
// scene data fills in (`b.field("speed", &T::speed)`), per class-wide field (`b.classField(...)`)
// and per operation callable by name (`b.op("NextButtonClicked", &T::NextButtonClicked)`).
// `CP_SCRIPT(T)` registers the class under its own name. The engine calls the lifecycle hooks:
// created (first activation), first run (before its first frame), activated, deactivated, every
// frame, pointer and trigger events, app paused. A throw from any hook or operation is reported
// as a fault naming script, object and operation, and the game goes on.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/easing.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/routine.h"
#include "platform/value.h"

namespace cp {

class Object;
class World;
class Settings;
class Script;
struct ScriptClass;

// Pointer position and movement for user-interface pointer events, in screen pixels.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;
};

// A sprite id placed in scene data (checked against the content when the scene loads).
struct SpriteId {
  std::string id;
  friend bool operator==(const SpriteId&, const SpriteId&) = default;
};
// A sound clip id placed in scene data.
struct ClipId {
  std::string id;
};

// --- class-wide state ---------------------------------------------------------------------------

// Every class-wide field registers how to return to its initial value, so tests can reset them all.
class ClassWideState {
 public:
  static void Register(std::function<void()> reset);
  static void ResetAll();  // every class-wide field back to its initial value
};

// A class-wide (static) field with a remembered initial value. Reads and writes like a T.
template <class T>
class ClassWide {
 public:
  ClassWide() : ClassWide(T{}) {}
  ClassWide(T initial) : value_(initial), initial_(std::move(initial)) {  // NOLINT: implicit by design
    ClassWideState::Register([this] { value_ = initial_; });
  }
  ClassWide(const ClassWide&) = delete;
  ClassWide& operator=(const T& v) {
    value_ = v;
    return *this;
  }
  ClassWide& operator+=(const T& v) requires std::is_arithmetic_v<T> {
    value_ += v;
    return *this;
  }
  ClassWide& operator-=(const T& v) requires std::is_arithmetic_v<T> {
    value_ -= v;
    return *this;
  }
  operator T&() { return value_; }              // NOLINT
  operator const T&() const { return value_; }  // NOLINT
  T& get() { return value_; }
  const T& get() const { return value_; }
  explicit operator bool() const requires(!std::is_arithmetic_v<T>) { return static_cast<bool>(value_); }
  auto operator->() const {
    if constexpr (requires { value_.operator->(); }) {
      return value_.operator->();
    } else {
      return &value_;
    }
  }

 private:
  mutable T value_;
  T initial_;
};

// --- checked script references --------------------------------------------------------------------

// The script with this serial on this object, or nullptr when either is gone.
Script* ResolveScript(const Obj& object, uint64_t serial);
std::string DescribeMissing(const Obj& object, const char* what);

// A reference to a script that reads as empty once the script or its object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* script);  // NOLINT: implicit from a script pointer
  T* Get() const { return serial_ ? static_cast<T*>(ResolveScript(object_, serial_)) : nullptr; }
  T* operator->() const {
    T* s = Get();
    if (!s) throw ScriptFault(DescribeMissing(object_, "script"));
    return s;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  const Obj& object() const { return object_; }

 private:
  Obj object_;
  uint64_t serial_ = 0;
};

// --- the script base ----------------------------------------------------------------------------

class Script {
 public:
  virtual ~Script() = default;

  virtual void OnCreated() {}      // first time its object is active in the scene
  virtual void OnFirstRun() {}     // once, before its first frame
  virtual void OnActivated() {}    // each time it becomes active (after OnCreated the first time)
  virtual void OnDeactivated() {}  // each time it stops being active
  virtual void OnFrame() {}        // every frame while active
  virtual void OnPointerDown() {}  // pointer went down on this object's touch area
  virtual void OnPointerDrag() {}  // every frame the pointer is held after going down here
  virtual void OnPointerUp() {}    // pointer released after going down here
  virtual void OnTriggerEntered(Obj /*other*/) {}       // another touch area started to overlap this one
  virtual void OnAppPaused(bool /*paused*/) {}          // the app went to the background or came back
  virtual void OnDestroyed() {}                         // the script or its object is being removed
  virtual void OnUiPointerDown(const PointerEvent&) {}  // user-interface pointer events on this element
  virtual void OnUiBeginDrag(const PointerEvent&) {}
  virtual void OnUiDrag(const PointerEvent&) {}
  virtual void OnUiEndDrag(const PointerEvent&) {}
  virtual void OnUiPointerUp(const PointerEvent&) {}

  Obj Self() const;        // the object this script is on
  Object& object() const;  // the same, dereferenced
  World& world() const { return *world_; }
  const ScriptClass& Class() const { return *class_; }
  const std::string& ClassName() const;
  uint64_t Serial() const { return serial_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);  // a disabled script gets no frames or events
  bool IsActive() const;          // enabled and its object active in the scene

  // Timed call: invoke operation `op` of this script after `seconds`.
  void CallAfter(const std::string& op, float seconds);
  bool IsCallPending(const std::string& op) const;
  void CancelCalls(const std::string& op = {});  // all pending calls, or those of one operation
  // Timed routines.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Shorthands for the services scripts use most.
  Settings& settings() const;
  float FrameTime() const;
  void Log(const std::string& line) const;     // a debug line
  void LogEvent(std::string_view name) const;  // an analytics event

  // Binds nothing; classes that have fields or operations declare their own.
  template <class B>
  static void Bind(B&) {}

 private:
  friend class World;
  friend class Object;
  World* world_ = nullptr;
  ObjectId object_;
  uint64_t serial_ = 0;
  size_t listed_ = 0;  // where the world's list of scripts holds it, so that it is let go without a search
  const ScriptClass* class_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool activeNotified_ = false;  // OnActivated was the last of activate/deactivate it received
  bool removed_ = false;
};

template <class T>
Ref<T>::Ref(T* script) {
  if (script) {
    object_ = script->Self();
    serial_ = script->Serial();
  }
}

// --- scene data for fields ------------------------------------------------------------------------

// Thrown while reading a field from scene data; the loader adds file, object and field.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A number of scene data that fits a float, and a whole number that fits an int; else a FieldError.
float FieldFloat(const nlohmann::json& j);
int FieldInt(const nlohmann::json& j);

// What a field needs from the scene loader: object paths, sprite and clip ids.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  virtual Obj ResolveObject(const std::string& path) = 0;  // throws FieldError for an unknown path
  // Checks that the object at `path` carries a script of a class accepted by `accepts`.
  virtual Script* ResolveScript(const std::string& path, const std::function<bool(const Script*)>& accepts,
                                const char* typeName) = 0;
  virtual void CheckSprite(const std::string& id) = 0;
  virtual void CheckClip(const std::string& id) = 0;
};

template <class T>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static std::string Type() { return "bool"; }
  static void Load(bool& v, const nlohmann::json& j, FieldContext&) {
    if (!j.is_boolean()) throw FieldError("expected true or false");
    v = j.get<bool>();
  }
  static std::string Show(const bool& v) { return v ? "true" : "false"; }
};
template <>
struct FieldCodec<int> {
  static std::string Type() { return "int"; }
  static void Load(int& v, const nlohmann::json& j, FieldContext&) {
    if (!j.is_number_integer()) throw FieldError("expected a whole number");
    v = FieldInt(j);
  }
  static std::string Show(const int& v) { return std::to_string(v); }
};
template <>
struct FieldCodec<float> {
  static std::string Type() { return "float"; }
  static void Load(float& v, const nlohmann::json& j, FieldContext&) {
    if (!j.is_number()) throw FieldError("expected a number");
    v = FieldFloat(j);
  }
  static std::string Show(const float& v);
};
template <>
struct FieldCodec<std::string> {
  static std::string Type() { return "string"; }
  static void Load(std::string& v, const nlohmann::json& j, FieldContext&) {
    if (!j.is_string()) throw FieldError("expected a string");
    v = j.get<std::string>();
  }
  static std::string Show(const std::string& v) { return v; }
};
template <>
struct FieldCodec<Obj> {
  static std::string Type() { return "object"; }
  static void Load(Obj& v, const nlohmann::json& j, FieldContext& c) {
    if (j.is_null()) {
      v = {};
      return;
    }
    if (!j.is_string()) throw FieldError("expected an object path");
    v = c.ResolveObject(j.get<std::string>());
  }
  static std::string Show(const Obj& v);
};
template <>
struct FieldCodec<SpriteId> {
  static std::string Type() { return "sprite"; }
  static void Load(SpriteId& v, const nlohmann::json& j, FieldContext& c) {
    if (!j.is_string()) throw FieldError("expected a sprite id");
    v.id = j.get<std::string>();
    if (!v.id.empty()) c.CheckSprite(v.id);
  }
  static std::string Show(const SpriteId& v) { return v.id; }
};
template <>
struct FieldCodec<ClipId> {
  static std::string Type() { return "clip"; }
  static void Load(ClipId& v, const nlohmann::json& j, FieldContext& c) {
    if (!j.is_string()) throw FieldError("expected a sound clip id");
    v.id = j.get<std::string>();
    if (!v.id.empty()) c.CheckClip(v.id);
  }
  static std::string Show(const ClipId& v) { return v.id; }
};
template <>
struct FieldCodec<Vec2> {
  static std::string Type() { return "vec2"; }
  static void Load(Vec2& v, const nlohmann::json& j, FieldContext&) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
      throw FieldError("expected [x, y]");
    v = {FieldFloat(j[0]), FieldFloat(j[1])};
  }
  static std::string Show(const Vec2& v);
};
template <>
struct FieldCodec<Vec3> {
  static std::string Type() { return "vec3"; }
  static void Load(Vec3& v, const nlohmann::json& j, FieldContext&);
  static std::string Show(const Vec3& v);
};
template <>
struct FieldCodec<Color> {
  static std::string Type() { return "color"; }
  static void Load(Color& v, const nlohmann::json& j, FieldContext&);
  static std::string Show(const Color& v);
};
template <>
struct FieldCodec<Ease> {
  static std::string Type() { return "ease"; }
  static void Load(Ease& v, const nlohmann::json& j, FieldContext&) {
    auto e = j.is_string() ? EaseFromName(j.get<std::string>()) : std::nullopt;
    if (!e) throw FieldError("expected an easing name");
    v = *e;
  }
  static std::string Show(const Ease& v) { return std::string(EaseName(v)); }
};
template <class T>
struct FieldCodec<Ref<T>> {
  static std::string Type() { return "script"; }
  static void Load(Ref<T>& v, const nlohmann::json& j, FieldContext& c) {
    if (j.is_null()) {
      v = {};
      return;
    }
    if (!j.is_string()) throw FieldError("expected an object path");
    Script* s = c.ResolveScript(
        j.get<std::string>(), [](const Script* p) { return dynamic_cast<const T*>(p) != nullptr; }, "script");
    v = Ref<T>(static_cast<T*>(s));
  }
  static std::string Show(const Ref<T>& v) { return FieldCodec<Obj>::Show(v.object()); }
};
template <class T>
struct FieldCodec<std::vector<T>> {
  static std::string Type() { return "list<" + FieldCodec<T>::Type() + ">"; }
  static void Load(std::vector<T>& v, const nlohmann::json& j, FieldContext& c) {
    if (!j.is_array()) throw FieldError("expected a list");
    v.clear();
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      try {
        FieldCodec<T>::Load(v[i], j[i], c);
      } catch (const FieldError& e) {
        throw FieldError("entry " + std::to_string(i) + ": " + e.what());
      }
    }
  }
  static std::string Show(const std::vector<T>& v) {
    std::string s = "[";
    for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + FieldCodec<T>::Show(v[i]);
    return s + "]";
  }
};

// --- the class registry ---------------------------------------------------------------------------

struct FieldInfo {
  std::string type;  // what scene data gives: "int", "object", "list<sprite>"... (FieldCodec<F>::Type)
  std::function<void(Script&, const nlohmann::json&, FieldContext&)> load;
  std::function<std::string(const Script&)> show;
  std::function<std::string(const Script&, size_t)> showEntry;  // entry i of a list field
  std::function<Obj(const Script&, size_t)> objectAt;           // object of entry i (or the field)
};
struct ClassFieldInfo {
  std::string type;
  std::function<std::string()> show;
  std::function<void(const Value&)> set;  // for int, float, bool and string fields; else empty
};
struct OpInfo {
  std::function<void(Script&, const Value&)> call;
  std::string arg;  // the argument's type ("int", "string"...), empty for none
};

// Hashes a name held as text or as a view alike, so that fields are found by a name in a view
// (a part of a drag rule names its field by a literal) without making a text of it.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
};

struct ScriptClass {
  std::string name;
  std::function<std::unique_ptr<Script>()> create;
  std::unordered_map<std::string, FieldInfo, NameHash, std::equal_to<>> fields;
  std::unordered_map<std::string, ClassFieldInfo> classFields;
  std::unordered_map<std::string, OpInfo> ops;
  const std::type_info* type = nullptr;
  std::vector<std::string> bases;  // further names this class answers to when looked up by type
  const OpInfo* FindOp(const std::string& op) const {
    auto it = ops.find(op);
    return it == ops.end() ? nullptr : &it->second;
  }
};

class ScriptRegistry {
 public:
  static ScriptRegistry& Get();
  void Add(ScriptClass cls);
  const ScriptClass* Find(const std::string& name) const;
  const ScriptClass* FindByType(const std::type_info& type) const;
  std::vector<const ScriptClass*> All() const;
  // Every class as {"classes": {NAME: {"fields": {FIELD: TYPE}, "classFields": {FIELD: TYPE},
  // "operations": {OP: ARG_TYPE or ""}, "answersTo": [NAME...]}}}, names sorted.
  nlohmann::json Describe() const;

 private:
  std::unordered_map<std::string, std::unique_ptr<ScriptClass>> classes_;
  std::unordered_map<std::type_index, const ScriptClass*> byType_;
};

// Converts a by-name argument to the operation's parameter type.
template <class A>
A ArgAs(const Value& v);
template <>
int ArgAs<int>(const Value& v);
template <>
float ArgAs<float>(const Value& v);
template <>
bool ArgAs<bool>(const Value& v);
template <>
std::string ArgAs<std::string>(const Value& v);
template <>
Obj ArgAs<Obj>(const Value& v);

// Declares the by-name surface of a script class; see the note at the top of this file.
template <class T>
class Binder {
 public:
  explicit Binder(ScriptClass& c) : cls_(c) {}

  template <class F, class C>
  Binder& field(const char* name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo info;
    info.type = FieldCodec<F>::Type();
    info.load = [member](Script& s, const nlohmann::json& j, FieldContext& c) {
      FieldCodec<F>::Load(static_cast<T&>(s).*member, j, c);
    };
    info.show = [member](const Script& s) { return FieldCodec<F>::Show(static_cast<const T&>(s).*member); };
    info.showEntry = [member](const Script& s, size_t i) -> std::string {
      if constexpr (requires(F f) {
                      f.size();
                      f[0];
                      typename F::value_type;
                    } &&
                    !std::is_same_v<F, std::string>) {
        const F& f = static_cast<const T&>(s).*member;
        if (i >= f.size()) return {};
        return FieldCodec<typename F::value_type>::Show(f[i]);
      } else {
        return i == 0 ? FieldCodec<F>::Show(static_cast<const T&>(s).*member) : std::string();
      }
    };
    info.objectAt = [member](const Script& s, size_t i) -> Obj {
      const F& f = static_cast<const T&>(s).*member;
      if constexpr (std::is_same_v<F, Obj>) {
        return i == 0 ? f : Obj();
      } else if constexpr (std::is_same_v<F, std::vector<Obj>>) {
        return i < f.size() ? f[i] : Obj();
      } else if constexpr (requires { f.object(); }) {
        return i == 0 ? f.object() : Obj();
      } else {
        return Obj();
      }
    };
    cls_.fields[name] = std::move(info);
    return *this;
  }

  template <class F>
  Binder& classField(const char* name, ClassWide<F>* f) {
    ClassFieldInfo info{FieldCodec<F>::Type(), [f] { return FieldCodec<F>::Show(f->get()); }, {}};
    if constexpr (std::is_same_v<F, int> || std::is_same_v<F, float> || std::is_same_v<F, bool> ||
                  std::is_same_v<F, std::string>)
      info.set = [f](const Value& v) { *f = ArgAs<F>(v); };
    cls_.classFields[name] = std::move(info);
    return *this;
  }

  template <class C>
  Binder& op(const char* name, void (C::*fn)()) {
    static_assert(std::is_base_of_v<C, T>);
    cls_.ops[name] = OpInfo{[fn](Script& s, const Value&) { (static_cast<T&>(s).*fn)(); }, {}};
    return *this;
  }
  template <class C, class A>
  Binder& op(const char* name, void (C::*fn)(A)) {
    static_assert(std::is_base_of_v<C, T>);
    using Arg = std::remove_cvref_t<A>;
    cls_.ops[name] = OpInfo{[fn](Script& s, const Value& v) { (static_cast<T&>(s).*fn)(ArgAs<Arg>(v)); },
                            FieldCodec<Arg>::Type()};
    return *this;
  }
  // Lets `@Name` lookups and type checks find this class under a base's name too.
  Binder& answersTo(const char* baseName) {
    cls_.bases.push_back(baseName);
    return *this;
  }

 private:
  ScriptClass& cls_;
};

template <class T>
bool RegisterScript(const char* name) {
  ScriptClass cls;
  cls.name = name;
  cls.type = &typeid(T);
  cls.create = [] { return std::unique_ptr<Script>(std::make_unique<T>()); };
  Binder<T> b(cls);
  T::Bind(b);
  ScriptRegistry::Get().Add(std::move(cls));
  return true;
}

// --- reading fields by name ------------------------------------------------------------------------
// For scripts that reach another script only through its class name. Each throws ScriptFault
// naming the class and field when the class has no such field.

// The object in entry i of a list field (or the field itself for i 0); empty past the end.
Obj FieldObjectAt(const Script& script, std::string_view field, size_t i = 0);
// The text of entry i of a list field (or of the field itself for i 0); empty past the end.
std::string FieldTextAt(const Script& script, std::string_view field, size_t i = 0);
// The text of class-wide field `field` of the class registered as `className`.
std::string ClassFieldText(const std::string& className, const std::string& field);
// Writes class-wide field `field` of the class registered as `className` (int, float, bool, string).
void SetClassField(const std::string& className, const std::string& field, const Value& value);

}  // namespace cp

// Registers script class T under its own name.
#define CP_SCRIPT(T) [[maybe_unused]] static const bool cp_registered_##T = ::cp::RegisterScript<T>(#T)
