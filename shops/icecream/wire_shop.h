// The ice cream shop's member of the wire-connection puzzle (kitchens/icecream/wire_puzzle.h): two
// copies stand in the shop's chain, before the weighing station and before the checkout. It plays
// the shops' sound bank; its closing handler only closes the popup, and each copy's own Next handler
// hands over through the shop's loading screen.
#pragma once

#include "kitchens/icecream/wire_puzzle.h"
#include "shell/sound/sound_bank.h"

class WireManager : public WireFlags<WireManager> {};
class WireConnection_IceCreamShop;

struct ShopWireRow {
  using Bank = SoundController;
  using Flags = WireManager;
  static constexpr const char* CloseEvent = nullptr;
  // Copy 1 leads to the weighing station (`ShoppingModes`[3]), copy 2 to the checkout ([5]).
  static void Leave(WireConnection_IceCreamShop& puzzle, int copy);
};

class WireConnection_IceCreamShop : public WirePuzzle<WireConnection_IceCreamShop, ShopWireRow> {};
class WireDrag_IceCreamShop : public WireDrag<WireConnection_IceCreamShop> {};
