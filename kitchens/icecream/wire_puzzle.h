// The wire-connection puzzle: four wires lie in eight loose ends, four on each side, and the player
// joins each pair by dragging either end onto its partner's drop zone. A joined pair hides both
// ends and shows the finished wire; a wrong drop is no drop and the end springs back on release.
// When all four wires are joined a voice, a sound and a burst play and Next is shown.
// One body serves every member (the ice cream kitchen's in wire_connection.h; a shop's the same
// way): a member is a row type (its sound bank, the class with the four joined-wire flags and what
// its Next handlers do) plus its thin named classes and their explicit instantiations.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kitchens/common/kitchen.h"
#include "platform/object.h"
#include "platform/script.h"
#include "platform/world.h"
#include "shell/drag/drag_drop.h"
#include "shell/sound/sound_bank.h"

// Wire n joins end kWireEnds[n-1][0] with end kWireEnds[n-1][1]; either may be dragged.
inline constexpr std::array<std::array<int, 2>, 4> kWireEnds = {{{0, 5}, {1, 6}, {2, 7}, {3, 4}}};

// The four joined-wire flags of a member: class-wide, cleared by each puzzle when it first runs.
template <class T>
class WireFlags : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<T>> instance;  // set when the script first runs
  static inline cp::ClassWide<bool> Item_1_Dragged{false};
  static inline cp::ClassWide<bool> Item_2_Dragged{false};
  static inline cp::ClassWide<bool> Item_3_Dragged{false};
  static inline cp::ClassWide<bool> Item_4_Dragged{false};

  static cp::ClassWide<bool>& Wire(int n) {  // the flag of wire n, from 1
    switch (n) {
      case 1:
        return Item_1_Dragged;
      case 2:
        return Item_2_Dragged;
      case 3:
        return Item_3_Dragged;
      default:
        return Item_4_Dragged;
    }
  }
  static bool AllJoined() { return Item_1_Dragged && Item_2_Dragged && Item_3_Dragged && Item_4_Dragged; }

  void OnFirstRun() override { instance = static_cast<T*>(this); }

  template <class B>
  static void Bind(B& b) {
    b.classField("Item_1_Dragged", &Item_1_Dragged).classField("Item_2_Dragged", &Item_2_Dragged);
    b.classField("Item_3_Dragged", &Item_3_Dragged).classField("Item_4_Dragged", &Item_4_Dragged);
  }
};

// The puzzle body. `Row` gives `Bank` (the sound bank), `Flags` (a WireFlags class), `CloseEvent`
// (the analytics event of the closing Next handler, or nullptr) and `Leave(puzzle, copy)`, what
// `NextButton_WireConnection` (copy 1) and `NextButton_WireConnection2` (copy 2) do.
template <class T, class Row>
class WirePuzzle : public cp::Script {
 public:
  using Flags = typename Row::Flags;
  static inline cp::ClassWide<cp::Ref<T>> instance;  // the puzzle whose script was created last

  cp::Obj WirePopup;                           // popup frame with "ScaleOn" and "ScaleOff"
  std::vector<cp::Obj> Items;                  // the eight ends as shown
  std::vector<std::string> DragItems_Name;     // names of the eight draggable ends
  std::vector<cp::Obj> DragItem_TargetOjects;  // drop zone of each end
  cp::Obj CurrentDragItem_Pivot;               // where the held end was picked up
  std::vector<cp::Obj> Wires;                  // the four finished wires
  std::vector<cp::Obj> Sounds;                 // 1: the looping drag sound
  std::vector<cp::Obj> Particles;              // 0: the completion burst
  cp::Obj NextButton, HandIndication;

  void OnCreated() override { instance = static_cast<T*>(this); }
  void OnFirstRun() override;  // clears the four flags; the popup scales on

  void Item_1_Dragged() { Join(1); }
  void Item_2_Dragged() { Join(2); }
  void Item_3_Dragged() { Join(3); }
  void Item_4_Dragged() { Join(4); }
  void CheckALLWiresConnected();
  // Hides Next, scales the popup off and, for members with a closing event and an ad handler,
  // logs it and asks for an interstitial.
  void NextButton_WireConnection_IceCreamMaking();
  void NextButton_WireConnection() { Row::Leave(static_cast<T&>(*this), 1); }
  void NextButton_WireConnection2() { Row::Leave(static_cast<T&>(*this), 2); }

  void Join(int n);                  // wire n joined: ends hidden, wire shown
  void StartDragSound();             // Sounds[1], looping
  void StopDragSound();              // Sounds[1] stopped, looping off
  cp::Bounds ZoneOf(int end) const;  // world bounds of that end's drop zone sprite

  template <class B>
  static void Bind(B& b) {
    b.field("WirePopup", &WirePuzzle::WirePopup).field("Items", &WirePuzzle::Items);
    b.field("DragItems_Name", &WirePuzzle::DragItems_Name);
    b.field("DragItem_TargetOjects", &WirePuzzle::DragItem_TargetOjects);
    b.field("CurrentDragItem_Pivot", &WirePuzzle::CurrentDragItem_Pivot);
    b.field("Wires", &WirePuzzle::Wires).field("Sounds", &WirePuzzle::Sounds);
    b.field("Particles", &WirePuzzle::Particles).field("NextButton", &WirePuzzle::NextButton);
    b.field("HandIndication", &WirePuzzle::HandIndication);
    b.op("Item_1_Dragged", &WirePuzzle::Item_1_Dragged).op("Item_2_Dragged", &WirePuzzle::Item_2_Dragged);
    b.op("Item_3_Dragged", &WirePuzzle::Item_3_Dragged).op("Item_4_Dragged", &WirePuzzle::Item_4_Dragged);
    b.op("CheckALLWiresConnected", &WirePuzzle::CheckALLWiresConnected);
    b.op("NextButton_WireConnection_IceCreamMaking", &WirePuzzle::NextButton_WireConnection_IceCreamMaking);
    b.op("NextButton_WireConnection", &WirePuzzle::NextButton_WireConnection);
    b.op("NextButton_WireConnection2", &WirePuzzle::NextButton_WireConnection2);
  }
};

// The drag script on each loose end of `Puzzle`'s member: the end follows the finger; over its
// partner's zone (or, for the partner, over this end's zone) the wire is joined and the end loses
// this script and its touch area; released anywhere else it returns to where it was picked up.
template <class Puzzle>
class WireDrag : public cp::Script {
 public:
  cp::Vec3 screenPoint;  // depth of the pointer conversion; always 0
  cp::Vec3 offset;       // end position minus pointer position, taken at the press
  // Raised at the end of the press, of each drag step and of the release; nothing subscribes.
  drag::Notification ActionDownEvent, ActionMoveEvent, ActionUpEvent;

  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;

  template <class B>
  static void Bind(B& b) {
    b.field("screenPoint", &WireDrag::screenPoint).field("offset", &WireDrag::offset);
  }

 private:
  bool joined_ = false;
};

// --- the puzzle -----------------------------------------------------------------------------------

template <class T, class Row>
void WirePuzzle<T, Row>::OnFirstRun() {
  for (int n = 1; n <= 4; ++n) Flags::Wire(n) = false;
  WirePopup->RestartTween("ScaleOn");
}

template <class T, class Row>
void WirePuzzle<T, Row>::Join(int n) {
  const auto& ends = kWireEnds[static_cast<size_t>(n - 1)];
  kitchen::Hide(kitchen::At(Items, ends[0], "Items"));
  kitchen::Hide(kitchen::At(Items, ends[1], "Items"));
  kitchen::Show(kitchen::At(Wires, n - 1, "Wires"));
  CheckALLWiresConnected();
  StopDragSound();
  Row::Bank::Play(SoundList::OtherzSounds, 24);
  kitchen::Hide(HandIndication);
}

template <class T, class Row>
void WirePuzzle<T, Row>::CheckALLWiresConnected() {
  if (!Flags::AllJoined()) return;
  Row::Bank::Play(SoundList::VoiceSounds, 6);
  Row::Bank::Play(SoundList::ParticlesSounds, 2);
  kitchen::At(Particles, 0, "Particles")->template Need<cp::Particles>().Play();
  kitchen::Show(NextButton);
}

template <class T, class Row>
void WirePuzzle<T, Row>::NextButton_WireConnection_IceCreamMaking() {
  kitchen::Hide(NextButton);
  WirePopup->RestartTween("ScaleOff");
  if constexpr (Row::CloseEvent != nullptr) kitchen::AdsHandlerGate(world(), Row::CloseEvent);
}

template <class T, class Row>
void WirePuzzle<T, Row>::StartDragSound() {
  auto& sound = kitchen::At(Sounds, 1, "Sounds")->template Need<cp::AudioSource>();
  sound.loop = true;
  sound.Play();
}

template <class T, class Row>
void WirePuzzle<T, Row>::StopDragSound() {
  auto& sound = kitchen::At(Sounds, 1, "Sounds")->template Need<cp::AudioSource>();
  sound.Stop();
  sound.loop = false;
}

template <class T, class Row>
cp::Bounds WirePuzzle<T, Row>::ZoneOf(int end) const {
  return kitchen::At(DragItem_TargetOjects, end, "DragItem_TargetOjects")->SpriteBounds();
}

// --- the drag script on an end --------------------------------------------------------------------

template <class Puzzle>
void WireDrag<Puzzle>::OnPointerDown() {
  Puzzle& puzzle = *Puzzle::instance.get();
  cp::Vec3 pointer = world().camera().ScreenToWorld(world().input().Position());
  offset = object().Position() - pointer;
  puzzle.CurrentDragItem_Pivot->SetLocalPosition(object().LocalPosition());
  if (object().ChildCount() > 0) kitchen::Show(object().Child(0));
  puzzle.StartDragSound();
  ActionDownEvent.Raise();
}

template <class Puzzle>
void WireDrag<Puzzle>::OnPointerDrag() {
  if (joined_) return;
  Puzzle& puzzle = *Puzzle::instance.get();
  cp::Vec3 pointer = world().camera().ScreenToWorld(world().input().Position());
  cp::Vec3 p{pointer.x + offset.x, pointer.y + offset.y, 0};
  object().SetPosition(p);
  const std::string& name = object().Name();
  for (int n = 1; n <= 4; ++n) {
    if (Puzzle::Flags::Wire(n)) continue;
    int end = kWireEnds[static_cast<size_t>(n - 1)][0], partner = kWireEnds[static_cast<size_t>(n - 1)][1];
    bool joins = (name == kitchen::At(puzzle.DragItems_Name, end, "DragItems_Name") &&
                  puzzle.ZoneOf(partner).StrictlyContains2D(p)) ||
                 (name == kitchen::At(puzzle.DragItems_Name, partner, "DragItems_Name") &&
                  puzzle.ZoneOf(end).StrictlyContains2D(p));
    if (!joins) continue;
    Puzzle::Flags::Wire(n) = true;
    joined_ = true;
    object().RemoveScript(this);
    object().template Remove<cp::TouchArea>();
    puzzle.Join(n);
    break;
  }
  ActionMoveEvent.Raise();
}

template <class Puzzle>
void WireDrag<Puzzle>::OnPointerUp() {
  if (joined_) return;
  Puzzle& puzzle = *Puzzle::instance.get();
  object().SetLocalPosition(puzzle.CurrentDragItem_Pivot->LocalPosition());
  if (object().ChildCount() > 0) kitchen::Hide(object().Child(0));
  puzzle.StopDragSound();
  ActionUpEvent.Raise();
}
