# Generating a program's shell completions and manual page at build time,
# with a generator of its own: a program that calls
# vesk::docgen::generate_main (<vesk/docgen/generate.h>) and links
# vesk::docgen. Installed with the vesk package, which includes it.
#
#   vesk_generate_docs(<generator>
#                      PROGRAM <name>
#                      OUTPUT_DIR <dir>
#                      [DATE <YYYY-MM-DD>]
#                      [TARGET <target>]
#                      [INSTALL])
#
# Runs the executable target <generator> to write, under <dir>, as the
# program's files are laid out under an install prefix's share/:
#   <dir>/bash-completion/completions/<name>
#   <dir>/zsh/site-functions/_<name>
#   <dir>/fish/vendor_completions.d/<name>.fish
#   <dir>/man/man1/<name>.1
# <name> is the program's name, the name of the root command the generator
# documents. Each file is written again when the generator changes. The
# custom target <target> (by default <name>_docs) builds them, and is built
# by default. With INSTALL, `cmake --install` puts them where each shell and
# `man` look: the completions under CMAKE_INSTALL_DATADIR, the page under
# CMAKE_INSTALL_MANDIR (GNUInstallDirs).
#
# The page's title line carries DATE, or none with `DATE ""`. Without DATE,
# it is chosen so that a build can be repeated byte for byte (man_date.cmake):
# SOURCE_DATE_EPOCH when set, else the date of the last commit when the
# calling project's source directory is the top of a git checkout (the
# build is then configured again after each commit), else none.

include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/man_date.cmake)

function(vesk_generate_docs generator)
  cmake_parse_arguments(PARSE_ARGV 1 arg "INSTALL" "PROGRAM;OUTPUT_DIR;DATE;TARGET" "")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vesk_generate_docs: unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT TARGET ${generator})
    message(FATAL_ERROR "vesk_generate_docs: no target named '${generator}'")
  endif()
  foreach(keyword IN ITEMS PROGRAM OUTPUT_DIR)
    if("${arg_${keyword}}" STREQUAL "")
      message(FATAL_ERROR "vesk_generate_docs: ${keyword} is required")
    endif()
  endforeach()
  if(NOT arg_TARGET)
    set(arg_TARGET ${arg_PROGRAM}_docs)
  endif()

  # `DATE ""` reaches here as a keyword without a value.
  list(FIND arg_KEYWORDS_MISSING_VALUES DATE date_missing)
  if(date_missing GREATER -1)
    set(date "")
  elseif(DEFINED arg_DATE)
    set(date "${arg_DATE}")
  else()
    vesk_man_date(${PROJECT_SOURCE_DIR} date)
    vesk_git_head_log(${PROJECT_SOURCE_DIR} head_log)
    if(head_log)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${head_log})
    endif()
  endif()
  if(NOT "${date}" STREQUAL "" AND NOT "${date}" MATCHES "^[0-9]+-[0-9]+-[0-9]+$")
    message(FATAL_ERROR "vesk_generate_docs: DATE is not YYYY-MM-DD: ${date}")
  endif()

  set(dir ${arg_OUTPUT_DIR})
  set(name ${arg_PROGRAM})
  set(files)
  foreach(kind_and_file IN ITEMS
      "bash|bash-completion/completions/${name}"
      "zsh|zsh/site-functions/_${name}"
      "fish|fish/vendor_completions.d/${name}.fish"
      "man|man/man1/${name}.1")
    string(REPLACE "|" ";" kind_and_file "${kind_and_file}")
    list(GET kind_and_file 0 kind)
    list(GET kind_and_file 1 file)
    set(file ${dir}/${file})
    get_filename_component(file_dir ${file} DIRECTORY)
    set(page_date)
    if(kind STREQUAL "man")
      set(page_date ${date})
    endif()
    # A target's name as the command runs its file, under the cross
    # build's emulator where there is one.
    add_custom_command(
      OUTPUT ${file}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${file_dir}
      COMMAND ${generator} ${kind} ${file} ${page_date}
      DEPENDS ${generator}
      COMMENT "Generating ${file}"
      VERBATIM)
    list(APPEND files ${file})
    # Installed where it lies under OUTPUT_DIR: under share/, the page
    # under the manual's directory.
    if(arg_INSTALL)
      include(GNUInstallDirs)
      get_filename_component(relative_dir ${file_dir} NAME)
      if(kind STREQUAL "man")
        install(FILES ${file} DESTINATION ${CMAKE_INSTALL_MANDIR}/${relative_dir})
      else()
        file(RELATIVE_PATH relative_dir ${dir} ${file_dir})
        install(FILES ${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/${relative_dir})
      endif()
    endif()
  endforeach()
  add_custom_target(${arg_TARGET} ALL DEPENDS ${files})
endfunction()
