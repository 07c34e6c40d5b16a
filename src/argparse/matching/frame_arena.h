// A memory resource for the short life of one parse. Internal.
//
// It hands out a buffer that lives on the caller's frame by moving a cursor;
// giving memory back within the buffer does nothing, since all of it goes
// when the frame does. What does not fit comes from the heap and goes back
// to it. The match result of a command line is a few hundred bytes, so a
// parse allocates nothing on the heap for it.

#ifndef VESK_ARGPARSE_MATCHING_FRAME_ARENA_H_
#define VESK_ARGPARSE_MATCHING_FRAME_ARENA_H_

#include <cstddef>
#include <cstdint>
#include <memory_resource>

namespace vesk::argparse {

template <std::size_t kSize>
class FrameArena final : public std::pmr::memory_resource {
 public:
  FrameArena() = default;
  FrameArena(const FrameArena&) = delete;
  FrameArena& operator=(const FrameArena&) = delete;
  ~FrameArena() override = default;

 private:
  [[nodiscard]] bool in_buffer(const void* p) const {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    const auto begin = reinterpret_cast<std::uintptr_t>(buffer_);
    return at >= begin && at < begin + kSize;
  }

  void* do_allocate(std::size_t bytes, std::size_t alignment) override {
    // A block starts inside the buffer, so that giving it back can tell it
    // from the heap's: an empty block at a full buffer comes from the heap.
    const std::size_t at = (used_ + alignment - 1) & ~(alignment - 1);
    if (at < kSize && bytes <= kSize - at) {
      used_ = at + bytes;
      return buffer_ + at;
    }
    return std::pmr::new_delete_resource()->allocate(bytes, alignment);
  }

  void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override {
    if (!in_buffer(p)) std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
  }

  [[nodiscard]] bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
    return this == &other;
  }

  alignas(std::max_align_t) std::byte buffer_[kSize];
  std::size_t used_ = 0;
};

}  // namespace vesk::argparse

#endif  // VESK_ARGPARSE_MATCHING_FRAME_ARENA_H_
