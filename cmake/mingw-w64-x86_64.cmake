# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the posix thread
# model, which std::thread and std::mutex need) and runs what it builds under
# Wine, so that ctest and gtest_discover_tests work as on a native build.
#
# Qt and libjpeg for Windows come from tools/windows-libs.sh, which prints the
# folder they were built into; KESTRUNE_WINDOWS_LIBS names it (the scripts
# pass it through the environment variable of the same name).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KESTRUNE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KESTRUNE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KESTRUNE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KESTRUNE_MINGW_TRIPLE}-windres)

if(NOT KESTRUNE_WINDOWS_LIBS AND DEFINED ENV{KESTRUNE_WINDOWS_LIBS})
  set(KESTRUNE_WINDOWS_LIBS "$ENV{KESTRUNE_WINDOWS_LIBS}")
endif()
set(KESTRUNE_WINDOWS_LIBS "${KESTRUNE_WINDOWS_LIBS}" CACHE PATH
  "Folder of Qt and libjpeg built for Windows (tools/windows-libs.sh prints it)")
# try_compile projects see the same libraries.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KESTRUNE_WINDOWS_LIBS)

set(CMAKE_FIND_ROOT_PATH /usr/${KESTRUNE_MINGW_TRIPLE})
if(KESTRUNE_WINDOWS_LIBS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${KESTRUNE_WINDOWS_LIBS}/prefix)
  list(APPEND CMAKE_PREFIX_PATH ${KESTRUNE_WINDOWS_LIBS}/prefix)
  # Qt's build tools (moc, rcc, uic) are the host's, of the same version.
  set(QT_HOST_PATH /usr CACHE PATH "")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# As Qt was built: without interprocedural register allocation, which is not
# safe when inline functions' copies from objects built with different flags
# meet in one static link (seen as a crash inside Qt).
set(CMAKE_C_FLAGS_INIT "-fno-ipa-ra")
set(CMAKE_CXX_FLAGS_INIT "-fno-ipa-ra")

# The C and C++ runtimes and winpthread linked in, so that Wine (or a Windows
# machine) needs none of MinGW's DLLs beside the programs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(KESTRUNE_WINE NAMES wine wine64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KESTRUNE_WINE})

# List the tests when ctest runs, not when they are built: building then needs
# no Wine prefix, and the listing runs in the prefix that the tests run in.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
