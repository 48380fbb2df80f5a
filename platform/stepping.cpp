/*
 * Moves particles, scratch surfaces and animators forward by one frame. Step advances the tweens,
 * then walks the world's stepped list once, running particles and rubbing while it notes which
 * objects have a playing animator. The noted ids are stepped in a second pass, because animation
 * events may change the hierarchy. StepParticles turns elapsed time into a count that
 * EmitParticles spawns.
 */
#include "platform/stepping.h"

#include <algorithm>
#include <cmath>

#include "platform/world.h"

namespace cp {

namespace {

// The pointer rubs the surface's current layer where it is, in the layer's natural pixels.
void RubScratch(World& world, Object& o, ScratchReveal& s) {
  if (s.layers.empty()) return;
  const std::string& top = s.layers[std::min<size_t>(s.layers.size() - 1, static_cast<size_t>(s.layer))];
  Vec3 scale = o.LossyScale();
  if (scale.x == 0 || scale.y == 0) return;
  Vec3 p = world.camera().ScreenToWorld(world.input().Position()), at = o.Position();
  // Turning the offset by minus the object's angle undoes its rotation: at 90 degrees, a pointer
  // one unit above the object lands on the layer's +x axis.
  float a = -o.Euler().z * 3.14159265f / 180.f, c = std::cos(a), sn = std::sin(a);
  float dx = p.x - at.x, dy = p.y - at.y;
  Vec2 local{(dx * c - dy * sn) / scale.x * Content::kPixelsPerUnit,
             (dx * sn + dy * c) / scale.y * Content::kPixelsPerUnit};
  float radius = s.brush * 2 / (std::abs(scale.x) + std::abs(scale.y)) * Content::kPixelsPerUnit;
  s.Rub(local, radius, world.content().SpritePixels(top));
}

void StepParticles(World& world, Object& o, Particles& p, float dt) {
  p.time += dt;
  if (p.playing) {
    if (!p.loop && p.time >= p.duration) {
      p.playing = false;
    } else {
      // The fraction is carried over so that slow rates still emit: at 10 per second and 0.016 s
      // steps, 0.16 builds up each frame and the seventh yields one particle, leaving 0.12.
      p.carry += p.rate * dt;
      int n = static_cast<int>(p.carry);
      p.carry -= static_cast<float>(n);
      EmitParticles(world, o, p, n);
    }
  }
  for (auto& q : p.live) {
    q.age += dt;
    q.pos = q.pos + q.vel * dt;
    q.vel.y -= 2.f * dt;
  }
  std::erase_if(p.live, [](const Particles::Particle& q) { return q.age >= q.life; });
}

}  // namespace

void ComponentStepper::Step(World& world, float dt) {
  world.tweens().Update(dt);
  std::vector<ObjectId>& animated = animated_;
  animated.clear();
  const bool held = world.input().Held();
  // Nothing below changes the hierarchy, so the world's list stays as it is during the walk.
  for (ObjectId id : world.Lists().stepped) {
    Object* o = world.Get(id);
    if (!o || !o->IsActiveInScene()) continue;
    if (Animator* a = o->Find<Animator>(); a && a->enabled && a->current >= 0) animated.push_back(id);
    if (Particles* p = o->Find<Particles>(); p && (p->playing || !p->live.empty()))
      StepParticles(world, *o, *p, dt);
    if (ScratchReveal* s = o->Find<ScratchReveal>(); s && s->enabled && held) RubScratch(world, *o, *s);
  }
  for (ObjectId id : animated) {
    // Looked up again, since an earlier animator's event may have destroyed or deactivated this
    // object.
    Object* o = world.Get(id);
    if (!o || !o->IsActiveInScene()) continue;
    Animator* a = o->Find<Animator>();
    if (a && a->enabled) world.Guard(nullptr, "animation", [&] { StepAnimator(*o, *a, dt); });
  }
}

void EmitParticles(World& world, Object& o, Particles& p, int n) {
  Vec3 origin = o.Position();
  float base = std::atan2(p.direction.y, p.direction.x);
  for (int i = 0; i < n && p.live.size() < Particles::kMaxLive; ++i) {
    // The spread is the full cone in degrees: 60 gives up to 30 either side of the direction.
    float a = base + world.RandomFloat(-0.5f, 0.5f) * p.spread * 3.14159265f / 180.f;
    float v = p.speed * world.RandomFloat(0.6f, 1.2f);
    p.live.push_back(
        {origin, {std::cos(a) * v, std::sin(a) * v, 0}, 0, p.life * world.RandomFloat(0.7f, 1.1f)});
  }
}

}  // namespace cp
