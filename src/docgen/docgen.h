// Shell completion shims and a manual page, generated from a command tree.
//
// The shims complete nothing themselves: each hands the words of the line to
// the program, which answers with what its matcher accepts at the cursor
// (src/argparse/completing/completion.h, src/frontend/completion_protocol.h),
// and hands the answer to the shell's own machinery. The manual page lists
// what help lists (src/argparse/declaring/listing.h).

#ifndef VESK_DOCGEN_DOCGEN_H_
#define VESK_DOCGEN_DOCGEN_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/argparse/command.h"

namespace vesk::docgen {

// A bash script that registers completion for the root's name with
// `complete -F`; it needs no completion library.
std::string bash_completion(const argparse::Command& root);

// A zsh completion function file (`#compdef`), for a directory in $fpath.
std::string zsh_completion(const argparse::Command& root);

// A fish completion file, for fish's completions directory.
std::string fish_completion(const argparse::Command& root);

// One entry of a section that the program adds to its manual page: a tagged
// paragraph, or a plain one when `tag` is empty.
struct ManEntry {
  std::string tag;
  std::string text;
};
struct ManSection {
  std::string heading;
  std::vector<ManEntry> entries;
};

// Another manual page, as `name(section)`.
struct ManReference {
  std::string_view name;
  std::string_view section;
};

// What a program adds to the page that its tree gives.
struct ManPageText {
  std::string_view date;  // for the title line: YYYY-MM-DD, written as it is, or empty
  std::string_view description;
  std::span<const ManSection> sections;
  std::span<const ManReference> see_also;
};

// A manual page in section 1, written with the `man` macros: NAME, SYNOPSIS,
// DESCRIPTION (the about text, then the description), OPTIONS, COMMANDS
// (every listed command with its usage, about text, arguments and options;
// `-h, --help`, which every command takes, said once at the top), then the
// sections in order, and SEE ALSO when it names any page.
std::string man_page(const argparse::Command& root, const ManPageText& text);

}  // namespace vesk::docgen

#endif  // VESK_DOCGEN_DOCGEN_H_
