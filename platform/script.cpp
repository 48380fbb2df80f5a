/*
 * Implements the by-name side of scripts and the base class's link to its world. Registered
 * classes sit in ScriptRegistry, whose field, class-wide field and operation tables hold the
 * functions that load, show, set or call a member. Lookups by name go through those tables and
 * throw ScriptFault when a name is unknown, while bad scene data throws FieldError. Script's own
 * methods mostly forward to the World that holds it, passing the script or its ids along.
 */
#include "platform/script.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/object.h"
#include "platform/world.h"

namespace cp {

namespace {
// Built on first use, because class-wide fields register from static initializers, whose order
// across source files is not fixed.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
// Gives at most six significant digits: 0.1 shows as 0.1, and 1234567 as 1.23457e+06. The text is
// for reading and may not restore the exact value.
std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}
}  // namespace

// Callbacks are only added, never taken out. ClassWide registers one that captures its own
// address, so such a field has to live as long as ResetAll may be called.
void ClassWideState::Register(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
}
void ClassWideState::ResetAll() {
  for (auto& r : Resets()) r();
}

// The object is resolved first and the serial is then searched on it, so a null result covers both
// a lost object and a removed script.
Script* ResolveScript(const Obj& object, uint64_t serial) {
  Object* o = object.Get();
  return o ? o->FindScriptBySerial(serial) : nullptr;
}

// Meant for a reference already found to be missing. The last case is reached by elimination: the
// object is there, so it must be the script that is gone.
std::string DescribeMissing(const Obj& object, const char* what) {
  if (object.IsEmpty()) return std::string("use of an empty ") + what + " reference";
  if (!object.Get()) return std::string("use of a ") + what + " whose object was destroyed";
  return std::string("use of a removed ") + what + " on '" + object.Get()->Path() + "'";
}

std::string ToString(const Value& v) {
  struct V {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return Num(f); }
    std::string operator()(const std::string& s) const { return s; }
    // A handle that no longer leads to an object shows as none, like an empty one.
    std::string operator()(const Obj& o) const { return o ? o->Path() : "none"; }
  };
  return std::visit(V{}, v);
}

template <>
int ArgAs<int>(const Value& v) {
  if (auto* i = std::get_if<int>(&v)) return *i;
  // The fraction is cut off toward zero: 2.9 gives 2 and -2.9 gives -2.
  if (auto* f = std::get_if<float>(&v)) return static_cast<int>(*f);
  if (std::holds_alternative<std::monostate>(v)) return 0;
  // Text is not parsed, so even "5" is a fault here.
  throw ScriptFault("operation expects a whole number, got '" + ToString(v) + "'");
}
template <>
float ArgAs<float>(const Value& v) {
  if (auto* f = std::get_if<float>(&v)) return *f;
  if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
  if (std::holds_alternative<std::monostate>(v)) return 0;
  throw ScriptFault("operation expects a number, got '" + ToString(v) + "'");
}
template <>
bool ArgAs<bool>(const Value& v) {
  // Shares the whole-number rules, so a missing argument is false, text is a fault, and 0.5 is cut
  // to 0 and reads as false.
  return ArgAs<int>(v) != 0;
}
template <>
std::string ArgAs<std::string>(const Value& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (std::holds_alternative<std::monostate>(v)) return {};
  // Numbers and objects are turned into text instead of being refused, so this conversion has no
  // fault of its own.
  return ToString(v);
}
template <>
Obj ArgAs<Obj>(const Value& v) {
  if (auto* o = std::get_if<Obj>(&v)) return *o;
  if (std::holds_alternative<std::monostate>(v)) return {};
  throw ScriptFault("operation expects an object, got '" + ToString(v) + "'");
}

std::string FieldCodec<float>::Show(const float& v) {
  return Num(v);
}
std::string FieldCodec<Obj>::Show(const Obj& v) {
  return v ? v->Path() : "none";
}
std::string FieldCodec<Vec2>::Show(const Vec2& v) {
  return "[" + Num(v.x) + "," + Num(v.y) + "]";
}
std::string FieldCodec<Vec3>::Show(const Vec3& v) {
  return "[" + Num(v.x) + "," + Num(v.y) + "," + Num(v.z) + "]";
}
void FieldCodec<Vec3>::Load(Vec3& v, const nlohmann::json& j, FieldContext&) {
  // Two entries are enough, and z is then 0: [3, 4] loads as (3, 4, 0). Every check throws before
  // v is assigned, so a failed load leaves the old value.
  if (!j.is_array() || j.size() < 2 || j.size() > 3) throw FieldError("expected [x, y] or [x, y, z]");
  for (auto& e : j)
    if (!e.is_number()) throw FieldError("expected numbers in [x, y, z]");
  v = {FieldFloat(j[0]), FieldFloat(j[1]), j.size() == 3 ? FieldFloat(j[2]) : 0.f};
}
std::string FieldCodec<Color>::Show(const Color& v) {
  return "[" + Num(v.r) + "," + Num(v.g) + "," + Num(v.b) + "," + Num(v.a) + "]";
}
void FieldCodec<Color>::Load(Color& v, const nlohmann::json& j, FieldContext&) {
  if (!j.is_array() || j.size() < 3 || j.size() > 4) throw FieldError("expected [r, g, b] or [r, g, b, a]");
  for (auto& e : j)
    if (!e.is_number()) throw FieldError("expected numbers in [r, g, b, a]");
  // Without a fourth entry alpha is 1, so [1, 0, 0] loads as (1, 0, 0, 1).
  v = {FieldFloat(j[0]), FieldFloat(j[1]), FieldFloat(j[2]), j.size() == 4 ? FieldFloat(j[3]) : 1.f};
}

float FieldFloat(const nlohmann::json& j) {
  // The negated comparison also refuses NaN, which a plain greater-than test would let through.
  // 1e39 fits a double but not a float and is refused; whole numbers skip the test, as any 64-bit
  // integer lies within a float's range.
  if (j.is_number_float() && !(std::abs(j.get<double>()) <= std::numeric_limits<float>::max()))
    throw FieldError("a number out of range");
  return j.get<float>();
}

int FieldInt(const nlohmann::json& j) {
  // Unsigned values are compared as unsigned, since 18446744073709551615 read as int64_t would
  // become -1 and pass. The caller must have checked that j is a whole number, as FieldCodec<int>
  // does.
  bool fits = j.is_number_unsigned()
                  ? j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                  : j.get<int64_t>() >= std::numeric_limits<int>::min() &&
                        j.get<int64_t>() <= std::numeric_limits<int>::max();
  if (!fits) throw FieldError("a whole number out of range");
  return j.get<int>();
}

ScriptRegistry& ScriptRegistry::Get() {
  // A local static, so that CP_SCRIPT can register from static initializers in any order.
  static ScriptRegistry registry;
  return registry;
}

void ScriptRegistry::Add(ScriptClass cls) {
  auto owned = std::make_unique<ScriptClass>(std::move(cls));
  // byType_ only borrows the pointer; classes_ owns the class. As each class has its own
  // allocation, the address holds when either map rehashes.
  if (owned->type) byType_[std::type_index(*owned->type)] = owned.get();
  std::string name = owned->name;
  classes_[name] = std::move(owned);
}

const ScriptClass* ScriptRegistry::Find(const std::string& name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second.get();
}

const ScriptClass* ScriptRegistry::FindByType(const std::type_info& type) const {
  // Matches the exact type only; the names in bases are not consulted.
  auto it = byType_.find(std::type_index(type));
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<const ScriptClass*> ScriptRegistry::All() const {
  std::vector<const ScriptClass*> all;
  // The order is that of an unordered map, so callers must not rely on it.
  for (auto& [name, cls] : classes_) all.push_back(cls.get());
  return all;
}

nlohmann::json ScriptRegistry::Describe() const {
  nlohmann::json classes = nlohmann::json::object();
  for (auto& [name, cls] : classes_) {
    // Each table starts as an explicit empty object, so a class without fields shows {} and not
    // null. A json object keeps its keys sorted, which is where the sorted names come from.
    nlohmann::json c = {{"fields", nlohmann::json::object()},
                        {"classFields", nlohmann::json::object()},
                        {"operations", nlohmann::json::object()},
                        {"answersTo", cls->bases}};
    for (auto& [field, info] : cls->fields) c["fields"][field] = info.type;
    for (auto& [field, info] : cls->classFields) c["classFields"][field] = info.type;
    for (auto& [op, info] : cls->ops) c["operations"][op] = info.arg;
    classes[name] = std::move(c);
  }
  return {{"classes", std::move(classes)}};
}

Obj Script::Self() const {
  return Obj(world_, object_);
}
Object& Script::object() const {
  return *Self();
}
const std::string& Script::ClassName() const {
  // Static because the name is returned by reference and must outlive the call.
  static const std::string unregistered = "(unregistered script)";
  return class_ ? class_->name : unregistered;
}

void Script::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  // Set before the world is told, so that IsActive already gives the new answer during the
  // notification. Setting the same value again notifies nobody.
  enabled_ = enabled;
  world_->OnScriptEnabledChanged(*this);
}

bool Script::IsActive() const {
  // The script's own state comes first, and a script not yet attached to a world is simply
  // inactive.
  if (!enabled_ || removed_ || !world_) return false;
  Object* o = world_->Get(object_);
  return o && o->IsActiveInScene();
}

void Script::CallAfter(const std::string& op, float seconds) {
  // This and the forwarding methods below use world_ unchecked. It is still null while a script's
  // constructor runs, so they can be called only after the script is attached.
  world_->AddTimedCall(*this, op, seconds);
}
bool Script::IsCallPending(const std::string& op) const {
  return world_->HasTimedCall(*this, op);
}
void Script::CancelCalls(const std::string& op) {
  world_->CancelTimedCalls(*this, op);
}
RoutineId Script::StartRoutine(Routine routine) {
  return world_->AddRoutine(*this, std::move(routine));
}
void Script::StopRoutine(RoutineId id) {
  world_->StopRoutine(id);
}
void Script::StopAllRoutines() {
  world_->StopRoutines(*this);
}
Settings& Script::settings() const {
  return world_->settings();
}
float Script::FrameTime() const {
  return world_->FrameTime();
}
void Script::Log(const std::string& line) const {
  world_->Log(line);
}
void Script::LogEvent(std::string_view name) const {
  world_->LogEvent(name);
}

namespace {
// The script must have a registered class, as Class() dereferences it. The map accepts a view
// directly, so a string is made only for the fault text.
const FieldInfo& NeedField(const Script& script, std::string_view field) {
  auto it = script.Class().fields.find(field);
  if (it == script.Class().fields.end())
    throw ScriptFault(script.ClassName() + " has no field '" + std::string(field) + "'");
  return it->second;
}
}  // namespace

Obj FieldObjectAt(const Script& script, std::string_view field, size_t i) {
  // Past the end of a list, or for a field that holds no object, the result is an empty Obj.
  return NeedField(script, field).objectAt(script, i);
}

std::string FieldTextAt(const Script& script, std::string_view field, size_t i) {
  return NeedField(script, field).showEntry(script, i);
}

namespace {
const ClassFieldInfo& NeedClassField(const std::string& className, const std::string& field) {
  const ScriptClass* cls = ScriptRegistry::Get().Find(className);
  // An unknown class and an unknown field get separate faults, so the message tells which name is
  // wrong.
  if (!cls) throw ScriptFault("no script class '" + className + "'");
  auto it = cls->classFields.find(field);
  if (it == cls->classFields.end()) throw ScriptFault(className + " has no class-wide field '" + field + "'");
  return it->second;
}
}  // namespace

std::string ClassFieldText(const std::string& className, const std::string& field) {
  return NeedClassField(className, field).show();
}

void SetClassField(const std::string& className, const std::string& field, const Value& value) {
  const ClassFieldInfo& f = NeedClassField(className, field);
  // Only int, float, bool and string fields have a setter, and calling an empty std::function
  // would throw std::bad_function_call instead of a fault naming the field.
  if (!f.set) throw ScriptFault(className + "." + field + " cannot be written by name");
  // The setter converts through ArgAs: an int 3 written to a float field becomes 3.0, while text
  // written to an int field is a fault.
  f.set(value);
}

}  // namespace cp
