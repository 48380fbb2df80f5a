#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <span>
#include <sstream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/content.h"
#include "platform/image_library.h"
#include "platform/input.h"
#include "platform/lazy_library.h"
#include "platform/picture.h"
#include "platform/world.h"

namespace cp::sdl {

// The SDL2_ttf functions the renderer calls.
struct FontCalls {
  decltype(&TTF_Init) Init;
  decltype(&TTF_WasInit) WasInit;
  decltype(&TTF_Quit) Quit;
  decltype(&TTF_OpenFont) OpenFont;
  decltype(&TTF_CloseFont) CloseFont;
  decltype(&TTF_SetFontSize) SetFontSize;
  decltype(&TTF_SetFontWrappedAlign) SetFontWrappedAlign;
  decltype(&TTF_RenderUTF8_Blended_Wrapped) RenderUTF8_Blended_Wrapped;
};

namespace {

// SDL2_ttf, loaded by the first renderer's font job; null (with the reason in `error`) when it
// cannot be.
const FontCalls* Fonts(std::string& error) {
  static LazyLibrary library{"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so", "libSDL2_ttf-2.0.0.dylib"};
  static FontCalls calls;
#define CP_BIND(name) CP_LIBRARY_BIND(library, calls.name, TTF_##name)
  static const bool ok = CP_BIND(Init) && CP_BIND(WasInit) && CP_BIND(Quit) && CP_BIND(OpenFont) &&
                         CP_BIND(CloseFont) && CP_BIND(SetFontSize) && CP_BIND(SetFontWrappedAlign) &&
                         CP_BIND(RenderUTF8_Blended_Wrapped);
#undef CP_BIND
  if (!ok) error = library.Error();
  return ok ? &calls : nullptr;
}

constexpr int kBucketsPerOctave = 4;
constexpr int kMaxPicture = 4096;  // pixels on a side
constexpr int kDotSize = 64;
// Frames in a row at one size and turn before a sprite gets its exact picture: a tween changes the
// drawn size nearly every frame and keeps to its buckets.
constexpr uint64_t kSteadyFrames = 8;
// Frames a bucket picture is kept undrawn once its sprite has an exact picture.
constexpr uint64_t kSupersededFrames = 60;

const char* const kFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// The bucket whose picture is at least `scale` times the natural size.
int BucketOf(float scale) {
  scale = std::max(scale, 1.f / 64);
  return static_cast<int>(std::ceil(std::log2(scale) * kBucketsPerOctave - 1e-3f));
}

float BucketScale(int bucket) {
  return std::exp2(static_cast<float>(bucket) / kBucketsPerOctave);
}

bool Visible(const DrawItem& d) {
  if (d.color.a <= 0.002f || d.size.x == 0 || d.size.y == 0) return false;
  if (d.kind == DrawItem::Kind::Image && d.fill <= 0) return false;
  if (d.kind == DrawItem::Kind::Text) return true;  // its extent is known only once it is made
  float r = 0.5f * std::hypot(d.size.x, d.size.y);
  return d.centre.x + r >= 0 && d.centre.x - r <= Camera::kScreenW && d.centre.y + r >= 0 &&
         d.centre.y - r <= Camera::kScreenH;
}

bool UsesSprite(const DrawItem& d) {
  switch (d.kind) {
    case DrawItem::Kind::Sprite:
    case DrawItem::Kind::Image:
    case DrawItem::Kind::Scratch:
      return !d.sprite.empty();
    case DrawItem::Kind::Particle:
      return !d.sprite.empty();
    default:
      return false;
  }
}

std::string BitesKey(const std::string& id, int bucket, const std::vector<Vec3>& bites) {
  size_t h = std::hash<std::string>{}(id) ^ (static_cast<size_t>(bucket) * 0x9e3779b97f4a7c15ull);
  for (const Vec3& b : bites)
    for (float v : {b.x, b.y, b.z}) h = (h ^ std::hash<float>{}(v)) * 1099511628211ull;
  return id + "|" + std::to_string(bucket) + "|" + std::to_string(h);
}

// Clears alpha inside each bite: a round bite with a scalloped rim of tooth marks, or with `teeth`
// off a plain soft-edged disc (a rubbed mark).
void CutBites(SDL_Surface* s, const std::vector<Vec3>& bites, float naturalW, float naturalH,
              bool teeth = true) {
  float sx = static_cast<float>(s->w) / naturalW, sy = static_cast<float>(s->h) / naturalH;
  auto* px = static_cast<uint8_t*>(s->pixels);
  for (const Vec3& b : bites) {
    float r = (b.z > 0 ? b.z : 0.15f * std::min(naturalW, naturalH)) * 0.5f * (sx + sy);
    float cx = static_cast<float>(s->w) / 2 + b.x * sx, cy = static_cast<float>(s->h) / 2 - b.y * sy;
    struct Disc {
      float x, y, r;
    };
    Disc discs[7] = {{cx, cy, r}};
    int count = teeth ? 7 : 1;
    for (int k = 0; k + 1 < count; ++k) {
      float a = static_cast<float>(M_PI) / 6 + static_cast<float>(k) * static_cast<float>(M_PI) / 3;
      discs[k + 1] = {cx + std::cos(a) * r * 0.92f, cy + std::sin(a) * r * 0.92f, r * 0.3f};
    }
    float reach = r * 1.25f + 1;
    int x0 = std::max(0, static_cast<int>(cx - reach)), x1 = std::min(s->w - 1, static_cast<int>(cx + reach));
    int y0 = std::max(0, static_cast<int>(cy - reach)), y1 = std::min(s->h - 1, static_cast<int>(cy + reach));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        float cover = 0;
        for (const Disc& d : std::span(discs, static_cast<size_t>(count))) {
          float dist = std::hypot(static_cast<float>(x) + 0.5f - d.x, static_cast<float>(y) + 0.5f - d.y);
          cover = std::max(cover, std::clamp(d.r - dist + 0.5f, 0.f, 1.f));
        }
        uint8_t& a = px[static_cast<size_t>(y) * s->pitch + static_cast<size_t>(x) * 4 + 3];
        a = static_cast<uint8_t>(std::lround(a * (1 - cover)));
      }
    }
  }
}

// A four-pointed sparkle: a bright core and two thin rays that taper to the edges.
SDL_Surface* Sparkle() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDotSize, kDotSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  auto* px = static_cast<uint8_t*>(s->pixels);
  for (int y = 0; y < kDotSize; ++y) {
    for (int x = 0; x < kDotSize; ++x) {
      float dx = std::abs((static_cast<float>(x) + 0.5f) / (kDotSize / 2.f) - 1);
      float dy = std::abs((static_cast<float>(y) + 0.5f) / (kDotSize / 2.f) - 1);
      float core = std::clamp(1 - std::hypot(dx, dy) / 0.3f, 0.f, 1.f);
      auto ray = [](float along, float across) {
        float half = 0.16f * (1 - along) + 0.01f;  // the ray's half width where it is
        return along >= 1 ? 0.f : std::clamp(1 - across / half, 0.f, 1.f) * (1 - along * along);
      };
      float a = std::max({core, ray(dx, dy), ray(dy, dx)});
      uint8_t* p = px + static_cast<size_t>(y) * s->pitch + static_cast<size_t>(x) * 4;
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(std::lround(255 * std::min(1.f, a * 1.3f)));
    }
  }
  return s;
}

SDL_Surface* SoftDot() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDotSize, kDotSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  auto* px = static_cast<uint8_t*>(s->pixels);
  for (int y = 0; y < kDotSize; ++y) {
    for (int x = 0; x < kDotSize; ++x) {
      float dx = (static_cast<float>(x) + 0.5f) / (kDotSize / 2.f) - 1;
      float dy = (static_cast<float>(y) + 0.5f) / (kDotSize / 2.f) - 1;
      float t = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
      uint8_t* p = px + static_cast<size_t>(y) * s->pitch + static_cast<size_t>(x) * 4;
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(std::lround(255 * std::min(1.f, t * t * (3 - 2 * t) * 1.6f)));
    }
  }
  return s;
}

unsigned PickThreads(unsigned asked) {
  if (asked) return asked;
  unsigned cores = std::thread::hardware_concurrency();
  return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 8u);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, const Content& content, Options options)
    : Renderer(content, std::move(options)) {
  Attach(renderer);
}

Renderer::Renderer(const Content& content, Options options)
    : content_(content), options_(std::move(options)), pool_(PickThreads(options_.threads)) {
  pool_.Post([this] {
    OpenFont();
    fontDone_.store(true, std::memory_order_release);
  });
}

void Renderer::OpenFont() {
  std::string why;
  ttf_ = Fonts(why);
  if (!ttf_) {
    fontProblem_ = "SDL_ttf could not be loaded (" + why + "); texts are not drawn";
  } else if (ttf_->Init() != 0) {
    fontProblem_ = std::string("SDL_ttf did not start: ") + TTF_GetError();
  } else {
    for (const char* f : kFonts)
      if ((font_ = ttf_->OpenFont(f, 48))) break;
    if (font_) {
      fontSize_ = 48;
      ttf_->SetFontWrappedAlign(font_, TTF_WRAPPED_ALIGN_CENTER);
    } else {
      fontProblem_ = "No DejaVu Sans font found; texts are not drawn";
    }
  }
}

bool Renderer::FontReady() {
  if (!fontAwaited_) {
    pool_.WaitUntil([this] { return fontDone_.load(std::memory_order_acquire); });
    fontAwaited_ = true;
    if (!fontProblem_.empty()) Log(fontProblem_);
  }
  return font_ != nullptr;
}

void Renderer::Attach(SDL_Renderer* renderer) {
  renderer_ = renderer;
  SDL_RendererInfo info;
  exact_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  SDL_RenderSetLogicalSize(renderer_, static_cast<int>(Camera::kScreenW), static_cast<int>(Camera::kScreenH));
  if (SDL_Surface* dot = SoftDot()) {
    dot_ = MakeTexture(dot);
    SDL_FreeSurface(dot);
  }
  if (SDL_Surface* spark = Sparkle()) {
    spark_ = MakeTexture(spark);
    SDL_FreeSurface(spark);
  }
}

void Renderer::Prefetch(const World& world, float scale, bool software) {
  exact_ = software;  // Attach sets it again from the renderer it gets
  BuildDrawList(world, items_);
  if (!options_.pictureCache.empty()) cache_ = std::make_shared<PictureCache>(options_.pictureCache);
  prefetching_ = true;
  std::vector<std::shared_ptr<RasterTask>> unused;
  for (DrawItem d : items_) {
    // A bar that is still empty fills from the first steps on: its picture is wanted at once.
    if (d.kind == DrawItem::Kind::Image && d.fill <= 0) d.fill = 1;
    if (!UsesSprite(d) || !Visible(d)) continue;
    Want want = WantFor(d, scale);
    if (want.sprite->source == Sprite::Source::Svg) Request(want, d.sprite, unused);
  }
  StartQueued(nullptr);  // made as surfaces: there is no SDL renderer yet
  prefetching_ = false;
  if (lookups_.empty()) {
    cache_.reset();
    return;
  }
  // A worker reads the cache (a few megabytes, checked whole) while the window opens, and hands
  // each picture it lacks on to be rasterised.
  pool_.Post(
      [cache = cache_, lookups = std::make_shared<std::vector<Lookup>>(std::move(lookups_)), pool = &pool_] {
        cache->Load();
        for (Lookup& l : *lookups) {
          bool translucent = false;
          if (SDL_Surface* surface = cache->Find(l.key, l.task->w, l.task->h, translucent)) {
            l.task->surface = surface;
            l.task->translucent = translucent;
            l.task->fromCache = true;
            l.task->remaining.store(0, std::memory_order_release);
          } else {
            PostRaster(*pool, l.task, std::move(l.svg));
          }
        }
      });
  lookups_.clear();
}

Renderer::~Renderer() {
  for (auto& q : queued_) q.task->remaining.store(0, std::memory_order_release);  // never started
  queued_.clear();
  // Pictures being made into textures' own pixels are finished before those textures go.
  pool_.WaitUntil([this] {
    return std::all_of(inflight_.begin(), inflight_.end(), [](auto& f) { return f.second->Done(); });
  });
  for (auto& [id, task] : inflight_)
    if (task->texture) SDL_DestroyTexture(task->texture);
  inflight_.clear();
  auto free = [](auto& map) {
    for (auto& [k, p] : map)
      if (p.texture) SDL_DestroyTexture(p.texture);
    map.clear();
  };
  for (auto& [id, s] : sprites_) {
    for (auto& p : s.pictures) SDL_DestroyTexture(p.texture);
    for (auto& p : s.exact) SDL_DestroyTexture(p.texture);
  }
  free(texts_);
  free(bitten_);
  free(table_);
  for (auto& [o, sc] : scratched_) sc.Free();
  if (dot_) SDL_DestroyTexture(dot_);
  if (spark_) SDL_DestroyTexture(spark_);
  pool_.WaitUntil([this] { return fontDone_.load(std::memory_order_acquire); });
  if (cacheSave_) {
    pool_.WaitUntil([this] { return cacheSave_->done.load(std::memory_order_acquire); });
    if (!cacheSave_->error.empty()) Log(cacheSave_->error);
  }
  if (font_) {
    ttf_->CloseFont(font_);
    ttf_->Quit();
  } else if (ttf_ && ttf_->WasInit()) {
    ttf_->Quit();
  }
}

float Renderer::OutputScale() const {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  return sx > 0 ? sx : 1;
}

void Renderer::Log(const std::string& line) {
  if (logged_.emplace(line, true).second && options_.log) options_.log(line);
}

SDL_Texture* Renderer::MakeTexture(SDL_Surface* surface) {
  // Textures share the window's pixel order, which the software renderer copies fastest.
  SDL_Surface* converted = nullptr;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    surface = converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Texture* t = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (converted) SDL_FreeSurface(converted);
  if (!t) {
    Log(std::string("A texture could not be made: ") + SDL_GetError());
    return nullptr;
  }
  return Prepared(t);
}

SDL_Texture* Renderer::Prepared(SDL_Texture* t) {
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

bool Renderer::SetTexture(const std::string& key, SDL_Surface* surface) {
  SDL_Texture* t = surface ? MakeTexture(surface) : nullptr;
  if (!t) return false;
  SetTexture(key, t);
  return true;
}

void Renderer::SetTexture(const std::string& key, SDL_Texture* texture) {
  RemoveTexture(key);
  Picture p;
  p.texture = texture;
  SDL_QueryTexture(texture, nullptr, nullptr, &p.w, &p.h);
  table_[key] = p;
  if (auto it = sprites_.find(key); it != sprites_.end() && it->second.source == Sprite::Source::Missing)
    sprites_.erase(it);  // looked up again as a table sprite
}

void Renderer::RemoveTexture(const std::string& key) {
  if (auto it = table_.find(key); it != table_.end()) {
    SDL_DestroyTexture(it->second.texture);
    table_.erase(it);
  }
}

Renderer::Sprite& Renderer::SpriteFor(const std::string& id) {
  auto it = sprites_.find(id);
  if (it != sprites_.end()) return it->second;
  Sprite s;
  if (auto file = content_.SpriteFile(id)) {
    s.file = *file;
    s.source = file->extension() == ".png" ? Sprite::Source::Png : Sprite::Source::Svg;
    Vec2 n = content_.SpritePixels(id);
    s.naturalW = std::max(1.f, n.x);
    s.naturalH = std::max(1.f, n.y);
  } else if (table_.count(id)) {
    s.source = Sprite::Source::Table;
  } else {
    Log("No picture for sprite '" + id + "'");
  }
  return sprites_.emplace(id, std::move(s)).first->second;
}

Renderer::Want Renderer::WantFor(const DrawItem& item, float scale) {
  Want w;
  w.sprite = &SpriteFor(item.sprite);
  Sprite& s = *w.sprite;
  if (s.source != Sprite::Source::Svg) return w;
  float need =
      std::max(std::abs(item.size.x) * scale / s.naturalW, std::abs(item.size.y) * scale / s.naturalH);
  int b = BucketOf(need);
  if (item.kind == DrawItem::Kind::Particle)  // particles shrink as they age: one picture an octave
    b = static_cast<int>(std::ceil(static_cast<float>(b) / kBucketsPerOctave)) * kBucketsPerOctave;
  while (b > -6 * kBucketsPerOctave && std::max(s.naturalW, s.naturalH) * BucketScale(b) > kMaxPicture) --b;
  w.bucket = b;
  w.w = std::max(1, static_cast<int>(std::lround(s.naturalW * BucketScale(b))));
  w.h = std::max(1, static_cast<int>(std::lround(s.naturalH * BucketScale(b))));
  float drawnW = std::abs(item.size.x) * scale, drawnH = std::abs(item.size.y) * scale;
  bool plain = item.kind == DrawItem::Kind::Sprite || item.kind == DrawItem::Kind::Image;
  if (!exact_ || !plain || !item.bites.empty() || drawnW > kMaxPicture || drawnH > kMaxPicture) return w;
  int flip =
      (item.flipX != (item.size.x < 0) ? SDL_FLIP_HORIZONTAL : 0) | (item.size.y < 0 ? SDL_FLIP_VERTICAL : 0);
  float angle = std::fmod(-item.angle, 360.f);
  if (angle < 0) angle += 360;
  angle = std::round(angle * 100) / 100;
  if (angle >= 360) angle = 0;
  bool turned = angle != 0 || flip != 0;
  if (turned && item.kind == DrawItem::Kind::Image && item.fill < 1) return w;  // cut from the left as drawn
  w.shape = {std::max(1, static_cast<int>(std::lround(drawnW))),
             std::max(1, static_cast<int>(std::lround(drawnH))), angle, flip};
  return w;
}

void Renderer::Watch(Want& want) {
  if (want.shape.w == 0) return;
  auto& seen = want.sprite->seen;
  std::erase_if(seen, [&](const Sprite::Seen& e) { return e.last + 1 < frame_; });
  auto it =
      std::find_if(seen.begin(), seen.end(), [&](const Sprite::Seen& e) { return e.shape == want.shape; });
  if (it == seen.end()) it = seen.insert(seen.end(), {want.shape, frame_, frame_});
  it->last = frame_;
  want.steady = frame_ - it->first + 1 >= kSteadyFrames;
}

Renderer::Picture* Renderer::ExactFor(const Want& want) {
  if (want.shape.w == 0) return nullptr;
  for (Picture& p : want.sprite->exact)
    if (p.shape == want.shape) return &p;
  return nullptr;
}

void Renderer::Request(Want& want, const std::string& id, std::vector<std::shared_ptr<RasterTask>>& waits) {
  Sprite& s = *want.sprite;
  if (s.source == Sprite::Source::Png && s.pictures.empty()) {
    const ImageCalls* img = Images();
    SDL_Surface* surf = img ? img->Load(s.file.string().c_str()) : nullptr;
    SDL_Texture* t = surf ? MakeTexture(surf) : nullptr;
    if (surf) SDL_FreeSurface(surf);
    if (!t) {
      Log("The picture " + s.file.string() +
          " could not be loaded: " + (img ? std::string(IMG_GetError()) : ImagesError()));
      s.source = Sprite::Source::Missing;
      return;
    }
    Picture p;
    p.texture = t;
    SDL_QueryTexture(t, nullptr, nullptr, &p.w, &p.h);
    s.pictures.push_back(p);
    ++stats_.rasterised;
    return;
  }
  if (s.source != Sprite::Source::Svg) return;
  if (ExactFor(want)) return;  // drawn from it: no bucket picture needed
  const Picture* nearest = Nearest(want);
  bool canExact = exact_ && want.shape.w > 0 && !s.exactFailed;
  // A sprite's first picture is made at the size it is first drawn: most sprites stay so, and the
  // rest draw from it as from a bucket picture meanwhile. So is the picture of a sprite that
  // appears at a size an octave or more away from all its pictures (a panel shown full-screen
  // that was drawn small before): it does not grow there through the buckets, so a bucket picture
  // would be made only to be replaced by an exact one a few frames later, the two held together.
  if (canExact && (!nearest || std::abs(nearest->bucket - want.bucket) >= kBucketsPerOctave)) {
    RequestExact(want, id, waits, !nearest || options_.waitForPictures);
    return;
  }
  if (canExact && want.steady) RequestExact(want, id, waits, options_.waitForPictures);
  // An exact picture made while the sprite was drawn squashed on one axis (a cake rising on y) is
  // in the bucket of its full size but has too few pixels along that axis: it stands in only for
  // shapes it is not stretched up to, and the others get the bucket's picture.
  bool covers = nearest && (!nearest->exact || want.shape.w == 0 ||
                            (nearest->w + 1 >= want.shape.w && nearest->h + 1 >= want.shape.h));
  if (nearest && nearest->bucket == want.bucket && covers) return;
  bool mustWait = options_.waitForPictures || !nearest;
  for (auto& t : s.pending) {
    if (!t->exact && t->bucket == want.bucket) {
      if (mustWait) waits.push_back(t);
      return;
    }
  }
  auto task = std::make_shared<RasterTask>();
  task->id = id;
  task->bucket = want.bucket;
  task->w = want.w;
  task->h = want.h;
  Post(s, task, ReadFile(s.file), mustWait, waits);
}

void Renderer::RequestExact(const Want& asked, const std::string& id,
                            std::vector<std::shared_ptr<RasterTask>>& waits, bool mustWait) {
  Sprite& s = *asked.sprite;
  Want want = asked;
  if (!want.steady)
    want.shape.angle = 0, want.shape.flip = 0;  // a first picture: unturned, a source for any turn
  for (auto& t : s.pending) {
    if (t->exact && t->shape == want.shape) {
      if (mustWait) waits.push_back(t);
      return;
    }
  }
  auto task = std::make_shared<RasterTask>();
  task->id = id;
  task->bucket = want.bucket;
  task->exact = true;
  task->shape = want.shape;
  task->w = want.shape.w;
  task->h = want.shape.h;
  std::string svg = ReadFile(s.file);
  if (want.shape.Turned())
    svg = SvgTurned(svg, want.shape.w, want.shape.h, want.shape.angle, want.shape.flip & SDL_FLIP_HORIZONTAL,
                    want.shape.flip & SDL_FLIP_VERTICAL, task->w, task->h);
  Post(s, task, std::move(svg), mustWait, waits);
}

void Renderer::Post(Sprite& s, const std::shared_ptr<RasterTask>& task, std::string svg, bool mustWait,
                    std::vector<std::shared_ptr<RasterTask>>& waits) {
  task->remaining.store(1, std::memory_order_release);  // not done until it is started and made
  if (prefetching_ && cache_) {
    // Looked up in the cache by a worker once the whole screen is asked for (see Prefetch).
    uint64_t key = PictureCache::Key(svg, task->w, task->h);
    cached_.emplace_back(task, key);
    lookups_.push_back({task, key, std::move(svg)});
  } else {
    queued_.push_back({task, std::move(svg)});  // started by StartQueued
  }
  s.pending.push_back(task);
  inflight_.emplace_back(task->id, task);
  if (mustWait) waits.push_back(task);
}

void Renderer::StartQueued(const std::unordered_set<SDL_Texture*>* showing) {
  if (queued_.empty()) return;
  // SDL's software renderer keeps a texture's pixels in plain memory, which a streaming texture
  // hands out while locked: the picture is rasterised straight into its texture, with no picture
  // of its own beside it and no copy when it is done. (Other renderers keep a second buffer for
  // a streaming texture as long as it lives, so they get a copy of a finished picture instead.)
  // The textures are made now, so room is made for them first: over budget, the pictures this
  // frame does not show go before the new ones take their memory.
  // The first screen's pictures are made as surfaces, which the picture cache keeps.
  bool direct = exact_ && renderer_ && !prefetching_;
  if (direct) {
    size_t incoming = 0;
    for (auto& q : queued_) incoming += static_cast<size_t>(q.task->w) * static_cast<size_t>(q.task->h) * 4;
    Evict(showing, incoming);
  }
  for (auto& [task, svg] : queued_) {
    if (direct && task->w > 0 && task->h > 0) {
      SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         task->w, task->h);
      if (t && SDL_LockTexture(t, nullptr, &task->pixels, &task->pitch) == 0) {
        task->texture = t;
      } else if (t) {
        SDL_DestroyTexture(t);
        task->pixels = nullptr;
      }
    }
    PostRaster(pool_, task, std::move(svg));
  }
  queued_.clear();
}

void Renderer::KeepForCache(const std::shared_ptr<RasterTask>& task) {
  auto it = std::find_if(cached_.begin(), cached_.end(), [&](const auto& c) { return c.first == task; });
  if (it == cached_.end()) return;
  // The worker read the file before it finished any of the screen's pictures.
  if (!cacheLogged_ && !cache_->Error().empty()) Log("Rasterising the first screen: " + cache_->Error());
  cacheLogged_ = true;
  if (task->fromCache)
    ++stats_.fromCache;
  else
    cacheMissed_ = true;
  // Every picture is kept until the screen's last is made: when any was missing, all are stored.
  if (!task->failed) {
    cache_->Add(it->second, task->surface, task->translucent);  // takes the surface
    task->surface = nullptr;
  }
  cached_.erase(it);
  if (!cached_.empty()) return;
  if (!cacheMissed_ || !cache_->HasAdded()) {
    cache_.reset();
    return;
  }
  // Written by a worker: a few megabytes are too long for a frame. The pool finishes its queue
  // before it closes, so the store is written even when the game quits at once.
  auto save = cacheSave_ = std::make_shared<CacheSave>();
  pool_.Post([save, cache = std::move(cache_)] {
    if (!cache->Save()) save->error = cache->Error();
    save->done.store(true, std::memory_order_release);
  });
}

void Renderer::Collect() {
  if (cacheSave_ && cacheSave_->done.load(std::memory_order_acquire)) {
    if (!cacheSave_->error.empty()) Log(cacheSave_->error);
    cacheSave_.reset();
  }
  for (size_t i = 0; i < inflight_.size();) {
    auto& [id, task] = inflight_[i];
    if (!task->Done()) {
      ++i;
      continue;
    }
    auto it = sprites_.find(id);
    if (it != sprites_.end()) {
      Sprite& s = it->second;
      std::erase(s.pending, task);
      SDL_Texture* t = nullptr;
      if (task->texture) {  // rasterised into the texture itself
        SDL_UnlockTexture(task->texture);
        if (task->failed)
          SDL_DestroyTexture(task->texture);
        else
          t = Prepared(task->texture);
        task->texture = nullptr;
        task->pixels = nullptr;
      } else {
        t = task->failed ? nullptr : MakeTexture(task->surface);
        if (!cached_.empty()) KeepForCache(task);
      }
      SDL_FreeSurface(
          task->surface);  // the texture has its own copy; a waiting frame may still hold the task
      task->surface = nullptr;
      if (t) {
        if (task->translucent)
          s.cover = Sprite::Cover::Translucent;
        else if (s.cover == Sprite::Cover::Unknown)
          s.cover = Sprite::Cover::Opaque;
        Picture p;
        p.texture = t;
        p.w = task->w;
        p.h = task->h;
        p.bucket = task->bucket;
        p.opaque = !task->translucent;
        p.exact = task->exact;
        p.shape = task->shape;
        (p.exact ? s.exact : s.pictures).push_back(p);
        ++stats_.rasterised;
      } else {
        Log("The picture " + s.file.string() + " could not be rasterised");
        if (task->exact)
          s.exactFailed = true;  // drawn from its buckets from now on
        else if (s.pictures.empty())
          s.source = Sprite::Source::Missing;
      }
    } else if (task->texture) {
      SDL_DestroyTexture(task->texture);
      task->texture = nullptr;
    }
    inflight_.erase(inflight_.begin() + static_cast<std::ptrdiff_t>(i));
    // The workers' allocators keep what rasterising a batch of pictures freed; hand it back. A
    // worker does it: going through every allocator takes a millisecond or more, which the frame
    // that took the batch's last picture should not wait for.
#ifdef __GLIBC__
    if (inflight_.empty()) pool_.Post([] { malloc_trim(0); });
#endif
  }
}

const Renderer::Picture* Renderer::PictureFor(const Want& want, const std::string& id) {
  Sprite& s = *want.sprite;
  if (s.source == Sprite::Source::Table || s.source == Sprite::Source::Missing) {
    // Sprites that exist only in memory draw from the texture table.
    auto it = table_.find(id);
    return it == table_.end() ? nullptr : &it->second;
  }
  Picture* best = ExactFor(want);
  if (!best) best = Nearest(want);
  if (best) best->used = frame_;
  return best;
}

Renderer::Picture* Renderer::Nearest(const Want& want) {
  Sprite& s = *want.sprite;
  Picture* best = nullptr;
  for (auto* list : {&s.pictures, &s.exact}) {
    for (Picture& p : *list) {
      if (p.shape.Turned()) continue;  // only unturned pictures can be turned as drawn
      if (!best) {
        best = &p;
        continue;
      }
      int d = std::abs(p.bucket - want.bucket), bd = std::abs(best->bucket - want.bucket);
      if (d < bd || (d == bd && p.bucket > best->bucket)) best = &p;
    }
  }
  return best;
}

SDL_Surface* Renderer::SurfaceNow(const Want& want) {
  Sprite& s = *want.sprite;
  SDL_Surface* out = nullptr;
  if (s.source == Sprite::Source::Svg) {
    auto task = std::make_shared<RasterTask>();
    task->w = want.w;
    task->h = want.h;
    PostRaster(pool_, task, ReadFile(s.file));
    pool_.WaitUntil([&] { return task->Done(); });
    if (!task->failed) {
      std::swap(out, task->surface);
      ++stats_.rasterised;
    }
  } else if (s.source == Sprite::Source::Png) {
    if (SDL_Surface* raw = Images() ? Images()->Load(s.file.string().c_str()) : nullptr) {
      out = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(raw);
    }
  }
  return out;
}

const Renderer::Picture* Renderer::BittenFor(const DrawItem& item, const Want& want) {
  Sprite& s = *want.sprite;
  if (s.source != Sprite::Source::Svg && s.source != Sprite::Source::Png)
    return PictureFor(want, item.sprite);
  std::string key = BitesKey(item.sprite, want.bucket, item.bites);
  if (auto it = bitten_.find(key); it != bitten_.end()) {
    it->second.used = frame_;
    return &it->second;
  }
  SDL_Surface* surf = SurfaceNow(want);
  if (!surf) return PictureFor(want, item.sprite);
  CutBites(surf, item.bites, s.naturalW, s.naturalH);
  Picture p;
  p.texture = MakeTexture(surf);
  p.w = surf->w;
  p.h = surf->h;
  p.bucket = want.bucket;
  p.used = frame_;
  SDL_FreeSurface(surf);
  if (!p.texture) return PictureFor(want, item.sprite);
  ++stats_.bitten;
  return &(bitten_[key] = p);
}

const Renderer::Picture* Renderer::ScratchedFor(const DrawItem& item, const Want& want) {
  Sprite& s = *want.sprite;
  if ((s.source != Sprite::Source::Svg && s.source != Sprite::Source::Png) || !item.object)
    return PictureFor(want, item.sprite);
  ObjectId id = item.object->Self().Id();
  Scratched& sc = scratched_[item.object];
  bool fresh = sc.id.index != id.index || sc.id.generation != id.generation || sc.sprite != item.sprite ||
               sc.bucket != want.bucket || item.bites.size() < sc.applied || !sc.surface;
  if (fresh) {
    sc.Free();
    sc.id = id;
    sc.sprite = item.sprite;
    sc.bucket = want.bucket;
    sc.applied = 0;
    sc.surface = SurfaceNow(want);
    if (!sc.surface) return PictureFor(want, item.sprite);
    sc.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   sc.surface->w, sc.surface->h);
    if (!sc.texture) {
      Log(std::string("A scratch texture could not be made: ") + SDL_GetError());
      sc.Free();
      return PictureFor(want, item.sprite);
    }
    SDL_SetTextureBlendMode(sc.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sc.texture, SDL_ScaleModeLinear);
  }
  // Only the marks rubbed since the last frame are cut, into the picture kept for this surface.
  if (fresh || sc.applied < item.bites.size()) {
    std::vector<Vec3> added(item.bites.begin() + static_cast<std::ptrdiff_t>(sc.applied), item.bites.end());
    CutBites(sc.surface, added, s.naturalW, s.naturalH, false);
    sc.applied = item.bites.size();
    SDL_UpdateTexture(sc.texture, nullptr, sc.surface->pixels, sc.surface->pitch);
  }
  sc.used = frame_;
  sc.picture = {sc.texture, sc.surface->w, sc.surface->h, sc.bucket, frame_};
  return &sc.picture;
}

const Renderer::Picture* Renderer::TextFor(const DrawItem& item, float scale, float& stretch) {
  if (!FontReady()) return nullptr;
  float want = item.textSize * scale;
  if (want < 1) return nullptr;
  int pt = std::max(1, static_cast<int>(std::lround(exact_ ? want : BucketScale(BucketOf(want)))));
  stretch = want / static_cast<float>(pt);
  std::string key = item.sprite + '\x1f' + std::to_string(pt);
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.used = frame_;
    return &it->second;
  }
  if (fontSize_ != pt) {
    ttf_->SetFontSize(font_, pt);
    fontSize_ = pt;
  }
  SDL_Surface* surf =
      ttf_->RenderUTF8_Blended_Wrapped(font_, item.sprite.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!surf) return nullptr;
  Picture p;
  p.texture = MakeTexture(surf);
  p.w = surf->w;
  p.h = surf->h;
  p.used = frame_;
  SDL_FreeSurface(surf);
  if (!p.texture) return nullptr;
  ++stats_.texts;
  return &(texts_[key] = p);
}

bool Renderer::IsShade(const DrawItem& item, const Want& want) const {
  bool plain = item.kind == DrawItem::Kind::Sprite ||
               (item.kind == DrawItem::Kind::Image && item.fill >= 1);  // a bar is cut as drawn
  return plain && item.bites.empty() && want.sprite && want.sprite->cover == Sprite::Cover::Opaque &&
         Channel(item.color.r) == 0 && Channel(item.color.g) == 0 && Channel(item.color.b) == 0 &&
         std::fmod(std::abs(item.angle), 360.f) < 1e-3f;
}

void Renderer::DrawShade(const DrawItem& item) {
  Uint8 alpha = Channel(item.color.a);
  float w = std::abs(item.size.x), h = std::abs(item.size.y);
  SDL_FRect r{item.centre.x - w / 2, item.centre.y - h / 2, w, h};
  SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, alpha);
  SDL_RenderFillRectF(renderer_, &r);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  ++stats_.drawn;
}

void Renderer::DrawSnapped(const DrawItem& item, SDL_Texture* texture, int texW, int texH, bool opaque) {
  Uint8 alpha = Channel(item.color.a);
  SDL_SetTextureColorMod(texture, Channel(item.color.r), Channel(item.color.g), Channel(item.color.b));
  SDL_SetTextureAlphaMod(texture, alpha);
  SDL_SetTextureBlendMode(texture, opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // The software renderer cuts output positions and sizes down to whole pixels: a quarter pixel
  // more keeps a rounding error in the scale from making the copy a pixel short (and so scaled).
  constexpr float kCut = 0.25f;
  float scale = OutputScale();
  float x = std::round(item.centre.x * scale - static_cast<float>(texW) / 2);
  float y = std::round(item.centre.y * scale - static_cast<float>(texH) / 2);
  SDL_FRect dst{(x + kCut) / scale, (y + kCut) / scale, (static_cast<float>(texW) + kCut) / scale,
                (static_cast<float>(texH) + kCut) / scale};
  SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
  ++stats_.drawn;
}

void Renderer::DrawPicture(const DrawItem& item, SDL_Texture* texture, int texW, int texH, float w, float h,
                           bool opaque) {
  Uint8 alpha = Channel(item.color.a);
  SDL_SetTextureColorMod(texture, Channel(item.color.r), Channel(item.color.g), Channel(item.color.b));
  SDL_SetTextureAlphaMod(texture, alpha);
  int flip = SDL_FLIP_NONE;
  if (item.flipX != (w < 0)) flip |= SDL_FLIP_HORIZONTAL;
  if (h < 0) flip |= SDL_FLIP_VERTICAL;
  w = std::abs(w);
  h = std::abs(h);
  SDL_Rect src{0, 0, texW, texH};
  SDL_FRect dst{item.centre.x - w / 2, item.centre.y - h / 2, w, h};
  if (item.kind == DrawItem::Kind::Image && item.fill < 1) {
    float fill = std::max(0.f, item.fill);
    src.w = static_cast<int>(std::lround(static_cast<float>(texW) * fill));
    if (src.w <= 0) return;
    float fullLeft = dst.x;
    dst.w = w * fill;
    if (flip & SDL_FLIP_HORIZONTAL) {
      src.x = texW - src.w;
      dst.x = fullLeft + w - dst.w;
    }
  }
  float angle = -item.angle;
  if (std::fmod(std::abs(angle), 360.f) < 1e-3f && flip == SDL_FLIP_NONE) {
    SDL_SetTextureBlendMode(texture, opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
  } else {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_FPoint pivot{item.centre.x - dst.x, item.centre.y - dst.y};
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, &pivot, static_cast<SDL_RendererFlip>(flip));
  }
  ++stats_.drawn;
}

namespace {
bool SameItem(const DrawItem& a, const DrawItem& b) {
  return a.kind == b.kind && a.object == b.object && a.ui == b.ui && a.group == b.group &&
         a.order == b.order && a.sequence == b.sequence && a.centre == b.centre && a.size == b.size &&
         a.angle == b.angle && a.flipX == b.flipX && a.color == b.color && a.sprite == b.sprite &&
         a.fill == b.fill && a.spark == b.spark && a.textSize == b.textSize && a.bites == b.bites;
}
}  // namespace

bool Renderer::WouldRepeat(const World& world) {
  if (const Pictures* pictures = world.FindAttached<Pictures>();
      pictures && pictures->Version() != picturesVersion_)
    return false;
  for (const auto& [id, sprite] : sprites_)
    if (!sprite.pending.empty()) return false;
  BuildDrawList(world, next_);
  return std::equal(next_.begin(), next_.end(), items_.begin(), items_.end(), SameItem);
}

void Renderer::Draw(const World& world) {
  // Pictures made at run time (downloaded promotion pictures) join the texture table on a change.
  if (const Pictures* pictures = world.FindAttached<Pictures>();
      pictures && pictures->Version() != picturesVersion_) {
    picturesVersion_ = pictures->Version();
    for (auto& [key, picture] : pictures->All()) {
      SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture->rgba.data()),
                                                                picture->width, picture->height, 32,
                                                                picture->width * 4, SDL_PIXELFORMAT_ABGR8888);
      if (surface) SetTexture(key, surface);
      SDL_FreeSurface(surface);
    }
  }
  BuildDrawList(world, items_);
  Draw(items_);
}

void Renderer::Draw(const std::vector<DrawItem>& items) {
  ++frame_;
  ++stats_.frames;
  stats_.drawn = 0;
  float scale = OutputScale();
  Collect();
  wants_.assign(items.size(), Want{});
  shades_.assign(items.size(), 0);
  std::vector<std::shared_ptr<RasterTask>> waits;
  showing_.clear();
  for (size_t i = 0; i < items.size(); ++i) {
    const DrawItem& d = items[i];
    if (!UsesSprite(d) || !Visible(d)) continue;
    wants_[i] = WantFor(d, scale);
    if (IsShade(d, wants_[i])) {
      wants_[i] = Want{};
      shades_[i] = 1;
      continue;
    }
    Watch(wants_[i]);
    const Picture* p = ExactFor(wants_[i]);
    if (!p) p = Nearest(wants_[i]);
    if (p) showing_.insert(p->texture);
  }
  // Over budget (a new screen coming in): the pictures this frame does not show go before the new
  // ones are made, not after.
  Evict(&showing_);
  for (size_t i = 0; i < items.size(); ++i)
    if (wants_[i].sprite) Request(wants_[i], items[i].sprite, waits);
  StartQueued(&showing_);
  // Pictures become textures as they finish, so a scene's worth of rasterised surfaces is never
  // held all at once next to its textures.
  auto finished = [&] {
    return std::count_if(waits.begin(), waits.end(), [](auto& t) { return t->Done(); });
  };
  for (auto done = finished(); done < static_cast<std::ptrdiff_t>(waits.size()); done = finished()) {
    pool_.WaitUntil([&] { return finished() > done; });
    Collect();
  }
  Collect();

  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (size_t i = 0; i < items.size(); ++i) {
    const DrawItem& d = items[i];
    if (!Visible(d)) continue;
    switch (d.kind) {
      case DrawItem::Kind::Sprite:
      case DrawItem::Kind::Image:
      case DrawItem::Kind::Scratch: {
        if (shades_[i]) {
          DrawShade(d);
          break;
        }
        if (!wants_[i].sprite) break;
        const Picture* p = d.bites.empty()                     ? PictureFor(wants_[i], d.sprite)
                           : d.kind == DrawItem::Kind::Scratch ? ScratchedFor(d, wants_[i])
                                                               : BittenFor(d, wants_[i]);
        if (!p || !p->texture) break;
        if (p == ExactFor(wants_[i]) && !(d.kind == DrawItem::Kind::Image && d.fill < 1))
          DrawSnapped(d, p->texture, p->w, p->h, p->opaque);
        else
          DrawPicture(d, p->texture, p->w, p->h, d.size.x, d.size.y, p->opaque);
        break;
      }
      case DrawItem::Kind::Particle: {
        if (wants_[i].sprite) {
          if (const Picture* p = PictureFor(wants_[i], d.sprite))
            DrawPicture(d, p->texture, p->w, p->h, d.size.x, d.size.y);
        } else if (SDL_Texture* shape = d.spark ? spark_ : dot_) {
          DrawPicture(d, shape, kDotSize, kDotSize, d.size.x, d.size.y);
        }
        break;
      }
      case DrawItem::Kind::RawImage: {
        auto it = table_.find(d.sprite);
        if (it != table_.end())
          DrawPicture(d, it->second.texture, it->second.w, it->second.h, d.size.x, d.size.y);
        break;
      }
      case DrawItem::Kind::Text: {
        float stretch = 1;
        if (const Picture* p = TextFor(d, scale, stretch)) {
          DrawItem t = d;
          t.flipX = false;
          if (exact_ && std::fmod(std::abs(d.angle), 360.f) < 1e-3f)
            DrawSnapped(t, p->texture, p->w, p->h, false);
          else
            DrawPicture(t, p->texture, p->w, p->h, static_cast<float>(p->w) * stretch / scale,
                        static_cast<float>(p->h) * stretch / scale);
        }
        break;
      }
    }
  }
  Evict();
}

void Renderer::Evict(const std::unordered_set<SDL_Texture*>* showing, size_t incoming) {
  bool beforeDrawing = showing != nullptr;
  // A scratch surface not drawn this frame has gone (or changed layer): its picture goes too.
  for (auto it = scratched_.begin(); !beforeDrawing && it != scratched_.end();) {
    if (it->second.used == frame_) {
      ++it;
      continue;
    }
    it->second.Free();
    it = scratched_.erase(it);
  }
  // A sprite drawn from its exact pictures lets go of bucket pictures it has not drawn for a while.
  for (auto& [id, s] : sprites_) {
    if (beforeDrawing || s.exact.empty()) continue;
    std::erase_if(s.pictures, [&](const Picture& p) {
      if (p.used + kSupersededFrames >= frame_) return false;
      SDL_DestroyTexture(p.texture);
      return true;
    });
  }
  size_t total = 0;
  for (auto& [o, sc] : scratched_) total += sc.picture.Bytes();
  for (auto& [id, s] : sprites_)
    for (auto* list : {&s.pictures, &s.exact})
      for (auto& p : *list) total += p.Bytes();
  for (auto* map : {&texts_, &bitten_})
    for (auto& [key, p] : *map) total += p.Bytes();
  stats_.textureBytes = total;
  // Pictures being made already hold their textures; `incoming` more are about to.
  for (auto& [id, task] : inflight_)
    if (task->texture) incoming += static_cast<size_t>(task->w) * static_cast<size_t>(task->h) * 4;
  total += incoming;
  if (total <= options_.textureBudget) return;
  // Over budget: drop the least recently drawn pictures that this frame did not use. Before drawing
  // that is known for sprite pictures (`showing`); texts and bites drawn last frame stay.
  uint64_t keepOthers = beforeDrawing ? frame_ - 1 : frame_;
  struct Old {
    uint64_t used;
    SDL_Texture* texture;
  };
  std::vector<Old> old;
  for (auto& [id, s] : sprites_)
    for (auto* list : {&s.pictures, &s.exact})
      for (auto& p : *list)
        if (p.used < frame_ && !(showing && showing->count(p.texture))) old.push_back({p.used, p.texture});
  for (auto* map : {&texts_, &bitten_})
    for (auto& [key, p] : *map)
      if (p.used < keepOthers) old.push_back({p.used, p.texture});
  std::sort(old.begin(), old.end(), [](const Old& a, const Old& b) { return a.used < b.used; });
  std::unordered_map<SDL_Texture*, bool> drop;
  size_t freed = 0;
  for (const Old& o : old) {
    if (total - freed <= options_.textureBudget) break;
    int w = 0, h = 0;
    SDL_QueryTexture(o.texture, nullptr, nullptr, &w, &h);
    freed += static_cast<size_t>(w) * h * 4;
    drop[o.texture] = true;
  }
  auto dropped = [&](const Picture& p) {
    if (!drop.count(p.texture)) return false;
    SDL_DestroyTexture(p.texture);
    return true;
  };
  for (auto& [id, s] : sprites_) {
    std::erase_if(s.pictures, dropped);
    std::erase_if(s.exact, dropped);
  }
  for (auto* map : {&texts_, &bitten_}) std::erase_if(*map, [&](auto& kv) { return dropped(kv.second); });
  stats_.textureBytes = total - incoming - freed;
}

}  // namespace cp::sdl
