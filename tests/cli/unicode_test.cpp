// The generated Unicode tables, the renderer's properties and the engine's
// display widths: every code point against the installed Unicode Character
// Database, and the edges of ranges that a table split into blocks could get
// wrong.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "argparse/writing/text_width.h"
#include "cli/unicode_properties.h"

namespace vesk::cli::unicode {
namespace {

using GC = GeneralCategory;

// The enumerator's value is the index into kCategoryNames, so the names must stand in the order of
// the enum. The result is the database's own abbreviation, such as "Mn", which lets the tests
// compare it with the text of the files.
std::string_view name_of(GC category) {
  return unicode_tables::kCategoryNames.at(static_cast<std::size_t>(category));
}

// Splits without trimming. An empty field between two separators is kept, but a separator at the
// end adds none: "a;;b" gives three fields, "a;" gives one and an empty line gives none.
std::vector<std::string> fields_of(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, separator);) fields.push_back(field);
  return fields;
}

// Strips spaces but not tabs. The early return matters because substr throws when its start is
// npos; past it, the search for the last character cannot fail.
std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Calls `each(first, last, value)` for every line of a property file of the
// database, its `# @missing:` defaults included (they come first).
template <class F>
void for_each_range(std::istream& in, F each) {
  constexpr std::string_view kMissing = "# @missing:";
  for (std::string line; std::getline(in, line);) {
    // This must come before the cut at '#' below. The marker itself starts with '#', so the whole
    // default line would otherwise be dropped as a comment.
    if (line.starts_with(kMissing)) line.erase(0, kMissing.size());
    const auto f = fields_of(line.substr(0, line.find('#')), ';');
    // Blank lines and pure comments leave no two fields and are passed over, as is a line with
    // three.
    if (f.size() != 2) continue;
    const std::string range = trimmed(f[0]);
    // "00A0..00A5" gives 0xA0 and 0xA5. A lone "00AD" has no dots, so substr takes the whole text
    // and last becomes equal to first.
    const auto dots = range.find("..");
    const auto first = static_cast<char32_t>(std::stoul(range.substr(0, dots), nullptr, 16));
    const auto last = dots == std::string::npos
                          ? first
                          : static_cast<char32_t>(std::stoul(range.substr(dots + 2), nullptr, 16));
    each(first, last, trimmed(f[1]));
  }
}

// The columns of a code point, as text_width.h states the rule.
std::size_t expected_width(char32_t c, const std::string& category, bool ignorable,
                           const std::string& east_asian_width) {
  // These two must be tested first: U+FE0F is Mn and U+00AD an ignorable Cf, so the next line
  // would give both a width of 0.
  if (c == 0x00AD || c == 0xFE0F) return 1;
  // Zero width wins over wide: U+302A is a combining mark with East Asian width W and still takes
  // no column. A Cf character that is not ignorable, such as U+0600, falls through and takes one.
  if (category == "Mn" || category == "Me" || (category == "Cf" && ignorable)) return 0;
  if (east_asian_width == "W" || east_asian_width == "F") return 2;
  return 1;
}

// Expands the three files into arrays indexed by code point, then compares them with the tables in
// one pass at the end.
TEST(UnicodeTables, AgreeWithTheInstalledDatabase) {
  const std::string dir = VESK_UNICODE_DATA_DIR;
  std::ifstream data(dir + "/UnicodeData.txt");
  std::ifstream derived(dir + "/DerivedCoreProperties.txt");
  std::ifstream widths(dir + "/EastAsianWidth.txt");
  ASSERT_TRUE(data && derived && widths)
      << "no Unicode Character Database in " << dir << " (Debian's unicode-data package)";

  // UnicodeData.txt has no version line, so the first lines of the other two files stand for the
  // whole database. The match is exact.
  std::string line;
  std::getline(derived, line);
  ASSERT_EQ(line, "# DerivedCoreProperties-" + std::string(kVersion) + ".txt")
      << "the installed database is another version: run scripts/gen_unicode_tables.py";
  // The width table carries a version of its own and could be generated apart from the property
  // tables, so it is checked separately.
  std::getline(widths, line);
  ASSERT_EQ(line,
            "# EastAsianWidth-" + std::string(argparse::display_width_table::kVersion) + ".txt")
      << "the installed database is another version: run scripts/gen_unicode_tables.py";

  // UnicodeData.txt leaves out unassigned code points, so whatever it does not mention keeps Cn.
  // The extra element makes kMaxCodePoint itself a valid index.
  std::vector<std::string> category(kMaxCodePoint + 1, "Cn");
  char32_t range_first = 0;
  while (std::getline(data, line)) {
    const auto f = fields_of(line, ';');
    ASSERT_GE(f.size(), 3U) << line;
    const auto cp = static_cast<char32_t>(std::stoul(f[0], nullptr, 16));
    // Large blocks are given as two lines, one ending in ", First>" and one in ", Last>". The
    // start is remembered here and the block is filled, both ends included, when the second line
    // arrives.
    if (f[1].ends_with(", First>")) {
      range_first = cp;
      continue;
    }
    const char32_t first = f[1].ends_with(", Last>") ? range_first : cp;
    for (char32_t c = first; c <= cp; ++c) category[c] = f[2];
  }

  std::vector<bool> extend(kMaxCodePoint + 1, false);
  std::vector<bool> ignorable(kMaxCodePoint + 1, false);
  // The file lists many properties and a code point can appear under several, so the flags are
  // only ever set and other properties are ignored.
  for_each_range(derived, [&](char32_t first, char32_t last, const std::string& property) {
    for (char32_t c = first; c <= last; ++c) {
      if (property == "Grapheme_Extend") extend[c] = true;
      if (property == "Default_Ignorable_Code_Point") ignorable[c] = true;
    }
  });
  std::vector<std::string> east_asian_width(kMaxCodePoint + 1);
  // Later lines overwrite earlier ones, which is how a specific entry replaces the default that
  // came before it.
  for_each_range(widths, [&](char32_t first, char32_t last, const std::string& value) {
    for (char32_t c = first; c <= last; ++c) east_asian_width[c] = value;
  });

  // The loop stops after ten mismatches, so that a wrong table does not print a failure for over a
  // million code points. One code point counts once, even if several of its properties differ.
  int mismatches = 0;
  for (char32_t c = 0; c <= kMaxCodePoint && mismatches < 10; ++c) {
    const std::size_t width = expected_width(c, category[c], ignorable[c], east_asian_width[c]);
    if (name_of(general_category(c)) != category[c] || is_grapheme_extend(c) != extend[c] ||
        argparse::char_width(c) != width) {
      ++mismatches;
      ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c) << ": table has "
                    << name_of(general_category(c)) << (is_grapheme_extend(c) ? "+GE" : "")
                    << " of width " << argparse::char_width(c) << ", database has " << category[c]
                    << (extend[c] ? "+GE" : "") << " of width " << width;
    }
  }
}

TEST(UnicodeTables, RangeEdges) {
  struct Case {
    char32_t cp;
    GC category;
    bool extend;
  };
  // Neighbours such as U+4DBF (Lo) and U+4DC0 (So) catch a boundary that is off by one. U+200C and
  // U+200D are both Cf but only the first extends, so the flag cannot be derived from the
  // category.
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
    // Comparing names rather than enumerators makes a failure print the category's letters.
    EXPECT_EQ(name_of(general_category(c.cp)), name_of(c.category))
        << "U+" << std::hex << static_cast<std::uint32_t>(c.cp);
    EXPECT_EQ(is_grapheme_extend(c.cp), c.extend)
        << "U+" << std::hex << static_cast<std::uint32_t>(c.cp);
  }
}

// The columns of characters at the edges of the rule's classes: wide and
// fullwidth, combining marks, invisible format characters and the exceptions.
TEST(UnicodeTables, WidthEdges) {
  struct Case {
    char32_t cp;
    std::size_t width;
  };
  // U+E01EF is a mark and takes no column, while U+E01F0 is unassigned and takes one: being
  // ignorable gives zero width only together with Cf.
  const Case cases[] = {
      {0x0041, 1},  {0x00AD, 1},  {0x0300, 0},  {0x036F, 0},  {0x0488, 0},  {0x0600, 1},
      {0x1100, 2},  {0x115F, 2},  {0x1160, 1},  {0x200A, 1},  {0x200B, 0},  {0x200D, 0},
      {0x2060, 0},  {0x2E7F, 1},  {0x2E80, 2},  {0x3000, 2},  {0x302A, 0},  {0x303E, 2},
      {0x303F, 1},  {0x4E00, 2},  {0x9FFF, 2},  {0xD800, 1},  {0xFE0E, 0},  {0xFE0F, 1},
      {0xFEFF, 0},  {0xFF01, 2},  {0xFF61, 1},  {0xFFFD, 1},  {0x1F1E6, 1}, {0x1F300, 2},
      {0x1F3FB, 2}, {0x1F64F, 2}, {0x1F650, 1}, {0x2FFFD, 2}, {0x2FFFE, 1}, {0x3FFFD, 2},
      {0x40000, 1}, {0xE0001, 0}, {0xE0020, 0}, {0xE01EF, 0}, {0xE01F0, 1}, {0x10FFFF, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(argparse::char_width(c.cp), c.width)
        << "U+" << std::hex << static_cast<std::uint32_t>(c.cp);
  }
}

}  // namespace
}  // namespace vesk::cli::unicode
