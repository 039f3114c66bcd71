#pragma once

#include <QString>
#include <QStringList>

#include "model/catalogue.h"

class QWidget;

// Every text a user meets in `root` and the widgets, menus and actions below
// it: window and dock titles, labels, buttons, actions (text, tooltip,
// status tip), menus, placeholders, combo box items, tab texts, group box
// titles, tooltips and accessible names and descriptions. Hidden widgets
// count too, since a language switch must reach them before they show.
QStringList VisibleTexts(const QWidget& root);

// Of `texts`, those that show the other language than `language`: a
// catalogue text whose English differs, or a word only the other language
// has ("der", "und", "nicht", umlauts and ß in English; "the", "and", "not"
// in German). Each is given with the reason.
QStringList TextsInOtherLanguage(const QStringList& texts, zelkor::Language language);
