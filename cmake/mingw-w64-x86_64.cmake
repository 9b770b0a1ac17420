# Cross build for 64-bit Windows with Debian's MinGW-w64 (the POSIX-threads variant, which the
# C++ standard library's threads need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# VARLENC_WINDOWS_QT: the prefix of a Qt built for MinGW (scripts/windows-qt). Its DLLs link
# the shared MinGW runtime, so the drill must too: a static copy in the program beside the
# DLLs' one would give each its own heap and exception state. Without it the programs are
# linked statically and run with no MinGW DLL beside them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VARLENC_WINDOWS_QT)
if(VARLENC_WINDOWS_QT)
    list(APPEND CMAKE_FIND_ROOT_PATH ${VARLENC_WINDOWS_QT})
else()
    set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
