// World-space drag-and-drop, the one mechanic behind every kitchen item the player drags onto a
// spot. A drag script sits on each draggable object. It knows its item by the object's name and
// reaches its screen's controller by type, reading the controller's fields by the names its rules
// give: `DragItems_Name` (item i is the object named entry i), `DragItems`,
// `DragItem_TargetOjects` (the drop zone is the world box of the target's sprite),
// `CurrentDragItem_Pivot` (its local position keeps the pick-up point) and the hint lists.
//   press:   offset = item - pointer; the pivot saves the item; sorting, hints, pick-up sound
//   drag:    item = pointer + offset (z 0); it lands when that point lies strictly inside the zone:
//            the flag `Item_<n>_Dragged` is set, the script (and, for most members, the touch area)
//            is removed, and the controller's operation `Item_<n>_Dragged` is called once
//   release: the item jumps back to the pivot; sorting and hints restored; put-back sound
//
// A member is declared in its kitchen's folder as a thin class over `WorldDrag<T, Row>`, where the
// row type names, as types, what tells the members apart: the controller (`Controller`), the
// blackboard whose item flags a landing sets (`Board`), or the one class-wide bool that guards
// the landing instead (`Guard()`), the sound bank (`Bank`) and the rules of its items (`Rules()`).
// The controller binds the fields the rules name and `Item_1_Dragged`, `Item_2_Dragged`, ...
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/script.h"
#include "platform/world.h"
#include "shell/sound/sound_bank.h"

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

// The items of one member's screen.
struct Rules {
  const char* pivotSource;  // field whose entry (0, or the item's index for "DragItems") the pivot saves
  std::vector<ItemRule> items;
  bool keepsTouchArea = false;  // the touch area stays after a landing
};

// Builders for rules: entries 0, 1, ... of `field` get the given sorting orders; entry `entry` of
// `field` shown or hidden; a one-item screen whose hints 0 and 1 swap while the item is held.
std::vector<Sorting> Orders(const char* field, std::initializer_list<int> orders);
Visibility Show(const char* field, int entry);
Visibility Hide(const char* field, int entry);
ItemRule SwapHints(const char* hints, std::vector<Sorting> press = {}, std::vector<Sorting> release = {});

}  // namespace drag

// The behaviour shared by every world-space drag script; the member's typed parts come from
// `WorldDrag<T, Row>`.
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

  virtual const drag::Rules& Rules() const = 0;
  virtual const std::type_info& ControllerType() const = 0;
  virtual bool HasGuard() const = 0;  // landings are guarded by one bool and set no item flag

  template <class B>
  static void Bind(B& b) {
    b.field("screenPoint", &WorldDragScript::screenPoint).field("offset", &WorldDragScript::offset);
  }

 protected:
  virtual cp::Script* FindController() const = 0;
  virtual bool Landed(int item) const = 0;  // item from 0
  virtual void MarkLanded(int item) = 0;
  virtual void PlaySound(SoundCue cue) const = 0;

 private:
  cp::Script& Controller() const;
  void Land(cp::Script& controller, int item);
  cp::Vec3 PointerWorld() const;
};

// A member class: keeps the most recently created drag script of its class in `instance`.
template <class T, class Row>
class WorldDrag : public WorldDragScript {
 public:
  static inline cp::ClassWide<cp::Ref<T>> instance;
  void OnCreated() override { instance = static_cast<T*>(this); }

  // A row may name a controller that is still only declared where the member is (its screen's
  // file defines both); the controller is reached through functions made when the member is
  // registered, where the controller is complete, so no other file needs its definition.
  template <class B>
  static void Bind(B& b) {
    WorldDragScript::Bind(b);
    Reach::find = [](const cp::World& w) -> cp::Script* {
      return w.template FindScript<typename Row::Controller>(true);
    };
    Reach::type = &typeid(typename Row::Controller);
  }

  const drag::Rules& Rules() const override { return Row::Rules(); }
  const std::type_info& ControllerType() const override { return Reach::type ? *Reach::type : typeid(void); }
  bool HasGuard() const override { return kGuarded; }

 protected:
  cp::Script* FindController() const override { return Reach::find ? Reach::find(world()) : nullptr; }
  bool Landed(int item) const override {
    if constexpr (kGuarded)
      return Row::Guard();
    else
      return Row::Board::ItemDragged(item + 1);
  }
  void MarkLanded(int item) override {
    if constexpr (!kGuarded) Row::Board::ItemDragged(item + 1) = true;
  }
  void PlaySound(SoundCue cue) const override { Row::Bank::Play(cue); }

 private:
  static constexpr bool kGuarded = requires { Row::Guard(); };
  struct Reach {
    static inline cp::Script* (*find)(const cp::World&) = nullptr;
    static inline const std::type_info* type = nullptr;
  };
};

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
