/*
 * Carries out the burger kitchen's animation events: a handler shows or hides scene objects,
 * starts or stops numbered effects, or hands an object from its Animator to its own tweens. The
 * burger's steps reach the scene through Kitchen(), so most of them need a live controller, while
 * a missing particle bank only drops the burst. The layers share two class-wide counters that move
 * separately: BurgerItemsOn counts departures and NextPlateItem counts arrivals. Sounds are tied
 * together by effect number alone, so the handler that stops one must use the number its starter
 * used.
 */
#include "kitchens/burger/burger_events.h"

#include "kitchens/burger/burger_taps.h"
#include "platform/object.h"
#include "platform/world.h"
#include "shell/sound/sound_manager.h"
#include "shell/visual/visual_helpers.h"

namespace {

using Sound = SoundManager_BurgerMaking;

// The controller is looked up on every call and not kept, so a handler works on whichever one is
// live now. Without one the handler faults here instead of using a null pointer.
BurgerMake_BurgerMaking& Kitchen() {
  BurgerMake_BurgerMaking* c = BurgerMake_BurgerMaking::ins.get().Get();
  if (!c) throw cp::ScriptFault("no live BurgerMake_BurgerMaking");
  return *c;
}

// The result refers into `list`, so it holds only while the list is unchanged. A negative index
// faults just like one past the end.
template <class T>
const T& At(const std::vector<T>& list, int i, const char* name) {
  if (i < 0 || i >= static_cast<int>(list.size()))
    throw cp::ScriptFault(std::string(name) + " has no entry " + std::to_string(i));
  return list[static_cast<size_t>(i)];
}

// A one-shot of effect i.
void EffectOnce(int i) {
  Sound::Effect(i);
}

void StarBurst(cp::Vec3 at) {
  if (auto* p = ParticlesObj_BurgerMaking::ins.get().Get()) p->StarEplosParticlesCall(at.x, at.y, at.z);
}

void CutBurstOn(const cp::Obj& at) {
  if (auto* p = ParticlesObj_BurgerMaking::ins.get().Get()) p->CutParticlesCall(at);
}

void PlayOwnTweens(cp::Object& o) {
  std::vector<std::string> ids;
  // The ids are copied out before any tween starts, so the second loop doesn't depend on `entries`
  // staying unchanged. An id listed twice is played twice.
  for (const auto& e : o.Need<cp::NamedTweens>().entries) ids.push_back(e.id);
  for (const auto& id : ids) o.PlayTween(id);
}

// Moves `o` to the first place among its siblings.
void MakeFirstChild(cp::Object& o) {
  cp::Obj parent = o.Parent();
  if (!parent) return;
  // The siblings are gathered before any is moved, because SetParent reorders the children that
  // this loop counts through. With children A, B, o the moves give B, o, A and then o, A, B: `o`
  // is first and the others keep their order.
  std::vector<cp::Obj> others;
  for (int i = 0; i < parent->ChildCount(); ++i)
    if (cp::Obj c = parent->Child(i); c.Get() != &o) others.push_back(c);
  for (const cp::Obj& c : others) c->SetParent(parent);  // each goes to the end, in order
}

}  // namespace

// --- the burger's own steps ---------------------------------------------------------------------------

void ForAniBurgir_BurgerMaking::SetFirstChild() {
  MakeFirstChild(object());
}

void ForAniBurgir_BurgerMaking::OilOnpAn() {
  BurgerMake_BurgerMaking& k = Kitchen();
  k.oilPar->SetActive(true);
  EffectOnce(32);
  k.oilPar->Need<cp::Particles>().Play();
  k.OilonPan->SetActive(true);
}

void ForAniBurgir_BurgerMaking::OiloutCall() {
  BurgerMake_BurgerMaking& k = Kitchen();
  k.oilPar->SetActive(false);
  // Ends the effect that OilOnpAn started.
  Sound::EffectStop(32);
  StarBurst({0, -1.1f, 1});
  k.OilJar->Need<cp::Animator>().Play("oilout");
}

void ForAniBurgir_BurgerMaking::onPanMeat() {
  Kitchen().PanMeat->SetActive(true);
}

void ForAniBurgir_BurgerMaking::Panhand() {
  Kitchen().HandForPan->SetActive(true);
}

void ForAniBurgir_BurgerMaking::onPlateMeat() {
  BurgerMake_BurgerMaking& k = Kitchen();
  BurgerBtns_BurgerMaking* buttons = BurgerBtns_BurgerMaking::ins.get().Get();
  if (!buttons) throw cp::ScriptFault("no live BurgerBtns_BurgerMaking");
  const cp::Object& meat = *buttons->MeatObj;
  // The patty takes the picture MeatObj shows at this moment, from its Image if it has one,
  // otherwise from its SpriteRenderer.
  std::string sprite =
      meat.Find<cp::Image>() ? meat.Find<cp::Image>()->sprite : meat.Need<cp::SpriteRenderer>().sprite;
  cp::Obj patty = k.Plate->Child(1);
  auto& picture = patty->Need<cp::SpriteRenderer>();
  picture.sprite = sprite;
  picture.enabled = true;
  patty->SetActive(true);
  StarBurst({-8, -1, 1});
  // Returns at once; the plate's tweens and the voice follow from the routine.
  StartRoutine(PlateBack());
}

cp::Routine ForAniBurgir_BurgerMaking::PlateBack() {
  co_await cp::WaitSeconds{0.4f};
  // Looked up after the wait, since the controller may have changed during the 0.4 s.
  BurgerMake_BurgerMaking& k = Kitchen();
  // The Animator goes off before the tweens start, so that the two don't drive the plate together.
  k.Plate->Need<cp::Animator>().SetEnabled(false);
  PlayOwnTweens(*k.Plate);
  if (auto* voice = RandomTasksounds_BurgerMaking::Live()) voice->PlayMySound(33);
}

void ForAniBurgir_BurgerMaking::onPlate() {
  At(Kitchen().ALL_Modes, 4, "ALL_Modes")->SetActive(true);
}

void ForAniBurgir_BurgerMaking::PlayKnifeCutSound() {
  Kitchen().KnifeCutSound->Need<cp::AudioSource>().Play();
}

// `layer` refers to the class-wide counter itself, so the increment decides what the next event
// handles. At 0 it hides the first child of EndPlates[0], shows InBurgerItems[0] and leaves 1. An
// event beyond the last entry faults in At, before the increment.
void ForAniBurgir_BurgerMaking::BurgerItemsOn() {
  BurgerMake_BurgerMaking& k = Kitchen();
  cp::ClassWide<int>& layer = BurgerMake_BurgerMaking::BurgirCount;
  At(k.EndPlates, layer, "EndPlates")->Child(0)->SetActive(false);
  At(k.InBurgerItems, layer, "InBurgerItems")->SetActive(true);
  layer += 1;
}

void ForAniBurgir_BurgerMaking::NextPlateItem() {
  object().Need<cp::Animator>().SetEnabled(false);
  PlayOwnTweens(object());
  // Arrivals have their own counter because BurgirCount has already moved on: once the first layer
  // has left, that is 1 while this is still 0, so the burst falls on InBurgerItems[0]. It advances
  // even when no bank shows the burst.
  cp::ClassWide<int>& bursts = BurgerMake_BurgerMaking::BurgirParticCount;
  CutBurstOn(At(Kitchen().InBurgerItems, bursts, "InBurgerItems"));
  bursts += 1;
}

void ForAniBurgir_BurgerMaking::ketchupOn() {
  Kitchen().ketchup->SetActive(true);
  Sound::EffectLoop(34);
}

void ForAniBurgir_BurgerMaking::ketchupBottleoff() {
  Kitchen().ketchupBottle->Need<cp::Animator>().Play("ketchpout");
  Sound::EffectStop(34);
  burger::CutBurstAt({0.02f, -0.15f, 0});
}

// Settles like NextPlateItem but leaves BurgirParticCount alone, so the ketchup uses up no layer
// entry.
void ForAniBurgir_BurgerMaking::NextPlateForKetchup() {
  object().Need<cp::Animator>().SetEnabled(false);
  PlayOwnTweens(object());
}

// --- generic kitchen events ------------------------------------------------------------------------

void ForAni_BurgerMaking::AnimOff() {
  object().Need<cp::Animator>().SetEnabled(false);
  cp::Obj parent = object().Parent();
  cp::Obj child = object().Child(0);
  if (!parent) throw cp::ScriptFault("object '" + object().Path() + "' has no parent");
  child->SetParent(parent);
  // Makes the freed child the first sibling: a parent holding A and this object, with child c
  // inside, ends up holding c, A and this object.
  MakeFirstChild(*child);
}

void ForAni_BurgerMaking::MilkLayer() {
  EffectOnce(22);
}
void ForAni_BurgerMaking::MilkBack() {
  Sound::EffectStop(22);
}
void ForAni_BurgerMaking::SugaronJug() {
  Sound::EffectLoop(23);
  StartRoutine(SugarReturn());
}
cp::Routine ForAni_BurgerMaking::SugarReturn() {
  co_await cp::WaitSeconds{2};
  // Stops the effect by number, so a loop SugarBowlIn started during the 2 s ends as well.
  Sound::EffectStop(23);
}
void ForAni_BurgerMaking::SugarBowlIn() {
  Sound::EffectLoop(23);
}
void ForAni_BurgerMaking::sugarobjOut() {
  Sound::EffectStop(23);
}
void ForAni_BurgerMaking::jugoff() {
  Sound::EffectStop(19);
}
void ForAni_BurgerMaking::FillSilver() {
  EffectOnce(24);
}
// Ends the effect FillSilver started; Bind gives both handlers a second, flour name.
void ForAni_BurgerMaking::PinkBowlOut() {
  Sound::EffectStop(24);
}
void ForAni_BurgerMaking::DestGameobj() {
  object().Destroy();
}
void ForAni_BurgerMaking::ovenhandon() {
  object().SetActive(false);
}
void ForAni_BurgerMaking::AfterBake() {
  Sound::EffectStop(14);
  EffectOnce(35);
}
void ForAni_BurgerMaking::AfterCakeOut() {
  PlayOwnTweens(object());
}
void ForAni_BurgerMaking::OnCakebtns() {
  object().Need<cp::Animator>().SetEnabled(false);
}
void ForAni_BurgerMaking::KnifeColr() {
  object().Need<cp::Animator>().SetEnabled(false);
  object().Child(2)->SetActive(true);
}
void ForAni_BurgerMaking::eggScramb() {
  EffectOnce(26);
}
void ForAni_BurgerMaking::eggBroke() {
  EffectOnce(26);
  EffectOnce(25);
}
void ForAni_BurgerMaking::BlnderSndOn() {
  Sound::EffectLoop(20);
}
void ForAni_BurgerMaking::BlnderSndOff() {
  Sound::EffectStop(20);
}

CP_SCRIPT(ForAniBurgir_BurgerMaking);
CP_SCRIPT(ForAni_BurgerMaking);
