#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Zelkor's words in German and English. German is the language the texts
// are written in: every text in the code is the German one, marked with
// Translate (or ZELKOR_TEXT where only the mark is needed), and
// i18n/zelkor_en.ts holds its English. The catalogue is read at build time
// into a table; the desktop's Qt texts, the command line, the core's
// sentences and the web page all look their words up in it.

// Marks a text for the catalogue where it is only stored (a table of texts)
// and translated later with Translate(context, text).
#define ZELKOR_TEXT(context, text) text

namespace zelkor {

enum class Language { German, English };

// The language every Translate call answers in, for the whole program.
void SetLanguage(Language language);
Language CurrentLanguage();

// The text in the current language: `source` itself in German and wherever
// the catalogue has no English for it, so German is byte for byte the text
// in the code. The pointer lives as long as the program.
const char* Translate(const char* context, const char* source);
// The English of `source`, or nullptr when the catalogue has none.
const char* EnglishOf(const char* context, const char* source);

// `pattern` with %1 … %9 replaced by the arguments, as Qt's arg() does: a
// translation may put the parts of a sentence in another order.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);
// The same, appended to `text`, which no argument may look into.
void AppendFilled(std::string& text, std::string_view pattern,
                  std::initializer_list<std::string_view> arguments);

// The language a locale name such as "en_GB.UTF-8", "de" or "C" asks for;
// none for a language Zelkor does not speak.
std::optional<Language> LanguageOfLocale(std::string_view locale);

// The system's language as the C library finds it: LANGUAGE (a list, the
// first language Zelkor speaks wins) when the locale is not C or POSIX,
// then the first of LC_ALL, LC_MESSAGES and LANG that is set. German when
// none of them names English or German.
Language LanguageOfEnvironment(const char* language, const char* lcAll, const char* lcMessages,
                               const char* lang);
// The same from the process's environment.
Language SystemLanguage();

// "de" or "en", as the command line and the settings write it.
std::string_view LanguageCode(Language language);

}  // namespace zelkor
