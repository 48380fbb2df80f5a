// SDL2_image, opened when a picture is first decoded, rasterised or saved rather than by the
// program loader. It brings a dozen codec libraries (TIFF with its compressors, WebP, JPEG, PNG)
// whose loading took some 3 ms before main(); a window whose first screen comes from the picture
// cache needs none of them before its first frame, and a headless run that decodes no picture never
// loads them. Opening is tried once, from whichever thread asks first. A build that links its
// libraries (CHEFPOP_LINK_LIBRARIES, as a phone's package does) binds the functions at build time.
#pragma once

#include <SDL_image.h>

#include <string>

namespace cp {

// The SDL2_image functions the game calls.
struct ImageCalls {
  decltype(&IMG_Load) Load;
  decltype(&IMG_Load_RW) Load_RW;
  decltype(&IMG_LoadPNG_RW) LoadPNG_RW;
  decltype(&IMG_LoadJPG_RW) LoadJPG_RW;
  decltype(&IMG_LoadSizedSVG_RW) LoadSizedSVG_RW;
  decltype(&IMG_SavePNG) SavePNG;
};

// The calls, or null when SDL2_image cannot be had; ImagesError then says why.
const ImageCalls* Images();
// "SDL2_image could not be loaded (...)", or empty when it was.
const std::string& ImagesError();

}  // namespace cp
