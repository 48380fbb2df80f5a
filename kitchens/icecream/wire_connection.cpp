#include "kitchens/icecream/wire_connection.h"

#include "kitchens/icecream/kitchen.h"
#include "kitchens/icecream/screen_helpers.h"
#include "platform/object.h"
#include "platform/world.h"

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

// --- the ice cream kitchen's member ---------------------------------------------------------------

void IceCreamWireRow::Leave(WireConnection_IceCreamMaking& puzzle, int) {
  puzzle.object().SetActive(false);
}

template class WireFlags<WireManager_IceCreamMaking>;
template class WirePuzzle<WireConnection_IceCreamMaking, IceCreamWireRow>;
template class WireDrag<WireConnection_IceCreamMaking>;

CP_SCRIPT(WireManager_IceCreamMaking);
CP_SCRIPT(WireConnection_IceCreamMaking);
CP_SCRIPT(WireDrag_IceCreamMaking);
