// A shared library opened when it is first needed instead of by the program loader at start-up.
// The HTTP client and the sound mixer pull in some sixty further libraries between them (TLS,
// Kerberos, LDAP, codecs, a synthesiser), whose loading and relocation cost about as long as the
// rest of the game's start-up; neither is needed for the first frame, and most runs never make a
// request. Opening is tried once, from whichever thread asks first; the file names are tried in
// order and the first that opens is kept open until the program ends.
// CP_LIBRARY_BIND fills a call table: from the opened library, or, in a build that links the
// libraries (CHEFPOP_LINK_LIBRARIES, as a phone's package does), straight from the function.
#pragma once

#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

namespace cp {

class LazyLibrary {
 public:
  explicit LazyLibrary(std::initializer_list<const char*> names);
  LazyLibrary(const LazyLibrary&) = delete;
  LazyLibrary& operator=(const LazyLibrary&) = delete;

  // Opens the library at the first call; every call answers whether it is open.
  bool Open();
  // Why it is not open, or which function it lacks; empty when all went well.
  const std::string& Error() const { return error_; }

  // Sets `fn` to the library's function `symbol`: false (and the reason in Error) when the library
  // is not open or does not export it.
  template <class F>
  bool Bind(F*& fn, const char* symbol) {
    fn = reinterpret_cast<F*>(Address(symbol));
    return fn != nullptr;
  }

 private:
  void* Address(const char* symbol);

  std::vector<std::string> names_;
  std::once_flag once_;
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace cp

// Puts `function` of `library` in `slot`; an expression that is false (the reason in the library's
// Error) when it cannot be had.
#ifdef CHEFPOP_LINK_LIBRARIES
#define CP_LIBRARY_BIND(library, slot, function) ((void)(library), (slot) = &function, true)
#else
#define CP_LIBRARY_BIND(library, slot, function) (library).Bind((slot), #function)
#endif
