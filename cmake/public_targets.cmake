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
