# Install rules: the vesk program with its completions and manual page, and
# the libraries with their public headers as the CMake package `vesk` and
# the pkg-config package `vesk`:
#
#   find_package(vesk 1.10 CONFIG REQUIRED)
#   target_link_libraries(mytool PRIVATE vesk::cli vesk::frontend)
#
#   g++ -std=c++20 mytool.cpp $(pkg-config --cflags --libs vesk)
#
# Under the prefix:
#   bin/vesk
#   share/bash-completion/completions/vesk, share/zsh/site-functions/_vesk,
#   share/fish/vendor_completions.d/vesk.fish, share/man/man1/vesk.1
#       (installed by vesk_generate_docs, in the top-level CMakeLists.txt)
#   include/vesk/{argparse,cli,frontend,docgen}/*.h   (public headers only,
#       with any generated into the build tree; internal ones live in src/)
#   lib/libvesk_argparse.a, lib/libvesk_cli.a, lib/libvesk_frontend.a,
#   lib/libvesk_docgen.a
#   lib/cmake/vesk/  vesk-config.cmake, vesk-config-version.cmake, vesk-targets*.cmake,
#       generate_docs.cmake and the man_date.cmake it includes
#   lib/pkgconfig/vesk.pc
#   share/doc/vesk/LICENSE
#
# `cmake --install ... --strip` strips the program, and takes the debug
# information out of the archives (their symbols stay: linking needs them).

include(CMakePackageConfigHelpers)

set(VESK_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/vesk)

if(VESK_BUILD_PROGRAM)
  install(TARGETS vesk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

set(VESK_LIBRARIES vesk_argparse vesk_cli vesk_frontend vesk_docgen)
install(TARGETS ${VESK_LIBRARIES} EXPORT vesk-targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
# `--strip` strips programs and shared libraries only; archives are stripped
# of their debug information here, when it is given.
if(CMAKE_STRIP)
  foreach(library IN LISTS VESK_LIBRARIES)
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:${library}>\"
          COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endforeach()
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/vesk
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h")
# Public headers that the configure step writes into the build tree's include/.
if(EXISTS ${PROJECT_BINARY_DIR}/include/vesk)
  install(DIRECTORY ${PROJECT_BINARY_DIR}/include/vesk
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    FILES_MATCHING PATTERN "*.h")
endif()

install(EXPORT vesk-targets
  NAMESPACE vesk::
  DESTINATION ${VESK_CMAKE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/vesk-config.cmake.in
  ${PROJECT_BINARY_DIR}/vesk-config.cmake
  INSTALL_DESTINATION ${VESK_CMAKE_DIR})
# 1.x releases keep the public headers' interface; any 1.y >= the asked-for
# version will do.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/vesk-config-version.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vesk-config.cmake ${PROJECT_BINARY_DIR}/vesk-config-version.cmake
  ${CMAKE_CURRENT_LIST_DIR}/generate_docs.cmake ${CMAKE_CURRENT_LIST_DIR}/man_date.cmake
  DESTINATION ${VESK_CMAKE_DIR})

# The pkg-config file: its prefix is found from where the file lies, so the
# installed tree can be moved. Windows programs also need shell32.
set(VESK_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH VESK_PC_PREFIX /prefix/${VESK_PC_DIR} /prefix)
string(REGEX REPLACE "/$" "" VESK_PC_PREFIX "${VESK_PC_PREFIX}")
set(VESK_PC_SYSTEM_LIBS "")
if(WIN32)
  set(VESK_PC_SYSTEM_LIBS " -lshell32")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/vesk.pc.in ${PROJECT_BINARY_DIR}/vesk.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vesk.pc DESTINATION ${VESK_PC_DIR})

# The licence goes with every copy. GNUInstallDirs' CMAKE_INSTALL_DOCDIR is
# not used: a project that adds this tree may have set it for itself.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/vesk)
