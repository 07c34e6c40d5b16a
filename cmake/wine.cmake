# Running the Windows programs under Wine. Included by the build when the
# toolchain file has set VESK_WINE_PREFIX.
#
# The prefix is made at configure time: its first use prints notices on
# standard error, which must not reach a test. While tests run, one
# persistent wineserver serves every Wine process: a Wine process that
# starts while a short-lived server shuts down sometimes fails to connect,
# which would fail a test on Wine's account. ctest starts the server as it
# reads the test list (before any test and before tests are discovered); it
# stops once nothing has used it for a minute.

find_program(VESK_WINESERVER wineserver REQUIRED)
find_program(VESK_WINEBOOT wineboot REQUIRED)

set(VESK_WINE_ENV WINEPREFIX=${VESK_WINE_PREFIX} WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=)

if(NOT EXISTS "${VESK_WINE_PREFIX}/system.reg")
  message(STATUS "Making the Wine prefix ${VESK_WINE_PREFIX}")
  execute_process(
    COMMAND ${VESK_WINE_LAUNCHER} env ${VESK_WINE_ENV} ${VESK_WINEBOOT} --init
    COMMAND_ERROR_IS_FATAL ANY
    OUTPUT_QUIET ERROR_QUIET)
  execute_process(COMMAND env ${VESK_WINE_ENV} ${VESK_WINESERVER} --wait)
endif()

# Tests are listed when ctest runs, with the server up, rather than by
# running each test program under Wine at build time.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

string(REPLACE ";" " " VESK_WINE_ENV_TEXT "${VESK_WINE_ENV}")
string(REPLACE ";" " " VESK_WINE_LAUNCHER_TEXT "${VESK_WINE_LAUNCHER}")
# wineboot starts Wine's own background processes (services, devices) with
# the server; started by a test's program instead, they would inherit its
# output pipes and hold them open.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/wine_session.cmake" CONTENT [[
execute_process(COMMAND env @VESK_WINE_ENV_TEXT@ "@VESK_WINESERVER@" -p60
  OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
execute_process(COMMAND @VESK_WINE_LAUNCHER_TEXT@ env @VESK_WINE_ENV_TEXT@ "@VESK_WINE@" wineboot
  OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
]] @ONLY)

# Listing a test program's tests starts a Windows process under Wine, which
# takes longer than GoogleTest's default of 5 s on a busy machine.
macro(vesk_wine_test_discovery)
  function(gtest_discover_tests target)
    _gtest_discover_tests(${target} ${ARGN} DISCOVERY_TIMEOUT 120)
  endfunction()
endmacro()
