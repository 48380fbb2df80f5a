// The ice cream kitchen's member of the wire-connection puzzle (wire_puzzle.h): between freezing
// and the cone machine, with the kitchen's sound bank; its Next handlers only close the popup.
#pragma once

#include "kitchens/icecream/wire_puzzle.h"
#include "shell/sound/sound_bank.h"

class WireManager_IceCreamMaking : public WireFlags<WireManager_IceCreamMaking> {};
class WireConnection_IceCreamMaking;

struct IceCreamWireRow {
  using Bank = SoundController_IceCreamMaking;
  using Flags = WireManager_IceCreamMaking;
  static constexpr const char* CloseEvent = "IceCreamMaking_WireConnection";
  // Both leave handlers only deactivate the puzzle; the scene's events after "ScaleOff" move on.
  static void Leave(WireConnection_IceCreamMaking& puzzle, int copy);
};

class WireConnection_IceCreamMaking : public WirePuzzle<WireConnection_IceCreamMaking, IceCreamWireRow> {};
class WireDrag_IceCreamMaking : public WireDrag<WireConnection_IceCreamMaking> {};
