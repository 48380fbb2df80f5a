// The window's event handling on SDL's dummy video driver (no display needed): mouse and fingers
// drive the engine's one pointer, focus, minimising and a phone's background events pause the app,
// and sound follows the window being hidden.
#include "platform/sdl/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/world.h"
#include "tests/sdl/picture.h"

namespace cp::test {
namespace {

class WindowEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    WorldOptions o;
    o.contentDir = swatches_.Root();
    world_ = std::make_unique<World>(o);
    ASSERT_TRUE(world_->LoadSceneText(R"({"scene":"Test","objects":[]})", "test"));
    sdl::Window::Options wo;
    wo.width = 960;  // half the screen: window pixels are two screen pixels
    wo.height = 540;
    wo.vsync = false;
    wo.software = true;
    window_ = std::make_unique<sdl::Window>(*world_, wo);
    ASSERT_TRUE(window_->Ok()) << window_->Error();
    window_->onHidden = [this](bool hidden) { hiddenCalls_.push_back(hidden); };
    Frame();
  }
  void TearDown() override {
    window_.reset();
    unsetenv("SDL_VIDEODRIVER");
  }
  // Pumps the pushed events and steps one frame, which applies the pointer changes.
  void Frame() {
    ASSERT_TRUE(window_->PumpEvents());
    world_->Step(1.f / 60);
  }
  Uint32 WindowId() const { return SDL_GetWindowID(window_->sdlWindow()); }
  void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = WindowId();
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.windowID = WindowId();
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    Push(e);
  }
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
  }
  void WindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = WindowId();
    e.window.event = event;
    Push(e);
  }
  void AppEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    Push(e);
  }
  Input& In() { return world_->input(); }

  SwatchContent swatches_;
  std::unique_ptr<World> world_;
  std::unique_ptr<sdl::Window> window_;
  std::vector<bool> hiddenCalls_;
};

TEST_F(WindowEvents, the_mouse_drives_the_pointer_in_screen_pixels_through_the_letterbox) {
  // The 960x540 window shows the 1920x1080 screen at half size.
  Mouse(SDL_MOUSEBUTTONDOWN, 200, 150);
  Frame();
  EXPECT_TRUE(In().WentDown());
  EXPECT_TRUE(In().Held());
  EXPECT_FLOAT_EQ(In().Position().x, 400);
  EXPECT_FLOAT_EQ(In().Position().y, 300);
  Mouse(SDL_MOUSEMOTION, 250, 160);
  Frame();
  EXPECT_FLOAT_EQ(In().Position().x, 500);
  EXPECT_FLOAT_EQ(In().Position().y, 320);
  Mouse(SDL_MOUSEBUTTONUP, 250, 160);
  Frame();
  EXPECT_TRUE(In().WentUp());
  EXPECT_FALSE(In().Held());
  // Mouse events that SDL makes up from touches are ignored: the finger events carry the touch.
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID);
  Frame();
  EXPECT_FALSE(In().Held());
  // A taller window letterboxes the screen with 90 px bars above and below.
  SDL_SetWindowSize(window_->sdlWindow(), 960, 720);
  Frame();
  Mouse(SDL_MOUSEBUTTONDOWN, 480, 90 + 270);
  Frame();
  EXPECT_FLOAT_EQ(In().Position().x, 960);
  EXPECT_FLOAT_EQ(In().Position().y, 540);
}

TEST_F(WindowEvents, the_first_finger_is_the_pointer_and_later_fingers_are_ignored) {
  Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
  Frame();
  EXPECT_TRUE(In().WentDown());
  EXPECT_FLOAT_EQ(In().Position().x, 480);  // a quarter of 1920
  EXPECT_FLOAT_EQ(In().Position().y, 540);
  Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);  // a second finger: no new press, no jump
  Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f);
  Frame();
  EXPECT_FALSE(In().WentDown());
  EXPECT_FLOAT_EQ(In().Position().x, 480);
  Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
  Frame();
  EXPECT_FLOAT_EQ(In().Position().x, 960);
  Finger(SDL_FINGERUP, 8, 0.8f, 0.8f);  // the second finger lifting does not release
  Frame();
  EXPECT_TRUE(In().Held());
  Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
  Frame();
  EXPECT_TRUE(In().WentUp());
  // With no finger down, a new first finger is the pointer again.
  Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);
  Frame();
  EXPECT_TRUE(In().WentDown());
  EXPECT_FLOAT_EQ(In().Position().x, 192);
}

TEST_F(WindowEvents, focus_minimising_and_background_pause_the_app_and_hiding_pauses_sound) {
  // A window event (SDL_WINDOWEVENT_*) or, with window false, an event type of its own.
  struct Ev {
    bool window;
    Uint32 code;
  };
  struct Step {
    const char* what;
    std::vector<Ev> events;
    bool paused, hidden;
  };
  const Step steps[] = {
      {"focus lost", {{true, SDL_WINDOWEVENT_FOCUS_LOST}}, true, false},
      {"focus back", {{true, SDL_WINDOWEVENT_FOCUS_GAINED}}, false, false},
      {"minimised", {{true, SDL_WINDOWEVENT_MINIMIZED}}, true, true},
      {"restored", {{true, SDL_WINDOWEVENT_RESTORED}}, false, false},
      {"background", {{false, SDL_APP_WILLENTERBACKGROUND}}, true, true},
      {"foreground", {{false, SDL_APP_DIDENTERFOREGROUND}}, false, false},
      {"lost and back in one frame",
       {{true, SDL_WINDOWEVENT_FOCUS_LOST}, {true, SDL_WINDOWEVENT_FOCUS_GAINED}},
       false,
       false},
  };
  world_->trace().KeepLines(true);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    for (Ev e : s.events) e.window ? WindowEvent(static_cast<Uint8>(e.code)) : AppEvent(e.code);
    Frame();
    EXPECT_EQ(world_->AppPaused(), s.paused);
    EXPECT_EQ(window_->Hidden(), s.hidden);
  }
  EXPECT_EQ(hiddenCalls_, (std::vector<bool>{true, false, true, false}));
  int pauses = 0;
  for (auto& l : world_->trace().Lines()) pauses += l.value("type", "") == "app";
  EXPECT_EQ(pauses, 6);  // the flicker within one frame reported nothing
}

TEST_F(WindowEvents, without_a_haptic_device_vibrating_writes_its_trace_line_and_nothing_else) {
  world_->trace().KeepLines(true);
  world_->device().Vibrate();
  world_->device().Vibrate();  // the device is looked for once
  int vibrations = 0;
  for (auto& l : world_->trace().Lines()) vibrations += l.value("type", "") == "vibrate";
  EXPECT_EQ(vibrations, 2);
}

TEST_F(WindowEvents, closing_the_window_or_the_back_key_quits_and_other_keys_do_not) {
  struct Case {
    SDL_Keycode key;  // 0: close the window
    bool quits;
  };
  for (Case c :
       {Case{SDLK_SPACE, false}, Case{SDLK_ESCAPE, false}, Case{SDLK_AC_BACK, true}, Case{0, true}}) {
    SCOPED_TRACE(c.key);
    sdl::Window::Options wo;
    wo.vsync = false;
    wo.software = true;
    window_ = std::make_unique<sdl::Window>(*world_, wo);
    ASSERT_TRUE(window_->Ok());
    SDL_Event e{};
    if (c.key) {
      e.type = SDL_KEYDOWN;
      e.key.windowID = WindowId();
      e.key.keysym.sym = c.key;
    } else {
      e.type = SDL_QUIT;
    }
    Push(e);
    EXPECT_EQ(window_->PumpEvents(), !c.quits);
  }
}

TEST(RendererChoice, asked_words_pick_the_renderer_and_auto_looks_at_the_machine) {
  struct Case {
    const char* asked;
    bool ok, software;
  };
  for (Case c : {Case{"software", true, true}, Case{"default", true, false}, Case{"gpu", false, false}}) {
    sdl::RendererChoice got = sdl::ChooseRenderer(c.asked);
    EXPECT_EQ(got.ok, c.ok) << c.asked;
    EXPECT_EQ(got.software, c.software) << c.asked;
  }
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);  // OpenGL itself would draw in software
  sdl::RendererChoice soft = sdl::ChooseRenderer("auto");
  unsetenv("LIBGL_ALWAYS_SOFTWARE");
  EXPECT_TRUE(soft.software);
  EXPECT_FALSE(soft.reason.empty());
}

TEST_F(WindowEvents, escape_leaves_fullscreen_and_does_nothing_in_a_window) {
  auto key = [&](SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = WindowId();
    e.key.keysym.sym = k;
    Push(e);
    return window_->PumpEvents();
  };
  EXPECT_TRUE(key(SDLK_F11));
  EXPECT_TRUE(window_->IsFullscreen());
  EXPECT_TRUE(key(SDLK_ESCAPE));
  EXPECT_FALSE(window_->IsFullscreen());
  EXPECT_TRUE(key(SDLK_ESCAPE));
  EXPECT_FALSE(window_->IsFullscreen());
}

TEST_F(WindowEvents, the_system_pointer_is_hidden_and_shown_as_the_game_asks) {
  for (bool shown : {false, true}) {
    world_->input().SetPointerVisible(shown);
    window_->Draw();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), shown ? SDL_ENABLE : SDL_DISABLE);
  }
}

// A screen where nothing moves is drawn until the renderer has settled and then left as it is,
// while the world goes on stepping; uncovering the window or a change on screen draws again.
TEST_F(WindowEvents, a_still_screen_is_not_drawn_again_until_it_changes_or_is_uncovered) {
  ASSERT_TRUE(world_->LoadSceneText(R"({"scene":"Still","objects":[{"name":"Dot","sprite":{"id":"red"}}]})",
                                    "still"));
  auto drawn = [&] { return window_->renderer().stats().frames; };
  uint64_t before = drawn();
  window_->Run(2.0);  // 120 steps; the first 90 or so are drawn
  uint64_t settled = drawn() - before;
  EXPECT_GE(world_->Time(), 2.0 - 1e-6);
  EXPECT_GT(settled, 60u);
  EXPECT_LT(settled, 110u);
  before = drawn();
  window_->Run(2.3);
  EXPECT_EQ(drawn(), before) << "nothing moved";
  WindowEvent(SDL_WINDOWEVENT_EXPOSED);
  window_->Run(2.4);
  EXPECT_EQ(drawn(), before + 1) << "uncovered: drawn once";
  world_->Find("Dot")->SetPosition({1, 0, 0});
  window_->Run(2.5);
  EXPECT_GT(drawn(), before + 1) << "moved";
}

}  // namespace
}  // namespace cp::test
