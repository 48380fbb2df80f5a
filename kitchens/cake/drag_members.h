// The cake kitchen's members of the drag family (shell/drag/drag_drop.h). Each row names its
// controller, blackboard (or guard) and sound bank as types. The mixing station and the fruit
// knife are registered in drag_members.cpp; the shape, baking, cutting, cream and topping members
// are registered (`CP_SCRIPT`) by the file that defines their screen's controller, which these
// rows name ahead of it.
#pragma once

#include "kitchens/cake/fruit_cutting.h"
#include "kitchens/cake/mixing_mode.h"
#include "shell/drag/drag_drop.h"
#include "shell/sound/sound_bank.h"
#include "shell/state/blackboards.h"

class ShapesMode_CakeMaking;
class BakingMode_CakeMaking;
class CuttingMode_CakeMaking;
class CreamMode_CakeMaking;
class ToppingMode_CakeMaking;

struct CakeDragRow {
  using Board = GameManager_CakeMaking;
  using Bank = SoundController;
};
struct MixingDragRow_CakeMaking : CakeDragRow {
  using Controller = MixingMode_CakeMaking;
  static const drag::Rules& Rules();
};
struct KnifeDragRow_CakeMaking : CakeDragRow {
  using Controller = FruitsCutting_CakeMaking;
  static cp::ClassWide<bool>& Guard() { return GameManager_CakeMaking::Knife_FruitCutting_Dragged; }
  static const drag::Rules& Rules();
};
struct ShapeDragRow : CakeDragRow {
  using Controller = ShapesMode_CakeMaking;
  static const drag::Rules& Rules();
};
struct BakingDragRow : CakeDragRow {
  using Controller = BakingMode_CakeMaking;
  static const drag::Rules& Rules();
};
struct CakeCuttingDragRow : CakeDragRow {
  using Controller = CuttingMode_CakeMaking;
  static const drag::Rules& Rules();
};
struct CakeCreamDragRow : CakeDragRow {
  using Controller = CreamMode_CakeMaking;
  static const drag::Rules& Rules();
};
struct CakeToppingDragRow : CakeDragRow {
  using Controller = ToppingMode_CakeMaking;
  static const drag::Rules& Rules();
};

class MixingMode_Drag_CakeMaking : public WorldDrag<MixingMode_Drag_CakeMaking, MixingDragRow_CakeMaking> {};
class FruitCutting_DragScript : public WorldDrag<FruitCutting_DragScript, KnifeDragRow_CakeMaking> {};
class ShapeMode_Drag_CakeMaking : public WorldDrag<ShapeMode_Drag_CakeMaking, ShapeDragRow> {};
class BakingModeDrag_CakeMaking : public WorldDrag<BakingModeDrag_CakeMaking, BakingDragRow> {};
class CakeCuttingMode_DragScript : public WorldDrag<CakeCuttingMode_DragScript, CakeCuttingDragRow> {};
class CakeCreamMode_DragScript : public WorldDrag<CakeCreamMode_DragScript, CakeCreamDragRow> {};
class CakeToppingMode_DragScript : public WorldDrag<CakeToppingMode_DragScript, CakeToppingDragRow> {};
