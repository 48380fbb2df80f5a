/*
 * Finds a selection screen's keys by linear search and builds setting names from scene object
 * names.
 */
#include "shell/state/keys.h"

namespace keys {

const ToolScreenKeys* ToolScreenKeysOf(const std::string& screen) {
  for (const ToolScreenKeys& k : ToolScreens)
    if (screen == k.screen) return &k;
  return nullptr;
}

std::string ItemUnlock(const std::string& itemObjectName) {
  return itemObjectName;
}

// Object "Lock" with id 3 gives "Lock_3".
std::string RewardedLock(const std::string& objectName, int id) {
  return objectName + "_" + std::to_string(id);
}

}  // namespace keys
