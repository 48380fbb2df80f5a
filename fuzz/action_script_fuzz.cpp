// The action-script runner on arbitrary script text, against a small scene with a touch area, a
// button: every line runs or fails with a reason, within a short simulated time limit.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/headless/runner.h"
#include "platform/world.h"

namespace {

constexpr const char* kScene = R"({"scene":"Fuzz","objects":[
  {"name":"Room","children":[{"name":"Door","touch":{"size":[1,1]}},{"name":"Secret","active":false}]},
  {"name":"Canvas","ui":true,"canvas":{},"children":[{"name":"Go","ui":true,"size":[100,50],"button":{}}]}]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One world for every input (making one per input is most of the time); the scene is loaded
  // afresh each time and the time limit counts from the input's start.
  static std::unique_ptr<cp::World> world = [] {
    cp::WorldOptions o;
    o.contentDir = CHEFPOP_FUZZ_CONTENT;
    return std::make_unique<cp::World>(o);
  }();
  if (!world->LoadSceneText(kScene, "fuzz")) __builtin_trap();
  cp::ActionRunner::Options ro;
  ro.maxSeconds = world->Time() + 2;
  cp::ActionRunner runner(*world, ro);
  runner.Run(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
  world->input().Release(world->input().Position());
  return 0;
}
