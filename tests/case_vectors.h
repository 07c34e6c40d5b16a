// The argument vectors of the named parse cases, as constant data.
//
// `cli_parse` takes each case's name and vector from here, and so do the
// benchmarks, the concurrency test and the fuzzer's seeds: they all use
// exactly the vectors that the cases use. The rows are in the cases' source
// order; element 0 of every vector is the program name "vesk".

#ifndef VESK_TESTS_CASE_VECTORS_H_
#define VESK_TESTS_CASE_VECTORS_H_

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

namespace vesk::testing {

// A named argument vector of at most kMax words, as constant data. The
// notes benchmark's lines are ones too (bench/notes_lines.h).
template <std::size_t kMax>
class NamedVector {
 public:
  static constexpr std::size_t kMaxWords = kMax;

  constexpr NamedVector(std::string_view name, std::initializer_list<std::string_view> words)
      : name_(name), size_(words.size()) {
    if (words.size() > kMaxWords) throw "a vector of more than kMaxWords words";
    std::size_t i = 0;
    for (std::string_view word : words) words_[i++] = word;
  }

  // The case's name, as `parse_setup`.
  [[nodiscard]] constexpr std::string_view name() const { return name_; }
  // The whole vector, program name first.
  [[nodiscard]] constexpr std::span<const std::string_view> args() const {
    return {words_.data(), size_};
  }

 private:
  std::string_view name_;
  std::array<std::string_view, kMaxWords> words_{};
  std::size_t size_;
};

using CaseVector = NamedVector<8>;

inline constexpr CaseVector kCaseVectors[] = {
    {"parse_setup", {"vesk", "setup", "testid"}},
    {"parse_setup_with_mode", {"vesk", "setup", "testid", "wait"}},
    {"parse_poll_minimal", {"vesk", "poll", "myid"}},
    {"parse_poll_all_flags", {"vesk", "poll", "myid", "listen", "--setup", "--live", "--psyche"}},
    {"parse_poll_session_id", {"vesk", "poll", "myid", "--session-id", "abc-123-uuid"}},
    {"parse_doctor", {"vesk", "doctor"}},
    {"parse_doctor_fix", {"vesk", "doctor", "--fix"}},
    {"parse_send", {"vesk", "send", "target", "from"}},
    {"parse_send_without_from", {"vesk", "send", "target"}},
    {"parse_send_with_reply_to", {"vesk", "send", "target", "--reply-to", "myid"}},
    {"parse_send_deferred", {"vesk", "send", "target", "from", "--deferred"}},
    {"parse_deliver_alias", {"vesk", "deliver", "target", "from"}},
    {"parse_ring", {"vesk", "ring", "target", "from"}},
    {"parse_ring_without_from", {"vesk", "ring", "target"}},
    {"parse_ask_alias", {"vesk", "ask", "target", "from"}},
    {"parse_reply_deprecated", {"vesk", "reply", "sender", "myid"}},
    {"parse_list", {"vesk", "list"}},
    {"parse_stop_id", {"vesk", "stop", "myid"}},
    {"parse_stop_all", {"vesk", "stop", "--all"}},
    {"parse_cleanup_session", {"vesk", "cleanup-session"}},
    {"parse_cleanup_session_with_id", {"vesk", "cleanup-session", "sess123"}},
    {"parse_gsd_setup", {"vesk", "gsd-setup"}},
    {"parse_reboot", {"vesk", "reboot", "myid"}},
    {"parse_reboot_without_id", {"vesk", "reboot"}},
    {"parse_stash", {"vesk", "stash", "myid"}},
    {"parse_stash_with_psyche", {"vesk", "stash", "myid", "has_psyche"}},
    {"parse_session_resume", {"vesk", "session-resume"}},
    {"parse_live_start", {"vesk", "live", "start", "waffle"}},
    {"parse_live_start_period", {"vesk", "live", "start", "waffle", "--period", "600"}},
    {"parse_live_stop", {"vesk", "live", "stop", "myid"}},
    {"parse_live_stop_all", {"vesk", "live", "stop", "--all"}},
    {"parse_live_list", {"vesk", "live", "list"}},
    {"parse_live_commune", {"vesk", "live", "commune", "selfid"}},
    {"parse_live_commune_no_id", {"vesk", "live", "commune"}},
    {"parse_live_amend_signoff",
     {"vesk", "live", "amend-signoff", "pelmin", "extra", "work", "done"}},
    {"parse_live_pulse_wait", {"vesk", "live", "pulse-wait", "120"}},
    {"parse_live_list_psyches", {"vesk", "live", "list-psyches"}},
    {"parse_live_context_save", {"vesk", "live", "context-save", "selfid", "summary", "text"}},
    {"parse_live_psyche_download", {"vesk", "live", "psyche-download", "selfid"}},
    {"parse_live_clear_psyche", {"vesk", "live", "clear-psyche", "selfid"}},
    {"parse_live_revive", {"vesk", "live", "revive", "myid"}},
    {"parse_live_revive_period", {"vesk", "live", "revive", "myid", "--period", "300"}},
    {"reject_unknown_subcommand", {"vesk", "foobar"}},
};

}  // namespace vesk::testing

#endif  // VESK_TESTS_CASE_VECTORS_H_
