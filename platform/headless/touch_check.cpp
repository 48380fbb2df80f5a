#include "platform/headless/touch_check.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <numbers>

#include "platform/ads_sim.h"
#include "platform/components.h"
#include "platform/draw.h"
#include "platform/image_library.h"
#include "platform/script.h"
#include "platform/world.h"

namespace cp {

namespace {

// Drawn at this opacity or less, a picture does not hide what is under it (a faded-out layer).
constexpr float kSeenAlpha = 0.05f;
// Where a finger lands on a control: the middle half of its touch area, on a 3 by 3 grid. Its
// edges may reach under a neighbour's picture (a touch area may be larger than its picture).
constexpr float kFingerAt[] = {0.25f, 0.5f, 0.75f};

// What a child can touch: an active, enabled button of the game, or a touch area (not a trigger
// zone) that something answers: its taps' calls, an enabled touch button, or a script on it (a drag,
// a hold). A disabled touch button switches its object off, the relay scripts beside it included,
// so a touch area nothing answers any more (an opened door) is no control.
bool IsControl(const Object& o) {
  if (!o.IsActiveInScene() || ads::OnOverlay(o)) return false;
  if (o.IsUi()) {
    const UiButton* b = o.Find<UiButton>();
    return b && b->enabled && b->interactable && !World::UiBlocked(o);
  }
  const TouchArea* t = o.Find<TouchArea>();
  if (!t || !t->enabled || t->trigger) return false;
  if (!t->onTap.empty()) return true;
  const TouchButton* tb = o.Find<TouchButton>();
  if (tb && !tb->enabled) return false;
  return (tb && !tb->pressMessage.empty()) ||
         std::any_of(o.Scripts().begin(), o.Scripts().end(), [](auto& s) { return s->IsActive(); });
}

// True while the object or one of its ancestors is on its way somewhere (a popup scaling in, a
// button sliding on): the check judges the screen once it has settled.
bool Settling(const World& world, const Object& o) {
  for (const Object* a = &o; a; a = a->Parent().Get())
    if (world.tweens().Settling(a->Id())) return true;
  return false;
}

bool Within(const Object* o, const Object& root) {
  for (; o; o = o->Parent().Get())
    if (o == &root) return true;
  return false;
}

// The opacity of a sprite's picture on a coarse grid (rows from the top), rasterised once per file:
// enough to tell its drawn shape from the transparent margin around it.
struct AlphaGrid {
  static constexpr int kSide = 48;
  int w = 0, h = 0;
  std::vector<uint8_t> alpha;
};

const AlphaGrid* AlphaOf(const World& world, const std::string& sprite) {
  // Worlds on other threads (tests) share the pictures; entries stay where they are once made.
  static std::mutex mutex;
  static std::map<std::filesystem::path, AlphaGrid> grids;
  std::lock_guard lock(mutex);
  auto file = world.content().SpriteFile(sprite);
  if (!file) return nullptr;
  auto [it, added] = grids.try_emplace(*file);
  AlphaGrid& g = it->second;
  if (!added) return g.alpha.empty() ? nullptr : &g;
  Vec2 natural = world.content().SpritePixels(sprite);
  float longer = std::max({natural.x, natural.y, 1.0f});
  int w = std::max(1, static_cast<int>(std::lround(AlphaGrid::kSide * natural.x / longer)));
  int h = std::max(1, static_cast<int>(std::lround(AlphaGrid::kSide * natural.y / longer)));
  SDL_Surface* loaded = nullptr;
  const ImageCalls* img = Images();
  if (SDL_RWops* rw = img ? SDL_RWFromFile(file->string().c_str(), "rb") : nullptr) {
    loaded = file->extension() == ".svg" ? img->LoadSizedSVG_RW(rw, w, h) : img->Load_RW(rw, 0);
    SDL_RWclose(rw);
  }
  SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (!rgba) return nullptr;  // unreadable: judged by its rectangle
  g.w = rgba->w;
  g.h = rgba->h;
  g.alpha.resize(static_cast<size_t>(g.w) * static_cast<size_t>(g.h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < g.h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < g.w; ++x) g.alpha[static_cast<size_t>(y * g.w + x)] = row[x * 4 + 3];
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return &g;
}

// True when `p` (screen pixels) lies on what `d` draws: inside its rectangle (rotation and fill
// included) and, for a picture, on a pixel of it that is not see-through; a text covers the
// middle of its box that its letters take.
bool Covers(const World& world, const DrawItem& d, Vec2 p) {
  float dx = p.x - d.centre.x, dy = d.centre.y - p.y;  // y up, as the angle is counted
  float a = -d.angle * std::numbers::pi_v<float> / 180;
  float x = dx * std::cos(a) - dy * std::sin(a), y = dx * std::sin(a) + dy * std::cos(a);
  float w = std::fabs(d.size.x), h = std::fabs(d.size.y);
  if (w <= 0 || h <= 0) return false;
  if (d.kind == DrawItem::Kind::Text) {
    // Letters about 0.6 of the text size wide, one text size high, centred in the box.
    float tw = std::min(w, 0.6f * d.textSize * static_cast<float>(d.sprite.size())),
          th = std::min(h, d.textSize);
    return std::fabs(x) <= tw / 2 && std::fabs(y) <= th / 2;
  }
  float left = -w / 2, right = left + w * std::clamp(d.fill, 0.0f, 1.0f);
  if (x < left || x > right || std::fabs(y) > h / 2) return false;
  if (d.kind != DrawItem::Kind::Sprite && d.kind != DrawItem::Kind::Image) return true;
  const AlphaGrid* g = d.sprite.empty() ? nullptr : AlphaOf(world, d.sprite);
  if (!g) return true;
  float u = (x + w / 2) / w, v = (h / 2 - y) / h;
  if (d.flipX) u = 1 - u;
  int gx = std::clamp(static_cast<int>(u * static_cast<float>(g->w)), 0, g->w - 1);
  int gy = std::clamp(static_cast<int>(v * static_cast<float>(g->h)), 0, g->h - 1);
  return static_cast<float>(g->alpha[static_cast<size_t>(gy * g->w + gx)]) / 255 * d.color.a > kSeenAlpha;
}

std::string Pixels(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

bool Excepted(const std::vector<TouchException>& exceptions, const std::string& scene,
              const std::string& path) {
  return std::any_of(exceptions.begin(), exceptions.end(), [&](const TouchException& e) {
    return (e.scene.empty() || e.scene == scene) && e.path == path;
  });
}

}  // namespace

std::vector<std::string> FindTouchFaults(const World& world, const std::vector<TouchException>& exceptions) {
  std::vector<const Object*> controls;
  world.ForEachObject([&](Object& o) {
    if (IsControl(o) && !Settling(world, o)) controls.push_back(&o);
  });
  std::vector<std::string> found;
  if (controls.empty()) return found;
  std::vector<DrawItem> drawn = BuildDrawList(world);
  // Each picture's reach on screen, whatever its turn: a quick test before the exact one.
  std::vector<float> reach(drawn.size());
  for (size_t i = 0; i < drawn.size(); ++i) reach[i] = std::hypot(drawn[i].size.x, drawn[i].size.y) / 2;
  const std::string& scene = world.SceneName();
  // The middle first: most controls are reached there.
  constexpr float kOrder[] = {0.5f, 0.25f, 0.75f};
  for (const Object* control : controls) {
    const Object& c = *control;
    World::TouchRect r = world.TouchRectOf(c);
    float w = r.max.x - r.min.x, h = r.max.y - r.min.y;
    // Scaled down to nothing (a closed popup), it is not on this screen.
    if (w < 1 || h < 1) continue;
    auto at = [&](float fx, float fy) { return Vec2{r.min.x + w * fx, r.min.y + h * fy}; };
    // A control that a finger reaches nowhere in the middle of it is not on this screen either:
    // something that takes touches lies over it (a popup or loading screen over a step left active).
    bool reached = false;
    for (float fy : kOrder)
      for (float fx : kOrder)
        if (!reached) {
          Obj hit = world.PickAt(at(fx, fy));
          reached = Within(hit.Get(), c) || (hit && Within(&c, *hit));
        }
    if (!reached) continue;
    std::string path = c.Path();
    if (Excepted(exceptions, scene, path)) continue;
    if (w < kFingertipPixels || h < kFingertipPixels)
      found.push_back(path + " is " + Pixels(w) + " by " + Pixels(h) + " px, smaller than a fingertip (" +
                      Pixels(kFingertipPixels) + " px)");
    // Over it: a picture drawn after the control's first picture (its own or its children's)
    // that is not part of it. A control that draws nothing to be seen (a touch area over a part of
    // a larger picture, such as a pan's handle) has nothing to be drawn over.
    size_t first = drawn.size();
    for (size_t i = 0; i < drawn.size() && first == drawn.size(); ++i)
      if (Within(drawn[i].object, c) && drawn[i].color.a > kSeenAlpha) first = i;
    Vec2 lo = at(kFingerAt[0], kFingerAt[0]), hi = at(kFingerAt[2], kFingerAt[2]);
    for (size_t i = first + 1; i < drawn.size(); ++i) {
      const DrawItem& d = drawn[i];
      if (d.centre.x + reach[i] < lo.x || d.centre.x - reach[i] > hi.x || d.centre.y + reach[i] < lo.y ||
          d.centre.y - reach[i] > hi.y)
        continue;
      if (!d.object || Within(d.object, c) || d.kind == DrawItem::Kind::Particle || d.color.a <= kSeenAlpha ||
          ads::OnOverlay(*d.object))
        continue;
      std::string over;
      for (float fy : kFingerAt)
        for (float fx : kFingerAt)
          if (Vec2 p = at(fx, fy); over.empty() && Covers(world, d, p))
            over = path + " has " + d.object->Path() + " drawn over it (at " + Pixels(p.x) + ", " +
                   Pixels(p.y) + " px)";
      if (!over.empty()) {
        found.push_back(over);
        break;
      }
    }
  }
  return found;
}

std::string CheckTouchAreas(const World& world, const std::vector<TouchException>& exceptions, int limit) {
  std::vector<std::string> found = FindTouchFaults(world, exceptions);
  std::string out;
  for (size_t i = 0; i < found.size() && static_cast<int>(i) < limit; ++i) out += (i ? "; " : "") + found[i];
  if (static_cast<int>(found.size()) > limit)
    out += " (and " + std::to_string(found.size() - static_cast<size_t>(limit)) + " more)";
  return out;
}

const std::vector<TouchException>& TouchExceptions() {
  static const std::vector<TouchException> exceptions = {};
  return exceptions;
}

}  // namespace cp
