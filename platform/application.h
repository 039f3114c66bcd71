#pragma once

#include "model/catalogue.h"

class QCoreApplication;
class QString;

// Gives Qt's own widgets German texts (the edit field's context menu, for
// one) from Qt's translation qtbase_de, when it is installed. Without it they
// stay English. The translator belongs to `app`.
void InstallGermanTranslation(QCoreApplication& app);

// Speaks `language` from now on: the core's sentences, every tr() text of
// Zelkor's windows (through the catalogue) and Qt's own dialogs (German from
// qtbase_de, English being Qt's own). Every widget then receives a
// QEvent::LanguageChange, on which it sets its texts anew.
void SetProgramLanguage(QCoreApplication& app, zelkor::Language language);

// The language the program starts in: `chosen` (the command line's
// --language) if given, else the one the user picked in the window
// (remembered in the settings), else the system's.
zelkor::Language StartLanguage(const char* chosen);

// The organisation the settings are kept under: Zelkor's, or the one the
// tests point at a folder of their own.
QString SettingsOrganisation();

// Remembers the user's pick for the next start.
void RememberLanguage(zelkor::Language language);
