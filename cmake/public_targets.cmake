# The libraries as other projects see them, whether they find the installed
# package or add this tree with add_subdirectory or FetchContent:
#   vesk::argparse  the argument-parser engine, <vesk/argparse/...>
#   vesk::cli       the vesk grammar, records and rendering, <vesk/cli/...>;
#                   links vesk::argparse
#   vesk::frontend  showing a parse outcome as vesk does (streams, widths,
#                   styling, exit statuses), <vesk/frontend/report.h>;
#                   links vesk::argparse
#   vesk::docgen    a program's shell completion shims and manual page,
#                   generated from its command tree, <vesk/docgen/...>;
#                   links vesk::argparse (and vesk::frontend)
# All carry the C++20 requirement. Warning flags stay private to this
# project's own build: nothing here reaches a consumer's compile line.
# Added to another project (add_subdirectory, FetchContent), a library is
# built only when one of that project's targets links it, not by its default
# target; unless this project's install rules are on (VESK_INSTALL), which
# install them all.

foreach(target IN ITEMS vesk_argparse vesk_cli vesk_frontend vesk_docgen)
  target_compile_features(${target} PUBLIC cxx_std_20)
  # Every target of ours starts with `vesk`, so none clashes with a target
  # of the project that adds this tree; the exported names drop the prefix,
  # which the namespace vesk:: carries.
  string(REPLACE "vesk_" "" export_name ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${export_name})
  add_library(vesk::${export_name} ALIAS ${target})
  if(NOT PROJECT_IS_TOP_LEVEL AND NOT VESK_INSTALL)
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endforeach()
