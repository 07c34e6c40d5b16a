// The one-line rendering: worked examples, escapes and the Unicode rules.

#include "vesk/cli/render.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "vesk/cli/parse.h"

namespace vesk::cli {
namespace {

std::string rendering_of(std::vector<std::string> words) {
  words.insert(words.begin(), "vesk");
  auto result = parse_command_line(std::span<const std::string>(words));
  if (!result) return "refused: " + result.error().debug_string();
  return to_debug_string(*result->command);
}

TEST(Render, WorkedExamples) {
  struct Case {
    std::vector<std::string> words;
    std::string rendering;
  };
  const Case cases[] = {
      {{"send", "target", "from"},
       R"(Send { target: "target", from: Some("from"), reply_to: None, deferred: false })"},
      {{"send", "target"},
       R"(Send { target: "target", from: None, reply_to: None, deferred: false })"},
      {{"poll", "myid", "listen", "--setup", "--live", "--psyche"},
       R"(Poll { id: "myid", mode: "listen", setup: true, live: true, psyche: true, timeout: 500, session_id: None, pulse_interval: None, once: false })"},
      {{"gsd-setup"}, "GsdSetup"},
      {{"live", "list"}, "Live { command: List }"},
      {{"live", "list-psyches"}, "Live { command: ListPsyches }"},
      {{"live", "start", "waffle", "--period", "600"},
       R"(Live { command: Start { id: "waffle", period: Some(600) } })"},
      {{"live", "amend-signoff", "pelmin", "extra", "work", "done"},
       R"(Live { command: AmendSignoff { self_id: "pelmin", message: ["extra", "work", "done"] } })"},
      {{"live", "context-save", "selfid", "summary", "text"},
       R"(Live { command: ContextSave { self_id: "selfid", summary: ["summary", "text"] } })"},
      {{"_psyche-wrapper", "myid", "300", "2", "selfid"},
       R"(PsycheWrapper { self_id: "myid", period: 300, gen: 2, session_name: "selfid" })"},
      {{"new-alarm", "myid", "text", "--message-file", "summary"},
       R"(NewAlarm { self_id: "myid", time_spec: "text", message_file: Some("summary"), message: [] })"},
  };
  for (const Case& c : cases) EXPECT_EQ(rendering_of(c.words), c.rendering);
}

TEST(Render, TextEscapes) {
  struct Case {
    std::string text;
    std::string rendering;
  };
  const Case cases[] = {
      {"", R"("")"},
      {R"(a"b\c)", R"("a\"b\\c")"},
      {"line\nbreak", R"("line\nbreak")"},
      {std::string("nul\0tab\tcr\r", 11), R"("nul\0tab\tcr\r")"},
      {"it's a space", R"("it's a space")"},
      {"\x01\x1b[0m\x7f", R"("\u{1}\u{1b}[0m\u{7f}")"},
      {"n\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80",
       "\"n\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80\""},
      {"a\xcc\x81", R"("a\u{301}")"},                // combining acute accent: Grapheme_Extend
      {"\xe0\xa6\xbe", R"("\u{9be}")"},              // Bengali vowel sign AA: Mc, Grapheme_Extend
      {"\xe0\xa4\x83", "\"\xe0\xa4\x83\""},          // Devanagari visarga: Mc, not Grapheme_Extend
      {"\xf0\x9f\x8f\xbb", "\"\xf0\x9f\x8f\xbb\""},  // skin-tone modifier: Sk, not escaped
      {"\xc2\x85", R"("\u{85}")"},                   // Cc
      {"\xe2\x80\x8b\xe2\x80\x8d\xef\xbb\xbf", R"("\u{200b}\u{200d}\u{feff}")"},  // Cf
      {"\xee\x80\x80", R"("\u{e000}")"},                                          // Co
      {"\xcd\xb8", R"("\u{378}")"},                                               // Cn (unassigned)
      {"\xe2\x80\xa8\xe2\x80\xa9", R"("\u{2028}\u{2029}")"},                      // Zl, Zp
      {"\xc2\xa0\xe3\x80\x80", R"("\u{a0}\u{3000}")"},  // Zs other than the space
  };
  for (const Case& c : cases) EXPECT_EQ(to_debug_string(c.text), c.rendering);
}

TEST(Render, Values) {
  EXPECT_EQ(to_debug_string(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(to_debug_string(std::uint64_t{0}), "0");
  EXPECT_EQ(to_debug_string(std::uint32_t{4294967295}), "4294967295");
  EXPECT_EQ(to_debug_string(true), "true");
  EXPECT_EQ(to_debug_string(std::optional<std::string>()), "None");
  EXPECT_EQ(to_debug_string(std::optional<std::string>("")), R"(Some(""))");
  EXPECT_EQ(to_debug_string(std::optional<std::uint64_t>(7)), "Some(7)");
  EXPECT_EQ(to_debug_string(std::vector<std::string>()), "[]");
  EXPECT_EQ(to_debug_string(std::vector<std::string>{"one"}), R"(["one"])");
  // A path byte that is not UTF-8 keeps the rendering one valid line.
  EXPECT_EQ(to_debug_string(std::filesystem::path("caf\xe9\n")), R"("caf\xe9\n")");
}

TEST(Render, StreamSink) {
  std::ostringstream os;
  os << Commands(commands::Whoami{});
  EXPECT_EQ(os.str(), "Whoami");

  std::ostringstream failed;
  failed.setstate(std::ios::badbit);
  failed << Commands(commands::Whoami{});
  EXPECT_TRUE(failed.bad());
  EXPECT_EQ(failed.str(), "");
}

}  // namespace
}  // namespace vesk::cli
