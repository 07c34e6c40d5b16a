#include "vesk/cli/parse.h"

#include <cstddef>
#include <memory_resource>
#include <utility>

#include "cli/extract.h"
#include "vesk/argparse/matcher.h"
#include "vesk/cli/root.h"

namespace vesk::cli {

argparse::Result<Cli> parse_command_line(argparse::ArgvView args) {
  // The match result lives on this frame: a few hundred bytes for the
  // deepest command, so a successful parse allocates only the record's own
  // storage. A larger need falls back to the heap. (A resource of our own
  // that gave memory back was measured: under 5 % fewer instructions a parse,
  // not worth a second allocator; docs/performance.md.)
  alignas(std::max_align_t) std::byte buffer[2048];
  std::pmr::monotonic_buffer_resource arena(buffer, sizeof buffer);

  // The record is filled where it will be returned from: every path
  // returns `out`, so it is never moved.
  argparse::Result<Cli> out{Cli{}};
  const argparse::Command& root = build_root_command();
  auto matched = argparse::match(root, args, &arena);
  if (!matched) {
    out = std::move(matched).error();
  } else if (auto error = extract_cli_into(matched.value(), out.value())) {
    // Extraction states a kind and a message; the error is about the root.
    const argparse::Command* const about[] = {&root};
    error->set_commands(about);
    out = std::move(*error);
  }
  return out;
}

}  // namespace vesk::cli
