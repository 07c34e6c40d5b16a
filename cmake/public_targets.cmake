# The libraries as other projects see them, whether they find the installed
# package or add this tree with add_subdirectory or FetchContent:
#   vesk::argparse  the argument-parser engine, <vesk/argparse/...>
#   vesk::cli       the vesk grammar, records and rendering, <vesk/cli/...>;
#                   links vesk::argparse
# Both carry the C++20 requirement. Warning flags stay private to this
# project's own build: nothing here reaches a consumer's compile line.

target_compile_features(vesk_argparse PUBLIC cxx_std_20)
target_compile_features(vesk_cli PUBLIC cxx_std_20)

# Every target of ours starts with `vesk`, so none clashes with a target of
# the project that adds this tree; the exported names drop the prefix, as
# the namespace vesk:: carries it.
set_target_properties(vesk_argparse PROPERTIES EXPORT_NAME argparse)
set_target_properties(vesk_cli PROPERTIES EXPORT_NAME cli)

add_library(vesk::argparse ALIAS vesk_argparse)
add_library(vesk::cli ALIAS vesk_cli)
