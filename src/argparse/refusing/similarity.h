// Suggestions of a similar name for a mistyped word.
//
// Similarity is the Jaro-Winkler measure; a candidate qualifies at 0.8 or
// more, and the most similar wins (the earliest on a tie). A word longer than
// 256 bytes gets no suggestion. Suggestions only inform a message: nothing is
// ever accepted in place of an exact name. Internal to the engine.

#ifndef VESK_ARGPARSE_REFUSING_SIMILARITY_H_
#define VESK_ARGPARSE_REFUSING_SIMILARITY_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vesk::argparse {

// Jaro-Winkler similarity of `a` and `b`, from 0 (nothing alike) to 1 (equal).
double similarity(std::string_view a, std::string_view b);

// The candidate most similar to a word, among candidates offered one at a
// time, so that they need not be gathered first. A candidate that cannot
// beat the best so far, by its length or its letters, is not compared.
class ClosestName {
 public:
  explicit ClosestName(std::string_view word);

  // Considers `candidate`, which stands for `index`; returns whether it is
  // now the most similar.
  bool consider(std::string_view candidate, std::size_t index);

  // The index of the most similar candidate, if one is similar enough.
  [[nodiscard]] std::optional<std::size_t> best() const { return best_; }

 private:
  std::string_view word_;
  std::array<std::uint64_t, 4> letters_{};  // the bytes `word_` holds
  bool too_long_ = false;
  std::optional<std::size_t> best_;
  double best_score_;
};

// The index of the candidate most similar to `word`, if one is similar
// enough.
std::optional<std::size_t> most_similar(std::string_view word,
                                        std::span<const std::string_view> candidates);

// The candidate most similar to `word`, if one is similar enough.
std::optional<std::string> suggest(std::string_view word, std::span<const std::string> candidates);

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_REFUSING_SIMILARITY_H_
