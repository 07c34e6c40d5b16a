// my-tool-docgen: writes one of my-tool's completion shims or its manual page
// from the odd-names tree (odd_names_tree.h), as any program's generator
// does:
//
//   my-tool-docgen bash|zsh|fish|man OUTPUT [DATE]

#include <vesk/docgen/generate.h>

#include "odd_names_tree.h"

int main(int argc, char** argv) {
  return vesk::docgen::generate_main(vesk::testing::odd_names::kTool,
                                     {.description = "Answers its own completions."}, argc, argv);
}
