# Cross-build for 64-bit ARM Linux with clang against libc++, as phones build, and Debian's arm64
# libraries installed through multiarch (dpkg --add-architecture arm64): headers in /usr/include,
# libraries and their pkg-config files in /usr/lib/aarch64-linux-gnu. The result runs here under
# qemu-aarch64.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
# LLVM's linker links any target, so no arm64 binutils are needed.
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=lld)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -fuse-ld=lld)

# libc++ for arm64. Debian's arm64 libc++ packages cannot be installed beside the x86-64 ones (both
# put their libraries in /usr/lib/llvm-14/lib), so scripts/port-check unpacks them into
# build-arm64-libcxx/ and the build takes the headers and the static libraries from there, linked
# into the program as an app does with the NDK's c++_static. libc++abi unwinds through libgcc_s.
set(CHEFPOP_ARM64_LIBCXX "${CMAKE_CURRENT_LIST_DIR}/../../build-arm64-libcxx/usr/lib/llvm-14")
if(NOT EXISTS "${CHEFPOP_ARM64_LIBCXX}/lib/libc++.a")
  message(FATAL_ERROR "no arm64 libc++ in ${CHEFPOP_ARM64_LIBCXX}: scripts/port-check unpacks it there")
endif()
set(CMAKE_CXX_FLAGS_INIT "-nostdinc++ -isystem ${CHEFPOP_ARM64_LIBCXX}/include/c++/v1")
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -nostdlib++")
set(CMAKE_CXX_STANDARD_LIBRARIES
    "${CHEFPOP_ARM64_LIBCXX}/lib/libc++.a ${CHEFPOP_ARM64_LIBCXX}/lib/libc++abi.a -lpthread")

# Only the arm64 libraries: the host's x86-64 ones must never be found.
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu /lib/x86_64-linux-gnu)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# Programs built here run through qemu's user-mode emulator, which finds the arm64 loader and
# libraries in their multiarch places.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
