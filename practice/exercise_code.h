#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The four kinds of tasks.
enum class ExerciseKind { Umschreiben, Ablesen, Auswerten, Reihenfolge };

// "umschreiben", "ablesen", "auswerten" or "reihenfolge"; none gives
// "gemischt", the series that mixes them.
std::string_view KindName(std::optional<ExerciseKind> kind);
// The kind of one of those names; "gemischt" gives a present empty kind.
std::optional<std::optional<ExerciseKind>> KindOfName(std::string_view name);

// What names a series: its level, its kind (none: gemischt) and a seed.
struct ExerciseCode {
  int level = 2;
  std::optional<ExerciseKind> kind;
  std::uint32_t seed = 0;

  friend bool operator==(const ExerciseCode&, const ExerciseCode&) = default;
};

inline constexpr int LowestLevel = 1;
inline constexpr int HighestLevel = 5;
// Seeds run from 0 to SeedCount - 1: with the 25 pairs of level and kind
// they fill the seven places of a code.
inline constexpr std::uint32_t SeedCount = 1100504564;
inline constexpr std::size_t CodeLength = 8;
// The characters of a code: no 0 and O, no 1, I and l, which a pupil copying
// from the board could mistake for each other.
inline constexpr std::string_view CodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

// The Aufgabencode: seven characters of the alphabet that spell level, kind
// and seed, and an eighth that checks them, chosen so that one wrong
// character or two neighbours swapped never give another valid code. `code`
// needs a level from 1 to 5 and a seed below SeedCount.
std::string CodeText(const ExerciseCode& code);

// The series a code names, upper or lower case alike; nothing for a text
// that is no code, a mistyped one included.
std::optional<ExerciseCode> ParseCode(std::string_view text);

// A new series of `level` and `kind`, its seed taken from `entropy`, which
// the caller draws from wherever it finds randomness.
ExerciseCode NewCode(int level, std::optional<ExerciseKind> kind, std::uint64_t entropy);
