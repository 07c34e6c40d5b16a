// Declarations that must not compile; built by the tests named
// `declaration_refused_*`, which expect the compiler to stop with the
// declaration's own complaint.

#include <string>

#include "cli/declaration.h"

namespace vesk::cli::grammar {

struct Pair {
  std::string first;
  std::string second;
};

#if VESK_REFUSED_CASE == 1
// The members in another order than the record's.
template <>
inline constexpr auto kDeclaration<Pair> = declare<Pair>("Pair", argparse::Command("pair"),
                                                         positional("second", &Pair::second),
                                                         positional("first", &Pair::first));
#elif VESK_REFUSED_CASE == 2
// Every member in order, but two arguments with one id.
template <>
inline constexpr auto kDeclaration<Pair> = declare<Pair>("Pair", argparse::Command("pair"),
                                                         positional("name", &Pair::first),
                                                         positional("name", &Pair::second));
#endif

const argparse::Command& command() { return kCommand<Pair>; }

}  // namespace vesk::cli::grammar
