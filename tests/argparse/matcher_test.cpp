// The matcher against a small grammar of its own: value forms, refusals,
// lists, defaults, typed values, help and version, and the error values.

#include "vesk/argparse/matcher.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "argparse/matching/wtf8.h"
#include "vesk/argparse/arg.h"
#include "vesk/argparse/command.h"
#include "vesk/argparse/output.h"

namespace vesk::argparse {
namespace {

// Runs match() over small command trees declared as constexpr data and checks which lines it
// accepts, how it reads their values, and which kind, context and message a refusal carries. Cases
// on the shared `app` tree go through the fixture: parse() stores the words and the result, sub()
// hands out the accepted subcommand's matches, and refused() hands out the error. Values are read
// with typed arg_ref handles made from the same declarations. A match refers into the words it was
// given, so words must stay alive and unmoved while a result is read. Tests that need another
// grammar declare their own commands and keep their own words.
constexpr Arg kToolArgs[] = {
    Arg::positional("name").required(),
    Arg::positional("mode").default_value("fast"),
    Arg::flag("verbose"),
    Arg::option("count").type(ValueType::kU64).default_value("3"),
    Arg::option("limit").type(ValueType::kU32),
    Arg::option("message").short_name('m'),
    Arg::option("file").type(ValueType::kPath),
    Arg::option("enabled").type(ValueType::kBool),
    Arg::flag("quiet").short_name('q'),
};
// Neither a version nor arg_required_else_help is set here, unlike on the root. So `app tool` is
// refused for its missing `<NAME>` instead of showing help, and `app tool x --version` is an
// unknown argument.
constexpr Command kTool = Command("tool")
                              .about("Does a thing")
                              .alias("tl")
                              .group(ArgGroup("Tool").all_args())
                              .args(kToolArgs);

// The list stands last because it takes the rest of the line once it has its first value. `loud`
// is there to show on which side of that point a flag is still read as a flag.
constexpr Arg kRestArgs[] = {
    Arg::positional("head").required(),
    Arg::flag("loud"),
    Arg::positional("rest").list(),
};
constexpr Command kRest = Command("rest").about("Takes the rest of the line").args(kRestArgs);

// The arguments' values, as the tests read them.
constexpr auto kName = arg_ref<std::string>(kTool, "name");
// A plain string, not an optional: the declared default supplies a value when the line gives none.
// kCount is plain for the same reason, and the flags because an absent flag reads as false.
constexpr auto kMode = arg_ref<std::string>(kTool, "mode");
constexpr auto kVerbose = arg_ref<bool>(kTool, "verbose");
constexpr auto kCount = arg_ref<std::uint64_t>(kTool, "count");
// Optional, since `limit` is neither required nor given a default: a line without it reads as
// nullopt. The same holds for the message, file and enabled handles below.
constexpr auto kLimit = arg_ref<std::optional<std::uint32_t>>(kTool, "limit");
constexpr auto kMessage = arg_ref<std::optional<std::string>>(kTool, "message");
constexpr auto kFile = arg_ref<std::optional<std::filesystem::path>>(kTool, "file");
constexpr auto kEnabled = arg_ref<std::optional<bool>>(kTool, "enabled");
constexpr auto kQuiet = arg_ref<bool>(kTool, "quiet");
constexpr auto kLoud = arg_ref<bool>(kRest, "loud");
// A list has no optional form here: when the line gives it no values, it reads as an empty list.
constexpr auto kRestList = arg_ref<std::vector<std::string>>(kRest, "rest");

// Hidden takes it out of suggestions, not out of matching: `app secret` is accepted, while `app
// secre` is refused with no suggestion.
constexpr Command kSecret = Command("secret").about("Not listed").hidden();

constexpr Arg kLeafArgs[] = {Arg::positional("id").required()};
constexpr Command kLeaf = Command("leaf").about("A leaf").args(kLeafArgs);
constexpr auto kLeafId = arg_ref<std::string>(kLeaf, "id");
constexpr const Command* kNestSubs[] = {&kLeaf};
// With both settings a bare `app nest` shows the help of `nest` instead of reporting a missing
// subcommand. The command that requires a subcommand without the help setting is kGroup, further
// down.
constexpr Command kNest = Command("nest")
                              .about("A group of commands")
                              .subcommands(kNestSubs)
                              .subcommand_required()
                              .arg_required_else_help();

// Has no arguments, so a further word is refused as unknown. It is also what sub() matches when it
// needs some valid result to return.
constexpr Command kPlain = Command("plain").about("No arguments");

// A numeric positional, for the tip on `app wait -1`: passing `-1` after `--` would still fail as
// an unsigned number, so the tip has to name the expected type instead.
constexpr Arg kWaitArgs[] = {Arg::positional("seconds").required().type(ValueType::kU32)};
constexpr Command kWait = Command("wait").about("Waits").args(kWaitArgs);

constexpr const Command* kRootSubs[] = {&kTool, &kRest, &kSecret, &kNest, &kPlain, &kWait};
// The version belongs to the root alone, which is why `app -V` displays it and `app tool x -V` is
// refused.
constexpr Command kRoot = Command("app")
                              .about("An application")
                              .version("2.0")
                              .subcommands(kRootSubs)
                              .arg_required_else_help();

// Owns both the words and the result matched from them, since the result refers into the words.
// One parse is live at a time: what parse() or sub() returned must not be used after the next call
// to parse(), sub() or refused(), as each of them replaces both.
class MatcherTest : public ::testing::Test {
 protected:
  // Matches `words` (element 0 is the program name); the result refers into
  // the fixture's copy of the words.
  Result<ArgMatches>& parse(std::vector<std::string> words) {
    // The old result goes first, because it refers into the words that the next line replaces.
    result_.reset();
    words_ = std::move(words);
    // Matches the fixture's copy, not the parameter: the parameter is gone once this returns,
    // while the result is still to be read.
    result_.emplace(match(kRoot, std::span<const std::string>(words_)));
    return *result_;
  }

  // The match of the subcommand, which must have been accepted; it lives
  // until the next parse.
  const ArgMatches& sub(std::vector<std::string> words) {
    auto& result = parse(std::move(words));
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function that
    // returns a reference can't do. The error is read only when there is one.
    EXPECT_TRUE(result.has_value()) << (result ? "" : debug_string(result.error()));
    if (!result) {
      // Some match result to go on with; the failure is already reported.
      static constexpr std::string_view kNothing[] = {"plain"};
      // The words are static because fallback_ outlives this call and refers into them.
      fallback_.emplace(match(kPlain, std::span<const std::string_view>(kNothing)));
      return fallback_->value();
    }
    // The line must name a subcommand, as `app tool x` does, for there to be a match to
    // dereference.
    return *result->subcommand();
  }

  // Returns the error by value, so it can still be read after later parses, unlike what sub()
  // returns. If the line is accepted after all, the failure is recorded and a made-up help error
  // takes the place of the missing one, so that the caller can go on.
  ParseError refused(std::vector<std::string> words) {
    auto& result = parse(std::move(words));
    EXPECT_FALSE(result.has_value());
    if (result) return ParseError(ErrorKind::kDisplayHelp, "accepted");
    return result.error();
  }

  // Declared before the results, so it is destroyed after them: members go in reverse order, and
  // the results refer into these strings.
  std::vector<std::string> words_;
  std::optional<Result<ArgMatches>> result_;
  // Filled only by sub(), when a line it expected to be accepted was refused. It is kept apart
  // from result_, which still holds that refusal.
  std::optional<Result<ArgMatches>> fallback_;
};

// Checks the positional along with the option in each case: a form that took one word too many or
// too few would change `name` as well as `message`.
TEST_F(MatcherTest, OptionValueForms) {
  struct Case {
    std::vector<std::string> words;
    std::string message;
  };
  // Only the first `=` separates name from value, so `--message=a=b` gives `a=b`, and `--message=`
  // gives an empty value, not a missing one. In a cluster the first letter that takes a value ends
  // it: `-qmhi` is the flag `q`, then `m` with `hi`.
  const Case cases[] = {
      {{"app", "tool", "x", "--message", "hi"}, "hi"},
      {{"app", "tool", "x", "--message=hi"}, "hi"},
      {{"app", "tool", "x", "--message=a=b"}, "a=b"},
      {{"app", "tool", "x", "--message="}, ""},
      {{"app", "tool", "x", "-m", "hi"}, "hi"},
      {{"app", "tool", "x", "-mhi"}, "hi"},
      {{"app", "tool", "x", "-m=hi"}, "hi"},
      {{"app", "tool", "x", "-m-x"}, "-x"},
      // The next word is the value, whatever it begins with.
      {{"app", "tool", "x", "--message", "--verbose"}, "--verbose"},
      {{"app", "tool", "x", "--message", "-"}, "-"},
      {{"app", "tool", "--message", "hi", "x"}, "hi"},
      {{"app", "tool", "-qmhi", "x"}, "hi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words.back());
    // Points into the fixture's result, so it is good for this round of the loop only; the next
    // call to sub() replaces it.
    const ArgMatches* m = &sub(c.words);
    EXPECT_EQ(m->get(kMessage), c.message);
    EXPECT_EQ(m->get(kName), "x");
  }
}

TEST_F(MatcherTest, PositionalsDefaultsAndFlags) {
  // Only the required name is given. Mode and count come from their declared defaults, and an
  // absent flag counts as defaulted to false, while options without a default have no value at
  // all.
  const ArgMatches* m = &sub({"app", "tool", "x"});
  EXPECT_EQ(m->source(kMode), ValueSource::kDefault);
  EXPECT_EQ(m->get(kMode), "fast");
  EXPECT_EQ(m->get(kCount), 3u);
  EXPECT_EQ(m->source(kVerbose), ValueSource::kDefault);
  EXPECT_EQ(m->get(kVerbose), false);
  EXPECT_EQ(m->get(kMessage), std::nullopt);
  EXPECT_EQ(m->get(kLimit), std::nullopt);

  // Positionals are filled in the order they come, whatever options stand between them: `x` goes
  // to the name and `slow`, after `--count +7`, to the mode. The sign in `+7` is accepted and the
  // value is 7.
  m = &sub({"app", "tool", "--verbose", "x", "--count", "+7", "slow", "-q"});
  EXPECT_EQ(m->get(kName), "x");
  EXPECT_EQ(m->source(kMode), ValueSource::kCommandLine);
  EXPECT_EQ(m->get(kMode), "slow");
  EXPECT_EQ(m->get(kCount), 7u);
  EXPECT_EQ(m->get(kVerbose), true);
  EXPECT_EQ(m->get(kQuiet), true);
}

// A command with as many arguments as it may have, all positionals: each
// word fills the next one, and a word past the last is refused.
TEST(Matcher, AsManyPositionalsAsACommandMayHave) {
  // Builds the names p00, p01 and so on at compile time. They are static, since the arguments
  // declared below hold views into them.
  static constexpr auto kNames = [] {
    std::array<std::array<char, 3>, Command::kMaxArgs> names{};
    for (std::size_t i = 0; i < names.size(); ++i) {
      // Two digits, enough for indexes up to 99: 63 gives '6' and '3', so `p63`. There is no
      // terminating zero, which is why the names are later read with an explicit length.
      names[i] = {'p', static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
    }
    return names;
  }();
  // Expands the indexes into one positional per name, so the whole array is initialized at once in
  // a constant expression.
  static constexpr auto kArgs = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<Arg, sizeof...(I)>{
        Arg::positional(std::string_view(kNames[I].data(), kNames[I].size()))...};
  }
  (std::make_index_sequence<Command::kMaxArgs>{});
  static constexpr Command kWide = Command("wide").args(kArgs);

  std::vector<std::string> words = {"wide"};
  // Each positional is given its own name as its value.
  for (const auto& name : kNames) words.emplace_back(name.data(), name.size());
  auto all = match(kWide, std::span<const std::string>(words));
  ASSERT_TRUE(all.has_value()) << debug_string(all.error());
  // The first and the last name are enough to show a shift: had a word been skipped or taken
  // twice, `p63` would not hold its own name. None of these arguments is required or has a
  // default, hence the optional type.
  EXPECT_EQ(all->get(arg_ref<std::optional<std::string>>(kWide, "p00")), "p00");
  EXPECT_EQ(all->get(arg_ref<std::optional<std::string>>(kWide, "p63")), "p63");

  // Growing the vector may move the strings that `all` refers into, so `all` is read before this
  // and not after.
  words.push_back("over");
  const auto over = match(kWide, std::span<const std::string>(words));
  ASSERT_FALSE(over.has_value());
  EXPECT_EQ(over.error().kind(), ErrorKind::kUnknownArgument);
  EXPECT_EQ(error_context(over.error()).invalid_value, "over");
}

TEST_F(MatcherTest, DoubleDashAndLoneDash) {
  // The first `--` is dropped and ends option reading: the words after it fill name and mode
  // although they are spelled like options, and the flag stays false.
  const ArgMatches* m = &sub({"app", "tool", "--", "--verbose", "-m"});
  EXPECT_EQ(m->get(kName), "--verbose");
  EXPECT_EQ(m->get(kMode), "-m");
  EXPECT_EQ(m->get(kVerbose), false);

  // A lone dash is an ordinary value, with or without a `--` before it.
  m = &sub({"app", "tool", "-", "-"});
  EXPECT_EQ(m->get(kName), "-");
  EXPECT_EQ(m->get(kMode), "-");

  // A trailing `--` with nothing after it is accepted and is no value itself.
  m = &sub({"app", "tool", "x", "--"});
  EXPECT_EQ(m->get(kName), "x");
}

TEST_F(MatcherTest, ListTakesTheRestOfTheLine) {
  // `h` fills the head and `a` starts the list; from there on nothing is interpreted. `--loud`
  // stays a word and leaves the flag false, `--` is kept as a value, and `help` and `--help` ask
  // for no help.
  const ArgMatches* m = &sub({"app", "rest", "h", "a", "--loud", "-x", "--", "help", "--help"});
  EXPECT_EQ(m->get(kLoud), false);
  EXPECT_EQ(m->get(kRestList).to_strings(),
            (std::vector<std::string>{"a", "--loud", "-x", "--", "help", "--help"}));

  // The same flag ahead of the list's first value is read as a flag and does not show up in the
  // list.
  m = &sub({"app", "rest", "--loud", "h", "a"});
  EXPECT_EQ(m->get(kLoud), true);
  EXPECT_EQ(m->get(kRestList).to_strings(), std::vector<std::string>{"a"});

  // Absent: no values.
  m = &sub({"app", "rest", "h"});
  EXPECT_TRUE(m->get(kRestList).empty());

  // Before the list's first value, a word with a dash is read as an option.
  EXPECT_EQ(refused({"app", "rest", "h", "--bogus", "a"}).kind(), ErrorKind::kUnknownArgument);
  // Here `--` comes before the list has begun, so it is consumed and lets `--bogus` be the first
  // value. In the first line of this test it came after `a` and was kept.
  m = &sub({"app", "rest", "h", "--", "--bogus", "a"});
  EXPECT_EQ(m->get(kRestList).to_strings(), (std::vector<std::string>{"--bogus", "a"}));
}

// The kind of refusal of `cmd` given `words` after its name, or nothing when
// the line is accepted.
std::optional<ErrorKind> refusal_kind(const Command& cmd, std::span<const std::string_view> words) {
  // Matching starts after element 0, so the command's own name is put there. The vector and the
  // result both end with this call; only the kind, a plain enum value, leaves it.
  std::vector<std::string_view> line = {cmd.name()};
  line.insert(line.end(), words.begin(), words.end());
  const auto result = match(cmd, std::span<const std::string_view>(line));
  if (result) return std::nullopt;
  return result.error().kind();
}

// Each value of a list is read as its type: numbers must parse, text must be
// UTF-8, a path takes any bytes.
TEST(Matcher, ListValuesAreReadAsTheirType) {
  static constexpr Arg kNumbers[] = {Arg::positional("n").list().type(ValueType::kU32)};
  static constexpr Arg kTexts[] = {Arg::positional("t").list()};
  static constexpr Arg kPaths[] = {Arg::positional("p").list().type(ValueType::kPath)};
  static constexpr Command kCommands[] = {Command("numbers").args(kNumbers),
                                          Command("texts").args(kTexts),
                                          Command("paths").args(kPaths)};
  struct Case {
    std::size_t command;
    std::vector<std::string_view> words;
    std::optional<ErrorKind> refused;
  };
  // The first number in each numeric case is good, so the later values must be checked too;
  // 4294967296 is one more than 32 bits hold. `caf\xC3\xA9` is valid UTF-8, while a final `\xE9`
  // opens a three-byte sequence that never comes: refused as text, accepted as a path.
  const Case cases[] = {
      {0, {"1", "22", "333"}, std::nullopt},
      {0, {"1", "x", "3"}, ErrorKind::kInvalidValue},
      {0, {"1", "4294967296"}, ErrorKind::kInvalidValue},
      {1, {"a", "caf\xC3\xA9", "-x"}, std::nullopt},
      {1, {"a", "caf\xE9"}, ErrorKind::kInvalidUtf8},
      {2, {"a", "caf\xE9"}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(refusal_kind(kCommands[c.command], c.words), c.refused)
        << ::testing::PrintToString(c.words);
  }
}

// A flag's letter ending a word is the flag alone, whatever lies past the
// word's end.
TEST(Matcher, ShortFlagAtTheEndOfAWord) {
  static constexpr Arg kArgs[] = {Arg::flag("quiet").short_name('q')};
  static constexpr Command kCmd = Command("cmd").args(kArgs);
  // A view of two bytes over a literal of three, so `=` lies directly behind the word's end. A
  // matcher that looked one byte too far would see `-q=` and refuse the flag as given a value.
  const std::string_view words[] = {"cmd", std::string_view("-q=", 2)};
  auto result = match(kCmd, std::span<const std::string_view>(words));
  ASSERT_TRUE(result.has_value()) << debug_string(result.error());
  EXPECT_EQ(result->get(arg_ref<bool>(kCmd, "quiet")), true);
}

// A declaration that skipped its check may carry a default that does not
// read: the line is refused when that default would be used, as the same
// word given would be, and accepted when a value is given.
TEST(Matcher, DefaultsThatDoNotRead) {
  // `x` is no number, so this default can't be read as the declared type.
  static constexpr Arg kNumber[] = {Arg::option("n").type(ValueType::kU32).default_value("x")};
  // The byte 0xC3 opens a two-byte sequence that the default never finishes, so it is not valid
  // UTF-8.
  static constexpr Arg kText[] = {Arg::option("t").default_value("\xC3")};
  static constexpr Command kCommands[] = {Command("number").args(kNumber),
                                          Command("text").args(kText)};
  struct Case {
    std::size_t command;
    std::vector<std::string_view> words;
    std::optional<ErrorKind> refused;
  };
  // An empty word list leaves the command's name alone on the line, which brings the default into
  // use. The cases with a value given show that an unused default is not read.
  const Case cases[] = {
      {0, {}, ErrorKind::kInvalidValue},
      {0, {"--n", "7"}, std::nullopt},
      {1, {}, ErrorKind::kInvalidUtf8},
      {1, {"--t", "ok"}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(refusal_kind(kCommands[c.command], c.words), c.refused)
        << ::testing::PrintToString(c.words);
  }
}

// An argument that needs another, and one that excludes another: refused
// with their own kinds and messages that name both, whichever comes first.
TEST(Matcher, ArgumentsThatRequireOrExcludeEachOther) {
  // Each relation is declared on one side only. `--json` needs `--out` but not the reverse, so
  // `--out` alone is accepted, whereas the conflict declared on `quiet` holds in either order.
  static constexpr Arg kArgs[] = {
      Arg::flag("json").requires_arg("out"),
      Arg::option("out").value_name("PATH"),
      Arg::flag("quiet").conflicts_with("loud"),
      Arg::flag("loud"),
  };
  static constexpr Command kReport = Command("report").args(kArgs);
  struct Case {
    std::vector<std::string_view> words;
    std::optional<ErrorKind> refused;
    std::string message;
  };
  const Case cases[] = {
      {{"--json", "--out", "r.json"}, std::nullopt, ""},
      {{"--out", "r.json"}, std::nullopt, ""},
      {{"--json"},
       ErrorKind::kMissingRequiredArgument,
       "the argument '--json' requires '--out <PATH>', which was not given"},
      {{"--quiet"}, std::nullopt, ""},
      // Named from the argument that declares the conflict.
      {{"--quiet", "--loud"},
       ErrorKind::kArgumentConflict,
       "the argument '--quiet' cannot be used with '--loud'"},
      {{"--loud", "--quiet"},
       ErrorKind::kArgumentConflict,
       "the argument '--quiet' cannot be used with '--loud'"},
  };
  for (const Case& c : cases) {
    std::vector<std::string_view> line = {kReport.name()};
    line.insert(line.end(), c.words.begin(), c.words.end());
    const auto result = match(kReport, std::span<const std::string_view>(line));
    // Fatal, because the lines below rely on it: past this check a refused result means that
    // `c.refused` holds a kind, so both can be read.
    ASSERT_EQ(result.has_value(), !c.refused) << ::testing::PrintToString(c.words);
    if (result) continue;
    EXPECT_EQ(result.error().kind(), *c.refused) << ::testing::PrintToString(c.words);
    EXPECT_EQ(error_message(result.error()), c.message) << ::testing::PrintToString(c.words);
  }
}

TEST_F(MatcherTest, TypedValues) {
  struct Case {
    std::vector<std::string> words;
    std::optional<std::uint64_t> count;  // nothing: refused as an invalid value
  };
  // The accepted form is decimal digits after at most one `+`; leading zeros are fine, so `007` is
  // 7. 18446744073709551615 is the largest 64-bit value and one more is refused, not wrapped. A
  // minus sign is refused even in `-0`, as are spaces, hex, exponents and digits outside ASCII.
  const Case cases[] = {
      {{"app", "tool", "x", "--count", "0"}, 0},
      {{"app", "tool", "x", "--count", "007"}, 7},
      {{"app", "tool", "x", "--count=+600"}, 600},
      {{"app", "tool", "x", "--count", "18446744073709551615"}, 18446744073709551615u},
      {{"app", "tool", "x", "--count", "18446744073709551616"}, std::nullopt},
      {{"app", "tool", "x", "--count", "-1"}, std::nullopt},
      {{"app", "tool", "x", "--count", "-0"}, std::nullopt},
      {{"app", "tool", "x", "--count="}, std::nullopt},
      {{"app", "tool", "x", "--count", "+"}, std::nullopt},
      {{"app", "tool", "x", "--count", "++1"}, std::nullopt},
      {{"app", "tool", "x", "--count", " 1"}, std::nullopt},
      {{"app", "tool", "x", "--count", "1 "}, std::nullopt},
      {{"app", "tool", "x", "--count", "0x10"}, std::nullopt},
      {{"app", "tool", "x", "--count", "1e3"}, std::nullopt},
      {{"app", "tool", "x", "--count", "abc"}, std::nullopt},
      {{"app", "tool", "x", "--count", "\xd9\xa1"}, std::nullopt},  // ARABIC-INDIC DIGIT ONE
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words.back());
    // Uses parse() directly, since sub() would report a failure for the cases that are meant to be
    // refused.
    auto& result = parse(c.words);
    if (c.count) {
      ASSERT_TRUE(result.has_value()) << debug_string(result.error());
      EXPECT_EQ(result->subcommand()->get(kCount), c.count);
    } else {
      ASSERT_FALSE(result.has_value());
      EXPECT_EQ(result.error().kind(), ErrorKind::kInvalidValue);
      // The argument is named by its declared form, whether the value came as a separate word or
      // after `=`.
      EXPECT_EQ(error_context(result.error()).invalid_arg, "--count <COUNT>");
    }
  }

  // The largest 32-bit value is accepted and the next one refused, although it would fit the
  // 64-bit `count`.
  EXPECT_EQ(sub({"app", "tool", "x", "--limit", "4294967295"}).get(kLimit), 4294967295u);
  EXPECT_EQ(refused({"app", "tool", "x", "--limit", "4294967296"}).kind(),
            ErrorKind::kInvalidValue);
  EXPECT_EQ(sub({"app", "tool", "x", "--enabled", "false"}).get(kEnabled), false);
  EXPECT_EQ(refused({"app", "tool", "x", "--enabled", "no"}).kind(), ErrorKind::kInvalidValue);
}

TEST_F(MatcherTest, TextMustBeUtf8ButPathsTakeAnyBytes) {
  // The stray byte 0xFF is never part of UTF-8. The context shows it as U+FFFD, the three bytes EF
  // BF BD, so the error's own text stays valid.
  const ParseError error = refused({"app", "tool", "a\xff", "--file", "b"});
  EXPECT_EQ(error.kind(), ErrorKind::kInvalidUtf8);
  EXPECT_EQ(error_context(error).invalid_arg, "<NAME>");
  EXPECT_EQ(error_context(error).invalid_value, "a\xEF\xBF\xBD");

  // C0 AF is an overlong spelling of `/`, which UTF-8 forbids: a check that looked only at lead
  // and continuation bytes would let it through.
  EXPECT_EQ(refused({"app", "tool", "x", "--message", "\xc0\xaf"}).kind(), ErrorKind::kInvalidUtf8);
  EXPECT_EQ(refused({"app", "rest", "h", "ok", "caf\xe9"}).kind(), ErrorKind::kInvalidUtf8);
  // In a command's place, it names no command.
  EXPECT_EQ(refused({"app", "\xe2\x82"}).kind(), ErrorKind::kInvalidSubcommand);
  EXPECT_EQ(refused({"app", "help", "\xe2\x82"}).kind(), ErrorKind::kInvalidSubcommand);
  // An option's name that is cut off in the middle of a character is refused for its encoding, not
  // as an unknown argument, unlike a bad word in a command's place.
  EXPECT_EQ(refused({"app", "tool", "x", "--\xe2\x82"}).kind(), ErrorKind::kInvalidUtf8);

  // The byte that was refused in text above is accepted here, because `file` is declared as a
  // path.
  const ArgMatches* m = &sub({"app", "tool", "x", "--file", "caf\xe9"});
  // The path's text form: the bytes themselves on POSIX; on Windows the
  // stray byte became U+FFFD (see wtf8.h).
  constexpr bool kUtf16 = !std::is_same_v<std::filesystem::path::value_type, char>;
  EXPECT_EQ(path_to_bytes(*m->get(kFile)), kUtf16 ? "caf\xef\xbf\xbd" : "caf\xe9");
}

TEST_F(MatcherTest, Refusals) {
  struct Case {
    std::vector<std::string> words;
    ErrorKind kind;
    std::string named;  // the word or argument the error names
  };
  // Both spellings of an option count as one argument, so `-q --quiet` is given twice. In a
  // cluster only the unknown letter is named: `-qz` reports `-z`. Command names are exact, without
  // case folding or prefixes, so `Tool` and `too` fail, and after `--` even `tool` is no command.
  const Case cases[] = {
      {{"app", "tool"}, ErrorKind::kMissingRequiredArgument, "<NAME>"},
      {{"app", "tool", "x", "y", "z"}, ErrorKind::kUnknownArgument, "z"},
      {{"app", "tool", "x", "--bogus"}, ErrorKind::kUnknownArgument, "--bogus"},
      {{"app", "tool", "x", "-z"}, ErrorKind::kUnknownArgument, "-z"},
      {{"app", "tool", "x", "-qz"}, ErrorKind::kUnknownArgument, "-z"},
      {{"app", "tool", "x", "--=x"}, ErrorKind::kUnknownArgument, "--=x"},
      {{"app", "tool", "x", "---x"}, ErrorKind::kUnknownArgument, "---x"},
      {{"app", "tool", "x", "--message"}, ErrorKind::kNoValueGiven, "--message <MESSAGE>"},
      {{"app", "tool", "x", "-m"}, ErrorKind::kNoValueGiven, "--message <MESSAGE>"},
      {{"app", "tool", "x", "--verbose=yes"}, ErrorKind::kFlagGivenValue, "--verbose"},
      {{"app", "tool", "x", "-q=1"}, ErrorKind::kFlagGivenValue, "--quiet"},
      {{"app", "tool", "x", "--verbose", "--verbose"}, ErrorKind::kArgumentGivenTwice, "--verbose"},
      {{"app", "tool", "x", "-q", "--quiet"}, ErrorKind::kArgumentGivenTwice, "--quiet"},
      {{"app", "tool", "x", "--count", "1", "--count=2"},
       ErrorKind::kArgumentGivenTwice,
       "--count <COUNT>"},
      {{"app", "tool", "x", "-m", "a", "--message", "b"},
       ErrorKind::kArgumentGivenTwice,
       "--message <MESSAGE>"},
      {{"app", "tool", "x", "-ma", "-m=b"}, ErrorKind::kArgumentGivenTwice, "--message <MESSAGE>"},
      {{"app", "bogus"}, ErrorKind::kInvalidSubcommand, "bogus"},
      {{"app", ""}, ErrorKind::kInvalidSubcommand, ""},
      {{"app", "Tool"}, ErrorKind::kInvalidSubcommand, "Tool"},
      {{"app", "too"}, ErrorKind::kInvalidSubcommand, "too"},
      {{"app", "--", "tool"}, ErrorKind::kUnknownArgument, "tool"},
      {{"app", "nest", "--", "leaf"}, ErrorKind::kUnknownArgument, "leaf"},
      {{"app", "tool", "x", "--version"}, ErrorKind::kUnknownArgument, "--version"},
      {{"app", "tool", "x", "-V"}, ErrorKind::kUnknownArgument, "-V"},
      {{"app", "--version=1"}, ErrorKind::kFlagGivenValue, "--version"},
      {{"app", "plain", "extra"}, ErrorKind::kUnknownArgument, "extra"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.words));
    const ParseError error = refused(c.words);
    EXPECT_EQ(error.kind(), c.kind) << debug_string(error);
    const auto& context = error_context(error);
    // Which field holds the name depends on the kind: an unknown word stands in invalid_value, a
    // known argument used wrongly in invalid_arg.
    EXPECT_TRUE(context.invalid_value == c.named || context.invalid_arg == c.named)
        << debug_string(error);
    EXPECT_NE(error_message(error).find(c.named), std::string::npos) << error_message(error);
    EXPECT_FALSE(context.usage.empty());
  }
}

TEST_F(MatcherTest, CommandsMatchByExactNameOrAlias) {
  auto& result = parse({"app", "tl", "x"});
  ASSERT_TRUE(result.has_value());
  // The match reports the declared name, not the alias that was typed, so callers need not know
  // the aliases.
  EXPECT_EQ(result->subcommand_name(), "tool");

  ASSERT_TRUE(parse({"app", "secret"}).has_value());
  EXPECT_EQ(result_->value().subcommand_name(), "secret");

  auto& nested = parse({"app", "nest", "leaf", "7"});
  ASSERT_TRUE(nested.has_value());
  // Each level has its own match, owned by the one above it. Both references lead into the
  // fixture's result and last until the next parse.
  const ArgMatches& nest = *nested->subcommand();
  const ArgMatches& leaf = *nest.subcommand();
  EXPECT_EQ(leaf.name(), "leaf");
  EXPECT_EQ(leaf.get(kLeafId), "7");
}

TEST_F(MatcherTest, HelpVersionAndMissingSubcommands) {
  struct Case {
    std::vector<std::string> words;
    ErrorKind kind;
    std::vector<std::string> path;
  };
  // Help and version come back as errors, and the first one on the line wins: `-V --help` shows
  // the version. Help also goes ahead of a missing `<NAME>`, as in `app tool --help`. Paths hold
  // declared names, so `tl` appears as `tool`. After `help`, an unknown name is reported against
  // the command searched, but a word too many against `help` itself.
  const Case cases[] = {
      {{"app"}, ErrorKind::kDisplayHelpOnMissingArgumentOrSubcommand, {"app"}},
      {{"app", "nest"}, ErrorKind::kDisplayHelpOnMissingArgumentOrSubcommand, {"app", "nest"}},
      {{"app", "--"}, ErrorKind::kDisplayHelpOnMissingArgumentOrSubcommand, {"app"}},
      {{"app", "nest", "--"},
       ErrorKind::kDisplayHelpOnMissingArgumentOrSubcommand,
       {"app", "nest"}},
      {{"app", "-h"}, ErrorKind::kDisplayHelp, {"app"}},
      {{"app", "--help", "--version"}, ErrorKind::kDisplayHelp, {"app"}},
      {{"app", "-V", "--help"}, ErrorKind::kDisplayVersion, {"app"}},
      {{"app", "tool", "--help"}, ErrorKind::kDisplayHelp, {"app", "tool"}},
      {{"app", "tool", "x", "-qh"}, ErrorKind::kDisplayHelp, {"app", "tool"}},
      {{"app", "tl", "-h"}, ErrorKind::kDisplayHelp, {"app", "tool"}},
      {{"app", "nest", "leaf", "-h"}, ErrorKind::kDisplayHelp, {"app", "nest", "leaf"}},
      {{"app", "help"}, ErrorKind::kDisplayHelp, {"app"}},
      {{"app", "help", "nest"}, ErrorKind::kDisplayHelp, {"app", "nest"}},
      {{"app", "help", "nest", "leaf"}, ErrorKind::kDisplayHelp, {"app", "nest", "leaf"}},
      {{"app", "nest", "help", "leaf"}, ErrorKind::kDisplayHelp, {"app", "nest", "leaf"}},
      {{"app", "help", "tl"}, ErrorKind::kDisplayHelp, {"app", "tool"}},
      {{"app", "help", "--help"}, ErrorKind::kDisplayHelp, {"app", "help"}},
      {{"app", "help", "help"}, ErrorKind::kDisplayHelp, {"app", "help"}},
      {{"app", "nest", "help", "help"}, ErrorKind::kDisplayHelp, {"app", "nest", "help"}},
      {{"app", "help", "nest", "help"}, ErrorKind::kDisplayHelp, {"app", "nest", "help"}},
      {{"app", "help", "help", "tool"}, ErrorKind::kUnknownArgument, {"app", "help"}},
      {{"app", "help", "bogus"}, ErrorKind::kInvalidSubcommand, {"app"}},
      {{"app", "help", "tool", "extra"}, ErrorKind::kUnknownArgument, {"app", "help"}},
      // `help` names a subcommand only of a command that has some.
      {{"app", "help", "tool", "help"}, ErrorKind::kUnknownArgument, {"app", "help"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.words));
    const ParseError error = refused(c.words);
    EXPECT_EQ(error.kind(), c.kind) << debug_string(error);
    EXPECT_EQ(error_context(error).command_path, c.path) << debug_string(error);
  }
  EXPECT_EQ(error_message(refused({"app", "-V"})), "app 2.0");
  // `leaf` does not ask for help when bare, so its missing `<ID>` is reported, although its parent
  // would have shown help.
  EXPECT_EQ(refused({"app", "nest", "leaf"}).kind(), ErrorKind::kMissingRequiredArgument);
  // Reading stops at `-h`: the `x` after it names no subcommand of `nest` and would be refused if
  // it were looked at.
  const ParseError missing = refused({"app", "nest", "-h", "x"});
  EXPECT_EQ(missing.kind(), ErrorKind::kDisplayHelp);
  EXPECT_NE(error_message(missing).find("Usage: app nest <COMMAND>"), std::string::npos);
}

TEST_F(MatcherTest, MissingSubcommandWhenWordsButNoCommand) {
  static constexpr Arg kFlagArgs[] = {Arg::flag("dry_run")};
  static constexpr const Command* kSubs[] = {&kLeaf};
  // Requires a subcommand but has no arg_required_else_help, so a line with only a flag on it ends
  // in the missing-subcommand error.
  static constexpr Command kGroup =
      Command("group").subcommands(kSubs).subcommand_required().args(kFlagArgs);
  // The argument is declared as `dry_run` and typed as `--dry-run`: underscores become dashes on
  // the command line.
  const std::string words[] = {"group", "--dry-run"};
  auto result = match(kGroup, std::span<const std::string>(words));
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().kind(), ErrorKind::kMissingSubcommand);
  // `help` is listed after the declared subcommands, though kGroup declares only `leaf`.
  EXPECT_EQ(error_context(result.error()).valid_values, (std::vector<std::string>{"leaf", "help"}));
}

// Paths that the vesk grammar never takes: a command with both positionals
// and subcommands, where only a flag may be given.
TEST_F(MatcherTest, PositionalsBesideSubcommandsAndArgRequiredElseHelp) {
  static constexpr Arg kBoxArgs[] = {
      Arg::flag("dry_run"),
      Arg::positional("first"),
      Arg::positional("second"),
  };
  static constexpr const Command* kSubs[] = {&kLeaf};
  // A subcommand is allowed but not required, so a line may end with a flag or positionals alone.
  static constexpr Command kBox =
      Command("box").args(kBoxArgs).subcommands(kSubs).arg_required_else_help();
  // A result refers into its words: each stays alive until the next run.
  std::vector<std::string> words;
  // Replaces the shared words on each call, so a result must not be read once run() has been
  // called again. The blocks below finish with one result before making the next.
  const auto run = [&words](std::vector<std::string> next) {
    words = std::move(next);
    return match(kBox, std::span<const std::string>(words));
  };

  EXPECT_EQ(run({"box"}).error().kind(), ErrorKind::kDisplayHelpOnMissingArgumentOrSubcommand);
  // A flag alone is something given: no help, and no subcommand needed.
  auto flag_only = run({"box", "--dry-run"});
  ASSERT_TRUE(flag_only.has_value()) << debug_string(flag_only.error());
  EXPECT_EQ(flag_only->subcommand_name(), std::nullopt);
  EXPECT_EQ(flag_only->get(arg_ref<bool>(kBox, "dry_run")), true);
  EXPECT_EQ(flag_only->get(arg_ref<std::optional<std::string>>(kBox, "first")), std::nullopt);

  // A subcommand's name first names the subcommand...
  auto sub = run({"box", "leaf", "7"});
  ASSERT_TRUE(sub.has_value()) << debug_string(sub.error());
  EXPECT_EQ(sub->subcommand_name(), "leaf");
  // ...but once a positional has a value, it is the next positional's value.
  auto open = run({"box", "a", "leaf"});
  ASSERT_TRUE(open.has_value()) << debug_string(open.error());
  EXPECT_EQ(open->subcommand_name(), std::nullopt);
  EXPECT_EQ(open->get(arg_ref<std::optional<std::string>>(kBox, "first")), "a");
  EXPECT_EQ(open->get(arg_ref<std::optional<std::string>>(kBox, "second")), "leaf");
  // With no positional left, it is a word too many.
  const auto full = run({"box", "a", "b", "leaf"});
  ASSERT_FALSE(full.has_value());
  EXPECT_EQ(full.error().kind(), ErrorKind::kUnknownArgument);
  EXPECT_EQ(error_context(full.error()).invalid_value, "leaf");
}

// An unknown letter in a cluster of short flags is named alone when it is
// ASCII; a non-ASCII letter is more than one byte, so the whole word is named.
TEST_F(MatcherTest, UnknownLetterInAShortCluster) {
  const struct {
    std::string word;
    std::string named;
  } cases[] = {
      {"-qz", "-z"},
      {"-q\xC3\xA9", "-q\xC3\xA9"},
      {"-\xC3\xA9q", "-\xC3\xA9q"},
      {"-q\xE2\x80\x94", "-q\xE2\x80\x94"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    const ParseError error = refused({"app", "tool", "x", c.word});
    EXPECT_EQ(error.kind(), ErrorKind::kUnknownArgument);
    EXPECT_EQ(error_context(error).invalid_value, c.named);
    EXPECT_EQ(error_message(error), "unexpected argument '" + c.named + "' found");
  }
}

TEST_F(MatcherTest, SuggestionsComeFromListedNames) {
  // `tol` is one letter short of `tool`, close enough for a suggestion.
  const ParseError command = refused({"app", "tol"});
  EXPECT_EQ(error_context(command).suggestion, "tool");
  EXPECT_EQ(error_context(command).tip, "a similar subcommand exists: 'tool'");
  EXPECT_EQ(error_context(refused({"app", "secre"})).suggestion, "");  // hidden: never offered

  const ParseError option = refused({"app", "tool", "x", "--verbos"});
  EXPECT_EQ(error_context(option).suggestion, "--verbose");
  EXPECT_EQ(error_context(option).tip, "a similar argument exists: '--verbose'");

  // The name is still open, so `-1` could be meant as its value and the tip shows how to pass it.
  const ParseError value = refused({"app", "tool", "-1"});
  EXPECT_EQ(error_context(value).tip, "to pass '-1' as a value, use '-- -1'");
}

// A tip names what would work, or there is none.
TEST_F(MatcherTest, TipsThatWork) {
  struct Case {
    std::vector<std::string> words;
    std::string tip;
    // Empty when the tip gives advice but no replacement text to type.
    std::string suggestion;
  };
  // The `--` tip needs an open positional that would take the word: `app tool -x` has one, while
  // `x y -x` has filled both and `plain` has none, so they get no tip. A suggested option is the
  // bare name, so `-count=2` gives `--count` without its value. For a nested command the
  // suggestion is the whole line to type.
  const Case cases[] = {
      // One dash, or the wrong case, for a long option.
      {{"app", "tool", "x", "-verbose"}, "a similar argument exists: '--verbose'", "--verbose"},
      {{"app", "tool", "x", "-count=2"}, "a similar argument exists: '--count'", "--count"},
      {{"app", "tool", "x", "--VERBOSE"}, "a similar argument exists: '--verbose'", "--verbose"},
      {{"app", "tool", "x", "--Message", "m"},
       "a similar argument exists: '--message'",
       "--message"},
      // `-- -1` would be refused in turn; `-- -x` would not.
      {{"app", "wait", "-1"},
       "a value for '<SECONDS>' must be an unsigned number (0 to 4294967295)",
       ""},
      {{"app", "tool", "-x"}, "to pass '-x' as a value, use '-- -x'", ""},
      {{"app", "tool", "x", "y", "-x"}, "", ""},
      {{"app", "plain", "-x"}, "", ""},
      // A subcommand one level down, and one after `--`.
      {{"app", "leaf", "7"},
       "'leaf' is a subcommand of 'nest': try 'app nest leaf'",
       "app nest leaf"},
      {{"app", "help", "leaf"},
       "'leaf' is a subcommand of 'nest': try 'app help nest leaf'",
       "app help nest leaf"},
      {{"app", "--", "tool", "x"},
       "a subcommand cannot follow '--': remove the '--' before 'tool'",
       ""},
      {{"app", "nest", "--", "leaf"},
       "a subcommand cannot follow '--': remove the '--' before 'leaf'",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.words));
    const ParseError error = refused(c.words);
    EXPECT_EQ(error_context(error).tip, c.tip) << debug_string(error);
    EXPECT_EQ(error_context(error).suggestion, c.suggestion) << debug_string(error);
  }
}

// A help request carries the path to the command whose help it is, and its
// text is written from it when asked for.
TEST_F(MatcherTest, HelpRequestCarriesItsCommands) {
  const std::string words[] = {"app", "nest", "--help"};
  auto request = match(kRoot, std::span<const std::string>(words));
  ASSERT_FALSE(request.has_value());
  EXPECT_EQ(request.error().kind(), ErrorKind::kDisplayHelp);
  EXPECT_EQ(error_context(request.error()).command_path, (std::vector<std::string>{"app", "nest"}));
  EXPECT_NE(error_message(request.error()).find("Usage: app nest <COMMAND>"), std::string::npos);
}

TEST_F(MatcherTest, DebugStringNamesKindContextAndMessage) {
  const ParseError error = refused({"app", "tool", "x", "--count", "abc"});
  // Facts that do not apply are left out: this error has neither suggestion nor tip, so the form
  // goes from the invalid value directly to the usage.
  EXPECT_EQ(debug_string(error),
            "ParseError { kind: InvalidValue, context: { invalid_arg: \"--count <COUNT>\", "
            "invalid_value: \"abc\", usage: \"app tool [OPTIONS] <NAME> [MODE]\", command_path: "
            "[\"app\", \"tool\"] }, message: \"invalid value 'abc' for '--count <COUNT>': "
            "expected an unsigned 64-bit integer (0 to 18446744073709551615)\" }");

  // Each control character has its own escape, so the form stays one line.
  const ParseError controls = refused({"app", "tool", "x", "y", "t\tq\"b\\n\nr\r\x01\x7f"});
  const std::string debug = debug_string(controls);
  // The word holds both a backslash followed by `n` and a real line feed. The first comes out as
  // `\\n` and the second as `\n`, so the two can be told apart in the debug form.
  EXPECT_NE(debug.find(R"(invalid_value: "t\tq\"b\\n\nr\r\u{1}\u{7f}", )"), std::string::npos)
      << debug;
  for (const char c : debug) {
    // The cast matters where char is signed: bytes of 0x80 and above would be negative there and
    // count as control characters.
    EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F) << debug;
  }
}

TEST_F(MatcherTest, ArgvKindsAgree) {
  const char* const c_words[] = {"app", "tool", "x", "--count", "9"};
  const std::string_view view_words[] = {"app", "tool", "x", "--count", "9"};
  // Left non-const, like the std::array below, so that building a view from mutable words is
  // covered along with the const forms.
  std::string_view array_words[] = {"app", "tool", "x", "--count", "9"};
  const std::vector<std::string> vector_words(std::begin(c_words), std::end(c_words));
  std::array<const char*, 5> std_array_words = {"app", "tool", "x", "--count", "9"};
  // Each view is made from a named local that lives to the end of the test, because the words are
  // read again through the result. The same five words in each form must give the same count.
  for (const ArgvView argv :
       {ArgvView(5, c_words), ArgvView(std::span<const std::string_view>(view_words)),
        ArgvView(array_words), ArgvView(vector_words), ArgvView(std_array_words),
        ArgvView(view_words)}) {
    auto result = match(kRoot, argv);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->subcommand()->get(kCount), 9u);
  }
}

}  // namespace
}  // namespace vesk::argparse
