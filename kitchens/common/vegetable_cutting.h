// Vegetable cutting on a board, one body for the kitchens that cut four vegetables in turn: a
// vegetable tapped in the bowl comes to the board, the knife slides in, each knife tap makes one
// cut (the knife's clip calls the cut-landing handler, the vegetable's cut clip the cut-finished
// handler), and once the vegetable has had its cuts the knife leaves and its plate may be tapped;
// the plate takes the slices and the bowl comes back with the next vegetable. Class-wide counters
// of the member's controller decide which vegetable is on the board (`DotedCount`), which plate is
// next (`PlateCount`) and how many cuts each vegetable has had.
//
// Three scripts make a member, each a thin named class over a piece of this body:
//   - the controller, deriving from `VegetableBoard` (the board's scene references, `AfterPlate`,
//     `AllCut` and the tween continuations), with the six counters as its own class-wide fields;
//   - the knife tap, deriving from `VegetableKnife` (flags and knife states), with its own `ins`;
//   - the handler library the clips call, deriving from `VegetableCuttingEvents`.
// A member is declared by one `vegetables::Member` row in its own folder: pointers to its
// counters, its live controller and knife, its sound and particle calls, the vegetable at each
// board place, the cuts per vegetable and its few behaviour switches. Each of its three classes
// returns that row from `Row()` and registers the operations it has with the `Bind...` helpers
// below plus one line per operation of its own. The burger's row (kitchens/burger/burger_make.cpp)
// reads, in short:
//   {.PlateCount = &BurgerMake_BurgerMaking::PlateCount, .DotedCount = ..., .cut = {&TomCut,
//    &OniCut, &CocumCut, &CapsiCut}, .controller = [] { return live controller }, .knife = ...,
//    .effect / .effectUnlessSounding = the kitchen's sound manager, .cutBurst / .objectBurst /
//    .starBurst = its particle bank, .board = {Tomato, Onion, Cocumber, Capsicum},
//    .cuts = {3, 4, 3, 3}, .burstOnBoardFirst = false, .starBeforeKnife = true,
//    .particlesAtCut = false, .allCutBoardX = 2309}
// and a member with a topping cut differently from the four (the pizza's mushroom, under the
// `Cocumber` flag) gives it its cuts here and adds its own cut-finished handler to its library.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/script.h"

class VegetableBoard;
class VegetableKnife;

namespace vegetables {

// The four kinds the knife knows; each has its own flag, knife states, cut counter and arrays.
enum Kind { Tomato = 0, Onion = 1, Cocumber = 2, Capsicum = 3 };

struct Member {
  // The controller's class-wide counters.
  cp::ClassWide<int>* PlateCount;
  cp::ClassWide<int>* DotedCount;
  std::array<cp::ClassWide<int>*, 4> cut;  // by kind: `TomCut`, `OniCut`, `CocumCut`, `CapsiCut`
  // The live scripts of the member (nullptr when there is none).
  VegetableBoard* (*controller)();
  VegetableKnife* (*knife)();
  // The kitchen's sound effect (one-shot) and particle bursts.
  void (*effect)(int index);
  void (*effectUnlessSounding)(int index);
  void (*cutBurst)(const cp::Obj& at);
  void (*objectBurst)(const cp::Obj& at);
  void (*starBurst)(cp::Vec3 at);
  std::array<Kind, 4> board;  // the vegetable at each board place, in cutting order
  std::array<int, 4> cuts;    // cuts per kind
  bool burstOnBoardFirst;     // `OnDoted` starts with cut particles on the board vegetable
  bool starBeforeKnife;       // a star burst at (1.3, -1, 1) as the knife slides in
  // `PlayCutParticle` bursts at the current cut's position while `DotedCount` is 1 to 4 and lowers
  // `DotedCount` otherwise; without it the handler does nothing.
  bool particlesAtCut;
  float allCutBoardX;  // where `AllCut` sends the board
};

// The counter of a kind on a member.
inline cp::ClassWide<int>& Cut(const Member& m, Kind k) {
  return *m.cut[k];
}

}  // namespace vegetables

// The board's scene references on the member's controller, and the moves between vegetables.
class VegetableBoard : public cp::Script {
 public:
  cp::Obj MatBoard, Knife, Bowl, BoardHand;
  std::vector<cp::Obj> BowlVegatbles;   // in the bowl: a tween and a touch area each
  std::vector<cp::Obj> DotedVegatbles;  // on the board, with dotted cutting lines and an animator
  std::vector<cp::Obj> TomatoDotsParticlPos, OnionDotsParticlPos, CocumberDotsParticlPos,
      CapsicumDotsParticlPos;
  std::vector<cp::Obj> TomatoKnifes, OnionKnifes, CocumberKnifes, CapsicumKnifes;  // a knife image per cut
  std::vector<cp::Obj> AllPlates;  // a touch area each; child 0 is the sliced vegetable
  std::vector<std::string> TomotaAnims, OnionAnims, CocumberAnims, CapsicumAnims;  // cut states

  virtual const vegetables::Member& Row() const = 0;

  void AfterPlate();  // the board slides back, the bowl returns and offers the next vegetable
  void AllCut();      // the board leaves after the last plate
  // Tween continuations, in the order they follow one another.
  void BowlOut_BringBoard();   // `OnDoted`: the bowl has left; the plate shows, the board comes
  void BoardIn_BringKnife();   // the board is in; the knife slides in
  void KnifeIn_Ready();        // the knife is in and takes a tap
  void KnifeOut_OfferPlate();  // the vegetable is cut; the plate may be tapped
  // Shows `BoardHand` under plate `plate`: the scene places the hand under the first plate, and it
  // keeps that place beside whichever plate is to be tapped.
  void ShowPlateHand(int plate);
  void BoardBack_BringBowl();      // `AfterPlate`: the board is back; the bowl returns
  void BowlBack_OfferVegetable();  // the next bowl vegetable takes a tap
  void BoardGone_CuttingDone();    // `AllCut`: the board is gone
  virtual void OnCuttingDone() {}  // what a member shows once the board has gone

  // The lists of a kind.
  const std::vector<cp::Obj>& KnifeImages(vegetables::Kind k) const;
  const std::vector<cp::Obj>& ParticlePositions(vegetables::Kind k) const;
  const std::vector<std::string>& CutStates(vegetables::Kind k) const;

  // Moves `target` to local x `x` in `seconds` after `delay`, then calls `then` on this object.
  void MoveX(const cp::Obj& target, float x, float seconds, float delay, cp::Ease ease, const char* then);

  template <class B>
  static void BindVegetableBoard(B& b) {
    using T = VegetableBoard;
    b.field("MatBoard", &T::MatBoard).field("Knife", &T::Knife).field("Bowl", &T::Bowl);
    b.field("BoardHand", &T::BoardHand);
    b.field("BowlVegatbles", &T::BowlVegatbles).field("DotedVegatbles", &T::DotedVegatbles);
    b.field("TomatoDotsParticlPos", &T::TomatoDotsParticlPos);
    b.field("OnionDotsParticlPos", &T::OnionDotsParticlPos);
    b.field("CocumberDotsParticlPos", &T::CocumberDotsParticlPos);
    b.field("CapsicumDotsParticlPos", &T::CapsicumDotsParticlPos);
    b.field("TomatoKnifes", &T::TomatoKnifes).field("OnionKnifes", &T::OnionKnifes);
    b.field("CocumberKnifes", &T::CocumberKnifes).field("CapsicumKnifes", &T::CapsicumKnifes);
    b.field("AllPlates", &T::AllPlates);
    b.field("TomotaAnims", &T::TomotaAnims).field("OnionAnims", &T::OnionAnims);
    b.field("CocumberAnims", &T::CocumberAnims).field("CapsicumAnims", &T::CapsicumAnims);
    b.op("AfterPlate", &T::AfterPlate).op("AllCut", &T::AllCut);
    b.op("BowlOut_BringBoard", &T::BowlOut_BringBoard).op("BoardIn_BringKnife", &T::BoardIn_BringKnife);
    b.op("KnifeIn_Ready", &T::KnifeIn_Ready).op("KnifeOut_OfferPlate", &T::KnifeOut_OfferPlate);
    b.op("BoardBack_BringBowl", &T::BoardBack_BringBowl);
    b.op("BowlBack_OfferVegetable", &T::BowlBack_OfferVegetable);
    b.op("BoardGone_CuttingDone", &T::BoardGone_CuttingDone);
  }

 private:
  float handFromPlate_ = 0;  // the hand's x from its plate's, in the stage's units
  bool handPlaced_ = false;  // handFromPlate_ has been read off the scene
};

// The knife: each tap plays the knife state of the current cut of the vegetable on the board, then
// the knife takes no tap until the cut has finished.
class VegetableKnife : public cp::Script {
 public:
  cp::Obj Animobject, indicator;
  bool haveObj = false;
  std::vector<std::string> TomatoKnifesAnim, OnionKnifesAnim, CocumberKnifesAnim, CapsicumKnifesAnim;
  bool Tomato = true, Onion = false, Cocumber = false, Capsicum = false;

  virtual const vegetables::Member& Row() const = 0;
  void OnPointerDown() override;

  bool& Flag(vegetables::Kind k);

  template <class B>
  static void BindVegetableKnife(B& b) {
    using T = VegetableKnife;
    b.field("Animobject", &T::Animobject).field("indicator", &T::indicator).field("haveObj", &T::haveObj);
    b.field("TomatoKnifesAnim", &T::TomatoKnifesAnim).field("OnionKnifesAnim", &T::OnionKnifesAnim);
    b.field("CocumberKnifesAnim", &T::CocumberKnifesAnim);
    b.field("CapsicumKnifesAnim", &T::CapsicumKnifesAnim);
    b.field("Tomato", &T::Tomato).field("Onion", &T::Onion).field("Cocumber", &T::Cocumber);
    b.field("Capsicum", &T::Capsicum);
  }
};

// The handlers the cutting clips call; "self" is the animated object the script sits on.
class VegetableCuttingEvents : public cp::Script {
 public:
  virtual const vegetables::Member& Row() const = 0;

  void DestGameobj();  // destroys self
  void OnDoted();      // the next vegetable comes to the board
  // A cut lands on the vegetable at a board place, with the arrays of a kind.
  void OnTomatoKnife() { CutLands(0, vegetables::Tomato); }
  void OnOnionKnife() { CutLands(1, vegetables::Onion); }
  void OnCocmuberKnife() { CutLands(2, vegetables::Cocumber); }
  void OnCapsicumKnife() { CutLands(3, vegetables::Capsicum); }
  void OnCapsicumKnifePizza() { CutLands(2, vegetables::Capsicum); }
  // A cut of a kind has finished.
  void KnifeON() { CutFinished(vegetables::Tomato); }
  void KnifeONOnion() { CutFinished(vegetables::Onion); }
  void KnifeONCocumber() { CutFinished(vegetables::Cocumber); }
  void KnifeONCapsicum() { CutFinished(vegetables::Capsicum); }
  void ObjectOnPlate();  // the cut vegetable goes onto its plate
  void PlayCutParticle();
  void PlayCutParticlePizza();

  void CutLands(int board, vegetables::Kind kind);
  void CutFinished(vegetables::Kind kind);

  // Registers the handlers both members have; members add the rest one line each.
  template <class B>
  static void BindCuttingEvents(B& b) {
    using T = VegetableCuttingEvents;
    b.op("DestGameobj", &T::DestGameobj).op("OnDoted", &T::OnDoted);
    b.op("OnTomatoKnife", &T::OnTomatoKnife).op("OnOnionKnife", &T::OnOnionKnife);
    b.op("OnCocmuberKnife", &T::OnCocmuberKnife).op("OnCapsicumKnife", &T::OnCapsicumKnife);
    b.op("OnCapsicumKnifePizza", &T::OnCapsicumKnifePizza);
    b.op("KnifeON", &T::KnifeON).op("KnifeONOnion", &T::KnifeONOnion);
    b.op("KnifeONCapsicum", &T::KnifeONCapsicum);
    b.op("ObjectOnPlate", &T::ObjectOnPlate).op("PlayCutParticle", &T::PlayCutParticle);
    b.op("PlayCutParticlePizza", &T::PlayCutParticlePizza);
  }

 private:
  cp::Routine Afterparticl();  // 0.25 s after the plating burst: slices shown, next plate
};
