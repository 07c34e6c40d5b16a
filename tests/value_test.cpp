// is_valid_utf8 steps over ASCII eight bytes at a time; a sequence that is
// not ASCII must be judged the same wherever it falls relative to those
// steps, and at either end of the text.

#include "argparse/value.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace {

TEST(IsValidUtf8, JudgesASequenceAtEveryOffsetAroundTheAsciiSteps) {
  struct Sequence {
    std::string_view bytes;
    bool valid;
  };
  const Sequence sequences[] = {
      {"\xC3\xA9", true},          // U+00E9
      {"\xE2\x80\x94", true},      // U+2014
      {"\xF0\x9F\x98\x80", true},  // U+1F600
      {"\xFF", false},             // never in UTF-8
      {"\xC3", false},             // lead byte without its continuation
      {"\x80", false},             // continuation without a lead byte
      {"\xED\xA0\x80", false},     // surrogate
      {"\xC0\xAF", false},         // overlong
  };
  for (const Sequence& sequence : sequences) {
    for (std::size_t before = 0; before <= 17; ++before) {
      for (std::size_t after = 0; after <= 9; ++after) {
        const std::string text =
            std::string(before, 'a') + std::string(sequence.bytes) + std::string(after, 'b');
        EXPECT_EQ(argparse::is_valid_utf8(text), sequence.valid)
            << before << " ASCII bytes, the sequence, " << after << " ASCII bytes";
      }
    }
  }
  for (std::size_t length = 0; length <= 17; ++length) {
    EXPECT_TRUE(argparse::is_valid_utf8(std::string(length, 'x'))) << length << " ASCII bytes";
  }
}

}  // namespace
