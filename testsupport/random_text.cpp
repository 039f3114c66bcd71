/*
 * Draws each character in turn from the caller's generator, so equal seeds give equal texts.
 */
#include "testsupport/random_text.h"

std::string RandomText(std::mt19937& random, std::size_t length, std::string_view alphabet) {
  std::string text(length, '\0');
  for (char& c : text) {
    c = alphabet.empty() ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
  }
  return text;
}
