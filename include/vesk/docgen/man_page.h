// A program's manual page, written from its command tree with what the
// program adds to it. Stable.
//
// The page is in section 1, in the `man` macros, plain ASCII (every other
// character written as a groff escape), and lists what help lists: hidden
// commands, arguments and aliases are left out. Its sections, in order:
// NAME and SYNOPSIS; DESCRIPTION, the root's about text and then the
// program's description; ARGUMENTS, the root's positionals, when it has any;
// OPTIONS, the root's options; COMMANDS, when the root has subcommands:
// every listed command, depth first, with its usage, about text, visible
// aliases, subcommands, arguments and options (`-h, --help`, which every
// command takes, said once at the top); then the program's own sections, in
// its order; and SEE ALSO, when it names any page.

#ifndef VESK_DOCGEN_MAN_PAGE_H_
#define VESK_DOCGEN_MAN_PAGE_H_

#include "vesk/argparse/detail/cxx20.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/argparse/command.h"

namespace vesk::docgen {

// One entry of a section that the program adds: a paragraph tagged with a
// name typed as shown (a variable, a status, a command line), or a plain
// paragraph when `tag` is empty.
struct ManEntry {
  std::string tag;
  std::string text;
};
struct ManSection {
  std::string heading;  // in capitals, as `EXIT STATUS`
  std::vector<ManEntry> entries;
};

// Another manual page, as `name(section)`.
struct ManReference {
  std::string_view name;
  std::string_view section;
};

// The pages of the shells whose completions completion_shims.h writes, for
// a page's SEE ALSO.
std::span<const ManReference> shell_pages();

// What a program adds to the page that its tree gives, each part empty
// unless given. The texts are UTF-8; the page holds them as they are,
// escaped for roff.
struct ManPageText {
  std::string_view description = {};  // after the about text
  std::span<const ManSection> sections = {};
  std::span<const ManReference> see_also = {};
};

// The page of the program whose root command is `root`. `date`, YYYY-MM-DD,
// goes into the title line as it is; empty, the line has none.
std::string man_page(const argparse::Command& root, const ManPageText& text,
                     std::string_view date = {});

}  // namespace vesk::docgen

#endif  // VESK_DOCGEN_MAN_PAGE_H_
