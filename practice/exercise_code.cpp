/*
 * Converts between a series' level, kind and seed and its eight-character code. CodeText packs the
 * three into one number, writes it in base 31 and appends a check digit; ParseCode goes the
 * opposite way and refuses a text that fails on length, characters, check sum or range. Both share
 * the constants below and need KindIndex and KindAt to stay inverses of each other.
 */
#include "practice/exercise_code.h"

#include <array>

namespace {

constexpr std::uint64_t Base = CodeAlphabet.size();
constexpr int KindsAndMixed = 5;
constexpr int LevelsAndKinds = 5 * KindsAndMixed;
constexpr std::size_t PayloadLength = CodeLength - 1;

constexpr std::uint64_t PowerOfBase(std::size_t exponent) {
  std::uint64_t result = 1;
  for (std::size_t i = 0; i < exponent; ++i) result *= Base;
  return result;
}
// 1100504564 * 25 = 27512614100 still fits below 31^7 = 27512614111; one seed more would not.
static_assert(std::uint64_t{SeedCount} * LevelsAndKinds <= PowerOfBase(PayloadLength));
static_assert(std::uint64_t{SeedCount + 1} * LevelsAndKinds > PowerOfBase(PayloadLength));

// In the order of ExerciseKind, with gemischt last at index 4, the index that stands for no kind.
constexpr std::array<std::string_view, KindsAndMixed> KindNames = {
    "umschreiben", "ablesen", "auswerten", "reihenfolge", "gemischt"};

int KindIndex(std::optional<ExerciseKind> kind) {
  return kind ? static_cast<int>(*kind) : KindsAndMixed - 1;
}

std::optional<ExerciseKind> KindAt(int index) {
  if (index == KindsAndMixed - 1) return std::nullopt;
  return static_cast<ExerciseKind>(index);
}

// Base is prime, so the weights 1 to 8 make every single change and every
// swap of neighbours change the weighted sum modulo Base.
std::uint64_t WeightedSum(const std::array<std::uint64_t, CodeLength>& digits, std::size_t count) {
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < count; ++i) sum += (i + 1) * digits[i];
  return sum % Base;
}

// The digit d that makes WeightedSum zero with weight 8: 8 * 4 = 32 = 1.
constexpr std::uint64_t InverseOfLastWeight = 4;
static_assert(CodeLength * InverseOfLastWeight % Base == 1);

std::optional<std::uint64_t> DigitOf(char character) {
  // Raised before the search, so a small l becomes L and is refused, as L is not in the alphabet
  // either.
  if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 'a' + 'A');
  const std::size_t found = CodeAlphabet.find(character);
  if (found == std::string_view::npos) return std::nullopt;
  return found;
}

}  // namespace

std::string_view KindName(std::optional<ExerciseKind> kind) { return KindNames[KindIndex(kind)]; }

std::optional<std::optional<ExerciseKind>> KindOfName(std::string_view name) {
  for (int i = 0; i < KindsAndMixed; ++i)
    if (KindNames[i] == name) return KindAt(i);
  // The outer optional is empty only here, for an unknown name; for gemischt it is present and
  // holds an empty one.
  return std::nullopt;
}

std::string CodeText(const ExerciseCode& code) {
  // Level 2, Umschreiben and seed 7 give 7 * 25 + 1 * 5 + 0 = 180 = 5 * 31 + 25, spelled 222227U.
  // Widened first, since the product can exceed 32 bits.
  std::uint64_t payload = std::uint64_t{code.seed} * LevelsAndKinds +
                          static_cast<std::uint64_t>((code.level - 1) * KindsAndMixed) +
                          static_cast<std::uint64_t>(KindIndex(code.kind));
  std::array<std::uint64_t, CodeLength> digits{};
  for (std::size_t i = PayloadLength; i-- > 0;) {
    digits[i] = payload % Base;
    payload /= Base;
  }
  // For 222227U the sum is 6 * 5 + 7 * 25 = 205, or 19 modulo 31; (31 - 19) * 4 = 48 leaves 17,
  // the K. The first % Base turns 31 into 0 when the sum is already 0.
  digits[PayloadLength] =
      (Base - WeightedSum(digits, PayloadLength)) % Base * InverseOfLastWeight % Base;
  std::string text;
  for (const std::uint64_t digit : digits) text += CodeAlphabet[digit];
  return text;
}

std::optional<ExerciseCode> ParseCode(std::string_view text) {
  if (text.size() != CodeLength) return std::nullopt;
  std::array<std::uint64_t, CodeLength> digits{};
  for (std::size_t i = 0; i < CodeLength; ++i) {
    const auto digit = DigitOf(text[i]);
    if (!digit) return std::nullopt;
    digits[i] = *digit;
  }
  if (WeightedSum(digits, CodeLength) != 0) return std::nullopt;
  std::uint64_t payload = 0;
  for (std::size_t i = 0; i < PayloadLength; ++i) payload = payload * Base + digits[i];
  // Seven places can spell eleven numbers beyond the last seed.
  if (payload >= std::uint64_t{SeedCount} * LevelsAndKinds) return std::nullopt;
  ExerciseCode code;
  code.seed = static_cast<std::uint32_t>(payload / LevelsAndKinds);
  // For 180: 180 % 25 = 5, 5 / 5 + 1 = level 2.
  code.level = static_cast<int>(payload % LevelsAndKinds / KindsAndMixed) + 1;
  code.kind = KindAt(static_cast<int>(payload % KindsAndMixed));
  return code;
}

ExerciseCode NewCode(int level, std::optional<ExerciseKind> kind, std::uint64_t entropy) {
  return {level, kind, static_cast<std::uint32_t>(entropy % SeedCount)};
}
