// Every byte value through each escaper of the engine's texts, alone and
// within a word, against a reference written here: a person's word as
// messages show it (shown_word, append_escaped), and the debug form's
// double-quoted fields, which escape what messages already escaped.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "argparse/writing/spelling.h"
#include "byte_strings.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/error.h"
#include "vesk/argparse/output.h"
#include "vesk/argparse/value.h"

namespace vesk::argparse {
namespace {

const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD

using testing::byte;
using testing::hex;
using testing::joined;

// An ASCII byte as the engine's texts write it: line feed, tab and carriage
// return by their letters, every other C0 control and DEL as `\u{hex}`, and
// inside double quotes `"` and `\` after a backslash.
std::string escaped_ascii(unsigned b, Quoting quoting) {
  if (b == '\n') return "\\n";
  if (b == '\t') return "\\t";
  if (b == '\r') return "\\r";
  if (b < 0x20 || b == 0x7F) return joined({"\\u{", hex(b), "}"});
  if (quoting == Quoting::kDouble && (b == '"' || b == '\\')) return joined({"\\", byte(b)});
  return byte(b);
}

// A word of valid UTF-8 escaped as append_escaped escapes it: the C1
// controls (0xC2 0x80 to 0xC2 0x9F) as `\u{hex}`, every other sequence of
// two or more bytes as it is.
std::string escaped(std::string_view text, Quoting quoting) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      out += escaped_ascii(b, quoting);
    } else if (b == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      out += joined({"\\u{", hex(static_cast<unsigned char>(text[++i])), "}"});
    } else {
      out += text[i];
    }
  }
  return out;
}

// Words of one byte, the byte within a word, and 0xC2 before each byte;
// each with its text as valid UTF-8 (a byte at which no sequence starts made
// U+FFFD) and as messages show it.
struct Word {
  std::string bytes;
  std::string text;
  std::string shown;
};
std::vector<Word> every_byte() {
  std::vector<Word> words;
  for (unsigned b = 0; b < 256; ++b) {
    const std::string text = b < 0x80 ? byte(b) : kReplacement;
    const std::string shown = b < 0x80 ? escaped_ascii(b, Quoting::kNone) : kReplacement;
    words.push_back({byte(b), text, shown});
    words.push_back(
        {joined({"a", byte(b), "z"}), joined({"a", text, "z"}), joined({"a", shown, "z"})});
    const std::string after_c2 = joined({"\xC2", byte(b)});
    if (b < 0x80) {
      words.push_back({after_c2, joined({kReplacement, text}), joined({kReplacement, shown})});
    } else if (b < 0xA0) {
      // U+0080 to U+009F, the C1 controls.
      words.push_back({after_c2, after_c2, joined({"\\u{", hex(b), "}"})});
    } else if (b < 0xC0) {
      words.push_back({after_c2, after_c2, after_c2});
    } else {
      const std::string two = joined({kReplacement, kReplacement});
      words.push_back({after_c2, two, two});
    }
  }
  return words;
}

TEST(EscapeTable, WordsAsMessagesShowThem) {
  for (const Word& w : every_byte()) {
    SCOPED_TRACE(::testing::PrintToString(w.bytes));
    EXPECT_EQ(to_utf8_lossy(w.bytes), w.text);
    EXPECT_EQ(shown_word(w.bytes), w.shown);
    EXPECT_EQ(quoted_word(w.bytes), joined({"'", w.shown, "'"}));
    // Whatever the word, what is shown is one line of valid UTF-8.
    EXPECT_TRUE(is_valid_utf8(w.shown));
    EXPECT_EQ(w.shown.find_first_of("\n\r\x1b"), std::string::npos);
  }
}

TEST(EscapeTable, ValidTextInEitherQuoting) {
  for (const Word& w : every_byte()) {
    if (!is_valid_utf8(w.bytes)) continue;
    for (const Quoting quoting : {Quoting::kNone, Quoting::kDouble}) {
      std::string out = "before ";
      append_escaped(out, w.bytes, quoting);
      EXPECT_EQ(out, joined({"before ", escaped(w.bytes, quoting)}))
          << ::testing::PrintToString(w.bytes);
    }
  }
}

// The debug form quotes the word at fault and the message that quotes it in
// turn: a control character escaped in the message has its backslash
// escaped again.
TEST(EscapeTable, DebugFormOfEveryByte) {
  static constexpr Command kTool = Command("tool");
  const Command* const path[] = {&kTool};
  for (const Word& w : every_byte()) {
    SCOPED_TRACE(::testing::PrintToString(w.bytes));
    const ParseError refused(ErrorKind::kUnknownArgument, path, {.word = w.bytes});
    EXPECT_EQ(debug_string(refused),
              joined({"ParseError { kind: UnknownArgument, context: { invalid_value: \"",
                      escaped(w.text, Quoting::kDouble),
                      "\", usage: \"tool\", command_path: [\"tool\"] }, message: \"unexpected "
                      "argument '",
                      escaped(w.shown, Quoting::kDouble), "' found\" }"}));
    // A program's own message, which must be valid UTF-8, is quoted as it
    // is given; such an error has nothing in its context.
    if (!is_valid_utf8(w.bytes)) continue;
    EXPECT_EQ(debug_string(ParseError(ErrorKind::kInvalidValue, w.bytes)),
              joined({"ParseError { kind: InvalidValue, context: {}, message: \"",
                      escaped(w.bytes, Quoting::kDouble), "\" }"}));
  }
}

}  // namespace
}  // namespace vesk::argparse
