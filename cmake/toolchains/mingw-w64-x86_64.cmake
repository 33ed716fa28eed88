# Windows on x86-64, cross-built with Debian's MinGW-w64 GCC 12 (scripts/setup installs it) and
# run under Wine:
#
#   cmake -S . -B build-windows -G Ninja --toolchain cmake/toolchains/mingw-w64-x86_64.cmake
#
# The posix-threads variant of the compiler: the win32-threads one has no std::mutex or
# std::thread in GCC 12. libgcc, libstdc++ and winpthread are linked statically (the C runtime
# is Windows' own msvcrt.dll), so that a program or the library runs without MinGW's DLLs
# beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QOVI_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QOVI_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QOVI_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QOVI_MINGW_TRIPLE}-windres)
# The target's binutils: the joined highlighter object and its checks read PE objects.
set(CMAKE_AR ${QOVI_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${QOVI_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")
set(CMAKE_NM ${QOVI_MINGW_TRIPLE}-nm CACHE FILEPATH "")
set(CMAKE_OBJCOPY ${QOVI_MINGW_TRIPLE}-objcopy CACHE FILEPATH "")
set(CMAKE_OBJDUMP ${QOVI_MINGW_TRIPLE}-objdump CACHE FILEPATH "")
set(QOVI_GNU_LD ${QOVI_MINGW_TRIPLE}-ld.bfd CACHE FILEPATH "")

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

# Libraries, headers and packages come from the target's folder only: never the host's
# (a Linux cmark-gfm or GoogleTest found for a Windows program). Header-only packages that
# the host provides are offered one folder at a time (cmake/windows.cmake).
set(CMAKE_FIND_ROOT_PATH /usr/${QOVI_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config would read the host's .pc files: it finds nothing for the target.
set(ENV{PKG_CONFIG_LIBDIR} /usr/${QOVI_MINGW_TRIPLE}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Tests and test discovery run the programs under Wine, in a prefix of the build folder's own
# (made on first use; scripts/wine-run), once more should Wine lose a program's connection to
# its wineserver as it starts (scripts/wine-test).
get_filename_component(qovi_wine_test ${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine-test ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${qovi_wine_test} ${CMAKE_BINARY_DIR}/wineprefix)
