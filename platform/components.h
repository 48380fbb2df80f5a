// Components that a scene object may carry besides its scripts: drawing, touch, buttons, sound,
// particles and the scratch-reveal surface. They are plain state that scripts set and the
// backends read; the few operations that need the engine (sound, particles) go through the owner.
//
// Each type says here all that the rest of the engine needs of it: `kKey`, its key in a scene
// object; `kName`, how errors name it; and `Fields`, the values a scene file may give it, read
// through the scene loader's reader `f` (each `f.Kind("key", member)` reads one value, checked,
// and answers whether the file gave it). Adding a type is its struct and a row in
// `ComponentTypes` at the end of this file: objects store it, scene files read it, errors name it.
#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/block_pool.h"
#include "platform/math.h"
#include "platform/value.h"

namespace cp {

class Object;

// One action placed in scene data: call an operation on an object, or restart a named tween of it.
struct SceneCall {
  Obj target;
  std::string op;      // operation to call, or empty
  Value arg;           // its argument
  std::string tween;   // named tween to restart instead, or empty
  int setActive = -1;  // 0 or 1: deactivate or activate the target instead
};

// Copies `calls` into `into` before they run, as a call may change the list it came from. `into`
// is grown, never shrunk, so its texts keep their storage from one use to the next and a copy of
// calls like those before allocates nothing. Returns the copies.
inline std::span<const SceneCall> CopyCalls(const std::vector<SceneCall>& calls,
                                            std::vector<SceneCall>& into) {
  if (into.size() < calls.size()) into.resize(calls.size());
  std::copy(calls.begin(), calls.end(), into.begin());
  return {into.data(), calls.size()};
}

// A list to copy calls into, made with room for the calls of most buttons and tweens and their
// texts, so that even the first copies made in a frame allocate nothing.
inline std::vector<SceneCall> CallRoom() {
  std::vector<SceneCall> calls(8);
  for (SceneCall& c : calls) {
    c.op.reserve(48);
    c.tween.reserve(32);
  }
  return calls;
}

// Components come from the block pool, beside the object they were added to.
struct Component : block_pool::Pooled {
  Object* owner = nullptr;
  bool enabled = true;
};

// A sprite in world space, drawn centred on its object.
struct SpriteRenderer : Component {
  static constexpr std::string_view kKey = "sprite", kName = "sprite";
  std::string sprite;  // sprite id (file stem under content/sprites), may be empty
  Color color;
  int order = 0;  // sorting order: higher draws on top
  bool flipX = false;
  std::vector<Vec3> bites;  // bite marks cut out of the sprite, in the sprite's local units

  template <class F>
  void Fields(F& f) {
    f.Sprite("id", sprite);
    f.Colour("color", color);
    f.Int("order", order);
    f.Bool("enabled", enabled);
    f.Bool("flipX", flipX);
  }
};

// A bite mark: cuts a round bite with tooth marks out of every sprite under its parent object (the
// parent's own and its descendants'), or under `cuts` when that is set, centred on the mask's
// position. Copies of a mask template placed on the food are how eating leaves bites; destroying
// them makes it whole.
struct SpriteMask : Component {
  static constexpr std::string_view kKey = "mask", kName = "mask";
  float radius = 0.4f;  // world units at scale 1
  Obj cuts;             // the food, when the mask is not its child

  template <class F>
  void Fields(F& f) {
    f.Num("radius", radius);
    f.ObjectPath("cuts", cuts);
    f.Bool("enabled", enabled);
    if (radius <= 0) f.Fail("a mask's radius is above 0");
  }
};

// Makes an object and its children sort together at one order.
struct SortingGroup : Component {
  static constexpr std::string_view kKey = "sortingGroup", kName = "sorting group";
  int order = 0;

  template <class F>
  void Fields(F& f) {
    f.Int("order", order);
    f.Bool("enabled", enabled);
  }
};

// A 2D box touch area (and trigger zone when `trigger` is set), centred on its object plus offset.
// A tap (pressed and released over it) runs `onTap`, the scene's calls for world buttons.
struct TouchArea : Component {
  static constexpr std::string_view kKey = "touch", kName = "touch area";
  Vec2 size{1, 1};
  Vec2 offset;
  bool trigger = false;
  std::vector<SceneCall> onTap;

  template <class F>
  void Fields(F& f) {
    f.Calls("onTap", onTap);
    if (!f.XY("size", size)) f.OwnSpriteSize(size);  // without a size, the object's sprite's
    f.XY("offset", offset);
    f.Bool("trigger", trigger);
    f.Bool("enabled", enabled);
  }
};

// A user-interface picture; `fill` crops it horizontally from the left (loading bars).
struct Image : Component {
  static constexpr std::string_view kKey = "image", kName = "image";
  std::string sprite;
  Color color;
  float fill = 1;
  bool filled = false;    // whether fill applies
  bool touchable = true;  // receives pointer events
  void SetFill(float f) { fill = f < 0 ? 0 : (f > 1 ? 1 : f); }

  template <class F>
  void Fields(F& f) {
    f.Sprite("sprite", sprite);
    f.Colour("color", color);
    if (f.Num("fill", fill)) SetFill(fill);
    f.Bool("filled", filled);
    f.Bool("touchable", touchable);
    f.Bool("enabled", enabled);
    f.NeedUi("an image belongs to a user-interface element (under a canvas)");
    if (!sprite.empty()) f.SizeObjectTo(sprite);  // unless the object gives its size
  }
};

// A user-interface picture showing a texture made at run time (downloaded pictures).
struct RawImage : Component {
  static constexpr std::string_view kKey = "rawImage", kName = "raw image";
  std::string texture;  // key of a texture in the engine's texture table
  Color color;

  template <class F>
  void Fields(F& f) {
    f.Str("texture", texture);
    f.Colour("color", color);
    f.Bool("enabled", enabled);
  }
};

struct Text : Component {
  static constexpr std::string_view kKey = "text", kName = "text";
  std::string text;
  float size = 48;
  Color color{0.25f, 0.15f, 0.1f, 1};

  template <class F>
  void Fields(F& f) {
    f.Str("text", text);
    f.Num("size", size);
    f.Colour("color", color);
    f.Bool("enabled", enabled);
  }
};

// Fades a user-interface element and its children together.
struct CanvasGroup : Component {
  static constexpr std::string_view kKey = "canvasGroup", kName = "canvas group";
  float alpha = 1;
  bool touchable = true;

  template <class F>
  void Fields(F& f) {
    f.Num("alpha", alpha);
    f.Bool("touchable", touchable);
  }
};

// The root of a user-interface layer: children are placed in canvas pixels around the screen centre.
struct Canvas : Component {
  static constexpr std::string_view kKey = "canvas", kName = "canvas";
  float scaleFactor = 1;
  int order = 0;

  template <class F>
  void Fields(F& f) {
    f.Num("scaleFactor", scaleFactor);
    f.Int("order", order);
  }
};

// A user-interface button: pressing it runs the scene's calls and the listeners added by code.
struct UiButton : Component {
  static constexpr std::string_view kKey = "button", kName = "button";
  bool interactable = true;
  std::vector<SceneCall> onPress;
  std::vector<std::function<void()>> listeners;

  template <class F>
  void Fields(F& f) {
    f.Calls("onPress", onPress);
    f.NeedUi("a button belongs to a user-interface element (under a canvas)");
    f.Bool("interactable", interactable);
    f.Bool("enabled", enabled);
  }
};

// A button on a 2D object: a tap calls the operation named by its press message on its object.
struct TouchButton : Component {
  static constexpr std::string_view kKey = "touchButton", kName = "touch button";
  std::string pressMessage;

  template <class F>
  void Fields(F& f) {
    f.Op("message", pressMessage);
    f.Bool("enabled", enabled);
  }
};

// A particle effect; the engine simulates the particles so they can be drawn and inspected.
struct Particles : Component {
  static constexpr std::string_view kKey = "particles", kName = "particle effect";
  struct Particle {
    Vec3 pos, vel;
    float age = 0, life = 1;
  };
  std::string sprite;
  Color color{1, 0.9f, 0.4f, 1};
  float rate = 20;     // particles per second while emitting
  int burst = 12;      // particles at each start
  float duration = 1;  // seconds of emission after a start
  bool loop = false;   // emit until stopped
  float speed = 2, life = 0.8f, size = 0.25f;
  Vec3 direction{0, 1, 0};  // main direction; particles spread around it
  float spread = 180;       // degrees around the direction
  bool playOnStart = false;

  bool playing = false;
  float time = 0, carry = 0;
  int starts = 0;                         // how many times it was started
  static constexpr size_t kMaxLive = 96;  // particles alive at once
  std::vector<Particle> live;             // room for kMaxLive from the start: emitting allocates nothing

  Particles() { live.reserve(kMaxLive); }

  void Play();
  void Stop() { playing = false; }
  bool IsPlaying() const { return playing || !live.empty(); }

  template <class F>
  void Fields(F& f) {
    f.Sprite("sprite", sprite);
    f.Colour("color", color);
    f.Num("rate", rate);
    f.Int("burst", burst);
    f.Num("duration", duration);
    f.Bool("loop", loop);
    f.Num("speed", speed);
    f.Num("life", life);
    f.Num("size", size);
    f.XYZ("direction", direction);
    f.Num("spread", spread);
    f.Bool("playOnStart", playOnStart);
  }
};

// A sound player. Play and stop go to the audio backend and the trace.
struct AudioSource : Component {
  static constexpr std::string_view kKey = "audio", kName = "audio source";
  std::string clip;
  float volume = 1;
  bool loop = false;
  bool music = false;  // plays on the music channel
  bool playOnStart = false;

  bool playing = false;
  double startedAt = 0;
  float length = 0;  // seconds of the clip being played

  void Play();
  void PlayOnce(const std::string& clipId);  // plays a clip over whatever is playing
  void Stop();
  void SetVolume(float v);
  bool IsPlaying() const;

  template <class F>
  void Fields(F& f) {
    f.Clip("clip", clip);
    f.Num("volume", volume);
    f.Bool("loop", loop);
    f.Bool("music", music);
    f.Bool("playOnStart", playOnStart);
    f.Bool("enabled", enabled);
  }
};

// A surface that the finger rubs away layer by layer, showing the next layer (if any) through the
// rubbed places; the game only moves it to the next layer. While the pointer is held over the
// surface the engine rubs a round mark of `brush` radius wherever it goes.
struct ScratchReveal : Component {
  static constexpr std::string_view kKey = "scratch", kName = "scratch surface";
  static constexpr int kGrid = 24;  // the layer is kGrid x kGrid cells for the revealed share
  std::vector<std::string> layers;  // sprites from top to bottom
  int layer = 0;
  float brush = 0.4f;  // world units at scale 1
  float revealed = 0;  // 0..1 of the current layer's cells rubbed away
  std::vector<Vec3>
      marks;  // rubbed on the current layer: x, y from its centre (y up), radius, natural pixels
  std::vector<uint8_t> cells;  // kGrid x kGrid, row 0 at the top: 1 once rubbed

  void NextLayer() {
    if (layer + 1 < static_cast<int>(layers.size())) ++layer;
    revealed = 0;
    marks.clear();
    cells.clear();
  }
  // Rubs a mark at `at` (natural pixels from the centre) on a layer of `natural` pixels; a mark
  // close to the last one adds nothing. True when it added one.
  bool Rub(Vec2 at, float radius, Vec2 natural);

  template <class F>
  void Fields(F& f) {
    f.Sprites("layers", layers);
    f.Num("brush", brush);
    f.Bool("enabled", enabled);
  }
};

struct Animator;     // platform/animation.h
struct NamedTweens;  // platform/tween.h

template <class... C>
struct TypeList {};

// Every component type, in the order a scene object's components are read and built.
using ComponentTypes =
    TypeList<SpriteRenderer, SortingGroup, TouchArea, Image, RawImage, Text, CanvasGroup, Canvas, UiButton,
             TouchButton, Particles, AudioSource, ScratchReveal, SpriteMask, Animator, NamedTweens>;

}  // namespace cp
