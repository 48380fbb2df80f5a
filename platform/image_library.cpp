/*
 * Binds a table of SDL2_image functions at first use and keeps the outcome, table or error text,
 * in one record that both public calls read.
 */
#include "platform/image_library.h"

#include "platform/lazy_library.h"

namespace cp {

namespace {

struct Loaded {
  ImageCalls calls{};
  bool ok = false;
  std::string error;
};

const Loaded& Load() {
  static const Loaded loaded = [] {
    static LazyLibrary library{"libSDL2_image-2.0.so.0", "libSDL2_image.so", "libSDL2_image-2.0.0.dylib"};
    Loaded l;
#define CP_BIND(name) CP_LIBRARY_BIND(library, l.calls.name, IMG_##name)
    // Stops at the first failure, so the library's error describes that one.
    l.ok = CP_BIND(Load) && CP_BIND(Load_RW) && CP_BIND(LoadPNG_RW) && CP_BIND(LoadJPG_RW) &&
           CP_BIND(LoadSizedSVG_RW) && CP_BIND(SavePNG);
#undef CP_BIND
    if (!l.ok) l.error = "SDL2_image could not be loaded (" + library.Error() + ")";
    return l;
  }();
  return loaded;
}

}  // namespace

const ImageCalls* Images() {
  const Loaded& l = Load();
  return l.ok ? &l.calls : nullptr;
}

const std::string& ImagesError() {
  return Load().error;
}

}  // namespace cp
