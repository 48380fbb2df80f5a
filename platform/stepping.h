// Component stepping: what moves by itself once a frame, after the scripts, timed calls and
// routines. Tweens go first; then, in hierarchy order, every active object's particles and (while
// the pointer is held) its scratch surface; last the animators of the objects that had one playing
// when the walk began, so that an animation event which changes the hierarchy cannot skip or
// repeat another object's animator.
#pragma once

#include <vector>

#include "platform/handle.h"

namespace cp {

class World;
class Object;
struct Particles;

class ComponentStepper {
 public:
  void Step(World& world, float dt);

 private:
  std::vector<ObjectId> animated_;  // kept from frame to frame so that steady frames allocate nothing
};

// Emits `n` particles of an effect from its object's position, with the world's random draws.
void EmitParticles(World& world, Object& o, Particles& p, int n);

}  // namespace cp
