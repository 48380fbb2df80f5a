// Checked references to scene objects.
// An object reference is a slot index plus a generation count: once the object is destroyed the
// generation no longer matches, so a stale reference reads as "no object" instead of dangling.
// The world is named the same way, so a reference that outlives its whole world (one kept in a
// class-wide field, say) reads as "no object" too.
// Dereferencing a missing object throws ScriptFault, which the engine reports and survives.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace cp {

class World;
class Object;

// Thrown by engine calls that a script makes on something that is not there; reported as a fault.
class ScriptFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 means "no object"
  friend bool operator==(ObjectId, ObjectId) = default;
};

// A reference to a scene object that knows when the object is gone.
class Obj {
 public:
  Obj() = default;
  Obj(World* world, ObjectId id);

  // The object, or nullptr when the reference is empty or the object was destroyed.
  Object* Get() const;
  // The object; throws ScriptFault when it is missing or destroyed.
  Object* operator->() const;
  Object& operator*() const { return *operator->(); }
  // True while the object exists (a destroyed object compares as empty).
  explicit operator bool() const { return Get() != nullptr; }
  bool IsEmpty() const { return id_.generation == 0; }
  ObjectId Id() const { return id_; }
  World* GetWorld() const;  // nullptr once that world is gone
  friend bool operator==(const Obj& a, const Obj& b) { return a.id_ == b.id_; }

 private:
  uint32_t worldSlot_ = 0;  // the world's place in the table of live worlds (0: none)
  uint32_t worldGeneration_ = 0;
  ObjectId id_;
};

}  // namespace cp
