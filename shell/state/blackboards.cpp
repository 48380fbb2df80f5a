/*
 * Registers the blackboard classes, whose code is all in the header.
 */
#include "shell/state/blackboards.h"

CP_SCRIPT(GameManager);
CP_SCRIPT(GameManager_CakeMaking);
CP_SCRIPT(GameManager_IceCreamMaking);
