/*
 * Carries out a generator's command line: checks the arguments, builds the whole text in memory,
 * and only then opens the output, so a refused command line leaves an existing file as it was.
 * Shell kinds are looked up in frontend::kShells, and `man` is handled beside them.
 */
#include "vesk/docgen/generate.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "vesk/docgen/completion_shims.h"
#include "vesk/frontend/completion.h"

namespace vesk::docgen {

namespace {

// The generator's file name, without its directory or a `.exe`: what it is
// called by in its messages.
std::string generator_name(const argparse::Command& root, int argc, const char* const* argv) {
  if (argc < 1 || argv[0] == nullptr || *argv[0] == '\0') {
    return std::string(root.name()) + "-docgen";
  }
  std::string_view name = argv[0];
  if (const std::size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos) {
    name.remove_prefix(slash + 1);
  }
  // The size test keeps a file named just `.exe` from giving an empty name; `C:\bin\gen.exe` gives
  // `gen`.
  if (name.size() > 4 && name.ends_with(".exe")) name.remove_suffix(4);
  return std::string(name);
}

// The shims' writers, in the order of frontend::kShells.
using ShimWriter = std::string (*)(const argparse::Command&);
constexpr ShimWriter kShimWriters[] = {bash_completion, zsh_completion, fish_completion};
// Only the count is checked: reordering kShells still compiles, so the writers must be reordered
// with it.
static_assert(std::size(kShimWriters) == std::size(frontend::kShells),
              "a writer for every shell of kShells");

}  // namespace

int generate_main(const argparse::Command& root, const ManPageText& page, int argc,
                  const char* const* argv) {
  const std::string name = generator_name(root, argc, argv);
  const std::string_view kind = argc > 1 ? argv[1] : "";
  const std::string_view date = argc == 4 ? argv[3] : "";
  // The date goes into a quoted argument of the title line as it is.
  const bool date_ok = date.find_first_not_of("0123456789-") == std::string_view::npos;
  // A fourth argument is accepted only for `man`; an unknown kind with three arguments passes here
  // and is refused below.
  if ((argc != 3 && !(argc == 4 && kind == "man")) || !date_ok) {
    std::string kinds;
    for (const std::string_view shell : frontend::kShells) (kinds += shell) += '|';
    std::fprintf(stderr, "usage: %s %sman OUTPUT\n       %s man OUTPUT DATE\n", name.c_str(),
                 kinds.c_str(), name.c_str());
    return 2;
  }
  std::string text;
  const auto shell = std::find(std::begin(frontend::kShells), std::end(frontend::kShells), kind);
  if (shell != std::end(frontend::kShells)) {
    text = kShimWriters[shell - std::begin(frontend::kShells)](root);
  } else if (kind == "man") {
    text = man_page(root, page, date);
  } else {
    std::fprintf(stderr, "%s: unknown output '%s'\n", name.c_str(), argv[1]);
    return 2;
  }
  const char* const output = argv[2];
  // Binary mode keeps each newline a single `\n` on Windows too.
  std::FILE* file = std::fopen(output, "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "%s: cannot open %s: %s\n", name.c_str(), output, std::strerror(errno));
    return 1;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // Buffered bytes may fail only when flushed by the close, so both results count. fclose stands
  // first so that a short write still closes the file before it is removed.
  if (std::fclose(file) != 0 || !written) {
    std::fprintf(stderr, "%s: cannot write %s\n", name.c_str(), output);
    std::remove(output);
    return 1;
  }
  return 0;
}

}  // namespace vesk::docgen
