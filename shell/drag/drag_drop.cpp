/*
 * Runs the press, drag and release of a named item from rule tables. The `WorldDragScript`
 * handlers walk the items, pick those whose controller entry equals this object's name, and reach
 * the parts to change through `Resolve`. The press must come first: it sets `offset` for the drag
 * and fills the pivot that the release reads back. `CharacterDrag2_IceCreamDecoration` uses none
 * of the rules.
 */
#include "shell/drag/drag_drop.h"

#include <algorithm>

#include "platform/object.h"
#include "platform/world.h"

namespace drag {

std::vector<Sorting> Orders(const char* field, std::initializer_list<int> orders) {
  std::vector<Sorting> out;
  int entry = 0;
  for (int order : orders) out.push_back({{field, entry++}, order});
  return out;
}
Visibility Show(const char* field, int entry) {
  return {{field, entry}, true};
}
Visibility Hide(const char* field, int entry) {
  return {{field, entry}, false};
}

ItemRule SwapHints(const char* hints, std::vector<Sorting> press, std::vector<Sorting> release) {
  // The four lists fill `ItemRule` by position, so reordering its members could silently swap
  // press and release.
  return {std::move(press),
          {Hide(hints, 0), Show(hints, 1)},
          std::move(release),
          {Show(hints, 0), Hide(hints, 1)}};
}

namespace {

constexpr SoundCue kPickUpSound{SoundList::Buttons, 14};
constexpr SoundCue kPutBackSound{SoundList::OtherzSounds, 12};

// The object a part names on the controller; a fault naming field and entry when it is missing.
cp::Object& Resolve(const cp::Script& controller, const Part& p) {
  cp::Obj o = cp::FieldObjectAt(controller, p.field, p.entry);
  if (!o)
    throw cp::ScriptFault(controller.ClassName() + "." + p.field + " has no object at entry " +
                          std::to_string(p.entry));
  return p.child >= 0 ? *o->Child(p.child) : *o;
}

void SetSorting(cp::Object& o, int order) {
  if (auto* s = o.Find<cp::SpriteRenderer>())
    s->order = order;
  else
    o.Need<cp::SortingGroup>().order = order;
}

void Apply(const cp::Script& controller, const std::vector<Sorting>& sorting,
           const std::vector<Visibility>& show) {
  // A fault partway leaves the earlier changes in place; where a part is listed twice, the last
  // entry wins.
  for (const Sorting& s : sorting) SetSorting(Resolve(controller, s.part), s.order);
  for (const Visibility& v : show) Resolve(controller, v.part).SetActive(v.active);
}

// The part the pivot saves for item `item`.
Part PivotSource(const Rules& r, int item) {
  // Wrapping in `std::string` compares the text; two `const char*` would compare addresses.
  return {r.pivotSource, std::string(r.pivotSource) == "DragItems" ? item : 0};
}

}  // namespace
}  // namespace drag

cp::Script& WorldDragScript::Controller() const {
  if (cp::Script* s = FindController()) return *s;
  const cp::ScriptClass* c = cp::ScriptRegistry::Get().FindByType(ControllerType());
  throw cp::ScriptFault("no " + (c ? c->name : std::string(ControllerType().name())) + " in the scene");
}

cp::Vec3 WorldDragScript::PointerWorld() const {
  return world().camera().ScreenToWorld(world().input().Position());
}

void WorldDragScript::OnFirstRun() {
  CurrentScene = world().SceneName();
}

void WorldDragScript::OnPointerDown() {
  // Keeps the grab point under the finger: item x 3 and pointer x 2.5 give 0.5, so a pointer at 4
  // puts the item at 4.5.
  offset = object().Position() - PointerWorld();
  const drag::Rules& r = Rules();
  cp::Script& c = Controller();
  for (int i = 0; i < static_cast<int>(r.items.size()); ++i) {
    if (object().Name() != cp::FieldTextAt(c, "DragItems_Name", i)) continue;
    drag::Resolve(c, {"CurrentDragItem_Pivot"})
        .SetLocalPosition(drag::Resolve(c, drag::PivotSource(r, i)).LocalPosition());
    drag::Apply(c, r.items[i].pressSorting, r.items[i].pressShow);
    PlaySound(drag::kPickUpSound);
  }
  ActionDownEvent.Raise();
}

void WorldDragScript::OnPointerDrag() {
  cp::Vec3 p = PointerWorld() + offset;
  object().SetPosition({p.x, p.y, 0});
  const drag::Rules& r = Rules();
  cp::Script& c = Controller();
  for (int i = 0; i < static_cast<int>(r.items.size()); ++i) {
    if (object().Name() != cp::FieldTextAt(c, "DragItems_Name", i) || Landed(i)) continue;
    cp::Bounds zone = drag::Resolve(c, {"DragItem_TargetOjects", r.items[i].target}).SpriteBounds();
    // Tests the item's dragged position, not the overlap of its sprite with the zone.
    if (zone.StrictlyContains2D({p.x, p.y, 0})) {
      Land(c, i);
      break;
    }
  }
  ActionMoveEvent.Raise();
}

void WorldDragScript::Land(cp::Script& controller, int item) {
  // Comes before the operation call so the controller can already read the flag. A guarded row
  // sets nothing here, so its guard has to change elsewhere for `Landed` to turn true.
  MarkLanded(item);
  object().RemoveScript(this);
  if (!Rules().keepsTouchArea) object().Remove<cp::TouchArea>();
  world().CallOp(controller, "Item_" + std::to_string(item + 1) + "_Dragged", {});
}

void WorldDragScript::OnPointerUp() {
  world().input().SetPointerVisible(true);
  const drag::Rules& r = Rules();
  cp::Script& c = Controller();
  for (int i = 0; i < static_cast<int>(r.items.size()); ++i) {
    if (object().Name() != cp::FieldTextAt(c, "DragItems_Name", i)) continue;
    // The reverse of the press copy: what moves is the `pivotSource` object, which need not be the
    // one holding this script.
    drag::Resolve(c, drag::PivotSource(r, i))
        .SetLocalPosition(drag::Resolve(c, {"CurrentDragItem_Pivot"}).LocalPosition());
    drag::Apply(c, r.items[i].releaseSorting, r.items[i].releaseShow);
    PlaySound(drag::kPutBackSound);
  }
  ActionUpEvent.Raise();
}

void CharacterDrag2_IceCreamDecoration::OnFirstRun() {
  CurrentScene = world().SceneName();
}

void CharacterDrag2_IceCreamDecoration::OnPointerDown() {
  offset = object().Position() - world().camera().ScreenToWorld(world().input().Position());
  ActionDownEvent.Raise();
}

void CharacterDrag2_IceCreamDecoration::OnPointerDrag() {
  cp::Vec3 p = world().camera().ScreenToWorld(world().input().Position()) + offset;
  object().SetPosition({p.x, p.y, 0});
  // Read after the world move, since the box is in local coordinates: (1.8, 0.2) becomes (1.3,
  // 0.5). `offset` stays as taken on press, so a finger past the edge must come back before the
  // character leaves it.
  cp::Vec3 l = object().LocalPosition();
  object().SetLocalPosition({std::clamp(l.x, -1.1f, 1.3f), std::clamp(l.y, 0.5f, 2.5f), 0});
  ActionMoveEvent.Raise();
}

void CharacterDrag2_IceCreamDecoration::OnPointerUp() {
  world().input().SetPointerVisible(true);
  ActionUpEvent.Raise();
}

CP_SCRIPT(CharacterDrag2_IceCreamDecoration);
