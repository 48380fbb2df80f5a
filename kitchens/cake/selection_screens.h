// The cake kitchen's tool selection screens (shell/selection/selection_screen.h): bowl, beater,
// cake shape, tray and cream. Their choices go to `CakeMaking`'s class-wide fields.
#pragma once

#include "shell/selection/selection_screen.h"

class BowlSelection_CakeMaking : public SelectionMember<BowlSelection_CakeMaking> {
 public:
  static const selection::Member kRow;
};
// Next hands the chosen beater to the cake mixing station.
class BeaterSelection_CakeMaking : public SelectionMember<BeaterSelection_CakeMaking> {
 public:
  static const selection::Member kRow;
};
// The choice plays the shape animator's state instead of highlighting a button.
class ShapesSelection_CakeMaking : public SelectionMember<ShapesSelection_CakeMaking> {
 public:
  static const selection::Member kRow;
};
class TraySelection_CakeMaking : public SelectionMember<TraySelection_CakeMaking> {
 public:
  static const selection::Member kRow;
};
// Four icons, a burst per icon, and the baked cake on its tray painted when it first runs.
class CreamSelection_CakeMaking : public SelectionMember<CreamSelection_CakeMaking> {
 public:
  static const selection::Member kRow;
};
