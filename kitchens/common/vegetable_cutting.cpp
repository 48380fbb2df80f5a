/*
 * Runs the cutting of vegetables as a relay: each slide is a tween that names the board operation
 * to run at its end, and the handlers called by the clips start the next slide. `OnDoted` puts a
 * vegetable on the board and raises `DotedCount`, a knife tap leads to `CutLands` and then
 * `CutFinished`, and `Afterparticl` raises `PlateCount` once the slices show. These counters are
 * reached through the member's `Row()` and serve as list indexes, so the steps must keep this
 * order for board, plates and knife to agree.
 */
#include "kitchens/common/vegetable_cutting.h"

#include "platform/object.h"
#include "platform/world.h"

using vegetables::Kind;
using vegetables::Member;

namespace {

// Entry i of a scene list; a fault naming the list when it has none.
template <class T>
const T& At(const std::vector<T>& list, int i, const char* name) {
  if (i < 0 || i >= static_cast<int>(list.size()))
    throw cp::ScriptFault(std::string(name) + " has no entry " + std::to_string(i));
  return list[static_cast<size_t>(i)];
}

// Turns a missing controller into a script fault, so the handlers below can use the board without
// testing it.
VegetableBoard& LiveBoard(const Member& m) {
  VegetableBoard* b = m.controller();
  if (!b) throw cp::ScriptFault("no live vegetable-cutting controller");
  return *b;
}

void SetTouch(const cp::Obj& o, bool on) {
  o->Need<cp::TouchArea>().enabled = on;
}

// Switches only the drawing component, a sprite renderer if there is one and an image otherwise.
// The object itself stays active, so the knife can vanish while a cut image stands in for it.
void SetOwnImage(const cp::Obj& o, bool on) {
  if (auto* s = o->Find<cp::SpriteRenderer>())
    s->enabled = on;
  else
    o->Need<cp::Image>().enabled = on;
}

// Plays every tween the object's tween component holds.
void PlayOwnTweens(cp::Object& o) {
  auto& named = o.Need<cp::NamedTweens>();
  // The ids are copied first, so the loop does not walk `entries` while `PlayTween` is working on
  // the same object.
  std::vector<std::string> ids;
  for (const auto& e : named.entries) ids.push_back(e.id);
  for (const auto& id : ids) o.PlayTween(id);
}

}  // namespace

// --- the board ------------------------------------------------------------------------------------

const std::vector<cp::Obj>& VegetableBoard::KnifeImages(Kind k) const {
  // The order must match the values of `Kind`, which index the array directly: `Cocumber` is 2 and
  // gives `CocumberKnifes`. The same holds for the two lookups below.
  const std::vector<cp::Obj>* lists[] = {&TomatoKnifes, &OnionKnifes, &CocumberKnifes, &CapsicumKnifes};
  return *lists[k];
}

const std::vector<cp::Obj>& VegetableBoard::ParticlePositions(Kind k) const {
  const std::vector<cp::Obj>* lists[] = {&TomatoDotsParticlPos, &OnionDotsParticlPos, &CocumberDotsParticlPos,
                                         &CapsicumDotsParticlPos};
  return *lists[k];
}

const std::vector<std::string>& VegetableBoard::CutStates(Kind k) const {
  const std::vector<std::string>* lists[] = {&TomotaAnims, &OnionAnims, &CocumberAnims, &CapsicumAnims};
  return *lists[k];
}

void VegetableBoard::MoveX(const cp::Obj& target, float x, float seconds, float delay, cp::Ease ease,
                           const char* then) {
  // `then` is looked up by name on this object, so a continuation has to be registered in
  // `BindVegetableBoard` under exactly the name passed here.
  cp::TweenSpec spec = cp::TweenSpec::MoveLocalAxis('x', x, seconds);
  spec.Delay(delay).Easing(ease).Then(Self(), then);
  world().tweens().Start(target, std::move(spec));
}

void VegetableBoard::BowlOut_BringBoard() {
  // `PlateCount` still counts the plates already filled, so it is also the index of the plate for
  // the vegetable now arriving: 0 for the first, 1 after one plating.
  At(AllPlates, *Row().PlateCount, "AllPlates")->SetActive(true);
  MoveX(MatBoard, 148, 0.2f, 0.5f, cp::Ease::Linear, "BoardIn_BringKnife");
}

void VegetableBoard::BoardIn_BringKnife() {
  const Member& m = Row();
  m.effect(18);
  if (m.starBeforeKnife) m.starBurst({1.3f, -1, 1});
  MoveX(Knife, 844, 0.6f, 0, cp::Ease::OutBack, "KnifeIn_Ready");
}

void VegetableBoard::KnifeIn_Ready() {
  SetTouch(Knife, true);
  Knife->Child(0)->SetActive(true);
}

void VegetableBoard::KnifeOut_OfferPlate() {
  ShowPlateHand(*Row().PlateCount);
  SetTouch(At(AllPlates, *Row().PlateCount, "AllPlates"), true);
}

void VegetableBoard::ShowPlateHand(int plate) {
  // The offset is read once, before the hand is first moved; reading it later would measure from
  // the wrong plate. With the hand at x 120 and plate 0 at 100 it is 20, so a plate at 400 puts
  // the hand at 420.
  if (!handPlaced_) {
    handFromPlate_ = BoardHand->LocalPosition().x - At(AllPlates, 0, "AllPlates")->LocalPosition().x;
    handPlaced_ = true;
  }
  cp::Vec3 at = BoardHand->LocalPosition();
  at.x = At(AllPlates, plate, "AllPlates")->LocalPosition().x + handFromPlate_;
  BoardHand->SetLocalPosition(at);
  BoardHand->SetActive(true);
}

void VegetableBoard::AfterPlate() {
  MoveX(MatBoard, 300, 0.3f, 0, cp::Ease::Linear, "BoardBack_BringBowl");
}

void VegetableBoard::BoardBack_BringBowl() {
  Row().effect(18);
  MoveX(Bowl, -591, 0.6f, 0, cp::Ease::InOutBack, "BowlBack_OfferVegetable");
}

void VegetableBoard::BowlBack_OfferVegetable() {
  // By now `PlateCount` should have been raised by `Afterparticl`, which makes it the index of the
  // next vegetable in the bowl.
  const cp::Obj& next = At(BowlVegatbles, *Row().PlateCount, "BowlVegatbles");
  PlayOwnTweens(*next);
  SetTouch(next, true);
}

void VegetableBoard::AllCut() {
  const Member& m = Row();
  m.effect(18);
  MoveX(MatBoard, m.allCutBoardX, 0.5f, 0.7f, cp::Ease::Linear, "BoardGone_CuttingDone");
}

void VegetableBoard::BoardGone_CuttingDone() {
  OnCuttingDone();
}

// --- the knife ------------------------------------------------------------------------------------

bool& VegetableKnife::Flag(Kind k) {
  bool* flags[] = {&Tomato, &Onion, &Cocumber, &Capsicum};
  return *flags[k];
}

void VegetableKnife::OnPointerDown() {
  const Member& m = Row();
  m.effectUnlessSounding(2);
  auto& animator = Animobject->Need<cp::Animator>();
  animator.SetEnabled(true);
  const std::vector<std::string>* states[] = {&TomatoKnifesAnim, &OnionKnifesAnim, &CocumberKnifesAnim,
                                              &CapsicumKnifesAnim};
  static constexpr const char* kNames[] = {"TomatoKnifesAnim", "OnionKnifesAnim", "CocumberKnifesAnim",
                                           "CapsicumKnifesAnim"};
  // The number of finished cuts picks the state: 0 for the first tap, 1 for the second. `OnDoted`
  // moves the flag on from one kind to the next, so the tap follows the vegetable on the board.
  for (int k = 0; k < 4; ++k)
    if (Flag(static_cast<Kind>(k)))
      animator.Play(At(*states[k], vegetables::Cut(m, static_cast<Kind>(k)), kNames[k]), true);
  // Blocks further taps during the cut; `CutFinished` gives the knife its touch back if cuts
  // remain.
  if (auto* touch = Animobject->Find<cp::TouchArea>()) touch->enabled = false;
  if (haveObj) indicator->SetActive(false);
}

// --- the clips' handlers ----------------------------------------------------------------------------

void VegetableCuttingEvents::DestGameobj() {
  object().Destroy();
}

void VegetableCuttingEvents::OnDoted() {
  const Member& m = Row();
  VegetableBoard& board = LiveBoard(m);
  int& doted = *m.DotedCount;
  if (m.burstOnBoardFirst) m.cutBurst(At(board.DotedVegatbles, doted, "DotedVegatbles"));
  // Beyond the four board places no vegetable is shown and the counter stays put, but the bowl
  // still leaves.
  if (doted >= 0 && doted <= 3) {
    board.DotedVegatbles[doted]->SetActive(true);
    // The first vegetable changes no flag and relies on the one the knife starts with. Later ones
    // go through the member's `board` order: with Tomato then Onion, a count of 1 clears Tomato
    // and sets Onion.
    if (doted >= 1) {
      VegetableKnife* knife = m.knife();
      if (!knife) throw cp::ScriptFault("no live knife");
      knife->Flag(m.board[doted - 1]) = false;
      knife->Flag(m.board[doted]) = true;
    }
    doted += 1;
  }
  m.effect(18);
  board.MoveX(board.Bowl, -1981, 0.6f, 0, cp::Ease::InBack, "BowlOut_BringBoard");
}

void VegetableCuttingEvents::CutLands(int place, Kind kind) {
  const Member& m = Row();
  VegetableBoard& board = LiveBoard(m);
  // The counter is only read here and is raised in `CutFinished`, so the knife image shown now is
  // the same one hidden there.
  int cut = vegetables::Cut(m, kind);
  At(board.KnifeImages(kind), cut, "knife images")->SetActive(true);
  SetOwnImage(board.Knife, false);
  board.Knife->Need<cp::Animator>().Play("tomKnifeIdle");
  auto& vegetable = At(board.DotedVegatbles, place, "DotedVegatbles")->Need<cp::Animator>();
  vegetable.SetEnabled(true);
  vegetable.Play(At(board.CutStates(kind), cut, "cut states"), true);
}

void VegetableCuttingEvents::CutFinished(Kind kind) {
  const Member& m = Row();
  VegetableBoard& board = LiveBoard(m);
  cp::ClassWide<int>& counter = vegetables::Cut(m, kind);
  SetOwnImage(board.Knife, true);
  At(board.KnifeImages(kind), counter, "knife images")->SetActive(false);
  // Raised only after the image of this cut is hidden. For a kind with 3 cuts the counter goes 0,
  // 1, 2 during the cuts; the third finish makes it 3 and sends the knife away, while earlier ones
  // make it ready for another tap.
  counter += 1;
  if (counter >= m.cuts[kind]) {
    board.Knife->Need<cp::Animator>().SetEnabled(false);
    m.effect(18);
    board.MoveX(board.Knife, 2000, 0.6f, 0, cp::Ease::InBack, "KnifeOut_OfferPlate");
  } else {
    SetTouch(board.Knife, true);
    board.Knife->Child(0)->SetActive(true);
  }
}

void VegetableCuttingEvents::ObjectOnPlate() {
  const Member& m = Row();
  VegetableBoard& board = LiveBoard(m);
  // One index serves both lists, since a vegetable's place on the board is also its plate's place
  // in `AllPlates`.
  int plate = *m.PlateCount;
  m.cutBurst(At(board.AllPlates, plate, "AllPlates"));
  const cp::Obj& vegetable = At(board.DotedVegatbles, plate, "DotedVegatbles");
  vegetable->Need<cp::Animator>().SetEnabled(false);
  world().tweens().Start(vegetable, cp::TweenSpec::ScaleTo({0, 0, 0}, 0.1f));
  StartRoutine(Afterparticl());
}

cp::Routine VegetableCuttingEvents::Afterparticl() {
  // The wait outlasts the 0.1 s shrink, so the slices appear after the whole vegetable has gone.
  // `PlateCount` is raised last because the line before still needs the old value.
  co_await cp::WaitSeconds{0.25f};
  const Member& m = Row();
  VegetableBoard& board = LiveBoard(m);
  At(board.AllPlates, *m.PlateCount, "AllPlates")->Child(0)->SetActive(true);
  *m.PlateCount += 1;
}

void VegetableCuttingEvents::PlayCutParticle() {
  const Member& m = Row();
  int doted = *m.DotedCount;
  // `OnDoted` has already raised the count, so 1 to 4 stand for the four kinds and 1 is taken off
  // to get the kind.
  if (doted < 1 || doted > 4) {
    if (m.particlesAtCut) *m.DotedCount -= 1;
    return;
  }
  if (!m.particlesAtCut) return;
  // The positions follow `DotedCount` in the knife's kind order, whatever lies on the board.
  Kind kind = static_cast<Kind>(doted - 1);
  m.objectBurst(At(LiveBoard(m).ParticlePositions(kind), vegetables::Cut(m, kind), "particle positions"));
}

void VegetableCuttingEvents::PlayCutParticlePizza() {
  const Member& m = Row();
  int doted = *m.DotedCount;
  // Counts 3 and 4 both use the capsicum's positions, and the capsicum's own cut counter picks the
  // entry.
  if (doted == 3 || doted == 4) {
    m.objectBurst(At(LiveBoard(m).CapsicumDotsParticlPos, vegetables::Cut(m, vegetables::Capsicum),
                     "CapsicumDotsParticlPos"));
  } else {
    *m.DotedCount -= 1;
  }
}
