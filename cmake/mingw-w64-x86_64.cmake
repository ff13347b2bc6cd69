# Cross-builds for 64-bit Windows with Debian's MinGW-w64: Qt itself (scripts/setup-windows-qt)
# and the game; scripts/test-windows runs the tests under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# Qt for Windows (TALVENKA_QT_WINDOWS, from scripts/setup-windows-qt) is searched like the MinGW
# tree, never the host's own libraries.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${TALVENKA_QT_WINDOWS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
# Wine shows the Linux file system as drive Z:, so the tests find the source tree there.
set(TALVENKA_TEST_PATH_PREFIX "Z:")
