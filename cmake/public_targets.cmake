# The libraries as other projects see them, whether they find the installed
# package or add this tree with add_subdirectory or FetchContent:
#   vesk::argparse  the argument-parser engine, <vesk/argparse/...>
#   vesk::cli       the vesk grammar, records and rendering, <vesk/cli/...>;
#                   links vesk::argparse
# Both carry the C++20 requirement. Warning flags stay private to this
# project's own build: nothing here reaches a consumer's compile line.

target_compile_features(argparse PUBLIC cxx_std_20)
target_compile_features(vesk_cli PUBLIC cxx_std_20)

# Installed archives get a prefix, so that `libargparse.a` in a shared lib
# directory cannot be mistaken for someone else's.
set_target_properties(argparse PROPERTIES EXPORT_NAME argparse OUTPUT_NAME vesk_argparse)
set_target_properties(vesk_cli PROPERTIES EXPORT_NAME cli)

add_library(vesk::argparse ALIAS argparse)
add_library(vesk::cli ALIAS vesk_cli)

# Built inside another project, with that project's compiler and build type,
# a warning (such as GCC 12's false -Wrestrict at -O3) must not stop its
# build: warnings fail only this project's own builds. (The program, built
# on request, is set likewise where it is declared.)
if(NOT PROJECT_IS_TOP_LEVEL)
  target_compile_options(argparse PRIVATE -Wno-error)
  target_compile_options(vesk_cli PRIVATE -Wno-error)
endif()
