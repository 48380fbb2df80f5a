#include "platform/draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

#include "platform/radix_sort.h"
#include "platform/world.h"

namespace cp {

namespace {

// A bite mark in world space: centre and radius in world units.
struct WorldBite {
  Vec3 centre;
  float radius;
};

// An item as the walk finds it: the fields of a DrawItem with its text left where it lives (in the
// component) and its bite marks in a shared list. The walk writes these small records in order;
// once their keys are sorted, each is written out into its DrawItem once, in drawing order.
struct Piece {
  DrawItem::Kind kind = DrawItem::Kind::Sprite;
  bool ui = false, flipX = false, spark = false;
  const Object* object = nullptr;
  int group = 0, order = 0;
  uint32_t sequence = 0;
  Vec2 centre, size;
  float angle = 0;
  Color color;
  const std::string* sprite = nullptr;  // nothing: no text
  float fill = 1, textSize = 0;
  uint32_t cutsFrom = 0, cutsCount = 0;  // its bite marks in Scratch::cuts
};

// What a draw list is built with, kept from frame to frame on each thread so that building one
// for a screen like the last allocates nothing.
struct Scratch {
  // Masks that name what they cut, by the object they cut (a mask may come after its food in the
  // hierarchy, so a walk that finds one is made again with them all known).
  std::vector<std::pair<ObjectId, WorldBite>> aimed;
  // The bites of the subtrees being walked, a stack: each subtree cut by masks of its own has a
  // range holding its parent's bites and then its own.
  std::vector<WorldBite> bites;
  std::vector<Piece> pieces;  // in hierarchy order
  std::vector<Vec3> cuts;     // the pieces' bite marks
  // Items the last list did not need, with their text and bite storage, for the next list.
  std::vector<DrawItem> spare;
  // The sort keys of the pieces: 16 bytes each, so a big list sorts within the cache.
  struct Key {
    uint64_t high;   // canvas flag and group (sign-flipped to sort unsigned)
    uint32_t order;  // order (sign-flipped)
    uint32_t at;     // where the piece is in the hierarchy-ordered list: its sequence
  };
  std::vector<Key> keys, spareKeys;
};

// Room reserved in a new item's sprite text: every sprite id and most texts fit, so reusing the
// item never grows it.
constexpr size_t kSpriteRoom = 48;

struct Walk {
  const World& world;
  Scratch& scratch;
  // The first walk finds the aimed masks as it goes; when it found any, the list is walked again
  // with them all known.
  bool findAimed = true;
  uint32_t seq = 0;

  Piece& Next() { return scratch.pieces.emplace_back(); }

  static WorldBite BiteOf(const Object& m, const SpriteMask& mask) {
    Vec3 s = m.LossyScale();
    return {m.Position(), mask.radius * 0.5f * (std::abs(s.x) + std::abs(s.y))};
  }

  // Appends the bites that cut o's subtree: its child masks that name nothing else, and the masks
  // that name o.
  void AddMasks(const Object& o, std::vector<WorldBite>& bites) const {
    for (ObjectId c : o.ChildIds()) {
      const Object* m = world.Get(c);
      if (!m || !m->IsActive()) continue;
      if (const SpriteMask* mask = m->Find<SpriteMask>(); mask && mask->enabled && mask->cuts.IsEmpty())
        bites.push_back(BiteOf(*m, *mask));
    }
    ObjectId self = o.Id();
    for (const auto& [target, bite] : scratch.aimed)
      if (target == self) bites.push_back(bite);
  }

  // Where an object is in the world: its position, scale and angle, found in one walk up.
  struct Placement {
    Vec3 position, scale;
    float angle = 0;
  };

  // The bites that reach a sprite of `o`, in its natural pixels from its centre (x right, y up),
  // onto the end of scratch.cuts.
  void LocalBites(const Placement& at, const SpriteRenderer& s, Vec2 natural,
                  std::span<const WorldBite> bites, Piece& d) const {
    std::vector<Vec3>& out = scratch.cuts;
    d.cutsFrom = static_cast<uint32_t>(out.size());
    out.insert(out.end(), s.bites.begin(), s.bites.end());
    d.cutsCount = static_cast<uint32_t>(out.size()) - d.cutsFrom;
    if (bites.empty()) return;
    Vec3 scale = at.scale;
    if (scale.x == 0 || scale.y == 0) return;
    float a = -at.angle * std::numbers::pi_v<float> / 180.f, c = std::cos(a), sn = std::sin(a);
    for (const WorldBite& b : bites) {
      float dx = b.centre.x - at.position.x, dy = b.centre.y - at.position.y;
      float x = (dx * c - dy * sn) / scale.x * Content::kPixelsPerUnit;
      float y = (dx * sn + dy * c) / scale.y * Content::kPixelsPerUnit;
      if (s.flipX) x = -x;
      float r = b.radius * 2 / (std::abs(scale.x) + std::abs(scale.y)) * Content::kPixelsPerUnit;
      // Bites whose tooth marks miss the sprite are left out.
      if (std::abs(x) - kBiteReach * r > natural.x / 2 || std::abs(y) - kBiteReach * r > natural.y / 2)
        continue;
      // Quarter pixels: a food that moves with its bites keeps the same cut-out picture.
      auto quarter = [](float v) { return std::round(v * 4) / 4; };
      out.push_back({quarter(x), quarter(y), quarter(r)});
    }
    d.cutsCount = static_cast<uint32_t>(out.size()) - d.cutsFrom;
  }

  // `from`, `to`: the range of scratch.bites that cuts o's parent's subtree. `sf`: the scale factor
  // of the nearest canvas above (1 without one), handed down rather than looked up for each element.
  void Visit(const Object& o, float alpha, int group, bool grouped, int canvasOrder, float sf, size_t from,
             size_t to) {
    if (!o.IsActive()) return;
    if (findAimed)
      if (const SpriteMask* mask = o.Find<SpriteMask>(); mask && mask->enabled && !mask->cuts.IsEmpty())
        scratch.aimed.push_back({mask->cuts.Id(), BiteOf(o, *mask)});
    std::vector<WorldBite>& stack = scratch.bites;
    const size_t mark = stack.size();
    if (!o.IsUi()) {
      // The parent's bites, then o's own; kept only when o has some.
      for (size_t i = from; i < to; ++i) stack.push_back(stack[i]);
      AddMasks(o, stack);
      if (stack.size() > mark + (to - from)) {
        from = mark;
        to = stack.size();
      } else {
        stack.resize(mark);
      }
    }
    auto bites = [&] { return std::span<const WorldBite>(stack.data() + from, to - from); };
    if (const CanvasGroup* g = o.Find<CanvasGroup>(); g && g->enabled) alpha *= g->alpha;
    if (const SortingGroup* sg = o.Find<SortingGroup>(); sg && sg->enabled) {
      group = sg->order;
      grouped = true;
    }
    if (const Canvas* c = o.Find<Canvas>()) {
      sf = c->scaleFactor;
      if (c->enabled) canvasOrder = c->order;
    }
    const Camera& cam = world.camera();
    float ppu = cam.PixelsPerUnit();
    // Most objects draw nothing of their own; their placement is worked out only when they do.
    bool placed = false;
    Placement at;
    auto place = [&]() -> const Placement& {
      if (!placed) o.WorldPlacement(at.position, at.scale, at.angle), placed = true;
      return at;
    };
    if (!o.IsUi()) {
      if (const SpriteRenderer* s = o.Find<SpriteRenderer>(); s && s->enabled && !s->sprite.empty()) {
        const Placement& pl = place();
        Vec2 px = world.content().SpritePixels(s->sprite);
        Piece& d = Next();
        d.kind = DrawItem::Kind::Sprite;
        d.object = &o;
        d.group = grouped ? group : s->order;
        d.order = grouped ? s->order : 0;
        d.sequence = seq++;
        d.centre = cam.WorldToScreen(pl.position);
        d.size = {px.x / Content::kPixelsPerUnit * pl.scale.x * ppu,
                  px.y / Content::kPixelsPerUnit * pl.scale.y * ppu};
        d.angle = pl.angle;
        d.flipX = s->flipX;
        d.color = s->color;
        d.color.a *= alpha;
        d.sprite = &s->sprite;
        LocalBites(pl, *s, px, bites(), d);
      }
      if (const ScratchReveal* sc = o.Find<ScratchReveal>(); sc && sc->enabled && !sc->layers.empty()) {
        // The next layer underneath, then the current one with its rubbed marks cut out.
        size_t top = std::min<size_t>(sc->layers.size() - 1, static_cast<size_t>(sc->layer));
        const Placement& pl = place();
        for (size_t l = std::min(top + 1, sc->layers.size() - 1) + 1; l-- > top;) {
          Vec2 px = world.content().SpritePixels(sc->layers[l]);
          Piece& d = Next();
          d.kind = DrawItem::Kind::Scratch;
          d.object = &o;
          d.group = grouped ? group : 0;
          d.sequence = seq++;
          d.centre = cam.WorldToScreen(pl.position);
          d.size = {px.x / Content::kPixelsPerUnit * pl.scale.x * ppu,
                    px.y / Content::kPixelsPerUnit * pl.scale.y * ppu};
          d.angle = pl.angle;
          d.color.a = alpha;
          d.sprite = &sc->layers[l];
          if (l == top) {
            d.cutsFrom = static_cast<uint32_t>(scratch.cuts.size());
            d.cutsCount = static_cast<uint32_t>(sc->marks.size());
            scratch.cuts.insert(scratch.cuts.end(), sc->marks.begin(), sc->marks.end());
          }
        }
      }
      if (const Particles* p = o.Find<Particles>(); p && !p->live.empty()) {
        // A wide spread is a burst: sparkles that pop up, spin and shrink as they fade. A narrow one
        // is a stream: drops stretched along the way they fly (a pour, a spray).
        bool burst = p->spread >= 90;
        int k = 0;
        for (auto& q : p->live) {
          Piece& d = Next();
          d.kind = DrawItem::Kind::Particle;
          d.object = &o;
          d.group = grouped ? group : 100;
          d.order = grouped ? 100 : 0;
          d.sequence = seq++;
          d.centre = cam.WorldToScreen(q.pos);
          float t = q.life > 0 ? std::clamp(q.age / q.life, 0.f, 1.f) : 1;
          float heading = std::atan2(q.vel.y, q.vel.x) * 180 / std::numbers::pi_v<float>;
          float sz = p->size * ppu;
          if (burst) {
            float pop = t < 0.15f ? 0.6f + 0.4f * t / 0.15f : 1 - 0.5f * (t - 0.15f) / 0.85f;
            d.size = {sz * pop, sz * pop};
            d.angle = heading + (k % 2 ? 1.f : -1.f) * 240 * q.age;
            d.spark = p->sprite.empty();
          } else {
            float speed = std::hypot(q.vel.x, q.vel.y);
            float stretch = 1 + std::min(2.f, 0.4f * speed);
            d.size = {sz * stretch * (1 - 0.3f * t), sz * 0.8f * (1 - 0.3f * t)};
            d.angle = heading;
          }
          d.color = p->color;
          d.color.a *= alpha * (1 - t * t);
          d.sprite = &p->sprite;
          ++k;
        }
      }
    } else {
      auto base = [&](DrawItem::Kind k) -> Piece& {
        Piece& d = Next();
        d.kind = k;
        d.object = &o;
        d.ui = true;
        d.group = canvasOrder;
        d.sequence = seq++;
        const Placement& pl = place();
        Vec3 p = pl.position, scale = pl.scale;
        d.centre = {Camera::kScreenW / 2 + p.x * sf, Camera::kScreenH / 2 - p.y * sf};
        d.size = {o.Size().x * scale.x * sf, o.Size().y * scale.y * sf};
        d.angle = pl.angle;
        return d;
      };
      if (const Image* im = o.Find<Image>(); im && im->enabled && !im->sprite.empty()) {
        Piece& d = base(DrawItem::Kind::Image);
        d.color = im->color;
        d.color.a *= alpha;
        d.sprite = &im->sprite;
        d.fill = im->filled ? im->fill : 1;
      }
      if (const RawImage* ri = o.Find<RawImage>(); ri && ri->enabled && !ri->texture.empty()) {
        Piece& d = base(DrawItem::Kind::RawImage);
        d.color = ri->color;
        d.color.a *= alpha;
        d.sprite = &ri->texture;
      }
      if (const Text* t = o.Find<Text>(); t && t->enabled && !t->text.empty()) {
        Piece& d = base(DrawItem::Kind::Text);
        d.color = t->color;
        d.color.a *= alpha;
        d.sprite = &t->text;
        d.textSize = t->size * sf;
      }
    }
    for (ObjectId c : o.ChildIds())
      if (const Object* co = world.Get(c)) Visit(*co, alpha, group, grouped, canvasOrder, sf, from, to);
    stack.resize(mark);
  }

  void VisitRoots() {
    scratch.bites.clear();
    scratch.pieces.clear();
    scratch.cuts.clear();
    seq = 0;
    for (ObjectId r : world.Roots())
      if (const Object* o = world.Get(r)) Visit(*o, 1, 0, false, 0, 1, 0, 0);
  }
};

}  // namespace

void BuildDrawList(const World& world, std::vector<DrawItem>& out) {
  thread_local Scratch scratch;
  // The storage for as many items as the scene may draw, taken when a scene that may draw more
  // than any before is first drawn, not item by item in later frames.
  if (const size_t room = world.DrawRoom();
      out.capacity() < room || scratch.pieces.capacity() < room ||
      std::min(scratch.keys.capacity(), scratch.spareKeys.capacity()) < room) {
    out.reserve(room);
    scratch.pieces.reserve(room);
    scratch.keys.reserve(room);
    scratch.spareKeys.reserve(room);  // the sort swaps the two
    scratch.spare.reserve(room);
    while (out.size() + scratch.spare.size() < room) scratch.spare.emplace_back().sprite.reserve(kSpriteRoom);
  }
  scratch.aimed.clear();
  Walk w{world, scratch};
  w.VisitRoots();
  if (!scratch.aimed.empty()) {
    // The masks that name their food were found on the way; the bites they cut are placed by a
    // second walk that knows them all, wherever they sit in the hierarchy.
    w.findAimed = false;
    w.VisitRoots();
  }
  // World items before user-interface ones, then by group, order and hierarchy order. The pieces
  // are in hierarchy order and each sort keeps the order of equal keys, so sorting by order and
  // then by canvas flag and group leaves them in drawing order.
  auto flip = [](int v) { return static_cast<uint32_t>(v) ^ 0x80000000u; };
  const std::vector<Piece>& pieces = scratch.pieces;
  std::vector<Scratch::Key>& keys = scratch.keys;
  keys.clear();
  for (uint32_t i = 0; i < pieces.size(); ++i) {
    const Piece& d = pieces[i];
    keys.push_back({(static_cast<uint64_t>(d.ui) << 32) | flip(d.group), flip(d.order), i});
  }
  RadixSort(keys, scratch.spareKeys, [](const Scratch::Key& k) { return k.order; });
  RadixSort(keys, scratch.spareKeys, [](const Scratch::Key& k) { return k.high; });
  // As many items as pieces, each keeping the storage of its text and bites from list to list.
  while (out.size() > pieces.size()) {
    scratch.spare.push_back(std::move(out.back()));
    out.pop_back();
  }
  while (out.size() < pieces.size()) {
    if (!scratch.spare.empty()) {
      out.push_back(std::move(scratch.spare.back()));
      scratch.spare.pop_back();
    } else {
      out.emplace_back().sprite.reserve(kSpriteRoom);
    }
  }
  // Each item written once, in drawing order.
  for (uint32_t i = 0; i < keys.size(); ++i) {
    const Piece& p = pieces[keys[i].at];
    DrawItem& d = out[i];
    d.kind = p.kind;
    d.object = p.object;
    d.ui = p.ui;
    d.group = p.group;
    d.order = p.order;
    d.sequence = p.sequence;
    d.centre = p.centre;
    d.size = p.size;
    d.angle = p.angle;
    d.flipX = p.flipX;
    d.color = p.color;
    if (p.sprite)
      d.sprite.assign(*p.sprite);
    else
      d.sprite.clear();
    d.fill = p.fill;
    d.spark = p.spark;
    d.textSize = p.textSize;
    d.bites.assign(scratch.cuts.begin() + p.cutsFrom, scratch.cuts.begin() + p.cutsFrom + p.cutsCount);
  }
}

std::vector<DrawItem> BuildDrawList(const World& world) {
  std::vector<DrawItem> out;
  BuildDrawList(world, out);
  return out;
}

}  // namespace cp
