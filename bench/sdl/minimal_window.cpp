// The yardstick of the start-up benchmark: the least an SDL program does to show a frame. It opens
// a window, clears it, presents one frame and quits. Like the game, it writes "first-frame" to the
// file descriptor named in CHEFPOP_NOTIFY_FD once the frame is presented.
// Run as `sdl_minimal_window software` it takes SDL's software renderer the way the game's window
// does (no OpenGL probed for showing the window); without an argument, SDL's default renderer.
#include <SDL2/SDL.h>
#include <unistd.h>

#include <cstring>

int main(int argc, char** argv) {
  const bool software = argc > 1 && std::strcmp(argv[1], "software") == 0;
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_PRESENTVSYNC)
             : nullptr;
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 255, 200, 220, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  if (const char* fd = SDL_getenv("CHEFPOP_NOTIFY_FD")) {
    int n = SDL_atoi(fd);
    if (n >= 3 && write(n, "first-frame\n", 12) > 0) close(n);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
