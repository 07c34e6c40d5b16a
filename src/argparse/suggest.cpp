/*
 * Finds the candidate that is most like a word, by a Jaro-Winkler score from 0 to 1. suggest()
 * passes views of its strings to most_similar(), which scores them with similarity(); that raises
 * the result of jaro() for a shared prefix. Bytes are compared, so case counts.
 */
#include "argparse/suggest.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace vesk::argparse {

namespace {

// Which characters of a text have been matched: on the stack for texts of
// the length of names, on the heap beyond.
class Marks {
 public:
  explicit Marks(std::size_t size) {
    if (size > inline_.size()) {
      heap_.assign(size, 0);
      marks_ = heap_.data();
    }
  }
  // marks_ may point into this object's own inline_; a copied pointer would still lead there.
  Marks(const Marks&) = delete;
  Marks& operator=(const Marks&) = delete;
  char& operator[](std::size_t i) { return marks_[i]; }

 private:
  std::array<char, 128> inline_{};
  std::vector<char> heap_;
  char* marks_ = inline_.data();
};

double jaro(std::string_view a, std::string_view b) {
  if (a.empty() && b.empty()) return 1.0;
  if (a.empty() || b.empty()) return 0.0;
  // How far apart equal characters may stand and still match: 1 for 4 characters, 2 for 6. The
  // inner maximum keeps a one-character text from wrapping below zero.
  const std::size_t window = std::max<std::size_t>(std::max(a.size(), b.size()) / 2, 1) - 1;
  Marks a_matched(a.size());
  Marks b_matched(b.size());
  std::size_t matches = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::size_t lo = i > window ? i - window : 0;
    const std::size_t hi = std::min(b.size(), i + window + 1);
    for (std::size_t j = lo; j < hi; ++j) {
      if (!b_matched[j] && a[i] == b[j]) {
        a_matched[i] = b_matched[j] = 1;
        ++matches;
        break;
      }
    }
  }
  if (matches == 0) return 0.0;
  // Pairs the matched characters of both texts in order; a pair that differs is half a
  // transposition. 'lits' and 'list' have 4 matches and 2 such pairs: (1 + 1 + 0.75) / 3, about
  // 0.917.
  std::size_t half_transpositions = 0;
  std::size_t j = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!a_matched[i]) continue;
    while (!b_matched[j]) ++j;
    if (a[i] != b[j]) ++half_transpositions;
    ++j;
  }
  const double m = static_cast<double>(matches);
  const double t = static_cast<double>(half_transpositions) / 2.0;
  return (m / static_cast<double>(a.size()) + m / static_cast<double>(b.size()) + (m - t) / m) /
         3.0;
}

}  // namespace

double similarity(std::string_view a, std::string_view b) {
  const double j = jaro(a, b);
  std::size_t prefix = 0;
  while (prefix < 4 && prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix]) {
    ++prefix;
  }
  // Each shared leading character, up to four, closes a tenth of the gap to 1: 'lits' and 'list'
  // share two, so 0.917 becomes 0.933.
  return j + static_cast<double>(prefix) * 0.1 * (1.0 - j);
}

std::optional<std::size_t> most_similar(std::string_view word,
                                        std::span<const std::string_view> candidates) {
  // Nobody mistypes a name this long; comparing a huge word with every
  // candidate would only cost time on the way to a refusal.
  constexpr std::size_t kLongestWord = 256;
  if (word.size() > kLongestWord) return std::nullopt;
  constexpr double kThreshold = 0.8;
  std::optional<std::size_t> best;
  double best_score = kThreshold;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const double score = similarity(word, candidates[i]);
    // A score equal to the threshold counts only while nothing is chosen; on a tie the earlier
    // candidate stays.
    if (score > best_score || (!best && score >= kThreshold)) {
      best = i;
      best_score = score;
    }
  }
  return best;
}

std::optional<std::string> suggest(std::string_view word, std::span<const std::string> candidates) {
  const std::vector<std::string_view> views(candidates.begin(), candidates.end());
  if (const auto i = most_similar(word, views)) return candidates[*i];
  return std::nullopt;
}

}  // namespace vesk::argparse
