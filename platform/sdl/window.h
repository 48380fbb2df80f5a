// The game in a window. The 1920x1080 screen is letterboxed into a resizable window (SDL maps
// mouse and finger positions back to screen pixels); F11 toggles fullscreen and Escape leaves it
// (Escape never quits: a small child at the keyboard would end the game); the back key or closing
// the window quits. The system pointer is shown or hidden as the game asks. The mouse and the
// first finger down drive the engine's pointer (further fingers are ignored until the first
// lifts). Losing focus, minimising and the background events of a phone pause the app; while the
// window is hidden the game does not step. Vibration goes to an SDL haptic device when there is one
// (the engine's trace line is written either way) and allowed addresses open in the system browser.
// The first screen's pictures are rasterised on worker threads while the display connection and
// graphics context are being made.
// The renderer is SDL's default (accelerated) one unless the choice says software: on a machine
// without a graphics chip the default one is OpenGL on a software rasteriser, which costs a tenth
// of a second to load and more memory than the whole game, while SDL's own software renderer
// draws the game's mostly unscaled pictures about as fast.
#pragma once

#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/sdl/renderer.h"

namespace cp::sdl {

// Which renderer a window uses and why, from what was asked: "software", "default" (SDL's choice,
// accelerated where there is a graphics chip) or "auto" (software when the machine shows no
// graphics device: on Linux none under /dev/dri nor an NVIDIA one, or LIBGL_ALWAYS_SOFTWARE set).
struct RendererChoice {
  bool ok = true;  // false for a word that is none of the three
  bool software = false;
  std::string reason;
};
RendererChoice ChooseRenderer(const std::string& asked);

// SDL's video subsystem started ahead of the window, while the program has no thread but its
// main one (before the world opens its stores and the renderer its workers). Starting video opens
// the X input method, which reads the half-megabyte Compose table one getc at a time; once a
// process has had a second thread, glibc locks every such call, which made the game's video
// start about 7 ms of CPU slower than a program that only opens a window. A failure here is not
// reported: the window tries again when it opens and says why it has no display.
class EarlyVideo {
 public:
  explicit EarlyVideo(bool software);
  ~EarlyVideo();
  EarlyVideo(const EarlyVideo&) = delete;
  EarlyVideo& operator=(const EarlyVideo&) = delete;

 private:
  bool started_ = false;
};

// Thrown out of a scripted frame when the player closes the window.
struct WindowClosed : std::runtime_error {
  WindowClosed() : std::runtime_error("the window was closed") {}
};

class Window {
 public:
  struct Options {
    int width = 1280, height = 720;
    std::string title = "Chef Pop";
    bool vsync = true;
    bool software = false;  // use SDL's software renderer instead of the default one
    Renderer::Options renderer{.waitForPictures = false};
  };

  Window(World& world, Options options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool Ok() const { return sdl_ != nullptr; }
  const std::string& Error() const { return error_; }

  // Handles the pending events; false once the player has asked to quit.
  bool PumpEvents();
  void Draw();                               // draws the world into the back buffer
  void Present();                            // shows what was drawn
  bool Screenshot(const std::string& path);  // draws the world and writes it as PNG
  void ToggleFullscreen();
  bool IsFullscreen() const;
  bool Hidden() const { return minimised_ || background_; }

  // Plays at a fixed 60 Hz until the player quits or `maxSeconds` of game time (0: no limit).
  void Run(double maxSeconds);
  // One frame of a script run: events, drawing, presenting, and with `pace` waiting out the rest
  // of the 1/60 s. Throws WindowClosed when the player quits.
  void ScriptFrame(bool pace);

  // Told when the window is hidden or shown again (sound pauses meanwhile).
  std::function<void(bool hidden)> onHidden;
  // Called after each frame (in Run, also after one left undrawn because the screen stood still).
  std::function<void()> onFrame;

  Renderer& renderer() { return *renderer_; }
  SDL_Window* sdlWindow() const { return window_; }
  std::string RendererName() const;

 private:
  void UpdatePause();
  void Pace();
  bool StandsStill();
  void UpdateCursor();

  World& world_;
  Options options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  SDL_Haptic* haptic_ = nullptr;
  bool hapticLooked_ = false;
  bool videoStarted_ = false;  // holds a reference on SDL's video subsystem
  std::unique_ptr<Renderer> renderer_;
  std::string error_;
  bool quit_ = false, focused_ = true, minimised_ = false, background_ = false, wasHidden_ = false;
  bool mouseHeld_ = false, cursorShown_ = true;
  SDL_FingerID finger_ = 0;
  bool fingerDown_ = false;
  Uint64 lastFrame_ = 0;
  int stillFrames_ = 0;  // frames in a row that would have repeated the one before
  bool exposed_ = true;  // the window needs drawing whatever the world shows (opened, uncovered, resized)
};

}  // namespace cp::sdl
