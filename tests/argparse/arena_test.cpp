// The parse's frame arena: where its blocks come from and that they hold.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory_resource>
#include <vector>

#include "argparse/matching/frame_arena.h"

namespace vesk::argparse {
namespace {

constexpr std::size_t kSize = 256;
using Arena = FrameArena<kSize>;

bool inside(const Arena& arena, const void* p) {
  const auto* begin = reinterpret_cast<const std::byte*>(&arena);
  const auto* at = static_cast<const std::byte*>(p);
  // std::less orders pointers into different objects too.
  return !std::less<>{}(at, begin) && std::less<>{}(at, begin + sizeof(Arena));
}

TEST(FrameArena, BlocksAreAlignedDisjointAndOnTheFrame) {
  Arena arena;
  struct Block {
    std::size_t bytes, alignment;
    void* p;
  };
  std::vector<Block> blocks = {{1, 1, nullptr},   {8, 8, nullptr}, {3, 2, nullptr},
                               {16, 16, nullptr}, {5, 4, nullptr}, {1, 1, nullptr}};
  for (auto& b : blocks) {
    b.p = arena.allocate(b.bytes, b.alignment);
    EXPECT_TRUE(inside(arena, b.p));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b.p) % b.alignment, 0u) << b.alignment;
    std::memset(b.p, static_cast<int>(b.bytes), b.bytes);
  }
  // Each block still holds what was written to it: none overlaps another.
  for (const auto& b : blocks) {
    for (std::size_t i = 0; i < b.bytes; ++i) {
      EXPECT_EQ(static_cast<unsigned char*>(b.p)[i], b.bytes);
    }
  }
  for (const auto& b : blocks) arena.deallocate(b.p, b.bytes, b.alignment);
}

TEST(FrameArena, TheWholeBufferThenTheHeap) {
  Arena arena;
  void* all = arena.allocate(kSize, 1);
  EXPECT_TRUE(inside(arena, all));
  // A full buffer: what follows, an empty block included, comes from the heap
  // and goes back to it.
  for (std::size_t bytes : {std::size_t{0}, std::size_t{1}, std::size_t{64}}) {
    void* p = arena.allocate(bytes, alignof(std::max_align_t));
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(inside(arena, p)) << bytes;
    std::memset(p, 0xAB, bytes);
    arena.deallocate(p, bytes, alignof(std::max_align_t));
  }
  arena.deallocate(all, kSize, 1);
}

TEST(FrameArena, TooLargeForAFreshBufferGoesToTheHeap) {
  Arena arena;
  void* big = arena.allocate(kSize + 1, 8);
  ASSERT_NE(big, nullptr);
  EXPECT_FALSE(inside(arena, big));
  std::memset(big, 0xCD, kSize + 1);
  // The buffer is still whole for what fits.
  void* small = arena.allocate(kSize, 1);
  EXPECT_TRUE(inside(arena, small));
  arena.deallocate(small, kSize, 1);
  arena.deallocate(big, kSize + 1, 8);
}

TEST(FrameArena, EqualOnlyToItself) {
  Arena a;
  Arena b;
  EXPECT_TRUE(a.is_equal(a));
  EXPECT_FALSE(a.is_equal(b));
  EXPECT_FALSE(a.is_equal(*std::pmr::new_delete_resource()));
}

}  // namespace
}  // namespace vesk::argparse
