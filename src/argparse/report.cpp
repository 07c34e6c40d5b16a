/*
 * Lays out a parse error for a width, then writes it, styled or plain.
 */
#include "vesk/argparse/report.h"

#include "argparse/format.h"
#include "argparse/styled.h"

namespace vesk::argparse {

std::string render_error(const ParseError& error, const TextOptions& options) {
  return written(format::report(error, options.width), options.styled);
}

}  // namespace vesk::argparse
