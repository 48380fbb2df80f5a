#include "platform/lazy_library.h"

#include <dlfcn.h>

namespace cp {

LazyLibrary::LazyLibrary(std::initializer_list<const char*> names) : names_(names.begin(), names.end()) {}

bool LazyLibrary::Open() {
  std::call_once(once_, [this] {
    std::string tried;
    for (const std::string& name : names_) {
      // Local: the functions are reached through Bind only, and nothing of the library's can stand
      // in for a name another part of the program uses.
      if ((handle_ = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL))) return;
      const char* why = dlerror();
      tried += (tried.empty() ? "" : "; ") + (why ? std::string(why) : name + ": not found");
    }
    error_ = names_.empty() ? "no library named" : tried;
  });
  return handle_ != nullptr;
}

void* LazyLibrary::Address(const char* symbol) {
  if (!Open()) return nullptr;
  dlerror();
  void* address = dlsym(handle_, symbol);
  if (!address) error_ = std::string("the library lacks ") + symbol;
  return address;
}

}  // namespace cp
