// Tween update cost per running tween, and heap allocations per frame once tweens are running.
// The engine's TweenSystem steps N looping tweens of mixed kinds, easings and loop kinds on N
// objects; the peer, tweeny (Debian's libtweeny-dev), steps the same tweens (same start and end
// values, durations, easings, loop kinds) and writes the values into the same objects. tweeny has
// no loops, so the peer restarts, reverses or shifts a tween itself when it reaches its end, and it
// has no shake, which it approximates by tweening the progress and applying the engine's formula.
// Counters: ns_per_tween (thread CPU time per tween per frame), allocs_per_frame (must be 0 for the
// engine).
#include <benchmark/benchmark.h>
#include <time.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/world.h"
#include "support/alloc_counter.h"

#ifdef CHEFPOP_HAVE_TWEENY
#include <tweeny.h>
#endif

namespace {

using cp::Ease;
using cp::LoopKind;
using cp::TweenKind;
using cp::TweenSpec;
using cp::Vec3;

constexpr float kFrame = 1.0f / 60;
constexpr std::array<Ease, 12> kEases = {
    Ease::Linear,    Ease::InOutSine,   Ease::OutQuad,    Ease::InOutCubic, Ease::OutBack, Ease::InOutBack,
    Ease::OutBounce, Ease::InOutBounce, Ease::OutElastic, Ease::InOutExpo,  Ease::InBack,  Ease::OutCirc};
constexpr std::array<LoopKind, 3> kLoops = {LoopKind::Restart, LoopKind::BackAndForth, LoopKind::Incremental};
constexpr std::array<TweenKind, 9> kKinds = {
    TweenKind::MoveLocal, TweenKind::MoveLocalX, TweenKind::Scale,
    TweenKind::RotateBy,  TweenKind::RotateTo,   TweenKind::Fade,
    TweenKind::Move,      TweenKind::MoveLocalY, TweenKind::ShakeRotation};

// The i-th tween of the mix, with its start value given (the peer needs both ends up front).
struct Case {
  TweenKind kind;
  Ease ease;
  LoopKind loop;
  float seconds;
  Vec3 from, to;
};

Case MakeCase(int i) {
  Case c{kKinds[i % kKinds.size()],
         kEases[i % kEases.size()],
         kLoops[(i / 3) % kLoops.size()],
         0.5f + 0.25f * static_cast<float>(i % 7),
         {},
         {}};
  float f = static_cast<float>(i % 11);
  switch (c.kind) {
    case TweenKind::Scale:
      c.from = {1, 1, 1}, c.to = {1.3f, 1.3f, 1};
      break;
    case TweenKind::RotateBy:
    case TweenKind::RotateTo:
      c.from = {0, 0, f}, c.to = {0, 0, f + 90};
      break;
    case TweenKind::ShakeRotation:
      c.from = {0, 0, 15}, c.to = {0, 0, 15};  // strength; the start angle is the object's own
      break;
    case TweenKind::Fade:
      c.from = {1, 0, 0}, c.to = {0.2f, 0, 0};
      break;
    case TweenKind::MoveLocalX:
      c.from = {f, 0, 0}, c.to = {f + 1, 0, 0};
      break;
    case TweenKind::MoveLocalY:
      c.from = {f, 0, 0}, c.to = {f, -1, 0};
      break;
    default:
      c.from = {f, 1, 0}, c.to = {f - 2, 3, 0};
      break;
  }
  return c;
}

std::unique_ptr<cp::World> MakeWorld(int n, std::vector<cp::Object*>& objects) {
  auto world = std::make_unique<cp::World>(cp::WorldOptions{});
  objects.clear();
  for (int i = 0; i < n; ++i) {
    cp::Obj o = world->Create("Tweened");
    o->Add<cp::SpriteRenderer>();
    objects.push_back(o.Get());
  }
  return world;
}

double ThreadCpuNs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e9 + static_cast<double>(ts.tv_nsec);
}

// Runs `frame` untimed for a while and reports the heap allocations one frame makes; then the
// timed loop, reported per tween.
template <class F>
void Measure(benchmark::State& state, int n, F frame) {
  constexpr int kSample = 600;
  uint64_t allocs0 = cp::bench::Allocations();
  for (int f = 0; f < kSample; ++f) frame();
  state.counters["allocs_per_frame"] = static_cast<double>(cp::bench::Allocations() - allocs0) / kSample;
  // Thread CPU time, as the benchmark's own CPU column: a busy neighbour does not count.
  double t0 = ThreadCpuNs();
  for (auto _ : state) frame();
  state.counters["ns_per_tween"] = (ThreadCpuNs() - t0) / static_cast<double>(state.iterations()) / n;
}

void BM_EngineTweens(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<cp::Object*> objects;
  auto world = MakeWorld(n, objects);
  for (int i = 0; i < n; ++i) {
    Case c = MakeCase(i);
    TweenSpec s;
    s.kind = c.kind;
    s.to = c.to;
    if (c.kind != TweenKind::ShakeRotation) s.from = c.from;
    s.duration = c.seconds;
    s.ease = c.ease;
    s.loops = -1;
    s.loopKind = c.loop;
    world->tweens().Start(objects[i]->Self(), s);
  }
  for (int f = 0; f < 60; ++f) world->tweens().Update(kFrame);  // every tween started
  if (world->tweens().Count() != static_cast<size_t>(n)) {
    state.SkipWithError("tweens did not keep running");
    return;
  }
  Measure(state, n, [&] { world->tweens().Update(kFrame); });
  benchmark::DoNotOptimize(objects[0]->LocalPosition());
}
BENCHMARK(BM_EngineTweens)->Arg(1000)->Arg(10000);

#ifdef CHEFPOP_HAVE_TWEENY

using PeerTween = tweeny::tween<float, float, float>;

template <class E>
PeerTween Make(const Case& c, E easing) {
  auto ms = static_cast<uint16_t>(c.seconds * 1000);
  if (c.kind == TweenKind::ShakeRotation)
    return tweeny::from(0.f, 0.f, 0.f).to(1.f, 1.f, 1.f).during(ms).via(tweeny::easing::linear);
  return tweeny::from(c.from.x, c.from.y, c.from.z).to(c.to.x, c.to.y, c.to.z).during(ms).via(easing);
}

PeerTween MakePeer(const Case& c) {
  using E = tweeny::easing;
  switch (c.ease) {
    case Ease::InOutSine:
      return Make(c, E::sinusoidalInOut);
    case Ease::OutQuad:
      return Make(c, E::quadraticOut);
    case Ease::InOutCubic:
      return Make(c, E::cubicInOut);
    case Ease::OutBack:
      return Make(c, E::backOut);
    case Ease::InOutBack:
      return Make(c, E::backInOut);
    case Ease::OutBounce:
      return Make(c, E::bounceOut);
    case Ease::InOutBounce:
      return Make(c, E::bounceInOut);
    case Ease::OutElastic:
      return Make(c, E::elasticOut);
    case Ease::InOutExpo:
      return Make(c, E::exponentialInOut);
    case Ease::InBack:
      return Make(c, E::backIn);
    case Ease::OutCirc:
      return Make(c, E::circularOut);
    default:
      return Make(c, E::linear);
  }
}

struct Peer {
  PeerTween tween;
  Case c;
  cp::Object* object;
  cp::SpriteRenderer* sprite;
  Vec3 shift;  // added by incremental loops
};

void Write(Peer& p, const std::array<float, 3>& v) {
  Vec3 x{v[0] + p.shift.x, v[1] + p.shift.y, v[2] + p.shift.z};
  switch (p.c.kind) {
    case TweenKind::Move:
      p.object->SetPosition(x);
      break;
    case TweenKind::Scale:
      p.object->SetLocalScale(x);
      break;
    case TweenKind::RotateBy:
    case TweenKind::RotateTo:
      p.object->SetLocalEuler(x);
      break;
    case TweenKind::ShakeRotation: {
      float raw = v[0];
      float wave = std::sin(raw * p.c.seconds * 10 * 6.2831853f);
      p.object->SetLocalEuler(p.c.to * (wave * (1 - raw)));
      break;
    }
    case TweenKind::Fade:
      p.sprite->color.a = x.x;
      break;
    default:
      p.object->SetLocalPosition(x);
      break;
  }
}

void StepPeer(Peer& p, int32_t ms) {
  const auto& v = p.tween.step(ms, true);
  Write(p, v);
  float progress = p.tween.progress();
  if (progress >= 1 && p.tween.direction() > 0) {
    if (p.c.loop == LoopKind::BackAndForth) {
      p.tween.backward();
    } else {
      if (p.c.loop == LoopKind::Incremental && p.c.kind != TweenKind::ShakeRotation)
        p.shift = p.shift + (p.c.to - p.c.from);
      p.tween.seek(0.f, true);
    }
  } else if (progress <= 0 && p.tween.direction() < 0) {
    p.tween.forward();
  }
}

void BM_TweenyTweens(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<cp::Object*> objects;
  auto world = MakeWorld(n, objects);
  std::vector<Peer> peers;
  peers.reserve(n);
  for (int i = 0; i < n; ++i) {
    Case c = MakeCase(i);
    peers.push_back({MakePeer(c), c, objects[i], objects[i]->Find<cp::SpriteRenderer>(), {}});
  }
  // 60 Hz in whole milliseconds: 17, 17, 16, ...
  int frame = 0;
  auto ms = [&frame] {
    ++frame;
    return static_cast<int32_t>(frame * 1000 / 60 - (frame - 1) * 1000 / 60);
  };
  auto frameOfPeers = [&] {
    int32_t dt = ms();
    for (auto& p : peers) StepPeer(p, dt);
  };
  for (int f = 0; f < 60; ++f) frameOfPeers();
  Measure(state, n, frameOfPeers);
  benchmark::DoNotOptimize(objects[0]->LocalPosition());
}
BENCHMARK(BM_TweenyTweens)->Arg(1000)->Arg(10000);

#endif

}  // namespace

BENCHMARK_MAIN();
