#include "platform/sdl/window.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/sdl/offscreen.h"
#include "platform/world.h"

namespace cp::sdl {

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr int kMaxStepsPerFrame = 5;  // beyond this the game slows down instead of stuttering

// True when the machine shows a device that OpenGL could draw with.
bool HasGraphicsDevice() {
#ifdef __linux__
  if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE"); soft && *soft && std::string(soft) != "0")
    return false;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    std::string name = entry.path().filename().string();
    if (name.starts_with("renderD") || name.starts_with("card")) return true;
  }
  return std::filesystem::exists("/dev/nvidia0", ec);
#else
  return true;
#endif
}

// Hints read when the video subsystem starts, whichever starts it first.
void SetVideoHints(bool software) {
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // Without this SDL probes OpenGL to decide how to show a software-drawn window, which loads the
  // very driver the software renderer is there to avoid.
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

constexpr Uint32 kVideo = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

}  // namespace

EarlyVideo::EarlyVideo(bool software) {
  SetVideoHints(software);
  started_ = SDL_InitSubSystem(kVideo) == 0;
}

EarlyVideo::~EarlyVideo() {
  if (started_) SDL_QuitSubSystem(kVideo);
}

RendererChoice ChooseRenderer(const std::string& asked) {
  if (asked == "software") return {true, true, "asked for"};
  if (asked == "default") return {true, false, "asked for"};
  if (asked != "auto" && !asked.empty()) return {false, false, "no such renderer choice: " + asked};
  if (HasGraphicsDevice()) return {true, false, "a graphics device is there"};
  return {true, true, "no graphics device found"};
}

Window::Window(World& world, Options options) : world_(world), options_(std::move(options)) {
  // The first screen's pictures are rasterised on worker threads while the display connection and
  // the graphics context are made, which take about as long.
  renderer_ = std::make_unique<Renderer>(world_.content(), options_.renderer);
  renderer_->Prefetch(world_,
                      std::min(static_cast<float>(options_.width) / Camera::kScreenW,
                               static_cast<float>(options_.height) / Camera::kScreenH),
                      options_.software);
  auto fail = [this](const char* what) {
    error_ = std::string(what) + SDL_GetError();
    renderer_.reset();
  };
  SetVideoHints(options_.software);
  // Counted: when EarlyVideo has started it, this only takes a reference.
  if (SDL_InitSubSystem(kVideo) != 0) {
    fail("no display: ");
    return;
  }
  videoStarted_ = true;
  window_ =
      SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                       options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    fail("no window: ");
    return;
  }
  SDL_SetWindowMinimumSize(window_, 320, 180);
  // The software renderer has no vsync; the frame loop paces it.
  Uint32 flags = options_.software ? SDL_RENDERER_SOFTWARE : 0;
  if (options_.vsync && !options_.software) flags |= SDL_RENDERER_PRESENTVSYNC;
  sdl_ = SDL_CreateRenderer(window_, -1, flags);
  if (!sdl_ && !options_.software) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl_) {
    fail("no renderer: ");
    return;
  }
  renderer_->Attach(sdl_);

  // The haptic device is looked for at the first vibration, not while the first frame is awaited.
  world_.device().onVibrate = [this] {
    if (!hapticLooked_) {
      hapticLooked_ = true;
      if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
        haptic_ = SDL_HapticOpen(0);
        if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
          SDL_HapticClose(haptic_);
          haptic_ = nullptr;
        }
      }
    }
    if (haptic_) SDL_HapticRumblePlay(haptic_, 0.75f, 300);
  };
  world_.device().onOpenAddress = [this](const std::string& url) {
    // The device has already refused anything but web and store addresses; check again anyway.
    if (Device::IsAllowedAddress(url) && SDL_OpenURL(url.c_str()) != 0)
      world_.Log("The address could not be opened: " + std::string(SDL_GetError()));
  };
  lastFrame_ = SDL_GetPerformanceCounter();
}

Window::~Window() {
  world_.device().onOpenAddress = nullptr;
  world_.device().onVibrate = nullptr;
  if (haptic_) SDL_HapticClose(haptic_);
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
  if (SDL_WasInit(SDL_INIT_HAPTIC)) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  if (videoStarted_) SDL_QuitSubSystem(kVideo);
}

std::string Window::RendererName() const {
  SDL_RendererInfo info;
  if (!sdl_ || SDL_GetRendererInfo(sdl_, &info) != 0) return "none";
  return info.name;
}

void Window::ToggleFullscreen() {
  SDL_SetWindowFullscreen(window_, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::IsFullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::UpdatePause() {
  world_.SetAppPaused(!focused_ || minimised_ || background_);
  if (Hidden() != wasHidden_) {
    wasHidden_ = Hidden();
    if (onHidden) onHidden(wasHidden_);
  }
}

bool Window::PumpEvents() {
  Input& in = world_.input();
  // With a logical size set, SDL hands over mouse positions in screen pixels and finger positions
  // as fractions of the letterboxed screen.
  auto finger = [](const SDL_TouchFingerEvent& f) {
    return Vec2{f.x * Camera::kScreenW, f.y * Camera::kScreenH};
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_AC_BACK) quit_ = true;
        if (e.key.keysym.sym == SDLK_F11 || (e.key.keysym.sym == SDLK_ESCAPE && IsFullscreen()))
          ToggleFullscreen();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerDown_) break;
        mouseHeld_ = true;
        in.Press({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) break;
        in.MoveTo({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_) break;
        mouseHeld_ = false;
        in.Release({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        break;
      case SDL_FINGERDOWN:
        if (fingerDown_ || mouseHeld_) break;
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
        in.Press(finger(e.tfinger));
        break;
      case SDL_FINGERMOTION:
        if (fingerDown_ && e.tfinger.fingerId == finger_) in.MoveTo(finger(e.tfinger));
        break;
      case SDL_FINGERUP:
        if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
        fingerDown_ = false;
        in.Release(finger(e.tfinger));
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            exposed_ = true;
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            break;
          default:
            break;
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        background_ = true;
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        background_ = false;
        break;
      default:
        break;
    }
  }
  // Once per frame, after every event: a window that loses and regains focus within one frame (as
  // it opens, say) neither pauses nor resumes the app.
  UpdatePause();
  return !quit_;
}

void Window::UpdateCursor() {
  if (bool shown = world_.input().PointerVisible(); shown != cursorShown_) {
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
    cursorShown_ = shown;
  }
}

void Window::Draw() {
  UpdateCursor();
  renderer_->Draw(world_);
}

void Window::Present() {
  SDL_RenderPresent(sdl_);
}

bool Window::Screenshot(const std::string& path) {
  Draw();
  return SaveRendererPng(sdl_, path);
}

void Window::Pace() {
  Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 next = lastFrame_ + static_cast<Uint64>(kStep * static_cast<double>(freq));
  Uint64 now = SDL_GetPerformanceCounter();
  if (now < next) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / freq));
  now = SDL_GetPerformanceCounter();
  // After a long stall start afresh rather than racing to catch up.
  lastFrame_ = now > next + freq / 4 ? now : next;
}

void Window::ScriptFrame(bool pace) {
  if (!PumpEvents()) throw WindowClosed();
  Draw();
  Present();
  if (onFrame) onFrame();
  if (pace) Pace();
}

// A screen where nothing moves is not drawn again and again: once the frames have repeated the one
// before for longer than the renderer takes to settle (exact pictures made after 8 steady frames,
// bucket pictures let go a second later), the loop still steps the world but leaves the window as
// it is, until the draw list changes or the window needs drawing.
bool Window::StandsStill() {
  constexpr int kSettleFrames = 90;
  stillFrames_ = renderer_->WouldRepeat(world_) ? stillFrames_ + 1 : 0;
  return stillFrames_ > kSettleFrames && !exposed_;
}

void Window::Run(double maxSeconds) {
  Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  double carry = kStep;  // the first frame steps at once
  while (PumpEvents()) {
    Uint64 now = SDL_GetPerformanceCounter();
    carry += std::min(0.25, static_cast<double>(now - last) / static_cast<double>(freq));
    last = now;
    if (Hidden()) {
      carry = 0;
      SDL_WaitEventTimeout(nullptr, 100);
      continue;
    }
    int steps = 0;
    while (carry >= kStep && steps < kMaxStepsPerFrame) {
      world_.Step(static_cast<float>(kStep));
      carry -= kStep;
      ++steps;
    }
    if (steps == kMaxStepsPerFrame) carry = 0;
    if (steps == 0) {  // nothing changed: wait for the next step instead of drawing again
      SDL_Delay(static_cast<Uint32>(std::max(0.0, (kStep - carry) * 1000)));
      continue;
    }
    if (StandsStill()) {
      UpdateCursor();
    } else {
      Draw();
      Present();
      exposed_ = false;
    }
    if (onFrame) onFrame();
    if (maxSeconds > 0 && world_.Time() >= maxSeconds - 1e-9) break;
  }
}

}  // namespace cp::sdl
