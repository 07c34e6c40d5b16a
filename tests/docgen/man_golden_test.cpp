// The manual page as vesk-docgen writes it, compared with its reviewed copy:
// every word of its prose, its examples and its markup.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "golden.h"

namespace {

TEST(ManPageGolden, WholePage) {
  std::ifstream in(VESK_MAN_PAGE, std::ios::binary);
  ASSERT_TRUE(in) << "cannot read " << VESK_MAN_PAGE;
  std::ostringstream page;
  page << in.rdbuf();
  vesk::testing::expect_golden(VESK_DOCGEN_TEST_DIR "/vesk.1.golden", page.str());
}

}  // namespace
