#pragma once

#include <QString>

#include "model/catalogue.h"

// The catalogue's text in the language the program speaks. The sheets, the
// pictures and the reasons a file is not written are the command line's
// too, which may run without Qt's translators or any application object:
// their texts are looked up where the core's sentences are, and the call is
// marked for the catalogue as the core's Translate is.
inline QString Translate(const char* context, const char* source) {
  return QString::fromUtf8(zelkor::Translate(context, source));
}
