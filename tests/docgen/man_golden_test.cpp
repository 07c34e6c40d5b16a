// The manual page as vesk-docgen writes it, compared with its reviewed copy:
// every word of its prose, its examples and its markup; and, on trees of the
// test's own, what the page writer escapes and what it writes for a grammar
// unlike vesk's.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "golden.h"
#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"
#include "vesk/docgen/completion_shims.h"
#include "vesk/docgen/man_page.h"

namespace {

// The page as the build writes it, but for a date of the test's own, so that
// the copy stays the same from commit to commit.
TEST(ManPageGolden, WholePage) {
  std::ifstream in(VESK_MAN_PAGE_FIXED_DATE, std::ios::binary);
  ASSERT_TRUE(in) << "cannot read " << VESK_MAN_PAGE_FIXED_DATE;
  std::ostringstream page;
  page << in.rdbuf();
  vesk::testing::expect_golden(VESK_DOCGEN_TEST_DIR "/vesk.1.golden", page.str());
}

// Text that roff would read as its own is escaped: a backslash, a byte that
// is not UTF-8 (shown as U+FFFD), a character past ASCII; the title is the
// name in capitals, from its first letter to its last.
TEST(ManPage, EscapesWhatRoffWouldRead) {
  static constexpr vesk::argparse::Command kRoot =
      vesk::argparse::Command("azure-z").about("Back\\slash, stray \x80 byte, caf\xc3\xa9");
  const std::string page = vesk::docgen::man_page(kRoot, {});
  EXPECT_NE(page.find(".TH AZURE-Z 1 "), std::string::npos) << page;
  EXPECT_NE(page.find("Back\\eslash, stray \\[uFFFD] byte, caf\\[u00E9]\n"), std::string::npos)
      << page;
}

// SEE ALSO names each page in bold with its section, separated by commas; a
// page that names none has no such section.
TEST(ManPage, SeeAlso) {
  static constexpr vesk::argparse::Command kRoot = vesk::argparse::Command("tool");
  static constexpr vesk::docgen::ManReference kPages[] = {{"bash", "1"}, {"my-tool", "5"}};
  const std::string page =
      vesk::docgen::man_page(kRoot, {.description = "", .sections = {}, .see_also = kPages});
  EXPECT_TRUE(page.ends_with(".SH \"SEE ALSO\"\n.BR bash (1),\n.BR my\\-tool (5)\n")) << page;
  EXPECT_EQ(vesk::docgen::man_page(kRoot, {}).find("SEE ALSO"), std::string::npos);
}

// A program without subcommands: its positionals under ARGUMENTS, and no
// COMMANDS. An option given bare shows its value after `=`, in brackets.
TEST(ManPage, ProgramWithoutSubcommands) {
  static constexpr vesk::argparse::Arg kArgs[] = {
      vesk::argparse::Arg::positional("file").required().help("The file to read"),
      vesk::argparse::Arg::option("color").value_name("WHEN").bare_value("always"),
  };
  static constexpr vesk::argparse::Command kRoot =
      vesk::argparse::Command("cat-ish").about("Reads a file").args(kArgs);
  const std::string page = vesk::docgen::man_page(kRoot, {}, "2024-02-29");
  EXPECT_NE(page.find(".TH CAT-ISH 1 \"2024-02-29\" "), std::string::npos) << page;
  EXPECT_NE(page.find(".SH ARGUMENTS\n.TP\n\\fI<FILE>\\fR\nThe file to read\n.SH OPTIONS\n"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find(".TP\n\\fB\\-\\-color\\fR[=\\fIWHEN\\fR]\n"), std::string::npos) << page;
  EXPECT_EQ(page.find("COMMANDS"), std::string::npos) << page;
}

// A command's visible aliases follow its about text, as help notes them; a
// hidden alias is left out.
TEST(ManPage, VisibleAliases) {
  static constexpr vesk::argparse::Command kList =
      vesk::argparse::Command("list").about("Lists").visible_alias("ls").alias("dir");
  static constexpr const vesk::argparse::Command* kSubs[] = {&kList};
  static constexpr vesk::argparse::Command kRoot =
      vesk::argparse::Command("tool").about("A tool").subcommands(kSubs);
  const std::string page = vesk::docgen::man_page(kRoot, {});
  EXPECT_NE(page.find(".PP\nLists [aliases: ls]\n"), std::string::npos) << page;
  EXPECT_EQ(page.find("dir"), std::string::npos) << page;
}

// A shim's function is named after the program, with what a shell name cannot
// hold made `_`: letters and digits at the ends of their ranges stay.
TEST(Shim, FunctionNamedAfterTheProgram) {
  static constexpr vesk::argparse::Command kRoot = vesk::argparse::Command("az-09.AZ");
  EXPECT_NE(vesk::docgen::bash_completion(kRoot).find("\n_az_09_AZ() {\n"), std::string::npos);
}

}  // namespace
