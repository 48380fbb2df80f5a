// The scene names fixed in code: the five kitchen and shop scenes opened from the mode selection
// screen and the level-complete popup. Every other scene name is a value placed in the scenes.
#pragma once

#include <string>

namespace scenes {
inline constexpr const char* IceCreamMaking = "03_IceCreamMaking";
inline constexpr const char* CakeMakingMode = "04_CakeMakingMode";
inline constexpr const char* BurgerMaking = "BurgerMaking";
inline constexpr const char* PanCakeShopping = "10_PanCakeShopping";
inline constexpr const char* PizzaMakingMode = "PizzaMakingMode";

// Whether `name` is one of the five scenes above, the ones the level-complete popup leaves.
inline bool IsLevelScene(const std::string& name) {
  for (const char* s : {IceCreamMaking, CakeMakingMode, BurgerMaking, PanCakeShopping, PizzaMakingMode})
    if (name == s) return true;
  return false;
}
}  // namespace scenes
