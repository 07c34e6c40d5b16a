// The manual page as vesk-docgen writes it, compared with its reviewed copy:
// every word of its prose, its examples and its markup; and what the page
// writer escapes, on a tree of the test's own.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "golden.h"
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

// A shim's function is named after the program, with what a shell name cannot
// hold made `_`: letters and digits at the ends of their ranges stay.
TEST(Shim, FunctionNamedAfterTheProgram) {
  static constexpr vesk::argparse::Command kRoot = vesk::argparse::Command("az-09.AZ");
  EXPECT_NE(vesk::docgen::bash_completion(kRoot).find("\n_az_09_AZ() {\n"), std::string::npos);
}

}  // namespace
