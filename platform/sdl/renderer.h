// Draws a world's draw list with an SDL_Renderer onto a 1920x1080 logical canvas, which SDL
// letterboxes into a window of any shape. Pictures are made at the size they are drawn, in output
// pixels: SVG sprites are rasterised through SDL2_image at bucketed sizes (four buckets an octave,
// so a growing tween makes a new picture only every 19 %), PNG sprites load once, texts are made
// with SDL2_ttf per text and size, and bite marks are cut out of a copy of the sprite's picture.
// All cached textures share a byte budget; the least recently drawn go first.
// When `waitForPictures` is off (a window), a sprite whose bucket changed is drawn from its nearest
// existing picture while the sharper one is made on worker threads; when it is on (screenshots),
// every picture is finished before the frame is drawn, so frames are exact and repeatable.
// A scratch surface keeps its own copy of its layer's picture and cuts only the newly rubbed marks
// into it each frame, so rubbing never rasterises the layer again.
// With SDL's software renderer, which copies a picture 1:1 many times faster than it scales or
// turns one, a sprite drawn at the same size and angle for a few frames in a row also gets a
// picture of exactly that size with the turn and mirroring baked in, copied pixel for pixel; texts
// are made at their exact size. Opaque pictures are copied without blending.
// Bite marks (DrawItem::bites) are x, y from the sprite's centre (x right, y up) and a radius z, all
// in the sprite's natural pixels; a radius of 0 or less takes 15 % of the sprite's smaller side.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/draw.h"
#include "platform/handle.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/raster.h"

namespace cp {
class Content;
class World;
}  // namespace cp

namespace cp::sdl {

struct FontCalls;

class Renderer {
 public:
  struct Options {
    bool waitForPictures = true;       // finish every picture before drawing (screenshots)
    size_t textureBudget = 10u << 20;  // bytes of cached textures kept between frames (besides those shown)
    unsigned threads = 0;              // rasterising threads; 0 picks from the cores
    std::function<void(const std::string&)> log;  // debug lines (missing files, failures), once each
    // Where the first screen's pictures are kept between starts (see PictureCache); empty: not kept.
    std::filesystem::path pictureCache;
  };
  struct Stats {
    uint64_t frames = 0, rasterised = 0, texts = 0, bitten = 0;
    uint64_t fromCache = 0;  // first-screen pictures read from the picture cache instead
    size_t textureBytes = 0;
    int drawn = 0;  // items drawn in the last frame
  };

  Renderer(SDL_Renderer* renderer, const Content& content, Options options);
  // A renderer whose SDL renderer comes later (Attach): it can start making the first screen's
  // pictures (Prefetch) while the window and its graphics context are still being created.
  Renderer(const Content& content, Options options);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void Attach(SDL_Renderer* renderer);  // before the first Draw; once
  // Starts rasterising the SVG pictures of what `world` shows now, at `scale` output pixels per
  // screen pixel, on the worker threads; the first Draw at that scale picks them up. With
  // `software` (the renderer to come is SDL's software one) they are made at their exact drawn
  // sizes, as that renderer's first frame wants them, rather than at their bucket sizes.
  // With a picture cache, pictures stored there by an earlier start are taken from it instead;
  // when any was missing, all of them are stored once made, for the next start.
  void Prefetch(const World& world, float scale, bool software);

  // Clears the target and draws a frame of `world` (it does not present).
  void Draw(const World& world);
  // Whether drawing `world` now would only repeat the last frame drawn: the same draw list, no
  // new run-time pictures, and no picture being made. Builds the draw list into a list of its own.
  bool WouldRepeat(const World& world);
  void Draw(const std::vector<DrawItem>& items);

  // The texture table of raw images (and of sprites that exist only in memory). Main thread only.
  bool SetTexture(const std::string& key, SDL_Surface* surface);  // copies the surface
  void SetTexture(const std::string& key, SDL_Texture* texture);  // takes ownership
  void RemoveTexture(const std::string& key);
  bool HasTexture(const std::string& key) const { return table_.count(key) > 0; }

  const Stats& stats() const { return stats_; }
  SDL_Renderer* sdl() const { return renderer_; }
  // Output pixels per logical pixel (below 1 in a window smaller than 1920x1080).
  float OutputScale() const;

 private:
  struct Picture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0, bucket = 0;
    uint64_t used = 0;
    bool opaque = false;
    // An exact picture: made for its shape's output pixels, turned and mirrored as drawn.
    bool exact = false;
    ExactShape shape;
    size_t Bytes() const { return static_cast<size_t>(w) * h * 4; }
  };
  struct Sprite {
    enum class Source { Svg, Png, Table, Missing } source = Source::Missing;
    std::filesystem::path file;
    float naturalW = 100, naturalH = 100;
    std::vector<Picture> pictures;  // SVG: one a bucket
    std::vector<Picture> exact;     // SVG with the software renderer: one a steady drawn size and turn
    std::vector<std::shared_ptr<RasterTask>> pending;
    // The exact sizes and turns drawn in the last frames, and since which frame without a break.
    struct Seen {
      ExactShape shape;
      uint64_t first = 0, last = 0;
    };
    std::vector<Seen> seen;
    bool exactFailed = false;
    // Whether its pictures cover every pixel, as learnt from the first one made (a picture seen
    // translucent once stays so).
    enum class Cover { Unknown, Opaque, Translucent } cover = Cover::Unknown;
  };
  // The picture of a scratch surface's current layer with its rubbed marks cut so far.
  struct Scratched {
    ObjectId id;
    std::string sprite;
    int bucket = 0;
    size_t applied = 0;  // marks already cut
    SDL_Surface* surface = nullptr;
    SDL_Texture* texture = nullptr;
    uint64_t used = 0;
    Picture picture;
    void Free() {
      if (texture) SDL_DestroyTexture(texture);
      if (surface) SDL_FreeSurface(surface);
      texture = nullptr;
      surface = nullptr;
    }
  };
  struct Want {
    Sprite* sprite = nullptr;
    int bucket = 0, w = 0, h = 0;
    // The exact drawn size in output pixels (w 0: none wanted), turn and mirroring, and whether the
    // sprite has been drawn so for long enough to get a picture of its own.
    ExactShape shape;
    bool steady = false;
  };

  Sprite& SpriteFor(const std::string& id);
  Want WantFor(const DrawItem& item, float scale);
  void Request(Want& want, const std::string& id, std::vector<std::shared_ptr<RasterTask>>& waits);
  void RequestExact(const Want& asked, const std::string& id, std::vector<std::shared_ptr<RasterTask>>& waits,
                    bool mustWait);
  void Post(Sprite& s, const std::shared_ptr<RasterTask>& task, std::string svg, bool mustWait,
            std::vector<std::shared_ptr<RasterTask>>& waits);
  void Collect();
  void KeepForCache(const std::shared_ptr<RasterTask>& task);
  const Picture* PictureFor(const Want& want, const std::string& id);
  Picture* Nearest(const Want& want);   // its nearest picture made so far
  Picture* ExactFor(const Want& want);  // its exact picture, if made
  void Watch(Want& want);               // notes this frame's exact size, and whether it is steady
  const Picture* BittenFor(const DrawItem& item, const Want& want);
  const Picture* ScratchedFor(const DrawItem& item, const Want& want);
  SDL_Surface* SurfaceNow(const Want& want);
  const Picture* TextFor(const DrawItem& item, float scale, float& stretch);
  SDL_Texture* MakeTexture(SDL_Surface* surface);
  SDL_Texture* Prepared(SDL_Texture* texture);  // blends and scales smoothly
  void DrawPicture(const DrawItem& item, SDL_Texture* texture, int texW, int texH, float w, float h,
                   bool opaque = false);
  // Copies the picture unscaled and unturned, centred on the item, on whole output pixels.
  // A sprite tinted black whose picture is opaque shows only its rectangle, darkened: it is drawn
  // as a filled rectangle (a popup's full-screen shade), with no picture of its size made or kept.
  bool IsShade(const DrawItem& item, const Want& want) const;
  void DrawShade(const DrawItem& item);
  void DrawSnapped(const DrawItem& item, SDL_Texture* texture, int texW, int texH, bool opaque);
  // Drops least recently drawn pictures while over budget; before drawing, keeps `showing` too.
  // `incoming` bytes of new textures are about to be made and count against the budget.
  void Evict(const std::unordered_set<SDL_Texture*>* showing = nullptr, size_t incoming = 0);
  // Starts rasterising the pictures queued by Post; with the software renderer each gets its
  // texture first (see Post), after room has been made for them beside `showing`.
  void StartQueued(const std::unordered_set<SDL_Texture*>* showing);
  void Log(const std::string& line);

  SDL_Renderer* renderer_ = nullptr;
  bool exact_ = false;  // exact pictures (the software renderer)
  const Content& content_;
  Options options_;
  JobPool pool_;
  // The font is opened by a worker (SDL2_ttf and the shaping libraries it pulls in are loaded
  // then, not at start-up); the first text waits for it.
  bool FontReady();
  void OpenFont();  // on a worker
  const FontCalls* ttf_ = nullptr;
  TTF_Font* font_ = nullptr;
  int fontSize_ = 0;
  std::atomic<bool> fontDone_{false};
  std::string fontProblem_;  // logged by the main thread once the font is awaited
  bool fontAwaited_ = false;
  SDL_Texture* dot_ = nullptr;    // soft round particle (drops of a stream)
  SDL_Texture* spark_ = nullptr;  // four-pointed sparkle (bursts)
  std::unordered_map<std::string, Sprite> sprites_;
  std::unordered_map<std::string, Picture> texts_, bitten_, table_;
  std::unordered_map<const Object*, Scratched> scratched_;
  std::vector<std::pair<std::string, std::shared_ptr<RasterTask>>> inflight_;
  // The first screen's pictures: the cache, read by a worker, and the screen's pictures with their
  // keys (`cached_`) until all are made; when any was not in the cache, all are handed to it then
  // to be stored.
  struct CacheSave {
    std::atomic<bool> done{false};
    std::string error;
  };
  struct Lookup {
    std::shared_ptr<RasterTask> task;
    uint64_t key = 0;
    std::string svg;  // rasterised when not found
  };
  std::shared_ptr<PictureCache> cache_;
  std::vector<std::pair<std::shared_ptr<RasterTask>, uint64_t>> cached_;
  std::vector<Lookup> lookups_;  // while Prefetch asks for the screen's pictures
  bool prefetching_ = false, cacheMissed_ = false, cacheLogged_ = false;
  std::shared_ptr<CacheSave> cacheSave_;  // the store being written by a worker
  struct Queued {
    std::shared_ptr<RasterTask> task;
    std::string svg;
  };
  std::vector<Queued> queued_;                // posted this frame, not started yet
  std::unordered_set<SDL_Texture*> showing_;  // the sprite pictures this frame draws
  std::vector<DrawItem> items_;
  std::vector<Want> wants_;
  std::vector<char> shades_;  // the items of this frame drawn as shades (see IsShade)
  std::unordered_map<std::string, bool> logged_;
  Stats stats_;
  uint64_t frame_ = 0;
  uint64_t picturesVersion_ = 0;
  std::vector<DrawItem>
      next_;  // WouldRepeat's draw list  // of the world's run-time pictures last taken into the table
};

}  // namespace cp::sdl
