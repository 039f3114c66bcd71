/*
 * Collects the texts of a widget tree and picks out those in the wrong language. VisibleTexts
 * gathers the strings from widgets, actions and menus into one list without duplicates.
 * TextsInOtherLanguage then tests each string against the catalogue, against the German letters
 * when the language is English, and against a short word list, and stops at the first test that
 * hits. A text is therefore reported at most once, with the reason that came first.
 */
#include "testsupport/language_check.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QWidget>

#include "model/catalogue_table.h"

namespace {

// Blank texts are dropped; others are kept untrimmed, since the catalogue lookup needs the exact
// string.
void Add(QStringList& texts, const QString& text) {
  if (!text.trimmed().isEmpty()) texts << text;
}

void AddAction(QStringList& texts, const QAction& action) {
  Add(texts, action.text());
  // Without a tooltip of its own, an action derives one from its text: "&Datei" gives "Datei".
  // That copy is left out, so one leftover is not reported twice.
  if (action.toolTip() != QString(action.text()).remove(QLatin1Char('&')))
    Add(texts, action.toolTip());
  Add(texts, action.statusTip());
  if (const QMenu* menu = action.menu()) {
    Add(texts, menu->title());
    for (const QAction* item : menu->actions()) AddAction(texts, *item);
  }
}

void AddWidget(QStringList& texts, const QWidget& widget) {
  if (widget.isWindow()) Add(texts, widget.windowTitle());
  Add(texts, widget.toolTip());
  Add(texts, widget.accessibleName());
  Add(texts, widget.accessibleDescription());
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) Add(texts, label->text());
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
    Add(texts, button->text());
  if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
    Add(texts, edit->placeholderText());
  if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) Add(texts, group->title());
  // A docked dock widget is not a window, so the window title check above passes it over.
  if (const auto* dock = qobject_cast<const QDockWidget*>(&widget)) Add(texts, dock->windowTitle());
  if (const auto* menu = qobject_cast<const QMenu*>(&widget)) Add(texts, menu->title());
  if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
    for (int i = 0; i < combo->count(); ++i) Add(texts, combo->itemText(i));
  }
  if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
    for (int i = 0; i < tabs->count(); ++i) {
      Add(texts, tabs->tabText(i));
      Add(texts, tabs->tabToolTip(i));
    }
  }
  for (const QAction* action : widget.actions()) AddAction(texts, *action);
}

// Words that only the one language has, as a leftover shows itself.
const QSet<QString>& GermanWords() {
  static const QSet<QString> words{
      "der",     "die",     "das",       "und",     "nicht",     "ist",    "ein",     "eine",
      "einen",   "mit",     "von",       "für",     "auf",       "wird",   "werden",  "lautet",
      "Schritt", "Aufgabe", "Zeichen",   "Ebene",   "Wert",      "Baum",   "Datei",   "Ansicht",
      "Abbruch", "Weiter",  "Schließen", "Drucken", "Speichern", "Lösung", "Richtig", "Falsch"};
  return words;
}

const QSet<QString>& EnglishWords() {
  static const QSet<QString> words{"the",   "and",   "is",   "of",       "with",  "step",
                                   "tree",  "value", "not",  "File",     "View",  "Cancel",
                                   "Close", "Print", "Save", "Solution", "Right", "Wrong"};
  return words;
}

}  // namespace

QStringList VisibleTexts(const QWidget& root) {
  QStringList texts;
  // findChildren returns only what lies below the root, so the root is added by itself.
  AddWidget(texts, root);
  for (const QWidget* child : root.findChildren<QWidget*>()) AddWidget(texts, *child);
  texts.removeDuplicates();
  return texts;
}

QStringList TextsInOtherLanguage(const QStringList& texts, zelkor::Language language) {
  // Maps each catalogue text of the unwanted language to its counterpart, which the report then
  // names as the translation.
  QHash<QString, QString> otherLanguage;
  for (std::size_t i = 0; i < zelkor::catalogue::kEnglishCount; ++i) {
    const auto& entry = zelkor::catalogue::kEnglish[i];
    const QString source = QString::fromUtf8(entry.source);
    const QString english = QString::fromUtf8(entry.english);
    // A text that is the same in both languages is right in either and must not be reported.
    if (source == english) continue;
    if (language == zelkor::Language::English) {
      otherLanguage.insert(source, english);
    } else {
      otherLanguage.insert(english, source);
    }
  }
  const QSet<QString>& words =
      language == zelkor::Language::English ? GermanWords() : EnglishWords();
  // Splits at everything that is not a Unicode letter, so umlauts stay inside their words.
  static const QRegularExpression wordBreak(QStringLiteral("[^\\p{L}]+"));
  static const QRegularExpression germanLetters(QStringLiteral("[äöüÄÖÜß]"));
  QStringList found;
  for (const QString& text : texts) {
    if (otherLanguage.contains(text)) {
      found << QStringLiteral("„%1“ (Katalogtext, übersetzt: „%2“)")
                   .arg(text, otherLanguage.value(text));
      continue;
    }
    // The mnemonic mark would split a word: "S&chritt" would become "S" and "chritt", and neither
    // is in the list.
    const QString plain = QString(text).remove(QLatin1Char('&'));
    if (language == zelkor::Language::English && plain.contains(germanLetters)) {
      found << QStringLiteral("„%1“ (Umlaut oder ß)").arg(text);
      continue;
    }
    for (const QString& word : plain.split(wordBreak, Qt::SkipEmptyParts)) {
      if (words.contains(word)) {
        found << QStringLiteral("„%1“ (Wort „%2“)").arg(text, word);
        break;
      }
    }
  }
  return found;
}
