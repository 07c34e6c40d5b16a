// A program with a grammar of its own on vesk's engine alone, vesk::argparse:
// no vesk grammar and no vesk front end.

#include <vesk/argparse/check.h>
#include <vesk/argparse/matcher.h>
#include <vesk/argparse/output.h>

#include <cstdint>
#include <iostream>
#include <string>

namespace ap = vesk::argparse;

namespace {

// `name` is required and `times` has a default, which is why main reads both without checking that
// they are there.
constexpr ap::Arg kGreetArgs[] = {
    ap::Arg::positional("name").required(),
    ap::Arg::option("times").type(ap::ValueType::kU32).default_value("1"),
};
constexpr ap::Command kGreet = ap::Command("greet").about("Greets someone").args(kGreetArgs);
constexpr const ap::Command* kCommands[] = {&kGreet};
constexpr ap::Command kRoot =
    ap::Command("hello").about("Says hello").version("1.0").subcommands(kCommands);
// Evaluated at compile time, so a grammar that fails the check stops the build before any command
// line is matched.
static_assert(ap::kWellFormed<kRoot>);

constexpr auto kName = ap::arg_ref<std::string>(kGreet, "name");
constexpr auto kTimes = ap::arg_ref<std::uint32_t>(kGreet, "times");

}  // namespace

int main(int argc, char** argv) {
  auto matched = ap::match(kRoot, ap::ArgvView(argc, argv));
  if (!matched) {
    std::cerr << ap::render_error(matched.error());
    return 2;
  }
  const ap::ArgMatches* greet = matched->subcommand();
  // No subcommand ends with status 2 and no output, whereas a refusal prints its error first.
  if (greet == nullptr) return 2;
  const std::string name = greet->get(kName);
  const std::uint32_t times = greet->get(kTimes);
  // With `times` at 0 nothing is printed and the status is still 0.
  for (std::uint32_t i = 0; i < times; ++i) std::cout << "hello, " << name << '\n';
  return 0;
}
