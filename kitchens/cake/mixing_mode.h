// The cake kitchen's member of the mixing station (kitchens/icecream/mixing_mode.h): the cake
// blackboard and bank, the bowl and beater sprites of `CakeMaking`, always the beater machine.
#pragma once

#include "kitchens/icecream/mixing_mode.h"

class MixingMode_CakeMaking : public MixingStation<MixingMode_CakeMaking> {};
extern template class MixingStation<MixingMode_CakeMaking>;  // in mixing_mode.cpp
