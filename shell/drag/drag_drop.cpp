#include "shell/drag/drag_drop.h"

#include <algorithm>

#include "platform/object.h"
#include "platform/world.h"
#include "shell/sound/sound_bank.h"
#include "shell/state/blackboards.h"
#include "shell/table/member_rows.h"

namespace drag {
namespace {

constexpr SoundCue kPickUpSound{SoundList::Buttons, 14};
constexpr SoundCue kPutBackSound{SoundList::OtherzSounds, 12};

// Entries 0, 1, ... of `field` get the given sorting orders.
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

// A one-item screen whose hints 0 and 1 swap while the item is held.
ItemRule SwapHints(const char* hints, std::vector<Sorting> press = {}, std::vector<Sorting> release = {}) {
  return {std::move(press),
          {Hide(hints, 0), Show(hints, 1)},
          std::move(release),
          {Show(hints, 0), Hide(hints, 1)}};
}

// The five items of a mixing station: milk, two eggs, fruit bowl, hand mixer.
std::vector<ItemRule> MixingItems(bool fruitBowlSpriteRaised) {
  std::vector<ItemRule> items(5);
  for (int i = 0; i < 5; ++i) {
    ItemRule& r = items[i];
    if (i != 3 || fruitBowlSpriteRaised) r.pressSorting.push_back({{"DragItems", i}, 50});
    if (i != 3) r.releaseSorting.push_back({{"DragItems", i}, 21});
    if (i == 0) {
      r.pressSorting.push_back({{"DragItems", 0, 2}, 53});
      r.releaseSorting.push_back({{"DragItems", 0, 2}, 26});
    }
    if (i == 3) {
      r.pressSorting.insert(r.pressSorting.end(), {{{"DragItems", 3, 0}, 52}, {{"DragItems", 3, 1}, 53}});
      r.releaseSorting.insert(r.releaseSorting.end(), {{{"DragItems", 3, 0}, 22}, {{"DragItems", 3, 1}, 25}});
    }
    r.pressShow = {Show("MainBowlIndication", 0), Hide("ItemsFaded_Indications", i)};
    r.releaseShow = {Hide("MainBowlIndication", 0), Show("ItemsFaded_Indications", i)};
  }
  return items;
}

std::vector<Member> BuildMembers() {
  const char* faded = "ItemsFaded_Indications";
  const char* hints = "Items_Indications";
  std::vector<Member> m;
  m.push_back({"ShapeMode_Drag_CakeMaking",
               "ShapesMode_CakeMaking",
               Kitchen::Cake,
               "MainBowl",
               {{{},
                 {Hide(faded, 0), Hide("MainBowl_Objects", 3)},
                 Orders("MainBowl_Objects", {52, 53, 54, 51}),
                 {Show(faded, 0)}}}});
  m.push_back({"BakingModeDrag_CakeMaking",
               "BakingMode_CakeMaking",
               Kitchen::Cake,
               "DragItems",
               {SwapHints(faded, Orders("MainBowl_Ingredients", {62, 63, 64, 61, 63}),
                          Orders("MainBowl_Ingredients", {15, 17, 20, 9, 17}))}});
  m.push_back({"CakeCuttingMode_DragScript",
               "CuttingMode_CakeMaking",
               Kitchen::Cake,
               "DragItems",
               {SwapHints(hints, Orders("Knife_Objs", {100}), Orders("Knife_Objs", {61}))}});
  m.push_back({"CakeCreamMode_DragScript",
               "CreamMode_CakeMaking",
               Kitchen::Cake,
               "DragItems",
               {SwapHints(hints, Orders("Cream_Objs", {100}), Orders("Cream_Objs", {61}))}});
  m.push_back({"CakeToppingMode_DragScript",
               "ToppingMode_CakeMaking",
               Kitchen::Cake,
               "DragItems",
               {SwapHints(hints)}});
  m.push_back({"MixingMode_Drag_CakeMaking", "MixingMode_CakeMaking", Kitchen::Cake, "DragItems",
               MixingItems(false)});
  m.push_back({"MixingMode_Drag_IceCreamMaking", "MixingMode_IceCreamMaking", Kitchen::IceCream, "DragItems",
               MixingItems(true)});
  m.push_back({"FreezingMode_Drag_IceCreamMaking",
               "FreezingMode_IceCreamMaking",
               Kitchen::IceCream,
               "DragItems",
               {SwapHints(faded, Orders("MainBowl_Ingredients", {62, 63, 64, 61}),
                          Orders("MainBowl_Ingredients", {15, 17, 20, 9}))}});
  m.push_back({"PouringMode_Drag_IceCreamMaking",
               "PouringMode_IceCreamMaking",
               Kitchen::IceCream,
               "DragItems",
               {{Orders("MainBowl_Objects", {62, 63, 64, 61}),
                 {Hide(faded, 0), Show(faded, 1), Hide("MainBowl_Objects", 3)},
                 Orders("MainBowl_Objects", {15, 17, 20, 9}),
                 {Show(faded, 0), Hide(faded, 1), Show("MainBowl_Objects", 3)}},
                {{{{"DragItems", 1}, 62}, {{"Item1_Objects", 5}, 65}},
                 {Hide("Item1_Objects", 3), Hide(faded, 2), Show(faded, 1)},
                 {{{"DragItems", 1}, 21}, {{"Item1_Objects", 5}, 25}},
                 {Show(faded, 2), Hide(faded, 1), Show("Item1_Objects", 3)}}}});
  m.push_back({"FruitCutting_DragScript",
               "FruitsCutting_CakeMaking",
               Kitchen::Cake,
               "DragItems",
               {SwapHints(faded)},
               "GameManager_CakeMaking",
               "Knife_FruitCutting_Dragged",
               true});
  m.push_back({"FruitCuttingDrag_IceCreamMaking",
               "FruitsCutting_IceCreamMaking",
               Kitchen::IceCream,
               "DragItems",
               {SwapHints(faded)},
               "FruitsCutting_IceCreamMaking",
               "Knife_FruitCutting_Dragged",
               true});
  return m;
}

void PlaySound(Kitchen k, SoundCue cue) {
  if (k == Kitchen::Cake)
    SoundController::Play(cue);
  else
    SoundController_IceCreamMaking::Play(cue);
}

cp::ClassWide<bool>& ItemFlag(Kitchen k, int item) {
  return k == Kitchen::Cake ? GameManager_CakeMaking::ItemDragged(item + 1)
                            : GameManager_IceCreamMaking::ItemDragged(item + 1);
}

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
  for (const Sorting& s : sorting) SetSorting(Resolve(controller, s.part), s.order);
  for (const Visibility& v : show) Resolve(controller, v.part).SetActive(v.active);
}

}  // namespace

const std::vector<Member>& Members() {
  static const std::vector<Member> members = BuildMembers();
  return members;
}

const Member* FindMember(const std::string& script) {
  return rows::Find(Members(), script);
}

}  // namespace drag

const drag::Member& WorldDragScript::Row() const {
  return rows::Of(drag::Members(), *this, "drag");
}

cp::Script& WorldDragScript::Controller(const drag::Member& m) const {
  cp::Script* s = world().FindScriptByClass(m.controller, true);
  if (!s) throw cp::ScriptFault(std::string("no ") + m.controller + " in the scene");
  return *s;
}

cp::Vec3 WorldDragScript::PointerWorld() const {
  return world().camera().ScreenToWorld(world().input().Position());
}

bool WorldDragScript::Landed(const drag::Member& m, int item) const {
  if (m.guardClass) return cp::ClassFieldText(m.guardClass, m.guardField) == "true";
  return drag::ItemFlag(m.kitchen, item);
}

void WorldDragScript::OnFirstRun() {
  CurrentScene = world().SceneName();
}

void WorldDragScript::OnPointerDown() {
  offset = object().Position() - PointerWorld();
  const drag::Member& m = Row();
  cp::Script& c = Controller(m);
  for (int i = 0; i < static_cast<int>(m.items.size()); ++i) {
    if (object().Name() != cp::FieldTextAt(c, "DragItems_Name", i)) continue;
    const drag::Part source{m.pivotSource, std::string(m.pivotSource) == "DragItems" ? i : 0};
    drag::Resolve(c, {"CurrentDragItem_Pivot"}).SetLocalPosition(drag::Resolve(c, source).LocalPosition());
    drag::Apply(c, m.items[i].pressSorting, m.items[i].pressShow);
    drag::PlaySound(m.kitchen, drag::kPickUpSound);
  }
  ActionDownEvent.Raise();
}

void WorldDragScript::OnPointerDrag() {
  cp::Vec3 p = PointerWorld() + offset;
  object().SetPosition({p.x, p.y, 0});
  const drag::Member& m = Row();
  cp::Script& c = Controller(m);
  for (int i = 0; i < static_cast<int>(m.items.size()); ++i) {
    if (object().Name() != cp::FieldTextAt(c, "DragItems_Name", i) || Landed(m, i)) continue;
    cp::Bounds zone = drag::Resolve(c, {"DragItem_TargetOjects", m.items[i].target}).SpriteBounds();
    if (zone.StrictlyContains2D({p.x, p.y, 0})) {
      Land(m, c, i);
      break;
    }
  }
  ActionMoveEvent.Raise();
}

void WorldDragScript::Land(const drag::Member& m, cp::Script& controller, int item) {
  if (!m.guardClass) drag::ItemFlag(m.kitchen, item) = true;
  object().RemoveScript(this);
  if (!m.keepsTouchArea) object().Remove<cp::TouchArea>();
  world().CallOp(controller, "Item_" + std::to_string(item + 1) + "_Dragged", {});
}

void WorldDragScript::OnPointerUp() {
  world().input().SetPointerVisible(true);
  const drag::Member& m = Row();
  cp::Script& c = Controller(m);
  for (int i = 0; i < static_cast<int>(m.items.size()); ++i) {
    if (object().Name() != cp::FieldTextAt(c, "DragItems_Name", i)) continue;
    const drag::Part source{m.pivotSource, std::string(m.pivotSource) == "DragItems" ? i : 0};
    drag::Resolve(c, source).SetLocalPosition(drag::Resolve(c, {"CurrentDragItem_Pivot"}).LocalPosition());
    drag::Apply(c, m.items[i].releaseSorting, m.items[i].releaseShow);
    drag::PlaySound(m.kitchen, drag::kPutBackSound);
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
  cp::Vec3 l = object().LocalPosition();
  object().SetLocalPosition({std::clamp(l.x, -1.1f, 1.3f), std::clamp(l.y, 0.5f, 2.5f), 0});
  ActionMoveEvent.Raise();
}

void CharacterDrag2_IceCreamDecoration::OnPointerUp() {
  world().input().SetPointerVisible(true);
  ActionUpEvent.Raise();
}

CP_SCRIPT(ShapeMode_Drag_CakeMaking);
CP_SCRIPT(BakingModeDrag_CakeMaking);
CP_SCRIPT(CakeCuttingMode_DragScript);
CP_SCRIPT(CakeCreamMode_DragScript);
CP_SCRIPT(CakeToppingMode_DragScript);
CP_SCRIPT(MixingMode_Drag_CakeMaking);
CP_SCRIPT(MixingMode_Drag_IceCreamMaking);
CP_SCRIPT(FreezingMode_Drag_IceCreamMaking);
CP_SCRIPT(PouringMode_Drag_IceCreamMaking);
CP_SCRIPT(FruitCutting_DragScript);
CP_SCRIPT(FruitCuttingDrag_IceCreamMaking);
CP_SCRIPT(CharacterDrag2_IceCreamDecoration);
