/*
 * Finds the German words in a text by working on its UTF-8 bytes, without decoding them. The text
 * is cut into runs of letter bytes, and each run is tested in two ways: whether it holds an umlaut
 * or ß, and whether its lower-case form stands in the word list. A run that passes either test is
 * returned as it was written. Nothing is kept between calls; the tables are constants.
 */
#include "testsupport/english_check.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

// German words of the core's sentences that no English sentence has, in
// lower case. Words English shares (in, so, also, man, rest, was, …) are
// left out, so that an English text never counts as German.
constexpr std::string_view GermanOnly[] = {"aber",         "als",
                                           "antwort",      "auch",
                                           "auf",          "aufbau",
                                           "aufgabe",      "auswertung",
                                           "baum",         "baums",
                                           "beginnt",      "beide",
                                           "beiden",       "beim",
                                           "bei",          "berechne",
                                           "bis",          "bit",
                                           "blatt",        "bleibt",
                                           "bleiben",      "dann",
                                           "das",          "dem",
                                           "den",          "der",
                                           "des",          "die",
                                           "diesen",       "ebene",
                                           "ein",          "eine",
                                           "einem",        "einen",
                                           "eines",        "ende",
                                           "endet",        "er",
                                           "ergebnis",     "ergibt",
                                           "erst",         "es",
                                           "exakt",        "falsch",
                                           "fehlen",       "fehlt",
                                           "fertig",       "folgen",
                                           "folgt",        "gelesen",
                                           "gezeichneten", "ganze",
                                           "gehört",       "gehören",
                                           "hat",          "hier",
                                           "ihr",          "ihre",
                                           "ihrem",        "ist",
                                           "jetzt",        "kein",
                                           "keine",        "klammer",
                                           "klammerebene", "klammern",
                                           "knoten",       "kommt",
                                           "leer",         "leere",
                                           "leeren",       "leser",
                                           "lesen",        "linke",
                                           "linken",       "linker",
                                           "mathematisch", "mit",
                                           "nach",         "nenne",
                                           "nicht",        "noch",
                                           "oben",         "oder",
                                           "operanden",    "operandenstapel",
                                           "operatoren",   "operatorstapel",
                                           "priorität",    "rechte",
                                           "rechten",      "rechter",
                                           "richtig",      "schließt",
                                           "schreibe",     "schritt",
                                           "sein",         "seinem",
                                           "seinen",       "stapel",
                                           "stelle",       "steht",
                                           "teilbaum",     "teilbäume",
                                           "teilergebnis", "teilterm",
                                           "und",          "ungelesen",
                                           "von",          "vor",
                                           "weitere",      "weiteren",
                                           "wert",         "wird",
                                           "wo",           "wurzel",
                                           "zahl",         "zeichen",
                                           "zu",           "zum",
                                           "zuerst",       "zusammenfassen",
                                           "überlauf"};

// Strings rather than characters, since each of these takes two bytes in UTF-8. Both cases are
// listed because lowering byte by byte does not turn Ä into ä.
constexpr std::string_view Umlauts[] = {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"};

// Every byte of a character outside ASCII is 0x80 or higher in UTF-8, so taking those bytes as
// letters keeps "gehört" in one piece instead of "geh" and "rt". The cast comes first because
// std::isalpha is undefined for a negative char.
bool IsLetterByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return std::isalpha(byte) || byte >= 0x80;
}

}  // namespace

// Walks the text once from left to right, so the words come back in text order, and a word that
// occurs twice is returned twice. "Der Term ist leer" gives "Der", "ist" and "leer": "term" is not
// in the list. An empty text gives an empty result.
std::vector<std::string> GermanWordsIn(std::string_view text) {
  std::vector<std::string> found;
  std::size_t at = 0;
  while (at < text.size()) {
    if (!IsLetterByte(text[at])) {
      ++at;
      continue;
    }
    // The byte at `at` is already known to be a letter, so the run has at least one byte and the
    // outer loop moves forward with each word.
    std::size_t end = at;
    while (end < text.size() && IsLetterByte(text[end])) ++end;
    const std::string word(text.substr(at, end - at));
    at = end;
    // The lowered copy serves only the lookup, whose entries are in lower case; the caller gets
    // the original spelling, which is easier to find again in the text.
    std::string lower = word;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // An umlaut or ß is enough by itself, so "Übung" is found although the list has no such entry.
    const bool umlaut =
        std::any_of(std::begin(Umlauts), std::end(Umlauts),
                    [&](std::string_view u) { return word.find(u) != std::string::npos; });
    // The whole word must equal an entry. "bite" is not reported, though it begins with the entry
    // "bit".
    if (umlaut ||
        std::find(std::begin(GermanOnly), std::end(GermanOnly), lower) != std::end(GermanOnly))
      found.push_back(word);
  }
  return found;
}
