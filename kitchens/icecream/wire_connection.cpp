/*
 * Supplies the ice cream kitchen's leave behaviour, instantiates the puzzle templates for its
 * classes and registers them; Leave sits here because the header declares the row before the
 * puzzle class is complete.
 */
#include "kitchens/icecream/wire_connection.h"

#include "platform/object.h"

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
