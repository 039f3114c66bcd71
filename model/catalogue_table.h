#pragma once

#include <cstddef>

// The English column of the catalogue, generated at build time from
// i18n/zelkor_en.ts (tools/catalogue_table.py); sorted by context, then
// source, byte by byte.
namespace zelkor::catalogue {

struct TEntry {
  const char* context;
  const char* source;
  const char* english;
};

extern const TEntry kEnglish[];
extern const std::size_t kEnglishCount;

}  // namespace zelkor::catalogue
