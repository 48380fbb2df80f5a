#include "kitchens/pizza/vegetables_topping.h"

#include "platform/world.h"

namespace {

constexpr int kKetchup = 34;

// Shows entry `count` of `list` and counts it; a fault naming the list past its end.
void ShowNext(const std::vector<cp::Obj>& list, int& count, const char* name) {
  if (count < 0 || count >= static_cast<int>(list.size()))
    throw cp::ScriptFault(std::string(name) + " has no entry " + std::to_string(count));
  list[static_cast<size_t>(count)]->SetActive(true);
  ++count;
}

}  // namespace

void VegetablesTopping_PizzaMakingMode::OnFirstRun() {
  PlatesCount = 0;
  PizaPlateCount = 0;
}

cp::Routine VegetablesTopping_PizzaMakingMode::Afterparticl2() {
  co_await cp::WaitSeconds{1.6f};
  pizza::PlayOwnTweens(PizaaObj);
}

void AnimationsCompleted_VegetablesTopping_PMM::OnPlates() {
  ShowNext(Mode().Plates, VegetablesTopping_PizzaMakingMode::PlatesCount, "Plates");
  pizza::SetImageEnabled(object().Child(0), false);
}

void AnimationsCompleted_VegetablesTopping_PMM::OnPizzaPlate() {
  ShowNext(Mode().PizzaItms, VegetablesTopping_PizzaMakingMode::PizaPlateCount, "PizzaItms");
  object().SetActive(false);
}

void AnimationsCompleted_VegetablesTopping_PMM::PlayPartcle() {
  pizza::CutParticles(Mode().PizaaObj);
}

void AnimationsCompleted_VegetablesTopping_PMM::CompletePartcle() {
  pizza::BigStar();
  // The wait runs on the mode, which outlives this object when a clip destroys it.
  Mode().StartRoutine(Mode().Afterparticl2());
}

void AnimationsCompleted_VegetablesTopping_PMM::ketchupOn() {
  pizza::EffectLoop(kKetchup);
}

CP_SCRIPT(VegetablesTopping_PizzaMakingMode);
CP_SCRIPT(AnimationsCompleted_VegetablesTopping_PMM);
