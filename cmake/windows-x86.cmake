# Builds for 32-bit Windows with MinGW-w64, and runs the programs under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

# GoogleTest needs the variant with POSIX threads.
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)

cmake_path(SET CMAKE_CROSSCOMPILING_EMULATOR NORMALIZE
    ${CMAKE_CURRENT_LIST_DIR}/../scripts/run-windows.sh)
