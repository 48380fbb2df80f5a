// The stored-settings key table: every key the game reads or writes, and the functions that build
// the keys named at run time from scene object names. Key names live here and nowhere else in code.
// All values are integers; a key never written reads as 0.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace keys {

// --- switches and global unlocks ---
inline constexpr const char* RemoveAds = "RemoveAds";                // 1: no banner/interstitial/app-open ads
inline constexpr const char* removeads = "removeads";                // 1: cross-promotion tile hides itself
inline constexpr const char* unlockEverything = "unlockEverything";  // 1: every picker item unlocked
inline constexpr const char* UnlockItems = "UnlockItems";  // 1: ice cream tools and item pickers unlocked
inline constexpr const char* IceCreamToppings_unlock =
    "IceCreamToppings_unlock";                                       // 1: decoration pickers unlocked
inline constexpr const char* SoundOn = "SoundOn";                    // 1: sound effects muted
inline constexpr const char* MusicOn = "MusicOn";                    // 1: music muted
inline constexpr const char* Vibrate = "Vibrate";                    // 1: vibration on
inline constexpr const char* IsStart = "IsStart";                    // first-run marker of the settings panel
inline constexpr const char* GameSounds = "GameSounds";              // 0: rewarded locks play their sounds
inline constexpr const char* GotoLvl = "GotoLvl";                    // 1..5: level scene of the burger loader
inline constexpr const char* CakeMakingButton = "CakeMakingButton";  // 2 once a cake or pancake game ended
inline constexpr const char* UnlockPanCakeMode = "UnlockPanCakeMode";  // 1 once a kitchen ended

// --- reward unlocks of the tool selection screens (1 = unlocked) ---
inline constexpr const char* CakeMakingBowlUnlocked_RewardIcon2 = "CakeMakingBowlUnlocked_RewardIcon2";
inline constexpr const char* CakeMakingBowlUnlocked_RewardIcon3 = "CakeMakingBowlUnlocked_RewardIcon3";
inline constexpr const char* CakeMakingBeaterUnlocked_RewardIcon2 = "CakeMakingBeaterUnlocked_RewardIcon2";
inline constexpr const char* CakeMakingBeaterUnlocked_RewardIcon3 = "CakeMakingBeaterUnlocked_RewardIcon3";
inline constexpr const char* IceCreamShapeUnlocked_RewardIcon2 = "IceCreamShapeUnlocked_RewardIcon2";
inline constexpr const char* IceCreamShapeUnlocked_RewardIcon3 = "IceCreamShapeUnlocked_RewardIcon3";
inline constexpr const char* IceCreamTrayUnlocked_RewardIcon2 = "IceCreamTrayUnlocked_RewardIcon2";
inline constexpr const char* IceCreamTrayUnlocked_RewardIcon3 = "IceCreamTrayUnlocked_RewardIcon3";
inline constexpr const char* CakeCreamUnlocked_RewardIcon2 = "CakeCreamUnlocked_RewardIcon2";
inline constexpr const char* CakeCreamUnlocked_RewardIcon3 = "CakeCreamUnlocked_RewardIcon3";
inline constexpr const char* CakeCreamUnlocked_RewardIcon4 = "CakeCreamUnlocked_RewardIcon4";
inline constexpr const char* IceCreamBowlUnlocked_RewardIcon2 = "IceCreamBowlUnlocked_RewardIcon2";
inline constexpr const char* IceCreamBowlUnlocked_RewardIcon3 = "IceCreamBowlUnlocked_RewardIcon3";
inline constexpr const char* IceCreamBeaterUnlocked_RewardIcon2 = "IceCreamBeaterUnlocked_RewardIcon2";
inline constexpr const char* IceCreamBeaterUnlocked_RewardIcon3 = "IceCreamBeaterUnlocked_RewardIcon3";
inline constexpr const char* IceCreamFreezerUnlocked_RewardIcon2 = "IceCreamFreezerUnlocked_RewardIcon2";
inline constexpr const char* IceCreamFreezerUnlocked_RewardIcon3 = "IceCreamFreezerUnlocked_RewardIcon3";
inline constexpr const char* BurgerStoveUnlocked_RewardIcon2 = "BurgerStoveUnlocked_RewardIcon2";
inline constexpr const char* BurgerStoveUnlocked_RewardIcon3 = "BurgerStoveUnlocked_RewardIcon3";
inline constexpr const char* BurgerMeatUnlocked_RewardIcon2 = "BurgerMeatUnlocked_RewardIcon2";
inline constexpr const char* BurgerMeatUnlocked_RewardIcon3 = "BurgerMeatUnlocked_RewardIcon3";
inline constexpr const char* BurgerKnifeUnlocked_RewardIcon2 = "BurgerKnifeUnlocked_RewardIcon2";
inline constexpr const char* BurgerKnifeUnlocked_RewardIcon3 = "BurgerKnifeUnlocked_RewardIcon3";
inline constexpr const char* CheeseUnlocked_RewardIcon2 = "CheeseUnlocked_RewardIcon2";
inline constexpr const char* CheeseUnlocked_RewardIcon3 = "CheeseUnlocked_RewardIcon3";
inline constexpr const char* BurgerBunUnlocked_RewardIcon2 = "BurgerBunUnlocked_RewardIcon2";
inline constexpr const char* BurgerBunUnlocked_RewardIcon3 = "BurgerBunUnlocked_RewardIcon3";
inline constexpr const char* StoveUnlocked_RewardIcon2_PizzaMakingMode =
    "StoveUnlocked_RewardIcon2_PizzaMakingMode";
inline constexpr const char* StoveUnlocked_RewardIcon3_PizzaMakingMode =
    "StoveUnlocked_RewardIcon3_PizzaMakingMode";
inline constexpr const char* KnifeUnlocked_RewardIcon2_PizzaMakingMode =
    "KnifeUnlocked_RewardIcon2_PizzaMakingMode";
inline constexpr const char* KnifeUnlocked_RewardIcon3_PizzaMakingMode =
    "KnifeUnlocked_RewardIcon3_PizzaMakingMode";

// --- current tool choices ("index" = icon number - 1; the burger meat, cheese and bun store the number) ---
inline constexpr const char* CurrentBowlSelected_CakeMaking = "CurrentBowlSelected_CakeMaking";
inline constexpr const char* CurrentBeaterSelected_CakeMaking = "CurrentBeaterSelected_CakeMaking";
inline constexpr const char* CurrentShapeSelected_IceCream = "CurrentShapeSelected_IceCream";
inline constexpr const char* CurrentTraySelected_IceCream = "CurrentTraySelected_IceCream";
inline constexpr const char* CurrentSelected_CakeCream = "CurrentSelected_CakeCream";
inline constexpr const char* CurrentBowlSelected_IceCream = "CurrentBowlSelected_IceCream";
inline constexpr const char* CurrentBeaterSelected_IceCream = "CurrentBeaterSelected_IceCream";
inline constexpr const char* CurrentFreezerSelected_IceCream = "CurrentFreezerSelected_IceCream";
inline constexpr const char* CurrentSelected_BurgerStove = "CurrentSelected_BurgerStove";
inline constexpr const char* CurrentSelected_BurgerKnife = "CurrentSelected_BurgerKnife";
inline constexpr const char* CurrentSelected_BurgerMeat = "CurrentSelected_BurgerMeat";
inline constexpr const char* CurrentSelected_BurgerCheese = "CurrentSelected_BurgerCheese";
inline constexpr const char* CurrentSelected_BurgerBun = "CurrentSelected_BurgerBun";
inline constexpr const char* CurrentSelectedStove_PizzaMakingMode = "CurrentSelectedStove_PizzaMakingMode";
inline constexpr const char* CurrentSelectedKnife_PizzaMakingMode = "CurrentSelectedKnife_PizzaMakingMode";

// --- written only by the unlock-everything action, read by nothing ---
inline constexpr const char* RewardComplete_UnlockPanCakeMode = "RewardComplete_UnlockPanCakeMode";
inline constexpr const char* PanCakeBowlUnlocked_RewardIcon2 = "PanCakeBowlUnlocked_RewardIcon2";
inline constexpr const char* PanCakeBowlUnlocked_RewardIcon3 = "PanCakeBowlUnlocked_RewardIcon3";
inline constexpr const char* PanCakeMixerUnlocked_RewardIcon2 = "PanCakeMixerUnlocked_RewardIcon2";
inline constexpr const char* PanCakeMixerUnlocked_RewardIcon3 = "PanCakeMixerUnlocked_RewardIcon3";
inline constexpr const char* PanCakeOvenUnlocked_RewardIcon2 = "PanCakeOvenUnlocked_RewardIcon2";
inline constexpr const char* PanCakeStoveUnlocked_RewardIcon2 = "PanCakeStoveUnlocked_RewardIcon2";
inline constexpr const char* PanCakeStoveUnlocked_RewardIcon3 = "PanCakeStoveUnlocked_RewardIcon3";

// The eighteen keys the unlock-everything action sets to 1, in the order it writes them.
inline constexpr std::array<const char*, 18> UnlockEverythingKeys = {
    unlockEverything,
    IceCreamToppings_unlock,
    UnlockItems,
    RemoveAds,
    IceCreamBeaterUnlocked_RewardIcon2,
    IceCreamBeaterUnlocked_RewardIcon3,
    IceCreamFreezerUnlocked_RewardIcon2,
    IceCreamFreezerUnlocked_RewardIcon3,
    RewardComplete_UnlockPanCakeMode,
    IceCreamBowlUnlocked_RewardIcon2,
    IceCreamBowlUnlocked_RewardIcon3,
    PanCakeBowlUnlocked_RewardIcon3,
    PanCakeBowlUnlocked_RewardIcon2,
    PanCakeMixerUnlocked_RewardIcon2,
    PanCakeMixerUnlocked_RewardIcon3,
    PanCakeOvenUnlocked_RewardIcon2,
    PanCakeStoveUnlocked_RewardIcon2,
    PanCakeStoveUnlocked_RewardIcon3,
};

// The stored keys of one tool selection screen: its reward icons (icon 4 only on the cake cream
// screen, else nullptr) and where its choice is stored.
struct ToolScreenKeys {
  const char* screen;  // the screen's script class
  const char* icon2;
  const char* icon3;
  const char* icon4;
  const char* choice;
};

// Every tool selection screen and its keys.
inline constexpr std::array<ToolScreenKeys, 15> ToolScreens = {{
    {"BowlSelection_CakeMaking", CakeMakingBowlUnlocked_RewardIcon2, CakeMakingBowlUnlocked_RewardIcon3,
     nullptr, CurrentBowlSelected_CakeMaking},
    {"BeaterSelection_CakeMaking", CakeMakingBeaterUnlocked_RewardIcon2, CakeMakingBeaterUnlocked_RewardIcon3,
     nullptr, CurrentBeaterSelected_CakeMaking},
    {"ShapesSelection_CakeMaking", IceCreamShapeUnlocked_RewardIcon2, IceCreamShapeUnlocked_RewardIcon3,
     nullptr, CurrentShapeSelected_IceCream},
    {"TraySelection_CakeMaking", IceCreamTrayUnlocked_RewardIcon2, IceCreamTrayUnlocked_RewardIcon3, nullptr,
     CurrentTraySelected_IceCream},
    {"CreamSelection_CakeMaking", CakeCreamUnlocked_RewardIcon2, CakeCreamUnlocked_RewardIcon3,
     CakeCreamUnlocked_RewardIcon4, CurrentSelected_CakeCream},
    {"BowlSelection_IceCreamMaking", IceCreamBowlUnlocked_RewardIcon2, IceCreamBowlUnlocked_RewardIcon3,
     nullptr, CurrentBowlSelected_IceCream},
    {"BeaterSelection_IceCreamMaking", IceCreamBeaterUnlocked_RewardIcon2, IceCreamBeaterUnlocked_RewardIcon3,
     nullptr, CurrentBeaterSelected_IceCream},
    {"FreezerSelection_IceCreamMaking", IceCreamFreezerUnlocked_RewardIcon2,
     IceCreamFreezerUnlocked_RewardIcon3, nullptr, CurrentFreezerSelected_IceCream},
    {"StoveSelection_BurgerMaking", BurgerStoveUnlocked_RewardIcon2, BurgerStoveUnlocked_RewardIcon3, nullptr,
     CurrentSelected_BurgerStove},
    {"MeatSelection_BurgerMaking", BurgerMeatUnlocked_RewardIcon2, BurgerMeatUnlocked_RewardIcon3, nullptr,
     CurrentSelected_BurgerMeat},
    {"KnifeSelection_BurgerMaking", BurgerKnifeUnlocked_RewardIcon2, BurgerKnifeUnlocked_RewardIcon3, nullptr,
     CurrentSelected_BurgerKnife},
    {"CheeseSelection_BurgerMaking", CheeseUnlocked_RewardIcon2, CheeseUnlocked_RewardIcon3, nullptr,
     CurrentSelected_BurgerCheese},
    {"BurgerBunSelection_BurgerMaking", BurgerBunUnlocked_RewardIcon2, BurgerBunUnlocked_RewardIcon3, nullptr,
     CurrentSelected_BurgerBun},
    {"StoveSelection_PizzaMakingMode", StoveUnlocked_RewardIcon2_PizzaMakingMode,
     StoveUnlocked_RewardIcon3_PizzaMakingMode, nullptr, CurrentSelectedStove_PizzaMakingMode},
    {"KnifeSelection_PizzaMakingMode", KnifeUnlocked_RewardIcon2_PizzaMakingMode,
     KnifeUnlocked_RewardIcon3_PizzaMakingMode, nullptr, CurrentSelectedKnife_PizzaMakingMode},
}};

// The keys of the selection screen whose script class is `screen`, or nullptr for any other name.
const ToolScreenKeys* ToolScreenKeysOf(const std::string& screen);
// The same at compile time: a name that is no selection screen does not compile.
consteval const ToolScreenKeys& ToolScreenKeysFor(std::string_view screen) {
  for (const ToolScreenKeys& k : ToolScreens)
    if (screen == k.screen) return k;
  throw "no stored keys for this selection screen";
}

// --- keys named at run time ---

// Per-item unlock of a reward-locked picker item: the item's scene object name (1 = unlocked).
std::string ItemUnlock(const std::string& itemObjectName);
// Rewarded-video lock button: object name, "_", then the button id in decimal (2 = unlocked).
std::string RewardedLock(const std::string& objectName, int id);

}  // namespace keys
