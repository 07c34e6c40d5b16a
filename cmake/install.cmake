# Install rules: the vesk program with its completions and manual page, and
# the libraries with their public headers as the CMake package `vesk`:
#
#   find_package(vesk 1.10 CONFIG REQUIRED)
#   target_link_libraries(mytool PRIVATE vesk::cli)
#
# Under the prefix:
#   bin/vesk
#   share/bash-completion/completions/vesk, share/zsh/site-functions/_vesk,
#   share/fish/vendor_completions.d/vesk.fish, share/man/man1/vesk.1
#   include/vesk/argparse/*.h, include/vesk/cli/*.h   (public headers only,
#       with any generated into the build tree; internal ones live in src/)
#   lib/libvesk_argparse.a, lib/libvesk_cli.a
#   lib/cmake/vesk/  vesk-config.cmake, vesk-config-version.cmake, vesk-targets*.cmake
#
# `cmake --install ... --strip` strips the program (the archives keep their
# symbols, which linking needs).

include(CMakePackageConfigHelpers)

set(VESK_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/vesk)

if(VESK_BUILD_PROGRAM)
  install(TARGETS vesk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

if(VESK_BUILD_DOCS)
  install(FILES ${VESK_BASH_COMPLETION}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
  install(FILES ${VESK_ZSH_COMPLETION} DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/site-functions)
  install(FILES ${VESK_FISH_COMPLETION}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
  install(FILES ${VESK_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

install(TARGETS vesk_argparse vesk_cli vesk_frontend EXPORT vesk-targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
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
  DESTINATION ${VESK_CMAKE_DIR})
