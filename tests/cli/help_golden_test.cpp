// The exact help of a few commands that between them use every part of the
// layout (a command list, positionals with and without defaults, options with
// long help, a list, a usage line that wraps), plain and styled, at 80
// columns and at a narrow 40, compared with help/<command>.golden. In the
// golden files the escape character of styled text is written `\e`.
// golden.h says how to regenerate them.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "golden.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/output.h"
#include "vesk/cli/root.h"

namespace vesk::cli {
namespace {

std::string visible_escapes(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\x1b') {
      out += "\\e";
    } else {
      out += c;
    }
  }
  return out;
}

TEST(HelpGolden, RepresentativeCommands) {
  const vesk::argparse::Command root = build_root_command();
  const std::vector<std::vector<std::string_view>> commands = {
      {}, {"live"}, {"poll"}, {"new-alarm"}};
  for (const std::vector<std::string_view>& names : commands) {
    std::vector<const vesk::argparse::Command*> path{&root};
    std::string shown = "vesk";
    for (std::string_view name : names) {
      path.push_back(path.back()->find_subcommand(name));
      ASSERT_NE(path.back(), nullptr) << name;
      shown += ' ';
      shown += name;
    }
    std::string text;
    for (const std::size_t width : {80, 40}) {
      for (const bool styled : {false, true}) {
        text += "=== " + shown + " --help, " + std::to_string(width) + " columns, " +
                (styled ? "styled" : "plain") + "\n";
        text +=
            visible_escapes(vesk::argparse::render_help(path, {.width = width, .styled = styled}));
      }
    }
    const std::string file = names.empty() ? "vesk" : std::string(names.back());
    SCOPED_TRACE(shown);
    vesk::testing::expect_golden(VESK_CLI_TEST_DIR "/help/" + file + ".golden", text);
  }
}

}  // namespace
}  // namespace vesk::cli
