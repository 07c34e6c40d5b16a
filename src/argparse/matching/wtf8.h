// UTF-16 and WTF-8, and paths built from argument bytes.
//
// WTF-8 is UTF-8 that may also hold a surrogate code point (U+D800 to
// U+DFFF) as its three-byte form, so that any sequence of UTF-16 code units,
// an unpaired surrogate included, has a lossless 8-bit form. A word holding
// one is not valid UTF-8 (is_valid_utf8 refuses it), so a text argument made
// from it is refused; a path keeps it.
//
// On a platform whose paths are 8-bit (POSIX) a path holds the argument's
// bytes as they are. On one whose paths are UTF-16 (Windows) the bytes are
// read as WTF-8. A byte that is no part of a WTF-8 sequence, which no
// command line of that platform can hold, has no UTF-16 form: it becomes
// U+FFFD. (An unpaired surrogate standing for the byte would pair with an
// unpaired high surrogate before it and change the text.)

#ifndef VESK_ARGPARSE_MATCHING_WTF8_H_
#define VESK_ARGPARSE_MATCHING_WTF8_H_

#include <filesystem>
#include <string>
#include <string_view>

namespace vesk::argparse {

// `units` as WTF-8: pairs of surrogates become one four-byte sequence, an
// unpaired surrogate its own three-byte sequence.
std::string utf16_to_wtf8(std::u16string_view units);

// `bytes` read as WTF-8 into UTF-16, with every byte that starts no
// well-formed sequence made U+FFFD.
std::u16string wtf8_to_utf16(std::string_view bytes);

// The path named by the argument `bytes`.
std::filesystem::path path_from_bytes(std::string_view bytes);

// The text form of `path` as bytes: its own bytes on POSIX, its UTF-16 as
// WTF-8 on Windows.
std::string path_to_bytes(const std::filesystem::path& path);

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_MATCHING_WTF8_H_
