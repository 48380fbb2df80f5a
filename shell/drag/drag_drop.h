// World-space drag-and-drop, the one mechanic behind every kitchen item the player drags onto a
// spot. A drag script sits on each draggable object. It knows its item by the object's name and
// reaches its screen's controller by class name through the script registry, reading the
// controller's fields by name: `DragItems_Name` (item i is the object named entry i), `DragItems`,
// `DragItem_TargetOjects` (the drop zone is the world box of the target's sprite),
// `CurrentDragItem_Pivot` (its local position keeps the pick-up point) and the hint lists.
//   press:   offset = item - pointer; the pivot saves the item; sorting, hints, pick-up sound
//   drag:    item = pointer + offset (z 0); it lands when that point lies strictly inside the zone:
//            the flag `Item_<n>_Dragged` is set, the script (and, for most members, the touch area)
//            is removed, and the controller's operation `Item_<n>_Dragged` is called once
//   release: the item jumps back to the pivot; sorting and hints restored; put-back sound
// What tells the members apart (controller, kitchen, item rules) is one row of a table.
//
// Hooking a new member: add its row to the table in drag_drop.cpp, declare a thin class here
// (`class X : public WorldDrag<X> {};`) and register it with CP_SCRIPT in drag_drop.cpp. The
// kitchen's controller then binds the fields named in the row and operations `Item_1_Dragged`,
// `Item_2_Dragged`, ... one per item.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/script.h"

namespace drag {

// A multicast notification without arguments.
class Notification {
 public:
  void Subscribe(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void Raise() const {
    for (const auto& l : listeners_) l();
  }

 private:
  std::vector<std::function<void()>> listeners_;
};

// An object named by the controller: entry `entry` of its field `field`, or child `child` of that.
struct Part {
  const char* field;
  int entry = 0;
  int child = -1;
};
struct Sorting {
  Part part;
  int order;
};
struct Visibility {
  Part part;
  bool active;
};

// What one item of a screen changes when picked up and when put back without a drop.
struct ItemRule {
  std::vector<Sorting> pressSorting;
  std::vector<Visibility> pressShow;
  std::vector<Sorting> releaseSorting;
  std::vector<Visibility> releaseShow;
  int target = 0;  // entry of `DragItem_TargetOjects`
};

enum class Kitchen { Cake, IceCream };  // chooses the blackboard and the sound bank

// One member of the drag family.
struct Member {
  const char* script;      // the drag script's class name
  const char* controller;  // the screen controller's class name
  Kitchen kitchen;
  const char* pivotSource;  // field whose entry (0, or the item's index for "DragItems") the pivot saves
  std::vector<ItemRule> items;
  // Members whose landing is guarded by a class-wide bool (`class.field`) instead of item flags;
  // they set no flag on landing.
  const char* guardClass = nullptr;
  const char* guardField = nullptr;
  bool keepsTouchArea = false;  // the touch area stays after a landing
};

// Every world-space member, one row each.
const std::vector<Member>& Members();
// The row of the drag script class `script`, or nullptr.
const Member* FindMember(const std::string& script);

}  // namespace drag

// The behaviour shared by every world-space drag script; its row is found by class name.
class WorldDragScript : public cp::Script {
 public:
  cp::Vec3 screenPoint;  // depth of the pointer conversion; nothing sets it
  cp::Vec3 offset;       // item minus pointer, taken on press
  drag::Notification ActionDownEvent, ActionMoveEvent, ActionUpEvent;
  std::string CurrentScene;  // the active scene's name when the script first ran

  void OnFirstRun() override;
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;

  template <class B>
  static void Bind(B& b) {
    b.field("screenPoint", &WorldDragScript::screenPoint).field("offset", &WorldDragScript::offset);
  }

 private:
  const drag::Member& Row() const;
  cp::Script& Controller(const drag::Member& m) const;
  bool Landed(const drag::Member& m, int item) const;
  void Land(const drag::Member& m, cp::Script& controller, int item);
  cp::Vec3 PointerWorld() const;
};

// A member class: keeps the most recently created drag script of its class in `instance`.
template <class T>
class WorldDrag : public WorldDragScript {
 public:
  static inline cp::ClassWide<cp::Ref<T>> instance;
  void OnCreated() override { instance = static_cast<T*>(this); }
};

class ShapeMode_Drag_CakeMaking : public WorldDrag<ShapeMode_Drag_CakeMaking> {};
class BakingModeDrag_CakeMaking : public WorldDrag<BakingModeDrag_CakeMaking> {};
class CakeCuttingMode_DragScript : public WorldDrag<CakeCuttingMode_DragScript> {};
class CakeCreamMode_DragScript : public WorldDrag<CakeCreamMode_DragScript> {};
class CakeToppingMode_DragScript : public WorldDrag<CakeToppingMode_DragScript> {};
class MixingMode_Drag_CakeMaking : public WorldDrag<MixingMode_Drag_CakeMaking> {};
class MixingMode_Drag_IceCreamMaking : public WorldDrag<MixingMode_Drag_IceCreamMaking> {};
class FreezingMode_Drag_IceCreamMaking : public WorldDrag<FreezingMode_Drag_IceCreamMaking> {};
class PouringMode_Drag_IceCreamMaking : public WorldDrag<PouringMode_Drag_IceCreamMaking> {};
class FruitCutting_DragScript : public WorldDrag<FruitCutting_DragScript> {};
class FruitCuttingDrag_IceCreamMaking : public WorldDrag<FruitCuttingDrag_IceCreamMaking> {};

// Moves a decoration character with the finger inside a box of local positions; never drops.
class CharacterDrag2_IceCreamDecoration : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<CharacterDrag2_IceCreamDecoration>> instance;
  cp::Vec3 screenPoint, offset;
  drag::Notification ActionDownEvent, ActionMoveEvent, ActionUpEvent;
  std::string CurrentScene;

  void OnCreated() override { instance = this; }
  void OnFirstRun() override;
  void OnPointerDown() override;
  void OnPointerDrag() override;  // follows the finger, then clamps x to [-1.1, 1.3], y to [0.5, 2.5]
  void OnPointerUp() override;

  template <class B>
  static void Bind(B& b) {
    using T = CharacterDrag2_IceCreamDecoration;
    b.field("screenPoint", &T::screenPoint).field("offset", &T::offset);
  }
};
