// Whether vesk and CLI11 come to the same outcome on every notes line that
// the benchmark times (notes_lines.h): the same record for an accepted
// line, each member alike, or the same kind of outcome otherwise; and the
// outcome that the line is timed for (expected_verdict). CLI11 is
// asked twice, with an application built for the line and with one that
// has parsed every line before it.

#ifndef VESK_BENCH_NOTES_PARITY_H_
#define VESK_BENCH_NOTES_PARITY_H_

#include <cstdio>

namespace vesk::bench {

// True when the parsers agree on every line; otherwise false, with each
// line where they differ and both outcomes written to `report`.
bool notes_parsers_agree(std::FILE* report);

}  // namespace vesk::bench

#endif  // VESK_BENCH_NOTES_PARITY_H_
