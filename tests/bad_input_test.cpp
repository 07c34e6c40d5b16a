// Hostile and malformed argument vectors, each with the outcome it must have:
// the refusal's kind and the word at fault that its message or context names,
// or the exact rendering of the accepted command. Whatever the outcome,
// parsing the same vector again gives the same result, a refusal's debug
// string stays on one line, and an accepted command renders as one line of
// valid UTF-8, whatever bytes its values hold.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "outcome_row.h"
#include "vesk/argparse/argv.h"
#include "vesk/argparse/error.h"
#include "vesk/argparse/output.h"
#include "vesk/argparse/result.h"
#include "vesk/argparse/value.h"
#include "vesk/cli/parse.h"
#include "vesk/cli/records.h"
#include "vesk/cli/render.h"

namespace {

using vesk::argparse::ErrorKind;
using Outcome = vesk::argparse::Result<vesk::cli::Cli>;

// How a refusal shows a byte that is not part of valid UTF-8.
const std::string R = "\xEF\xBF\xBD";

// The rendering of a path accepted from these bytes: on Windows, whose paths
// are UTF-16, a byte that is no part of a UTF-8 sequence becomes U+FFFD and
// a surrogate is kept and rendered as \u{hex}.
std::string path_rendering(std::string posix, std::string windows) {
  return std::is_same_v<std::filesystem::path::value_type, char> ? posix : windows;
}

using vesk::testing::Accepted;
using vesk::testing::Refused;
using vesk::testing::Row;

// Each table in this file ends in this call. Rows list only the words after the program name;
// HugeWordsAreShownShortened calls the parser directly and so has to put a program name in front
// itself.
void check_all(std::span<const Row> rows) { vesk::testing::expect_outcomes(rows); }

// Gives the expected rendering of `poll x --timeout N` with no other option: the id is fixed to
// "x" and the remaining fields hold what they have when not given. The timeout is pasted in as
// text, so the caller passes the number as it is rendered, not as it was typed: "7" for the word
// 007.
std::string poll_with_timeout(std::string_view timeout) {
  // The whole rendering is spelled out, so a field added to Poll, renamed or moved has to change
  // here as well as in the Poll row of EmptyWords, which has its own copy because it sets
  // session_id.
  return "Poll { id: \"x\", mode: \"listen\", setup: false, live: false, psyche: false, timeout: " +
         std::string(timeout) + ", session_id: None, pulse_interval: None, once: false }";
}

// The place of the word decides the outcome, not only its bytes. In a command's place the bad word
// is an unknown name, kInvalidSubcommand; as a text value or within an option's name it is
// kInvalidUtf8; as a path it is accepted. A refusal shows one R per bad byte, so the two bytes C0
// AF appear as R + R, and a joined option such as --session-id=ab\xFE is named by its value alone.
TEST(BadInput, InvalidUtf8) {
  // A hex escape in a C++ literal runs on through all the hex digits after it, so a letter that
  // directly follows one must lie outside a to f. "set\xFFup" ends its escape at the u, but
  // "\xFFe" would be read as a single escape too large for a char. Split the literal in two where
  // such a letter is needed.
  const Row rows[] = {
      // A word in a command's place names no command, whatever its bytes.
      {"in a command name",
       {"set\xFFup"},
       Refused{ErrorKind::kInvalidSubcommand, "set" + R + "up"}},
      {"in a live command name",
       {"live", "st\xC3rt"},
       Refused{ErrorKind::kInvalidSubcommand, "st" + R + "rt"}},
      {"in the help target",
       {"help", "li\xFFve"},
       Refused{ErrorKind::kInvalidSubcommand, "li" + R + "ve"}},
      {"a lone invalid byte as the command", {"\x80"}, Refused{ErrorKind::kInvalidSubcommand, R}},
      {"in a text positional", {"setup", "\xFFid"}, Refused{ErrorKind::kInvalidUtf8, R + "id"}},
      {"an overlong form", {"setup", "\xC0\xAF"}, Refused{ErrorKind::kInvalidUtf8, R + R}},
      {"a surrogate", {"setup", "\xED\xA0\x80"}, Refused{ErrorKind::kInvalidUtf8, R + R + R}},
      {"above U+10FFFF",
       {"setup", "\xF4\x90\x80\x80"},
       Refused{ErrorKind::kInvalidUtf8, R + R + R + R}},
      {"a sequence cut short",
       {"setup", "x\xE2\x82"},
       Refused{ErrorKind::kInvalidUtf8, "x" + R + R}},
      {"in a joined option value",
       {"poll", "x", "--session-id=ab\xFE"},
       Refused{ErrorKind::kInvalidUtf8, "ab" + R}},
      {"in an option value",
       {"send", "t", "--reply-to", "a\x80z"},
       Refused{ErrorKind::kInvalidUtf8, "a" + R + "z"}},
      {"in a list value",
       {"new-alarm", "s", "t", "ok", "n\xFFo"},
       Refused{ErrorKind::kInvalidUtf8, "n" + R + "o"}},
      {"in a long option name",
       {"setup", "x", "--mo\xFFode"},
       Refused{ErrorKind::kInvalidUtf8, "--mo" + R + "ode"}},
      {"in a short option",
       {"live", "signoff", "x", "-\xFF"},
       Refused{ErrorKind::kInvalidUtf8, "-" + R}},
      // A path takes any bytes; its rendering escapes them.
      {"in --message-file",
       {"new-alarm", "s", "t", "--message-file", "\xFF\xFE/a\nb"},
       Accepted{path_rendering(
           R"(NewAlarm { self_id: "s", time_spec: "t", message_file: Some("\xff\xfe/a\nb"), message: [] })",
           R"(NewAlarm { self_id: "s", time_spec: "t", message_file: Some("��/a\nb"), message: [] })")}},
      {"in a joined --message-file",
       {"new-alarm", "s", "t", "--message-file=\xC0\xAF", "hi"},
       Accepted{path_rendering(
           R"(NewAlarm { self_id: "s", time_spec: "t", message_file: Some("\xc0\xaf"), message: ["hi"] })",
           R"(NewAlarm { self_id: "s", time_spec: "t", message_file: Some("��"), message: ["hi"] })")}},
      {"a surrogate in --message-file",
       {"new-alarm", "s", "t", "--message-file", "\xED\xA0\x80\xE2\x82"},
       Accepted{path_rendering(
           R"(NewAlarm { self_id: "s", time_spec: "t", message_file: Some("\xed\xa0\x80\xe2\x82"), message: [] })",
           R"(NewAlarm { self_id: "s", time_spec: "t", message_file: Some("\u{d800}��"), message: [] })")}},
  };
  check_all(rows);
}

// Every boundary of the UTF-8 decoder, in a text field: each ill-formed
// class is refused (a refusal shows one U+FFFD per byte at fault), and the
// well-formed sequence just inside each boundary is accepted.
TEST(BadInput, Utf8DecoderBoundaries) {
  // Builds the words for `setup` with the sequence placed after an "a", so the decoder meets it in
  // the middle of a word and the word ends right after it. That ending is what cuts short the rows
  // with missing continuation bytes. The two helpers below expect the same leading "a", so the
  // three must change together.
  const auto setup = [](std::string id) {
    std::string word = "a";
    word += id;
    return std::vector<std::string>{"setup", std::move(word)};
  };
  // The argument counts bytes, not sequences: the overlong E0 80 AF is one malformed form but
  // takes refused(3), shown as "a" and three U+FFFD. Nothing can follow the marks here, which is
  // why the last row, with a "z" after the broken sequence, spells out its words and its refusal.
  const auto refused = [](std::size_t bad_bytes) {
    std::string shown = "a";
    for (std::size_t i = 0; i < bad_bytes; ++i) shown += R;
    return Refused{ErrorKind::kInvalidUtf8, shown};
  };
  const auto accepted = [](std::string_view rendered_id) {
    return Accepted{"Setup { id: \"a" + std::string(rendered_id) + "\", mode: \"listen\" }"};
  };
  // The rows come in pairs around a limit. E0 9F BF would decode to 0x1F * 64 + 0x3F = 0x7FF,
  // which fits in two bytes and is refused as overlong; E0 A0 80 is 0x20 * 64 = 0x800, the first
  // value that needs three. Likewise F4 8F BF BF is 0x10FFFF and accepted, while F4 90 80 80 would
  // be 0x110000 and is refused. A decoder that checks only the lead byte and the number of
  // continuation bytes would accept both of each pair.
  const Row rows[] = {
      {"C0: a lead byte of overlong forms only", setup("\xC0\x80"), refused(2)},
      {"C1: a lead byte of overlong forms only", setup("\xC1\xBF"), refused(2)},
      {"first 2-byte form, U+0080", setup("\xC2\x80"), accepted("\\u{80}")},
      {"last 2-byte form, U+07FF", setup("\xDF\xBF"), accepted("\xDF\xBF")},
      {"overlong 3-byte form of '/'", setup("\xE0\x80\xAF"), refused(3)},
      {"overlong 3-byte form of U+07FF", setup("\xE0\x9F\xBF"), refused(3)},
      {"first 3-byte form, U+0800", setup("\xE0\xA0\x80"), accepted("\xE0\xA0\x80")},
      {"last before the surrogates, U+D7FF", setup("\xED\x9F\xBF"), accepted("\\u{d7ff}")},
      {"first surrogate, U+D800", setup("\xED\xA0\x80"), refused(3)},
      {"last surrogate, U+DFFF", setup("\xED\xBF\xBF"), refused(3)},
      {"first after the surrogates, U+E000", setup("\xEE\x80\x80"), accepted("\\u{e000}")},
      {"overlong 4-byte form of NUL", setup("\xF0\x80\x80\x80"), refused(4)},
      {"overlong 4-byte form of U+FFFF", setup("\xF0\x8F\xBF\xBF"), refused(4)},
      {"first 4-byte form, U+10000", setup("\xF0\x90\x80\x80"), accepted("\xF0\x90\x80\x80")},
      {"last code point, U+10FFFF", setup("\xF4\x8F\xBF\xBF"), accepted("\\u{10ffff}")},
      {"above U+10FFFF", setup("\xF4\x90\x80\x80"), refused(4)},
      {"F5: never in UTF-8", setup("\xF5\x80\x80\x80"), refused(4)},
      {"F8: a 5-byte lead", setup("\xF8\x88\x80\x80\x80"), refused(5)},
      {"FF: never in UTF-8", setup("\xFF"), refused(1)},
      {"2-byte sequence cut short at the end", setup("\xC3"), refused(1)},
      {"3-byte sequence cut short at the end", setup("\xE2\x82"), refused(2)},
      {"4-byte sequence cut short at the end", setup("\xF0\x9F\x98"), refused(3)},
      {"lone continuation byte 80", setup("\x80"), refused(1)},
      {"lone continuation byte BF", setup("\xBF"), refused(1)},
      {"continuation missing before ASCII",
       {"setup", "\xE2\x82z"},
       Refused{ErrorKind::kInvalidUtf8, R + R + "z"}},
  };
  check_all(rows);
}

TEST(BadInput, LineBreaksAndControlsInValuesStayEscaped) {
  // The explicit length 3 keeps the NUL and the b: a std::string made from the bare literal would
  // stop at the NUL and hold just "a".
  const Row rows[] = {
      {"NUL and controls",
       {"setup", std::string("a\0b", 3), "\t\r\n\x1B\x7F"},
       Accepted{R"(Setup { id: "a\0b", mode: "\t\r\n\u{1b}\u{7f}" })"}},
      {"Unicode line breaks",
       {"send", "\xE2\x80\xA8\xE2\x80\xA9", "\xC2\x85"},
       Accepted{
           R"(Send { target: "\u{2028}\u{2029}", from: Some("\u{85}"), reply_to: None, deferred: false })"}},
      {"a line break in a list",
       {"live", "amend-signoff", "s", "a\nb", "\r"},
       Accepted{R"(Live { command: AmendSignoff { self_id: "s", message: ["a\nb", "\r"] } })"}},
  };
  check_all(rows);
}

// An empty word is still a word: it takes the next place in line and is not skipped. Text, path
// and list places accept it as a value, so an optional field becomes Some("") and not None, and
// two empty words make a list of two items. A number needs at least one digit, so there it is
// refused, and a command's place has no such name.
TEST(BadInput, EmptyWords) {
  // Where the empty word itself is at fault, the expected text is a pair of quotes, as the message
  // shows it. The number rows name the argument instead, either the option or the positional's
  // placeholder such as <PERIOD>.
  const Row rows[] = {
      {"as the command", {""}, Refused{ErrorKind::kInvalidSubcommand, "''"}},
      {"as the live command", {"live", ""}, Refused{ErrorKind::kInvalidSubcommand, "''"}},
      {"as the help target", {"help", ""}, Refused{ErrorKind::kInvalidSubcommand, "''"}},
      {"as a required positional", {"setup", ""}, Accepted{R"(Setup { id: "", mode: "listen" })"}},
      {"as an optional positional", {"setup", "x", ""}, Accepted{R"(Setup { id: "x", mode: "" })"}},
      {"as every positional",
       {"send", "", ""},
       Accepted{R"(Send { target: "", from: Some(""), reply_to: None, deferred: false })"}},
      {"left over", {"setup", "x", "y", ""}, Refused{ErrorKind::kUnknownArgument, "''"}},
      {"as a text option value",
       {"poll", "x", "--session-id", ""},
       Accepted{
           R"(Poll { id: "x", mode: "listen", setup: false, live: false, psyche: false, timeout: 500, session_id: Some(""), pulse_interval: None, once: false })"}},
      {"as a number option value",
       {"poll", "x", "--timeout", ""},
       Refused{ErrorKind::kInvalidValue, "--timeout"}},
      {"as a number positional",
       {"_psyche-wrapper", "a", "", "1", "s"},
       Refused{ErrorKind::kInvalidValue, "<PERIOD>"}},
      {"as a live number positional",
       {"live", "pulse-wait", ""},
       Refused{ErrorKind::kInvalidValue, "<SECONDS>"}},
      {"as a path",
       {"new-alarm", "s", "t", "--message-file", ""},
       Accepted{
           R"(NewAlarm { self_id: "s", time_spec: "t", message_file: Some(""), message: [] })"}},
      {"in a list",
       {"new-alarm", "s", "t", "", ""},
       Accepted{
           R"(NewAlarm { self_id: "s", time_spec: "t", message_file: None, message: ["", ""] })"}},
      {"as a short option value",
       {"live", "signoff", "x", "-m", ""},
       Accepted{R"(Live { command: Signoff { id: "x", has_psyche: None, message: Some("") } })"}},
  };
  check_all(rows);
}

// An equals sign counts as giving a value even when nothing follows it. So --timeout= fails as an
// invalid number, -m= yields Some(""), and --deferred= is a flag given a value, whereas --timeout
// or -m as the last word has no value at all. The rows with -- show that it is dropped when it
// comes before positionals, lets --x be taken as a plain value, and is kept as an ordinary word
// once a list has begun.
TEST(BadInput, OddOptionForms) {
  // Where an option is unknown to the command, the whole word is named, equals sign included;
  // where it is known, its name alone is enough. The short -m is reported under its long name,
  // --message.
  const Row rows[] = {
      {"--timeout= with no value",
       {"poll", "x", "--timeout="},
       Refused{ErrorKind::kInvalidValue, "--timeout"}},
      {"--timeout= where it is unknown",
       {"setup", "x", "--timeout="},
       Refused{ErrorKind::kUnknownArgument, "--timeout="}},
      {"--timeout with no word after it",
       {"poll", "x", "--timeout"},
       Refused{ErrorKind::kNoValueGiven, "--timeout"}},
      {"a value with no name",
       {"setup", "x", "--=x"},
       Refused{ErrorKind::kUnknownArgument, "--=x"}},
      {"a value with no name, live",
       {"live", "start", "x", "--=1"},
       Refused{ErrorKind::kUnknownArgument, "--=1"}},
      {"a value with no name, root", {"--=x"}, Refused{ErrorKind::kUnknownArgument, "--=x"}},
      {"three dashes", {"setup", "---x"}, Refused{ErrorKind::kUnknownArgument, "---x"}},
      {"three dashes alone", {"setup", "x", "---"}, Refused{ErrorKind::kUnknownArgument, "---"}},
      {"a lone dash as the command", {"-"}, Refused{ErrorKind::kInvalidSubcommand, "'-'"}},
      {"a lone dash as a value", {"setup", "-", "-"}, Accepted{R"(Setup { id: "-", mode: "-" })"}},
      {"-- alone", {"--"}, Refused{ErrorKind::kDisplayHelpOnMissingArgumentOrSubcommand, ""}},
      {"-- before the command",
       {"--", "setup", "x"},
       Refused{ErrorKind::kUnknownArgument, "setup"}},
      {"-- before a required positional",
       {"setup", "--"},
       Refused{ErrorKind::kMissingRequiredArgument, "<ID>"}},
      {"-- then a dashed value",
       {"setup", "--", "--x"},
       Accepted{R"(Setup { id: "--x", mode: "listen" })"}},
      {"-- inside a list",
       {"new-alarm", "s", "t", "a", "--", "b"},
       Accepted{
           R"(NewAlarm { self_id: "s", time_spec: "t", message_file: None, message: ["a", "--", "b"] })"}},
      {"-- before a list",
       {"new-alarm", "s", "t", "--", "--x"},
       Accepted{
           R"(NewAlarm { self_id: "s", time_spec: "t", message_file: None, message: ["--x"] })"}},
      {"a flag with an empty value",
       {"send", "t", "--deferred="},
       Refused{ErrorKind::kFlagGivenValue, "--deferred"}},
      {"a flag with a value",
       {"send", "t", "--deferred=yes"},
       Refused{ErrorKind::kFlagGivenValue, "yes"}},
      {"-m with no word after it",
       {"live", "signoff", "x", "-m"},
       Refused{ErrorKind::kNoValueGiven, "--message"}},
      {"-m= with no value",
       {"live", "signoff", "x", "-m="},
       Accepted{R"(Live { command: Signoff { id: "x", has_psyche: None, message: Some("") } })"}},
  };
  check_all(rows);
}

// A number is digits with at most one plus in front, and its limit belongs to the field: 2^32 - 1
// for gen, 2^64 - 1 for period. The value is limited, not the digit count, so a word with more
// than the 20 digits of 2^64 - 1 is still 1 when the rest are leading zeros. After --timeout the
// word -1 is taken as the value and refused as a bad number, but in a positional's place -0 is
// read as an option and is an unknown argument.
TEST(BadInput, Numbers) {
  // Left open after Some( so that a row can add its number; the ") } }" it appends closes Some,
  // Start and Live in that order.
  const std::string kPeriod = "Live { command: Start { id: \"x\", period: Some(";
  // The quotes are part of the expected text. They pin the exact word, so ' 1' shows that the
  // leading space was neither trimmed nor lost.
  const Row rows[] = {
      {"a plus sign alone",
       {"poll", "x", "--timeout", "+"},
       Refused{ErrorKind::kInvalidValue, "'+'"}},
      {"two plus signs",
       {"poll", "x", "--timeout", "++1"},
       Refused{ErrorKind::kInvalidValue, "'++1'"}},
      {"a leading space",
       {"poll", "x", "--timeout", " 1"},
       Refused{ErrorKind::kInvalidValue, "' 1'"}},
      {"a trailing space",
       {"poll", "x", "--timeout=1 "},
       Refused{ErrorKind::kInvalidValue, "'1 '"}},
      {"hexadecimal",
       {"poll", "x", "--timeout", "0x10"},
       Refused{ErrorKind::kInvalidValue, "'0x10'"}},
      {"an exponent",
       {"poll", "x", "--timeout", "1e3"},
       Refused{ErrorKind::kInvalidValue, "'1e3'"}},
      {"a fraction",
       {"live", "start", "x", "--period", "1.0"},
       Refused{ErrorKind::kInvalidValue, "'1.0'"}},
      {"minus zero as a value",
       {"poll", "x", "--timeout=-0"},
       Refused{ErrorKind::kInvalidValue, "'-0'"}},
      {"minus one as the next word",
       {"poll", "x", "--timeout", "-1"},
       Refused{ErrorKind::kInvalidValue, "'-1'"}},
      {"minus zero as a positional",
       {"live", "pulse-wait", "-0"},
       Refused{ErrorKind::kUnknownArgument, "'-0'"}},
      {"Arabic-Indic digits",
       {"live", "pulse-wait", "\xD9\xA3"},
       Refused{ErrorKind::kInvalidValue, "'\xD9\xA3'"}},
      {"fullwidth digits",
       {"poll", "x", "--timeout", "\xEF\xBC\x91\xEF\xBC\x90"},
       Refused{ErrorKind::kInvalidValue, "'\xEF\xBC\x91\xEF\xBC\x90'"}},
      {"leading zeros", {"poll", "x", "--timeout", "007"}, Accepted{poll_with_timeout("7")}},
      {"many leading zeros",
       {"poll", "x", "--timeout", "+000000000000000000000000000001"},
       Accepted{poll_with_timeout("1")}},
      {"a plus sign", {"live", "start", "x", "--period=+600"}, Accepted{kPeriod + "600) } }"}},
      {"2^32 for gen",
       {"_psyche-wrapper", "a", "1", "4294967296", "s"},
       Refused{ErrorKind::kInvalidValue, "'4294967296'"}},
      {"2^32 - 1 for gen",
       {"_psyche-wrapper", "a", "1", "4294967295", "s"},
       Accepted{
           R"(PsycheWrapper { self_id: "a", period: 1, gen: 4294967295, session_name: "s" })"}},
      {"2^64 for period",
       {"_psyche-wrapper", "a", "18446744073709551616", "1", "s"},
       Refused{ErrorKind::kInvalidValue, "'18446744073709551616'"}},
      {"2^64 for --period",
       {"live", "start", "x", "--period", "18446744073709551616"},
       Refused{ErrorKind::kInvalidValue, "'18446744073709551616'"}},
      {"2^64 - 1 for --period",
       {"live", "start", "x", "--period", "18446744073709551615"},
       Accepted{kPeriod + "18446744073709551615) } }"}},
      {"far above 2^64",
       {"poll", "x", "--timeout", "99999999999999999999999"},
       Refused{ErrorKind::kInvalidValue, "'99999999999999999999999'"}},
  };
  check_all(rows);
}

// Repeats are counted per option, not per spelling: the joined and separate forms, and -m and
// --message, all count as the same option, and giving an equal value again is no excuse. The
// refusal names the long form. A surplus positional is a different fault, an unknown argument.
TEST(BadInput, OptionsGivenTwice) {
  // The short option takes its value attached, after an equals sign or as the next word, so -ma,
  // -m=b and -m b each give --message a value.
  const Row rows[] = {
      {"--a x --a y",
       {"poll", "x", "--timeout", "1", "--timeout", "2"},
       Refused{ErrorKind::kArgumentGivenTwice, "--timeout"}},
      {"--a=x --a=y",
       {"poll", "x", "--timeout=1", "--timeout=2"},
       Refused{ErrorKind::kArgumentGivenTwice, "--timeout"}},
      {"--a x --a=y",
       {"poll", "x", "--timeout", "1", "--timeout=2"},
       Refused{ErrorKind::kArgumentGivenTwice, "--timeout"}},
      {"--a=x --a y",
       {"poll", "x", "--timeout=1", "--timeout", "2"},
       Refused{ErrorKind::kArgumentGivenTwice, "--timeout"}},
      {"the same value twice",
       {"poll", "x", "--session-id", "a", "--session-id=a"},
       Refused{ErrorKind::kArgumentGivenTwice, "--session-id"}},
      {"a flag twice",
       {"poll", "x", "--once", "--once"},
       Refused{ErrorKind::kArgumentGivenTwice, "--once"}},
      {"a live flag twice",
       {"live", "stop", "--all", "--all"},
       Refused{ErrorKind::kArgumentGivenTwice, "--all"}},
      {"-m x -m y",
       {"live", "signoff", "x", "-m", "a", "-m", "b"},
       Refused{ErrorKind::kArgumentGivenTwice, "--message"}},
      {"-mx -m=y",
       {"live", "signoff", "x", "-ma", "-m=b"},
       Refused{ErrorKind::kArgumentGivenTwice, "--message"}},
      {"-m x --message y",
       {"live", "signoff", "x", "-m", "a", "--message", "b"},
       Refused{ErrorKind::kArgumentGivenTwice, "--message"}},
      {"--message=x -my",
       {"live", "signoff", "x", "--message=a", "-mb"},
       Refused{ErrorKind::kArgumentGivenTwice, "--message"}},
      {"a path twice",
       {"new-alarm", "s", "t", "--message-file", "a", "--message-file=b"},
       Refused{ErrorKind::kArgumentGivenTwice, "--message-file"}},
      {"a number twice",
       {"live", "start", "x", "--period", "1", "--period=1"},
       Refused{ErrorKind::kArgumentGivenTwice, "--period"}},
      {"a text option twice",
       {"send", "t", "--reply-to", "a", "--reply-to=b"},
       Refused{ErrorKind::kArgumentGivenTwice, "--reply-to"}},
      {"a positional too many",
       {"setup", "x", "y", "z"},
       Refused{ErrorKind::kUnknownArgument, "'z'"}},
      // Once the message list has begun, the rest of the line is message.
      {"an option again inside a list",
       {"new-alarm", "s", "t", "--message-file", "a", "m", "--message-file", "b"},
       Accepted{
           R"(NewAlarm { self_id: "s", time_spec: "t", message_file: Some("a"), message: ["m", "--message-file", "b"] })"}},
  };
  check_all(rows);
}

// Lengths far beyond ordinary use must change neither the outcome nor the text: an accepted value
// is rendered whole, and a refused word is found whole, even though its message shortens it.
TEST(BadInput, HugeWordsAndLines) {
  const std::string mib(std::size_t{1} << 20, 'a');
  std::string bad_mib(std::size_t{1} << 20, '\xFF');
  std::string bad_mib_shown;
  // One U+FFFD per bad byte, and each is three bytes in UTF-8, so 1,048,576 bytes of input give an
  // expected text three times that long.
  for (std::size_t i = 0; i < bad_mib.size(); ++i) bad_mib_shown += R;

  // The first three words fill the command, self_id and time_spec; what the loop appends becomes
  // the message list.
  std::vector<std::string> alarm{"new-alarm", "s", "t"};
  std::string alarm_rendering =
      R"(NewAlarm { self_id: "s", time_spec: "t", message_file: None, message: [)";
  // Input and expected rendering grow together, so they cannot drift apart. The first word gets
  // only its opening quote and later ones a comma before it, giving ["w0", "w1" and so on. No word
  // starts with a dash or holds a character that needs escaping, so each can be copied into the
  // rendering as it is.
  for (int i = 0; i < 100'000; ++i) {
    std::string word = "w";
    word += std::to_string(i);
    alarm.push_back(word);
    alarm_rendering += (i == 0 ? "\"" : ", \"") + word + "\"";
  }
  alarm_rendering += "] }";

  // The two number rows separate length from size: a million nines overflow and are refused, while
  // a million zeros and a 7 are simply 7. A parser that refused by length would fail the second.
  const Row rows[] = {
      {"a 1 MiB command name", {mib}, Refused{ErrorKind::kInvalidSubcommand, mib}},
      {"a 1 MiB live command name", {"live", mib}, Refused{ErrorKind::kInvalidSubcommand, mib}},
      {"a 1 MiB unknown option",
       {"setup", "x", "--" + mib},
       Refused{ErrorKind::kUnknownArgument, "--" + mib}},
      {"a 1 MiB number",
       {"poll", "x", "--timeout", std::string(std::size_t{1} << 20, '9')},
       Refused{ErrorKind::kInvalidValue, std::string(std::size_t{1} << 20, '9')}},
      {"1 MiB of leading zeros",
       {"poll", "x", "--timeout", std::string(std::size_t{1} << 20, '0') + "7"},
       Accepted{poll_with_timeout("7")}},
      {"1 MiB of invalid UTF-8",
       {"setup", bad_mib},
       Refused{ErrorKind::kInvalidUtf8, bad_mib_shown}},
      {"a 1 MiB text", {"setup", mib}, Accepted{"Setup { id: \"" + mib + "\", mode: \"listen\" }"}},
      {"a 1 MiB path",
       {"new-alarm", "s", "t", "--message-file", mib},
       Accepted{R"(NewAlarm { self_id: "s", time_spec: "t", message_file: Some(")" + mib +
                R"("), message: [] })"}},
      {"a message of 100,000 words", alarm, Accepted{alarm_rendering}},
  };
  check_all(rows);
}

// A huge word is named whole in the context, for a program to inspect, but
// its message and tip show it shortened: a refusal stays a few lines long.
TEST(BadInput, HugeWordsAreShownShortened) {
  const std::string mib(std::size_t{1} << 20, 'a');
  // Each row puts the huge word in another place that leads to a refusal: a command name, a long
  // or short option, a number, a flag's value, a word left over. Every row must be refused, since
  // the loop reads the error without looking at which row it has.
  const std::vector<std::string> rows[] = {
      {mib},
      {"live", mib},
      {"help", mib},
      {"setup", "x", "--" + mib},
      {"setup", "x", "-" + mib},
      {"live", "start", "-" + mib},
      {"poll", "x", "--timeout", mib},
      {"send", "t", "--deferred=" + mib},
      {"setup", "x", "y", mib},
  };
  for (const std::vector<std::string>& words : rows) {
    // The parser expects the program name as the first word, so without "vesk" the row's own first
    // word would be taken for it.
    std::vector<std::string> args{"vesk"};
    args.insert(args.end(), words.begin(), words.end());
    const Outcome result = vesk::cli::parse_command_line(std::span<const std::string>(args));
    // This must come before any use of error(), which has a meaning only for a refusal. Being an
    // ASSERT, it leaves the test at the first accepted row and the later rows are not tried.
    ASSERT_FALSE(result);
    const vesk::argparse::ErrorContext& context = error_context(result.error());
    // The rows have no names, so the start of the refusal's debug string tells which one failed.
    // It is attached to the checks below until the loop body ends, and cut to 300 bytes to keep
    // the test output readable.
    SCOPED_TRACE(debug_string(result.error()).substr(0, 300));
    // The limit is in bytes, not characters, and covers the wording around the word as well as its
    // shortened form. The tip has the same limit, which an absent tip also meets.
    EXPECT_LT(error_message(result.error()).size(), 200u);
    EXPECT_LT(context.tip.size(), 200u);
    // The shortened form keeps both the start and the end of the word, with U+2026 between them.
    // Looking for just three letters on each side leaves the exact cut free to change.
    EXPECT_NE(error_message(result.error()).find("aaa\u2026aaa"), std::string::npos);
    // A search, not an equality, because the value may hold more than the letters, such as the
    // dashes in front of an option.
    EXPECT_NE(context.invalid_value.find(mib), std::string::npos);
  }
}

// A program may be started with no arguments at all, not even its name
// (execve with an empty argv): that is the bare program name's outcome.
TEST(BadInput, NoProgramName) {
  // With a null argv not even the program name may be read, so the count has to be checked first.
  // A negative count must act like zero; turned into an unsigned size unchecked, -1 would become
  // an enormous length.
  for (const int argc : {0, -1}) {
    const Outcome result = vesk::cli::parse_command_line(vesk::argparse::ArgvView(argc, nullptr));
    ASSERT_FALSE(result) << argc;
    // The same kind that a lone -- gets in OddOptionForms: no command was given, so help is shown.
    EXPECT_EQ(result.error().kind(), ErrorKind::kDisplayHelpOnMissingArgumentOrSubcommand) << argc;
  }
}

}  // namespace
