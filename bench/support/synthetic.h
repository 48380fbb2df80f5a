// Synthetic content for the engine benchmarks: a throw-away content folder with a few sprites, the
// scripts the generated scenes use, and generators for two scenes written as JSON text:
//   - a busy frame: 2,000 objects, 1,000 looping tweens of mixed kinds and easings, 100 animators
//     playing looping clips whose events call an operation by name, and 50 timed routines;
//   - a large file: nested stations with sprites, touch areas, scripts with fields and object
//     references, named tweens, animators, clips, templates and a user interface, to a given size.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/script.h"

namespace cp::bench {

// A fresh directory under the system temp folder, removed with everything in it on destruction.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Writes sprites/bench/*.svg and an empty scenes/ folder under root; returns root.
std::filesystem::path WriteContent(const std::filesystem::path& root);
// Writes text to root/scenes/NAME.json.
void WriteScene(const std::filesystem::path& root, const std::string& name, const std::string& text);

struct BusyFrameShape {
  int objects = 2000;   // 100 shelves of 20 objects each
  int tweens = 1000;    // looping, one per tweened item
  int animators = 100;  // one per shelf
  int routines = 50;    // one per ticking shelf
};
std::string BusyFrameScene(const BusyFrameShape& shape = {});

// A scene file of at least `bytes` bytes (indented JSON, as scene files are kept).
std::string LargeScene(size_t bytes);

// Receives the clip events of the busy frame: counts them.
class BenchBeat : public Script {
 public:
  int beats = 0;
  int sum = 0;
  void Beat(int n) {
    ++beats;
    sum += n;
  }
  template <class B>
  static void Bind(B& b) {
    b.op("Beat", &BenchBeat::Beat);
  }
};

// Runs one timed routine that wakes every `period` seconds.
class BenchTicker : public Script {
 public:
  float period = 0.1f;
  int ticks = 0;
  void OnFirstRun() override;
  template <class B>
  static void Bind(B& b) {
    b.field("period", &BenchTicker::period);
  }

 private:
  Routine Tick();
};

// A script with the kinds of fields game scripts carry, for the large scene.
class BenchMover : public Script {
 public:
  float speed = 1;
  int slot = 0;
  bool sticky = false;
  std::string label;
  Obj target;
  std::vector<Obj> stops;
  Ref<BenchMover> partner;
  SpriteId look;
  Vec3 offset;
  Color tint;
  Ease ease = Ease::Linear;
  int nudges = 0;
  void Nudge() { ++nudges; }
  template <class B>
  static void Bind(B& b) {
    b.field("speed", &BenchMover::speed)
        .field("slot", &BenchMover::slot)
        .field("sticky", &BenchMover::sticky)
        .field("label", &BenchMover::label)
        .field("target", &BenchMover::target)
        .field("stops", &BenchMover::stops)
        .field("partner", &BenchMover::partner)
        .field("look", &BenchMover::look)
        .field("offset", &BenchMover::offset)
        .field("tint", &BenchMover::tint)
        .field("ease", &BenchMover::ease);
    b.op("Nudge", &BenchMover::Nudge);
  }
};

}  // namespace cp::bench
