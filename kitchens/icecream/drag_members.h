// The ice cream kitchen's members of the drag family (shell/drag/drag_drop.h): the mixing
// station's five items, the bowl into the freezer, the cone machine's two items and the cutting
// knife. Each row names its controller, blackboard (or guard) and sound bank as types.
#pragma once

#include "kitchens/icecream/freezing_mode.h"
#include "kitchens/icecream/fruit_cutting.h"
#include "kitchens/icecream/mixing_mode.h"
#include "kitchens/icecream/pouring_mode.h"
#include "shell/drag/drag_drop.h"
#include "shell/sound/sound_bank.h"
#include "shell/state/blackboards.h"

struct IceCreamDragRow {
  using Board = GameManager_IceCreamMaking;
  using Bank = SoundController_IceCreamMaking;
};
struct MixingDragRow_IceCreamMaking : IceCreamDragRow {
  using Controller = MixingMode_IceCreamMaking;
  static const drag::Rules& Rules();
};
struct FreezingDragRow : IceCreamDragRow {
  using Controller = FreezingMode_IceCreamMaking;
  static const drag::Rules& Rules();
};
struct PouringDragRow : IceCreamDragRow {
  using Controller = PouringMode_IceCreamMaking;
  static const drag::Rules& Rules();
};
struct KnifeDragRow_IceCreamMaking : IceCreamDragRow {
  using Controller = FruitsCutting_IceCreamMaking;
  static cp::ClassWide<bool>& Guard() { return FruitsCutting_IceCreamMaking::Knife_FruitCutting_Dragged; }
  static const drag::Rules& Rules();
};

class MixingMode_Drag_IceCreamMaking
    : public WorldDrag<MixingMode_Drag_IceCreamMaking, MixingDragRow_IceCreamMaking> {};
class FreezingMode_Drag_IceCreamMaking : public WorldDrag<FreezingMode_Drag_IceCreamMaking, FreezingDragRow> {
};
class PouringMode_Drag_IceCreamMaking : public WorldDrag<PouringMode_Drag_IceCreamMaking, PouringDragRow> {};
class FruitCuttingDrag_IceCreamMaking
    : public WorldDrag<FruitCuttingDrag_IceCreamMaking, KnifeDragRow_IceCreamMaking> {};
