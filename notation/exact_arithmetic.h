#pragma once

#include <cstdint>
#include <limits>
#include <optional>

// 64-bit integer arithmetic that reports a result outside the 64-bit range as
// nothing instead of wrapping or saturating. Written with comparisons alone,
// so that it needs no compiler's overflow builtins.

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
  constexpr auto max = std::numeric_limits<std::int64_t>::max();
  constexpr auto min = std::numeric_limits<std::int64_t>::min();
  // Each bound divided by one factor, in the direction the signs give; a
  // quotient truncated toward zero keeps every comparison exact.
  bool outside = false;
  if (a > 0) {
    outside = b > 0 ? a > max / b : b < min / a;
  } else if (a < 0) {
    outside = b > 0 ? a < min / b : b < max / a;
  }
  if (outside) return std::nullopt;
  return a * b;
}

// `a` / `b` truncated toward zero; `b` must not be 0. Only min / -1 is outside.
constexpr std::optional<std::int64_t> CheckedQuotient(std::int64_t a, std::int64_t b) {
  if (a == std::numeric_limits<std::int64_t>::min() && b == -1) return std::nullopt;
  return a / b;
}

// 1 multiplied by `base`, `exponent` times (1 for an exponent <= 0).
constexpr std::optional<std::int64_t> CheckedPower(std::int64_t base, std::int64_t exponent) {
  if (exponent <= 0) return 1;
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
