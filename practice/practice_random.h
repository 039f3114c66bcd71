#pragma once

#include <cstdint>

// The generator's own random numbers: SplitMix64 and a rejection mapping to
// ranges, both in unsigned 64-bit arithmetic alone, so that a seed gives the
// same numbers with every compiler and standard library, WebAssembly
// included. (std::uniform_int_distribution is free to differ between them.)
class PracticeRandom {
 public:
  explicit PracticeRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  // A number from 0 to `count` - 1, each equally likely; `count` > 0. The
  // few raw numbers below 2^64 mod count are drawn again, so that no
  // remainder is favoured.
  std::uint64_t Below(std::uint64_t count) {
    const std::uint64_t threshold = (0 - count) % count;
    for (;;) {
      const std::uint64_t raw = Next();
      if (raw >= threshold) return raw % count;
    }
  }

  // A number from `low` to `high`, both included; `low` <= `high`.
  int Between(int low, int high) {
    return low + static_cast<int>(Below(static_cast<std::uint64_t>(high - low) + 1));
  }

  // True once in `count` times.
  bool OneIn(std::uint64_t count) { return Below(count) == 0; }

 private:
  std::uint64_t state_;
};
