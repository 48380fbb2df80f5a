#include "kitchens/pizza/selection_screens.h"

using selection::HandOver;
using selection::Layout;
using selection::Member;
using selection::Repaint;

namespace {

constexpr const char* kPizzaAdEvent = "interstitial Ad is Called ";

}  // namespace

const Member StoveSelection_PizzaMakingMode::kRow{
    .keys = &keys::ToolScreenKeysFor("StoveSelection_PizzaMakingMode"),
    .layout = Layout::Row,
    .buttonsUi = true,
    .icons = 3,
    .choice = &StoveSelection_PizzaMakingMode::CurrentStoveSelected_Burger,
    .storesNumber = false,
    .event = "pizza Making Stove Selected ",
    .adEvent = kPizzaAdEvent,
    .handOver = HandOver::NextMode,
    .repaint = Repaint::Stove,
    .clearsChoiceOnFirstRun = true};
const Member KnifeSelection_PizzaMakingMode::kRow{
    .keys = &keys::ToolScreenKeysFor("KnifeSelection_PizzaMakingMode"),
    .layout = Layout::Row,
    .buttonsUi = true,
    .icons = 3,
    .choice = &KnifeSelection_PizzaMakingMode::CurrentKnifeSelected_Burger,
    .storesNumber = false,
    .event = "pizza Making knife Selected ",
    .adEvent = kPizzaAdEvent,
    .handOver = HandOver::NextMode,
    .repaint = Repaint::Knife};

CP_SCRIPT(StoveSelection_PizzaMakingMode);
CP_SCRIPT(KnifeSelection_PizzaMakingMode);
