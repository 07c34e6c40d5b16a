// The fuzzer's input format: an argument vector after the program name.
//
// Each word is ended by a NUL byte, as in /proc/PID/cmdline; bytes after the
// last NUL make one more word. So the empty input is no word at all, "\0" is
// one empty word, and "a\0b" and "a\0b\0" are both {"a", "b"}. Every byte
// but NUL can stand anywhere in a word, which is all that a real argv can
// hold.

#ifndef VESK_FUZZ_FUZZ_INPUT_H_
#define VESK_FUZZ_FUZZ_INPUT_H_

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::fuzz {

inline constexpr char kWordEnd = '\0';

// The words of `input`, as views into it.
inline std::vector<std::string_view> split_words(std::string_view input) {
  std::vector<std::string_view> words;
  while (!input.empty()) {
    const std::size_t end = input.find(kWordEnd);
    words.push_back(input.substr(0, end));
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  return words;
}

// The input that `split_words` reads back as `words`. Precondition: no word
// holds a NUL byte.
inline std::string join_words(std::span<const std::string> words) {
  std::string input;
  for (const std::string& word : words) {
    input += word;
    input += kWordEnd;
  }
  return input;
}

}  // namespace vesk::fuzz

#endif  // VESK_FUZZ_FUZZ_INPUT_H_
