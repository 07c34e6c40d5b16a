# Cross build for x86-64 Windows with Debian's MinGW-w64 toolchain
# (g++-mingw-w64-x86-64-posix: GCC with POSIX threads, which std::thread
# needs). Programs link the C and C++ runtimes statically, so an .exe needs
# no DLL beside it. Where Wine is installed, programs that the build or the
# tests run are run under it, in a Wine prefix inside the build tree.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VESK_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VESK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VESK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VESK_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VESK_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(VESK_WINE wine)
if(VESK_WINE)
  set(VESK_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix")
  # Debian's Wine has no preloader: its loader sits at 0x7d000000, 48 MB
  # below the page Windows programs expect at 0x7ffe0000. With address
  # randomisation the loader's heap starts anywhere in the gigabyte above
  # it, and about once in 2,000 starts it lies just under that page and has
  # taken it by the time Wine maps it: the process dies at start ("failed to
  # map the shared user data"). Without randomisation the heap starts right
  # after the loader. Wine is run so where the machine allows it.
  set(VESK_WINE_LAUNCHER "")
  find_program(VESK_SETARCH setarch)
  if(VESK_SETARCH)
    execute_process(COMMAND ${VESK_SETARCH} -R true RESULT_VARIABLE setarch_status
                    OUTPUT_QUIET ERROR_QUIET)
    if(setarch_status EQUAL 0)
      set(VESK_WINE_LAUNCHER ${VESK_SETARCH} -R)
    endif()
  endif()
  # No Mono or Gecko: nothing here needs .NET or HTML, and Wine would offer
  # to download them when it makes the prefix.
  set(CMAKE_CROSSCOMPILING_EMULATOR
    ${VESK_WINE_LAUNCHER} env WINEPREFIX=${VESK_WINE_PREFIX} WINEDEBUG=-all
    WINEDLLOVERRIDES=mscoree,mshtml= ${VESK_WINE})
endif()
