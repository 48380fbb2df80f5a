// A world for tests: in-memory settings (or a given data folder), the real content folder, every
// class-wide field back at its initial value, and the trace kept in memory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/world.h"

namespace cp::test {

// True in the sanitizer builds (ASan, TSan), where a few long runs are shorter in CI and run at full
// length in scripts/soak.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

inline std::filesystem::path ContentDir() {
  return CHEFPOP_CONTENT_DIR;
}

class TestWorld {
 public:
  explicit TestWorld(std::filesystem::path dataDir = {}, uint32_t seed = 1) {
    ClassWideState::ResetAll();
    WorldOptions o;
    o.contentDir = ContentDir();
    o.dataDir = std::move(dataDir);
    o.seed = seed;
    world_ = std::make_unique<World>(o);
    world_->trace().KeepLines(true);
  }
  World& operator*() { return *world_; }
  World* operator->() { return world_.get(); }
  World& get() { return *world_; }

  // Loads scene JSON text; fails the test with the loader's message when it is invalid.
  void Load(const std::string& json) {
    ASSERT_TRUE(world_->LoadSceneText(json, "test-scene")) << LastFault();
  }
  void LoadScene(const std::string& name) { ASSERT_TRUE(world_->LoadSceneNow(name)) << LastFault(); }
  // Steps the world by whole 60 Hz frames covering `seconds`.
  void Run(double seconds) {
    int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) world_->Step(1.0f / 60);
  }
  void Frame() { world_->Step(1.0f / 60); }
  std::string LastFault() const {
    std::string last;
    for (auto& l : world_->trace().Lines())
      if (l.value("type", "") == "fault") last = l.value("message", "");
    return last;
  }
  int Faults() const { return world_->trace().FaultCount(); }

 private:
  std::unique_ptr<World> world_;
};

// A world with one object carrying one script of type S, for tests of one piece of the engine.
template <class S>
struct ScriptedObject {
  TestWorld w;
  Obj obj;
  S* script = nullptr;
  explicit ScriptedObject(const std::string& name) : obj(w->Create(name)), script(&obj->AddScript<S>()) {}
};

}  // namespace cp::test
