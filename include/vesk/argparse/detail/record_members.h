// The members of a plain struct, counted and named in order, for the
// binding of a record to its declaration (binding.h). Not stable.

#ifndef VESK_ARGPARSE_DETAIL_RECORD_MEMBERS_H_
#define VESK_ARGPARSE_DETAIL_RECORD_MEMBERS_H_

#include "vesk/argparse/detail/cxx20.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <utility>

namespace vesk::argparse::detail {

// The most members a bound record may have.
inline constexpr std::size_t kMaxRecordMembers = 16;

// Converts to any member type, to count a record's members by aggregate
// initialisation. Only ever named in unevaluated operands; it has a body
// because clang instantiates the constexpr constructors it reaches there
// (a std::optional member's), and would warn of a conversion used but never
// defined for a record of internal linkage.
struct AnyMember {
  template <class T>
  [[noreturn]] operator T&() const& {
    std::abort();
  }
};

template <class R, std::size_t... I>
constexpr bool initialisable_with(std::index_sequence<I...> /*members*/) {
  return requires { R{(void(I), AnyMember{})...}; };
}

// The number of members of `R`, up to one past kMaxRecordMembers.
template <class R, std::size_t N = 0>
constexpr std::size_t member_count() {
  if constexpr (N > kMaxRecordMembers ||
                !initialisable_with<R>(std::make_index_sequence<N + 1>{})) {
    return N;
  } else {
    return member_count<R, N + 1>();
  }
}

// The addresses of the N members of `r`, in declaration order.
template <std::size_t N, class R>
constexpr std::array<const void*, N> member_addresses(R& r) {
  if constexpr (N == 0) {
    return {};
  } else if constexpr (N == 1) {
    auto& [a] = r;
    return {&a};
  } else if constexpr (N == 2) {
    auto& [a, b] = r;
    return {&a, &b};
  } else if constexpr (N == 3) {
    auto& [a, b, c] = r;
    return {&a, &b, &c};
  } else if constexpr (N == 4) {
    auto& [a, b, c, d] = r;
    return {&a, &b, &c, &d};
  } else if constexpr (N == 5) {
    auto& [a, b, c, d, e] = r;
    return {&a, &b, &c, &d, &e};
  } else if constexpr (N == 6) {
    auto& [a, b, c, d, e, f] = r;
    return {&a, &b, &c, &d, &e, &f};
  } else if constexpr (N == 7) {
    auto& [a, b, c, d, e, f, g] = r;
    return {&a, &b, &c, &d, &e, &f, &g};
  } else if constexpr (N == 8) {
    auto& [a, b, c, d, e, f, g, h] = r;
    return {&a, &b, &c, &d, &e, &f, &g, &h};
  } else if constexpr (N == 9) {
    auto& [a, b, c, d, e, f, g, h, i] = r;
    return {&a, &b, &c, &d, &e, &f, &g, &h, &i};
  } else if constexpr (N == 10) {
    auto& [a, b, c, d, e, f, g, h, i, j] = r;
    return {&a, &b, &c, &d, &e, &f, &g, &h, &i, &j};
  } else if constexpr (N == 11) {
    auto& [a, b, c, d, e, f, g, h, i, j, k] = r;
    return {&a, &b, &c, &d, &e, &f, &g, &h, &i, &j, &k};
  } else if constexpr (N == 12) {
    auto& [a, b, c, d, e, f, g, h, i, j, k, l] = r;
    return {&a, &b, &c, &d, &e, &f, &g, &h, &i, &j, &k, &l};
  } else if constexpr (N == 13) {
    auto& [a, b, c, d, e, f, g, h, i, j, k, l, m] = r;
    return {&a, &b, &c, &d, &e, &f, &g, &h, &i, &j, &k, &l, &m};
  } else if constexpr (N == 14) {
    auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n] = r;
    return {&a, &b, &c, &d, &e, &f, &g, &h, &i, &j, &k, &l, &m, &n};
  } else if constexpr (N == 15) {
    auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o] = r;
    return {&a, &b, &c, &d, &e, &f, &g, &h, &i, &j, &k, &l, &m, &n, &o};
  } else if constexpr (N == 16) {
    auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p] = r;
    return {&a, &b, &c, &d, &e, &f, &g, &h, &i, &j, &k, &l, &m, &n, &o, &p};
  } else {
    static_assert(N <= kMaxRecordMembers, "a bound record has at most kMaxRecordMembers members");
    return {};
  }
}

}  // namespace vesk::argparse::detail

#endif  // VESK_ARGPARSE_DETAIL_RECORD_MEMBERS_H_
