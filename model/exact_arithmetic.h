#pragma once

#include <cstdint>
#include <limits>
#include <optional>

// 64-bit integer arithmetic that reports a result outside the 64-bit range as
// nothing instead of wrapping or saturating, in standard C++ alone: no
// compiler's overflow builtins, no 128-bit integers.

constexpr std::optional<std::int64_t> CheckedSum(std::int64_t a, std::int64_t b) {
  constexpr auto max = std::numeric_limits<std::int64_t>::max();
  constexpr auto min = std::numeric_limits<std::int64_t>::min();
  if (b > 0 ? a > max - b : a < min - b) return std::nullopt;
  return a + b;
}

constexpr std::optional<std::int64_t> CheckedDifference(std::int64_t a, std::int64_t b) {
  constexpr auto max = std::numeric_limits<std::int64_t>::max();
  constexpr auto min = std::numeric_limits<std::int64_t>::min();
  if (b < 0 ? a > max + b : a < min + b) return std::nullopt;
  return a - b;
}

constexpr std::optional<std::int64_t> CheckedProduct(std::int64_t a, std::int64_t b) {
  // The product of the magnitudes from 32-bit halves, which needs neither a
  // division nor a 128-bit type: the drawing multiplies at every node.
  const bool negative = (a < 0) != (b < 0);
  const std::uint64_t x = a < 0 ? 0 - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a);
  const std::uint64_t y = b < 0 ? 0 - static_cast<std::uint64_t>(b) : static_cast<std::uint64_t>(b);
  const std::uint64_t xHigh = x >> 32;
  const std::uint64_t yHigh = y >> 32;
  if (xHigh != 0 && yHigh != 0) return std::nullopt;
  // One of the two cross products is 0, so their sum cannot wrap.
  const std::uint64_t cross = xHigh * (y & 0xFFFFFFFFu) + (x & 0xFFFFFFFFu) * yHigh;
  if (cross >> 32 != 0) return std::nullopt;
  const std::uint64_t low = (x & 0xFFFFFFFFu) * (y & 0xFFFFFFFFu);
  const std::uint64_t magnitude = low + (cross << 32);
  if (magnitude < low) return std::nullopt;
  const std::uint64_t limit = std::uint64_t{1} << 63;
  if (negative) {
    if (magnitude > limit) return std::nullopt;
    // Conversion to a signed type is modulo 2^64 since C++20.
    return static_cast<std::int64_t>(0 - magnitude);
  }
  if (magnitude >= limit) return std::nullopt;
  return static_cast<std::int64_t>(magnitude);
}

// `a` / `b` truncated toward zero; `b` must not be 0. Only min / -1 is outside.
constexpr std::optional<std::int64_t> CheckedQuotient(std::int64_t a, std::int64_t b) {
  if (a == std::numeric_limits<std::int64_t>::min() && b == -1) return std::nullopt;
  return a / b;
}

// 1 multiplied by `base`, `exponent` times (1 for an exponent <= 0).
constexpr std::optional<std::int64_t> CheckedPower(std::int64_t base, std::int64_t exponent) {
  if (exponent <= 0) return 1;
  if (base == 0 || base == 1) return base;
  if (base == -1) return exponent % 2 == 0 ? 1 : -1;
  // A base of at least 2 in magnitude reaches 2^64 by the 64th power.
  if (exponent >= 64) return std::nullopt;
  // By squaring, in as many steps as the exponent has bits. Once the square
  // of the factor is outside the range, so is the power: the rest of the
  // exponent multiplies at least that square onto a result of at least 1.
  std::int64_t result = 1;
  std::int64_t factor = base;
  for (std::int64_t remaining = exponent;; remaining /= 2) {
    if (remaining % 2 == 1) {
      const auto product = CheckedProduct(result, factor);
      if (!product) return std::nullopt;
      result = *product;
    }
    if (remaining == 1) return result;
    const auto square = CheckedProduct(factor, factor);
    if (!square) return std::nullopt;
    factor = *square;
  }
}
