// The scene loader on arbitrary scene text: it loads it or refuses it with a reason, and never
// crashes. One world is reused; a refused scene leaves it as it was.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::unique_ptr<cp::World> world = [] {
    cp::WorldOptions o;
    o.contentDir = CHEFPOP_FUZZ_CONTENT;
    return std::make_unique<cp::World>(o);
  }();
  world->LoadSceneText(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
  return 0;
}
