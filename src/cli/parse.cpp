#include "vesk/cli/parse.h"

#include <utility>

#include "argparse/matching/frame_arena.h"
#include "cli/extract.h"
#include "vesk/argparse/matcher.h"
#include "vesk/cli/root.h"

namespace vesk::cli {

argparse::Result<Cli> parse_command_line(argparse::ArgvView args) {
  // The match result lives on this frame: a few hundred bytes for the
  // deepest command, so a successful parse allocates only the record's own
  // storage. A larger need falls back to the heap.
  argparse::FrameArena<2048> arena;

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
