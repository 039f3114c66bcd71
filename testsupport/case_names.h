#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A name for row `index` of a table of cases, as GoogleTest accepts it
// (letters, digits, underscores) and as a reader tells the rows apart: the
// row's number, then `text` with each sign spelled out, so that row 0 of
// "*+12-34" is "0_times_plus_12_minus_34". Long texts are cut: the number
// keeps every name unique.
inline std::string CaseName(std::size_t index, std::string_view text) {
  std::string name = std::to_string(index);
  bool inWord = false;
  for (const char character : text) {
    if (name.size() > 48) {
      name += "_etc";
      break;
    }
    const unsigned char byte = static_cast<unsigned char>(character);
    if ((byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
        (byte >= 'A' && byte <= 'Z')) {
      if (!inWord) name += '_';
      name += character;
      inWord = true;
      continue;
    }
    inWord = false;
    switch (character) {
      case '_':
        break;
      case '+':
        name += "_plus";
        break;
      case '-':
        name += "_minus";
        break;
      case '*':
        name += "_times";
        break;
      case '/':
        name += "_by";
        break;
      case '^':
        name += "_pow";
        break;
      case '(':
        name += "_open";
        break;
      case ')':
        name += "_close";
        break;
      case ' ':
        name += "_space";
        break;
      default: {
        static constexpr char Hex[] = "0123456789ABCDEF";
        name += "_x";
        name += Hex[byte >> 4];
        name += Hex[byte & 15];
      }
    }
  }
  if (text.empty()) name += "_empty";
  return name;
}

// A name for row `index` from a sentence, such as the reason a row is
// there: its number, then its words, "3_a_sequence_cut_short".
inline std::string ProseName(std::size_t index, std::string_view prose) {
  std::string name = std::to_string(index);
  bool inWord = false;
  for (const char character : prose) {
    if (name.size() > 60) break;
    const unsigned char byte = static_cast<unsigned char>(character);
    const bool letter = (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
                        (byte >= 'A' && byte <= 'Z');
    if (letter && !inWord) name += '_';
    if (letter) name += character;
    inWord = letter;
  }
  return name;
}

// The names of the rows of a table whose case has a member `text`, a term,
// or `why`, a sentence, for INSTANTIATE_TEST_SUITE_P.
struct CaseNameOfText {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return CaseName(info.index, info.param.text);
  }
};
struct CaseNameOfWhy {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return ProseName(info.index, info.param.why);
  }
};
