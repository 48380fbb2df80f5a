// What the cake steps share beyond the kitchen helpers: the cake sound bank and the controller's
// bursts by index, the stored tool choices and the chosen fruit, the step roots of `Modes`, the
// loading-bar hand-over, and the choice of a per-shape list. The cake is painted for the stored
// shape (0 circular, 1 heart, 2 star); a shape outside that range picks no list, so nothing is
// painted or played for it.
#pragma once

#include <string>
#include <vector>

#include "platform/script.h"
#include "shell/sound/sound_bank.h"

namespace cake {

// Plays or stops entry `index` of a list of the cake sound bank (nothing without a bank).
void PlaySound(SoundList list, int index);
void StopSound(SoundList list, int index);
// Plays entry `index` of the cake controller's `TaskParticles` (nothing without a controller).
void PlayTaskParticles(int index);

// The stored choices, 0-based, as the selection screens wrote them.
int StoredShape(const cp::Script& s);  // "CurrentShapeSelected_IceCream"
int StoredTray(const cp::Script& s);   // "CurrentTraySelected_IceCream"
int StoredCream(const cp::Script& s);  // "CurrentSelected_CakeCream"
// The chosen fruit's list index: the cake blackboard's fruit number minus 1.
int FruitIndex();

// Entry `entry` of the cake controller's `Modes`; a fault when the controller or entry is missing.
cp::Obj Mode(int entry);
// Shows the loading bar `loadingObj`, which then shows `next` in its place, and turns on the
// medium banner that stays while the bar fills.
void LoadInto(const cp::Obj& loadingObj, const cp::Obj& next);

// The entry for `shape` of three per-shape values (circular, heart, star), or nullptr outside 0..2.
template <class T>
const T* ByShape(int shape, const T& round, const T& heart, const T& star) {
  const T* all[] = {&round, &heart, &star};
  return shape >= 0 && shape < 3 ? all[shape] : nullptr;
}

// What a step puts in place for each shape (circular, heart, star, in that order): where the cake
// stands and the state its animation plays.
struct ShapeStage {
  cp::Vec3 cakePos;
  const char* state;
};

// Paints the tray (`Tray_Objs` entry 1) with `TraySprites` at the stored tray.
void PaintTray(const cp::Script& s, const std::vector<cp::Obj>& Tray_Objs,
               const std::vector<cp::SpriteId>& TraySprites);
// Shows a picture on an image or a sprite, whichever the object has.
void SetPicture(const cp::Obj& o, const cp::SpriteId& sprite);

}  // namespace cake
