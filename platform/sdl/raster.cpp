#include "platform/sdl/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/image_library.h"
#include "platform/svg_tag.h"

namespace cp::sdl {

namespace {

// The root <svg ...> tag: [begin, end) where end is the index of its closing '>'.
bool RootTag(const std::string& svg, size_t& begin, size_t& end) {
  begin = svg.find("<svg");
  if (begin == std::string::npos) return false;
  end = svg.find('>', begin);
  return end != std::string::npos;
}

bool Attribute(const std::string& tag, const char* name, std::string& value) {
  auto a = FindSvgAttribute(tag, name);
  if (!a) return false;
  value = a->value;
  return true;
}

// The root tag's attributes (from after "<svg" to before its '>') less those that size it.
std::string UnsizedAttributes(const std::string& svg, size_t begin, size_t end) {
  std::string attrs = svg.substr(begin + 4, end - begin - 4);
  for (const char* name : {"width", "height", "viewBox", "preserveAspectRatio"}) {
    // Every occurrence goes: a second one would size the picture again.
    while (auto a = FindSvgAttribute(attrs, name)) {
      size_t at = static_cast<size_t>(a->whole.data() - attrs.data());
      attrs.erase(at, a->whole.size());
    }
  }
  return attrs;
}

// Reads "12", "12.5px"; 0 when it is no plain length.
float Length(const std::string& s) {
  float v = 0;
  char unit[8] = {};
  int n = std::sscanf(s.c_str(), "%f%7s", &v, unit);
  if (n < 1 || (n == 2 && std::strcmp(unit, "px") != 0)) return 0;
  return v;
}

// Pixels per band: small enough that bands spread over the cores and that the band pictures made
// side by side (one a worker, each 256 KB) hold little memory, large enough to be worth a job
// (each band parses the picture's text again).
constexpr int kBandPixels = 64 * 1024;
constexpr int kMaxBands = 64;

}  // namespace

bool ReadSvgView(const std::string& svg, SvgView& view) {
  size_t b, e;
  if (!RootTag(svg, b, e)) return false;
  std::string tag = svg.substr(b, e - b);
  std::string v;
  if (Attribute(tag, "viewBox", v)) {
    std::replace(v.begin(), v.end(), ',', ' ');
    SvgView out;
    if (std::sscanf(v.c_str(), "%f %f %f %f", &out.x, &out.y, &out.w, &out.h) == 4 && out.w > 0 &&
        out.h > 0) {
      view = out;
      return true;
    }
    return false;
  }
  std::string w, h;
  if (!Attribute(tag, "width", w) || !Attribute(tag, "height", h)) return false;
  view = {0, 0, Length(w), Length(h)};
  return view.w > 0 && view.h > 0;
}

std::string SvgWithView(const std::string& svg, const SvgView& view, int w, int h) {
  size_t b, e;
  if (!RootTag(svg, b, e)) return svg;
  std::string tag = UnsizedAttributes(svg, b, e);
  char attrs[200];
  std::snprintf(attrs, sizeof attrs,
                " width=\"%d\" height=\"%d\" viewBox=\"%.6g %.6g %.6g %.6g\" preserveAspectRatio=\"none\"", w,
                h, view.x, view.y, view.w, view.h);
  std::string out;
  out.reserve(svg.size() + 120);
  out.append(svg, 0, b + 4).append(attrs).append(tag).append(svg, e, std::string::npos);
  return out;
}

std::string SvgTurned(const std::string& svg, int w, int h, float degrees, bool mirrorX, bool mirrorY,
                      int& outW, int& outH) {
  outW = w;
  outH = h;
  size_t b, e;
  SvgView view;
  size_t close = svg.rfind("</svg>");
  if (!RootTag(svg, b, e) || svg[e - 1] == '/' || close == std::string::npos || close < e ||
      !ReadSvgView(svg, view))
    return svg;
  float rad = degrees * static_cast<float>(M_PI) / 180;
  float c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
  outW =
      std::max(1, static_cast<int>(std::ceil(static_cast<float>(w) * c + static_cast<float>(h) * s - 1e-3f)));
  outH =
      std::max(1, static_cast<int>(std::ceil(static_cast<float>(w) * s + static_cast<float>(h) * c - 1e-3f)));
  std::string attrs = UnsizedAttributes(svg, b, e);
  // Read right to left: the view onto w x h pixels, centred, mirrored, turned, onto the canvas.
  char head[400];
  std::snprintf(head, sizeof head,
                " width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\"><g transform=\"translate(%.6g %.6g) "
                "rotate(%.6g) scale(%d %d) translate(%.6g %.6g) scale(%.6g %.6g) translate(%.6g %.6g)\">",
                outW, outH, outW, outH, outW / 2.0, outH / 2.0, degrees, mirrorX ? -1 : 1, mirrorY ? -1 : 1,
                -w / 2.0, -h / 2.0, w / view.w, h / view.h, -view.x, -view.y);
  std::string out;
  out.reserve(svg.size() + 500);
  out.append(svg, 0, b + 4).append(attrs).append(head);
  out.append(svg, e + 1, close - e - 1).append("</g></svg>");
  return out;
}

SDL_Surface* RasterizeSvg(const std::string& svg, int w, int h) {
  const ImageCalls* img = Images();
  if (!img) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = img->LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (s && s->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    s = c;
  }
  return s;
}

JobPool::JobPool(unsigned threads) {
  for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

JobPool::~JobPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

void JobPool::Post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void JobPool::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, with nothing left to run
    auto job = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    job();
    lock.lock();
    finished_.notify_all();
  }
}

void JobPool::WaitUntil(const std::function<bool()>& done) {
  std::unique_lock lock(mutex_);
  while (!done()) {
    if (!queue_.empty()) {
      auto job = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      job();
      lock.lock();
      continue;
    }
    finished_.wait(lock);
  }
}

RasterTask::~RasterTask() {
  if (surface) SDL_FreeSurface(surface);
}

int RasterBands(int w, int h) {
  if (w <= 0 || h <= 0) return 1;
  return std::min(std::clamp((w * h + kBandPixels - 1) / kBandPixels, 1, kMaxBands), h);
}

void PostRaster(JobPool& pool, const std::shared_ptr<RasterTask>& task, std::string svg) {
  SvgView view;
  if (task->w <= 0 || task->h <= 0 || !ReadSvgView(svg, view)) {
    task->failed = true;
    task->remaining.store(0, std::memory_order_release);  // done, as a failure
    return;
  }
  int bands = RasterBands(task->w, task->h);
  auto text = std::make_shared<const std::string>(std::move(svg));
  task->remaining.store(bands, std::memory_order_release);
  for (int i = 0; i < bands; ++i) {
    int y0 = task->h * i / bands, y1 = task->h * (i + 1) / bands;
    pool.Post([task, text, view, y0, y1] {
      SvgView band = view;
      band.y = view.y + view.h * static_cast<float>(y0) / static_cast<float>(task->h);
      band.h = view.h * static_cast<float>(y1 - y0) / static_cast<float>(task->h);
      // Without pixels given, the picture is made when its first band starts, not when it is
      // queued: a new screen queues all its pictures at once, and only those being worked on
      // should hold memory.
      auto* pixels = static_cast<uint8_t*>(task->pixels);
      size_t pitch = static_cast<size_t>(task->pitch);
      if (!pixels) {
        std::call_once(task->made, [&] {
          task->surface = SDL_CreateRGBSurfaceWithFormat(0, task->w, task->h, 32, SDL_PIXELFORMAT_ARGB8888);
        });
        if (task->surface) {
          pixels = static_cast<uint8_t*>(task->surface->pixels);
          pitch = static_cast<size_t>(task->surface->pitch);
        }
      }
      SDL_Surface* s =
          pixels ? RasterizeSvg(SvgWithView(*text, band, task->w, y1 - y0), task->w, y1 - y0) : nullptr;
      if (s && s->w == task->w && s->h >= y1 - y0) {
        // Bytes R, G, B, A become B, G, R, A; and any pixel short of opaque is noted.
        uint8_t lowest = 255;
        for (int y = 0; y < y1 - y0; ++y) {
          const auto* in = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
          auto* out = pixels + static_cast<size_t>(y0 + y) * pitch;
          for (int x = 0; x < task->w; ++x, in += 4, out += 4) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = in[3];
            lowest = std::min(lowest, in[3]);
          }
        }
        if (lowest < 255) task->translucent = true;
      } else {
        task->failed = true;
      }
      if (s) SDL_FreeSurface(s);
      task->remaining.fetch_sub(1, std::memory_order_acq_rel);
    });
  }
}

}  // namespace cp::sdl
