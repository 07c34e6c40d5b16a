// The generated Unicode tables: every code point against the installed
// Unicode Character Database, and the edges of ranges that a table split
// into blocks could get wrong.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/unicode_properties.h"

namespace vesk::cli::unicode {
namespace {

using GC = GeneralCategory;

constexpr std::string_view kCategoryNames[] = {
    "Lu", "Ll", "Lt", "Lm", "Lo", "Mn", "Mc", "Me", "Nd", "Nl", "No", "Pc", "Pd", "Ps", "Pe",
    "Pi", "Pf", "Po", "Sm", "Sc", "Sk", "So", "Zs", "Zl", "Zp", "Cc", "Cf", "Cs", "Co", "Cn",
};

std::string_view name_of(GC category) { return kCategoryNames[static_cast<int>(category)]; }

std::vector<std::string> fields_of(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, separator);) fields.push_back(field);
  return fields;
}

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

TEST(UnicodeTables, AgreeWithTheInstalledDatabase) {
  const std::string dir = VESK_UNICODE_DATA_DIR;
  std::ifstream data(dir + "/UnicodeData.txt");
  std::ifstream derived(dir + "/DerivedCoreProperties.txt");
  ASSERT_TRUE(data && derived) << "no Unicode Character Database in " << dir
                               << " (Debian's unicode-data package)";

  std::string line;
  std::getline(derived, line);
  ASSERT_EQ(line, "# DerivedCoreProperties-" + std::string(kVersion) + ".txt")
      << "the installed database is another version: run scripts/gen_unicode_tables.py";

  std::vector<std::string> category(kMaxCodePoint + 1, "Cn");
  char32_t range_first = 0;
  while (std::getline(data, line)) {
    const auto f = fields_of(line, ';');
    ASSERT_GE(f.size(), 3U) << line;
    const auto cp = static_cast<char32_t>(std::stoul(f[0], nullptr, 16));
    if (f[1].ends_with(", First>")) {
      range_first = cp;
      continue;
    }
    const char32_t first = f[1].ends_with(", Last>") ? range_first : cp;
    for (char32_t c = first; c <= cp; ++c) category[c] = f[2];
  }

  std::vector<bool> extend(kMaxCodePoint + 1, false);
  while (std::getline(derived, line)) {
    const auto f = fields_of(line.substr(0, line.find('#')), ';');
    if (f.size() != 2 || trimmed(f[1]) != "Grapheme_Extend") continue;
    const std::string range = trimmed(f[0]);
    const auto dots = range.find("..");
    const auto first = static_cast<char32_t>(std::stoul(range.substr(0, dots), nullptr, 16));
    const auto last = dots == std::string::npos
                          ? first
                          : static_cast<char32_t>(std::stoul(range.substr(dots + 2), nullptr, 16));
    for (char32_t c = first; c <= last; ++c) extend[c] = true;
  }

  int mismatches = 0;
  for (char32_t c = 0; c <= kMaxCodePoint && mismatches < 10; ++c) {
    if (name_of(general_category(c)) != category[c] || is_grapheme_extend(c) != extend[c]) {
      ++mismatches;
      ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c) << ": table has "
                    << name_of(general_category(c)) << (is_grapheme_extend(c) ? "+GE" : "")
                    << ", database has " << category[c] << (extend[c] ? "+GE" : "");
    }
  }
}

TEST(UnicodeTables, RangeEdges) {
  struct Case {
    char32_t cp;
    GC category;
    bool extend;
  };
  const Case cases[] = {
      {0x0000, GC::kCc, false},   {0x007F, GC::kCc, false},   {0x0080, GC::kCc, false},
      {0x00A0, GC::kZs, false},   {0x00AD, GC::kCf, false},   {0x02FF, GC::kSk, false},
      {0x0300, GC::kMn, true},    {0x036F, GC::kMn, true},    {0x0370, GC::kLu, false},
      {0x0378, GC::kCn, false},   {0x200C, GC::kCf, true},    {0x200D, GC::kCf, false},
      {0x4DBF, GC::kLo, false},   {0x4DC0, GC::kSo, false},   {0xD7FF, GC::kCn, false},
      {0xD800, GC::kCs, false},   {0xDFFF, GC::kCs, false},   {0xE000, GC::kCo, false},
      {0xF8FF, GC::kCo, false},   {0xF900, GC::kLo, false},   {0xFF9E, GC::kLm, true},
      {0xFFFD, GC::kSo, false},   {0xFFFE, GC::kCn, false},   {0xFFFF, GC::kCn, false},
      {0x1F3FB, GC::kSk, false},  {0x1FBF9, GC::kNd, false},  {0x1E4EF, GC::kMn, true},
      {0x323AF, GC::kLo, false},  {0x323B0, GC::kCn, false},  {0xE0000, GC::kCn, false},
      {0xE0001, GC::kCf, false},  {0xE0020, GC::kCf, true},   {0xE007F, GC::kCf, true},
      {0xE0080, GC::kCn, false},  {0xE01EF, GC::kMn, true},   {0xE01F0, GC::kCn, false},
      {0xF0000, GC::kCo, false},  {0x10FFFD, GC::kCo, false}, {0x10FFFE, GC::kCn, false},
      {0x10FFFF, GC::kCn, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(name_of(general_category(c.cp)), name_of(c.category))
        << "U+" << std::hex << static_cast<std::uint32_t>(c.cp);
    EXPECT_EQ(is_grapheme_extend(c.cp), c.extend)
        << "U+" << std::hex << static_cast<std::uint32_t>(c.cp);
  }
}

}  // namespace
}  // namespace vesk::cli::unicode
