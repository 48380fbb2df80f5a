// The pizza kitchen's tool selection screens (shell/selection/selection_screen.h): stove and knife,
// on user-interface buttons, with event names of their own. Each keeps its choice in a class-wide
// field of its own.
#pragma once

#include "shell/selection/selection_screen.h"

class StoveSelection_PizzaMakingMode : public SelectionMember<StoveSelection_PizzaMakingMode> {
 public:
  static const selection::Member kRow;
  static inline cp::ClassWide<int> CurrentStoveSelected_Burger{0};
  template <class B>
  static void Bind(B& b) {
    SelectionScreen::Bind(b);
    b.classField("CurrentStoveSelected_Burger", &CurrentStoveSelected_Burger);
  }
};
class KnifeSelection_PizzaMakingMode : public SelectionMember<KnifeSelection_PizzaMakingMode> {
 public:
  static const selection::Member kRow;
  static inline cp::ClassWide<int> CurrentKnifeSelected_Burger{0};
  template <class B>
  static void Bind(B& b) {
    SelectionScreen::Bind(b);
    b.classField("CurrentKnifeSelected_Burger", &CurrentKnifeSelected_Burger);
  }
};
