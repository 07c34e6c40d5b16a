// Declarations that must not compile, one a case (VESK_REFUSED_CASE); built
// by the tests named `declaration_refused_*`, which expect the compiler to
// stop naming the fault and the argument or command at fault
// (expect_refused.cmake).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vesk/argparse/binding.h"
#include "vesk/argparse/check.h"

namespace refused {

using namespace vesk::argparse;
using namespace vesk::argparse::bind;

// Gives the compiler one faulty declaration per build, chosen by VESK_REFUSED_CASE. Cases 1 to 3
// bind a record and have it checked by naming kCommandOf; the others build constants from
// arguments and commands and assert kWellFormed on the result. The branches reuse names such as
// kTool and kArgs, which works because at most one of them is compiled. Without a case number, or
// with one outside 1 to 31, no branch is taken and nothing is refused.
struct Pair {
  std::string first;
  std::string second;
};
enum class Sort { kCreated, kDue };
// The std::optional around the member changes nothing: the enumeration inside it still needs words
// that can be typed.
struct Sorted {
  std::optional<Sort> sort;
};

// Variadic, so that the commas between several arguments pass through as one list. The body ends
// with its own semicolon, which is why the uses below have none.
#define VESK_REFUSED_ARGS(...)                           \
  constexpr Arg kArgs[] = {__VA_ARGS__};                 \
  constexpr Command kTool = Command("tool").args(kArgs); \
  static_assert(kWellFormed<kTool>);

#if VESK_REFUSED_CASE == 1
// The members in another order than the record's.
constexpr auto declaration(Of<Pair>) {
  // Both members are strings, so the types fit either way and only the order of the members can be
  // refused.
  return declare<Pair>("Pair", Command("pair"), positional("second", &Pair::second),
                       positional("first", &Pair::first));
}
// Defining the function above checks nothing by itself. Naming kCommandOf<Pair> makes the compiler
// evaluate the declaration and so reach the fault.
const Command& command = kCommandOf<Pair>;
#elif VESK_REFUSED_CASE == 2
// An enumeration without its choices.
constexpr auto declaration(Of<Sorted>) {
  // There is no choices call, so nothing says which word stands for kCreated or kDue.
  return declare<Sorted>("Sorted", Command("sorted"), option("sort", &Sorted::sort));
}
const Command& command = kCommandOf<Sorted>;
#elif VESK_REFUSED_CASE == 3
// Every member in order, but two arguments with one id.
constexpr auto declaration(Of<Pair>) {
  return declare<Pair>("Pair", Command("pair"), positional("name", &Pair::first),
                       positional("name", &Pair::second));
}
// The order check has nothing to object to here, so the refusal shows that a bound record also
// goes through the checks on its arguments.
const Command& command = kCommandOf<Pair>;
#elif VESK_REFUSED_CASE == 4
// The first flag gets its long name from its id, the second has the same one set by hand.
VESK_REFUSED_ARGS(Arg::flag("all"), Arg::option("every").long_name("all"))
#elif VESK_REFUSED_CASE == 5
VESK_REFUSED_ARGS(Arg::flag("all").short_name('a'), Arg::option("at").short_name('a'))
#elif VESK_REFUSED_CASE == 6
VESK_REFUSED_ARGS(Arg::option("host").short_name('h'))
#elif VESK_REFUSED_CASE == 7
VESK_REFUSED_ARGS(Arg::option("jobs").required().default_value("4"))
#elif VESK_REFUSED_CASE == 8
VESK_REFUSED_ARGS(Arg::flag("force").default_value("true"))
#elif VESK_REFUSED_CASE == 9
VESK_REFUSED_ARGS(Arg::flag("quiet").long_name(""))
#elif VESK_REFUSED_CASE == 10
VESK_REFUSED_ARGS(Arg::flag("force").type(ValueType::kU64))
#elif VESK_REFUSED_CASE == 11
VESK_REFUSED_ARGS(Arg::positional("file").short_name('f'))
#elif VESK_REFUSED_CASE == 12
VESK_REFUSED_ARGS(Arg::flag("all").alias("a1").alias("a2").alias("a3").alias("a4").alias("a5"))
#elif VESK_REFUSED_CASE == 13
constexpr Command kTool = Command("tool")
                              .alias("t1")
                              .alias("t2")
                              .alias("t3")
                              .alias("t4")
                              .alias("t5")
                              .alias("t6")
                              .alias("t7")
                              .alias("t8")
                              .alias("t9");
// The nine aliases are all different, so only their number can be refused.
static_assert(kWellFormed<kTool>);
#elif VESK_REFUSED_CASE == 14
// tail is optional, so the rule on required positionals is not touched and the list's place is the
// only fault.
VESK_REFUSED_ARGS(Arg::positional("rest").list(), Arg::positional("tail"))
#elif VESK_REFUSED_CASE == 15
VESK_REFUSED_ARGS(Arg::positional("from"), Arg::positional("to").required())
#elif VESK_REFUSED_CASE == 16
VESK_REFUSED_ARGS(Arg::option("jobs").type(ValueType::kU32).default_value("many"))
#elif VESK_REFUSED_CASE == 17
constexpr PossibleValue kSizes[] = {{"small"}, {"large"}};
// The words are fit for a text option; it is the number type beside them that is refused.
VESK_REFUSED_ARGS(Arg::option("jobs").type(ValueType::kU32).possible_values(kSizes))
#elif VESK_REFUSED_CASE == 18
VESK_REFUSED_ARGS(Arg::flag("force").env("FORCE"))
#elif VESK_REFUSED_CASE == 19
VESK_REFUSED_ARGS(Arg::positional("file").bare_value("-"))
#elif VESK_REFUSED_CASE == 20
VESK_REFUSED_ARGS(Arg::option("jobs").type(ValueType::kU32).bare_value("all"))
#elif VESK_REFUSED_CASE == 21
VESK_REFUSED_ARGS(Arg::flag("json").conflicts_with("csv"))
#elif VESK_REFUSED_CASE == 22
VESK_REFUSED_ARGS(Arg::flag("one").short_name('1'), Arg::positional("offset").type(ValueType::kI64))
#elif VESK_REFUSED_CASE == 23
VESK_REFUSED_ARGS(Arg::flag("all").list())
#elif VESK_REFUSED_CASE == 24
VESK_REFUSED_ARGS(Arg::positional("rest").list().default_value("x"))
#elif VESK_REFUSED_CASE == 25
VESK_REFUSED_ARGS(Arg::flag("all").long_name("a=b"))
#elif VESK_REFUSED_CASE == 26
VESK_REFUSED_ARGS(Arg::flag("all").short_name('-'))
#elif VESK_REFUSED_CASE == 27
constexpr Command kHelp = Command("help");
constexpr const Command* kSubs[] = {&kHelp};
constexpr Command kTool = Command("tool").subcommands(kSubs);
// The assertion is on the parent, whose own name and arguments are fine. The check goes down into
// the subcommands.
static_assert(kWellFormed<kTool>);
#elif VESK_REFUSED_CASE == 28
constexpr Command kSend = Command("send").alias("post");
constexpr Command kPost = Command("post");
// Each of the two is sound alone; the alias post clashes only once both stand under one parent.
constexpr const Command* kSubs[] = {&kSend, &kPost};
constexpr Command kTool = Command("tool").subcommands(kSubs);
static_assert(kWellFormed<kTool>);
#elif VESK_REFUSED_CASE == 29
// On a command line a word with a leading dash reads as an option, not as a command.
constexpr Command kDash = Command("-x");
constexpr const Command* kSubs[] = {&kDash};
constexpr Command kTool = Command("tool").subcommands(kSubs);
static_assert(kWellFormed<kTool>);
#elif VESK_REFUSED_CASE == 30
constexpr Command kTool = Command("tool")
                              .group(ArgGroup("a"))
                              .group(ArgGroup("b"))
                              .group(ArgGroup("c"))
                              .group(ArgGroup("d"))
                              .group(ArgGroup("e"));
// The groups are empty and their names differ, which leaves their number as the only fault.
static_assert(kWellFormed<kTool>);
#elif VESK_REFUSED_CASE == 31
constexpr std::string_view kMembers[] = {"json", "yaml"};
constexpr Arg kArgs[] = {Arg::flag("json")};
constexpr Command kTool =
    Command("tool").group(ArgGroup("format").members(kMembers).exclusive()).args(kArgs);
// json is declared but yaml is not, and a group may name only arguments of its own command.
static_assert(kWellFormed<kTool>);
#endif

}  // namespace refused
