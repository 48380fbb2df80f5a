// The ice cream kitchen's tool selection screens (shell/selection/selection_screen.h): bowl,
// beater and freezer, in the preview layout. Their choices go to `IceCream_MakingMode`'s
// class-wide fields; the preview pictures come from its sprite lists.
#pragma once

#include "shell/selection/selection_screen.h"

class BowlSelection_IceCreamMaking : public SelectionMember<BowlSelection_IceCreamMaking> {
 public:
  static const selection::Member kRow;
};
class BeaterSelection_IceCreamMaking : public SelectionMember<BeaterSelection_IceCreamMaking> {
 public:
  static const selection::Member kRow;
};
class FreezerSelection_IceCreamMaking : public SelectionMember<FreezerSelection_IceCreamMaking> {
 public:
  static const selection::Member kRow;
};
