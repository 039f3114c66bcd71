#pragma once

#include <QString>

#include "model/catalogue.h"

// A text of the command line in the language of the call (--language, else
// the system's). The arguments are read and a usage error written before
// any application object exists, and so before any Qt translator could be
// installed: the text comes straight from the catalogue.
inline QString AppText(const char* context, const char* source) {
  return QString::fromUtf8(zelkor::Translate(context, source));
}
