// `my-tool`: answers the completion shims of the odd-names tree
// (odd_names_tree.h), as a program on the engine does, and otherwise prints
// the subcommand it matched.

#include <string>

#include "odd_names_tree.h"
#include "vesk/argparse/matcher.h"
#include "vesk/frontend/completion.h"
#include "vesk/frontend/report.h"

int main(int argc, char** argv) {
  vesk::frontend::prepare_process();
  const vesk::frontend::CommandLine args(argc, argv);
  const auto& root = vesk::testing::odd_names::kTool;
  if (const auto status = vesk::frontend::answer_completion_request(root, args.view())) {
    return *status;
  }
  const auto matched = vesk::argparse::match(root, args.view());
  if (!matched) return vesk::frontend::report(matched.error());
  std::string out(matched->subcommand_name().value_or(""));
  out += '\n';
  return vesk::frontend::write_output(root.name(), out);
}
