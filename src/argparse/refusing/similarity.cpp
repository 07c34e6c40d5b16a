#include "argparse/refusing/similarity.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vesk::argparse {

namespace {

// Which characters of a text have been matched: bits of a word for texts
// of the length of names, bytes on the heap beyond.
class Marks {
 public:
  explicit Marks(std::size_t size) {
    if (size > kBits) heap_.assign(size, 0);
  }
  [[nodiscard]] bool operator[](std::size_t i) const {
    return heap_.empty() ? ((bits_ >> i) & 1U) != 0 : heap_[i] != 0;
  }
  void mark(std::size_t i) {
    if (heap_.empty()) {
      bits_ |= std::uint64_t{1} << i;
    } else {
      heap_[i] = 1;
    }
  }

 private:
  static constexpr std::size_t kBits = 64;
  std::uint64_t bits_ = 0;
  std::vector<char> heap_;
};

double jaro(std::string_view a, std::string_view b) {
  if (a.empty() && b.empty()) return 1.0;
  if (a.empty() || b.empty()) return 0.0;
  const std::size_t window = std::max<std::size_t>(std::max(a.size(), b.size()) / 2, 1) - 1;
  Marks a_matched(a.size());
  Marks b_matched(b.size());
  std::size_t matches = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::size_t lo = i > window ? i - window : 0;
    const std::size_t hi = std::min(b.size(), i + window + 1);
    for (std::size_t j = lo; j < hi; ++j) {
      if (!b_matched[j] && a[i] == b[j]) {
        a_matched.mark(i);
        b_matched.mark(j);
        ++matches;
        break;
      }
    }
  }
  if (matches == 0) return 0.0;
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

// The length of the common prefix that the Winkler bonus counts, at most 4.
std::size_t common_prefix(std::string_view a, std::string_view b) {
  std::size_t prefix = 0;
  while (prefix < 4 && prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix]) {
    ++prefix;
  }
  return prefix;
}

double winkler(double jaro, std::size_t prefix) {
  return jaro + static_cast<double>(prefix) * 0.1 * (1.0 - jaro);
}

// The most that similarity(a, b) can be when at most `m` characters can
// match: all of them matched, none transposed. Rounding is monotonic, so the
// bound holds for the computed values too.
double similarity_bound(std::string_view a, std::string_view b, std::size_t m, std::size_t prefix) {
  if (a.empty() || b.empty()) return 1.0;
  if (m == 0) return winkler(0.0, prefix);
  const double matched = static_cast<double>(m);
  const double j = (matched / static_cast<double>(a.size()) +
                    matched / static_cast<double>(b.size()) + matched / matched) /
                   3.0;
  return winkler(j, prefix);
}

// Nobody mistypes a name this long; comparing a huge word with every
// candidate would only cost time on the way to a refusal.
constexpr std::size_t kLongestWord = 256;
constexpr double kThreshold = 0.8;

}  // namespace

double similarity(std::string_view a, std::string_view b) {
  return winkler(jaro(a, b), common_prefix(a, b));
}

ClosestName::ClosestName(std::string_view word)
    : word_(word), too_long_(word.size() > kLongestWord), best_score_(kThreshold) {
  for (const char c : word) {
    const auto byte = static_cast<unsigned char>(c);
    letters_[byte / 64] |= std::uint64_t{1} << (byte % 64);
  }
}

bool ClosestName::consider(std::string_view candidate, std::size_t index) {
  if (too_long_) return false;
  // A character of the candidate matches only one the word holds.
  std::size_t could_match = 0;
  for (const char c : candidate) {
    const auto byte = static_cast<unsigned char>(c);
    could_match += (letters_[byte / 64] >> (byte % 64)) & 1U;
  }
  const std::size_t m = std::min({could_match, word_.size(), candidate.size()});
  const std::size_t prefix = common_prefix(word_, candidate);
  if (similarity_bound(word_, candidate, m, prefix) < best_score_) return false;
  const double score = winkler(jaro(word_, candidate), prefix);
  if (score > best_score_ || (!best_ && score >= kThreshold)) {
    best_ = index;
    best_score_ = score;
    return true;
  }
  return false;
}

std::optional<std::size_t> most_similar(std::string_view word,
                                        std::span<const std::string_view> candidates) {
  ClosestName closest(word);
  for (std::size_t i = 0; i < candidates.size(); ++i) closest.consider(candidates[i], i);
  return closest.best();
}

std::optional<std::string> suggest(std::string_view word, std::span<const std::string> candidates) {
  const std::vector<std::string_view> views(candidates.begin(), candidates.end());
  if (const auto i = most_similar(word, views)) return candidates[*i];
  return std::nullopt;
}

}  // namespace vesk::argparse
