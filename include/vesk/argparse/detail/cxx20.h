// Stops a compilation below C++20 with one message that says so. Every
// installed header includes this one first, before anything that an older
// standard would fail on.
//
// Not stable: installed because every header needs it; it may change in any
// release.

#ifndef VESK_ARGPARSE_DETAIL_CXX20_H_
#define VESK_ARGPARSE_DETAIL_CXX20_H_

// MSVC keeps __cplusplus at 199711L unless asked (/Zc:__cplusplus); its
// _MSVC_LANG holds the standard in use.
#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 202002L
#error "vesk needs C++20: compile with -std=c++20 or later"
// GCC and clang go on after #error, into pages of errors about what the
// older standard lacks; a missing include file is fatal, so they stop here.
#include "vesk needs C++20"
#endif

#endif  // VESK_ARGPARSE_DETAIL_CXX20_H_
