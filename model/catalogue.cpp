/*
 * Looks up German texts in a sorted table of English ones, fills their numbered places, and works
 * out a language from locale variables. One atomic value holds the current language and starts as
 * German; Translate reads it at each call, so a switch changes later answers but not pointers
 * already handed out. SystemLanguage only returns its finding, which takes effect once it is
 * passed to SetLanguage.
 */
#include "model/catalogue.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "model/catalogue_table.h"

namespace zelkor {

namespace {

std::atomic<Language> current{Language::German};

// Context decides first and source only breaks a tie. This must stay the order the table is sorted
// in, or the binary search misses entries.
bool Before(const catalogue::TEntry& entry, const char* context, const char* source) {
  const int byContext = std::strcmp(entry.context, context);
  if (byContext != 0) return byContext < 0;
  return std::strcmp(entry.source, source) < 0;
}

}  // namespace

void SetLanguage(Language language) { current.store(language); }

Language CurrentLanguage() { return current.load(); }

const char* EnglishOf(const char* context, const char* source) {
  const catalogue::TEntry* const begin = catalogue::kEnglish;
  const catalogue::TEntry* const end = begin + catalogue::kEnglishCount;
  // The key is two strings, which the lambda captures, so the 0 is a dummy and the comparison
  // ignores its second parameter.
  const catalogue::TEntry* const found = std::lower_bound(
      begin, end, 0,
      [&](const catalogue::TEntry& entry, int) { return Before(entry, context, source); });
  // lower_bound gives the first entry not before the key, which may be the end or merely a
  // neighbour, so both strings are compared again.
  if (found == end || std::strcmp(found->context, context) != 0 ||
      std::strcmp(found->source, source) != 0)
    return nullptr;
  return found->english;
}

const char* Translate(const char* context, const char* source) {
  if (CurrentLanguage() == Language::German) return source;
  const char* const english = EnglishOf(context, source);
  return english ? english : source;
}

void AppendFilled(std::string& text, std::string_view pattern,
                  std::initializer_list<std::string_view> arguments) {
  std::size_t from = 0;
  for (std::size_t at = pattern.find('%'); at != std::string_view::npos;
       at = pattern.find('%', at + 1)) {
    // A '%' that is last or not followed by 1 to 9 stays in the text: `from` does not move, so a
    // later append copies it.
    if (at + 1 == pattern.size() || pattern[at + 1] < '1' || pattern[at + 1] > '9') continue;
    const auto index = static_cast<std::size_t>(pattern[at + 1] - '1');
    if (index >= arguments.size()) continue;
    // "%1 und %2" with A and B: at 0 nothing and then A are appended and `from` becomes 2; at 7 "
    // und " and B follow and `from` becomes 9. The search runs over the pattern alone, so a "%1"
    // inside an argument is not replaced.
    text.append(pattern, from, at - from);
    text += *(arguments.begin() + index);
    from = at + 2;
    ++at;
  }
  text.append(pattern, from);
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string text;
  text.reserve(pattern.size());
  AppendFilled(text, pattern, arguments);
  return text;
}

std::optional<Language> LanguageOfLocale(std::string_view locale) {
  // "en_GB.UTF-8" gives "en"; without a separator the position is npos and substr keeps the whole
  // name.
  const std::string_view name = locale.substr(0, locale.find_first_of("_.@"));
  if (name == "de") return Language::German;
  if (name == "en") return Language::English;
  return std::nullopt;
}

Language LanguageOfEnvironment(const char* language, const char* lcAll, const char* lcMessages,
                               const char* lang) {
  const auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
  const char* locale = set(lcAll) ? lcAll : set(lcMessages) ? lcMessages : set(lang) ? lang : "C";
  const std::string_view localeName(locale);
  // The C library reads LANGUAGE only when a locale is set at all.
  if (set(language) && localeName != "C" && localeName != "POSIX") {
    std::string_view list(language);
    // "fr:en" first tries "fr", which gives nothing, then drops three characters and finds "en". A
    // list without a known language falls through to the locale itself.
    while (!list.empty()) {
      const std::size_t colon = list.find(':');
      if (const auto found = LanguageOfLocale(list.substr(0, colon))) return *found;
      if (colon == std::string_view::npos) break;
      list.remove_prefix(colon + 1);
    }
  }
  return LanguageOfLocale(localeName).value_or(Language::German);
}

Language SystemLanguage() {
  return LanguageOfEnvironment(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                               std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::string_view LanguageCode(Language language) {
  return language == Language::English ? "en" : "de";
}

}  // namespace zelkor
