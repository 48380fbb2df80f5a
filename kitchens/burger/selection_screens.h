// The burger kitchen's tool selection screens (shell/selection/selection_screen.h): stove, meat,
// knife, cheese and bun, on user-interface buttons. Their choices go to
// `BurgerMake_BurgerMaking`'s class-wide fields; meat, cheese and bun store the icon number.
#pragma once

#include "shell/selection/selection_screen.h"

class StoveSelection_BurgerMaking : public SelectionMember<StoveSelection_BurgerMaking> {
 public:
  static const selection::Member kRow;
};
class MeatSelection_BurgerMaking : public SelectionMember<MeatSelection_BurgerMaking> {
 public:
  static const selection::Member kRow;
};
class KnifeSelection_BurgerMaking : public SelectionMember<KnifeSelection_BurgerMaking> {
 public:
  static const selection::Member kRow;
};
class CheeseSelection_BurgerMaking : public SelectionMember<CheeseSelection_BurgerMaking> {
 public:
  static const selection::Member kRow;
};
class BurgerBunSelection_BurgerMaking : public SelectionMember<BurgerBunSelection_BurgerMaking> {
 public:
  static const selection::Member kRow;
};
