// Atomic reads and writes of a plain variable that other threads also touch, for values that must
// stay ordinary fields (class-wide script fields, for one). std::atomic_ref would do this, but the
// libc++ that Debian's clang and Android's NDK ship does not have it yet; the compiler builtins
// below are what it is made of on both GCC and clang.
#pragma once

#include <type_traits>

namespace cp {

template <class T>
requires std::is_trivially_copyable_v<T> &&(sizeof(T) <= sizeof(void*)) T AtomicLoad(const T& value) {
  return __atomic_load_n(&value, __ATOMIC_SEQ_CST);
}

template <class T>
requires std::is_trivially_copyable_v<T> &&(sizeof(T) <= sizeof(void*)) void AtomicStore(T& target, T value) {
  __atomic_store_n(&target, value, __ATOMIC_SEQ_CST);
}

}  // namespace cp
