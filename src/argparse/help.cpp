/*
 * Each call passes the formatter's text through written, which applies the caller's styling
 * choice; the version is returned as a plain string.
 */
#include "vesk/argparse/help.h"

#include "argparse/format.h"
#include "argparse/styled.h"

namespace vesk::argparse {

std::string render_help(std::span<const Command* const> path, const TextOptions& options) {
  return written(format::help(path, options.width), options.styled);
}

// The usage is a single line here, so options.width plays no part.
std::string render_usage(std::span<const Command* const> path, const TextOptions& options) {
  return written(format::usage(path), options.styled);
}

std::string render_version(const Command& root) { return format::version(root); }

}  // namespace vesk::argparse
