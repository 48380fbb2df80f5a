// Rasterising SVG pictures, side by side on worker threads. The root element's viewBox is
// rewritten so a picture comes out at exactly the asked pixel size, and large pictures are cut
// into horizontal bands (each band narrows the viewBox to its rows) that are rasterised in
// parallel: a full-screen background then costs a fraction of its single-thread time. Workers
// only make surfaces; textures are made from them on the thread that owns the renderer.
// Bands also keep long edges in place: SDL_image's rasteriser steps along an edge in fixed point
// with a rounded-down slope, so one whole rasterisation drifts by up to a pixel per 1000 rows of
// edge, while each band starts its edges afresh. Banded and whole pictures therefore differ along
// long slanted edges by under a pixel, and the banded one is the exact one.
// Finished pictures are in the pixel order textures and windows use (ARGB8888), and say whether
// every pixel is opaque, so they can be copied without blending.
#pragma once

#include <SDL2/SDL.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace cp::sdl {

// The user-space rectangle an svg root shows.
struct SvgView {
  float x = 0, y = 0, w = 0, h = 0;
};

// Reads the root element's viewBox (or 0 0 width height); false when the text holds no usable root.
bool ReadSvgView(const std::string& svg, SvgView& view);
// The same picture showing exactly `view`, stretched over w x h pixels.
std::string SvgWithView(const std::string& svg, const SvgView& view, int w, int h);
// The same picture at w x h pixels, turned by `degrees` clockwise about its centre after mirroring
// it (`mirrorX`, `mirrorY`), on a canvas just large enough for it; `outW` x `outH` is that canvas.
// Returns the text unchanged when it has no root element with content.
std::string SvgTurned(const std::string& svg, int w, int h, float degrees, bool mirrorX, bool mirrorY,
                      int& outW, int& outH);
// Rasterises svg text at w x h pixels into an RGBA32 surface; null on failure.
SDL_Surface* RasterizeSvg(const std::string& svg, int w, int h);

// Worker threads running small jobs; a thread that waits runs queued jobs itself meanwhile.
class JobPool {
 public:
  explicit JobPool(unsigned threads);
  ~JobPool();
  JobPool(const JobPool&) = delete;
  JobPool& operator=(const JobPool&) = delete;

  void Post(std::function<void()> job);
  // Returns once done() holds, helping with the queue until then.
  void WaitUntil(const std::function<bool()>& done);

 private:
  void Work();
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;  // set under mutex_ when the pool closes; workers drain the queue and end
  // Plain threads with a flag rather than std::jthread, which the libc++ that Android's NDK and
  // Debian's clang ship does not have.
  std::vector<std::thread> threads_;
};

// One picture being rasterised; its bands fill `surface` and it is done when `remaining` is 0.
// The exact output size of a picture before any turn, and the turn and mirroring baked into it.
struct ExactShape {
  int w = 0, h = 0;  // output pixels; 0 where no exact picture is wanted
  float angle = 0;   // degrees clockwise
  int flip = 0;      // SDL_RendererFlip
  bool Turned() const { return angle != 0 || flip != 0; }
  bool operator==(const ExactShape&) const = default;
};

struct RasterTask {
  std::string id;
  int bucket = 0, w = 0, h = 0;
  bool exact = false;              // made at an item's exact drawn size (see Renderer)
  ExactShape shape;                // that size and its baked-in turn
  SDL_Surface* surface = nullptr;  // ARGB8888, made by the first band; owned by the task until taken
  // Memory the bands fill instead of `surface`, when whoever queues the picture gives it (the
  // renderer gives a locked texture's pixels, so the finished picture needs no copy): w x h ARGB8888
  // pixels, `pitch` bytes a row. `texture` is that texture; the task does not own it.
  void* pixels = nullptr;
  int pitch = 0;
  SDL_Texture* texture = nullptr;
  std::once_flag made;
  std::atomic<int> remaining{0};
  std::atomic<bool> failed{false};
  std::atomic<bool> translucent{false};  // some pixel is not fully opaque
  bool fromCache = false;                // read from the picture cache, not rasterised (set before done)
  bool Done() const { return remaining.load(std::memory_order_acquire) == 0; }
  ~RasterTask();
};

// The number of bands a picture of w x h pixels is cut into.
int RasterBands(int w, int h);
// Queues the rasterisation of `svg` at task->w x task->h, in bands when the picture is large.
void PostRaster(JobPool& pool, const std::shared_ptr<RasterTask>& task, std::string svg);

}  // namespace cp::sdl
