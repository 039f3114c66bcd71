/*
 * Switches the program's language at run time and keeps the user's choice in the settings.
 * SetProgramLanguage sets the core's language and exchanges the application's translators: Qt's
 * own file for German, a catalogue lookup for English. StartLanguage reads back what
 * RememberLanguage stored.
 */
#include "platform/application.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QSettings>
#include <QTranslator>

namespace {

// Zelkor's own texts are German in the code; this translator gives their
// English from the catalogue, the same table the core's sentences use.
class TCatalogueTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    Q_UNUSED(disambiguation);
    Q_UNUSED(n);
    if (!context || !sourceText) return {};
    const char* const english = zelkor::EnglishOf(context, sourceText);
    // A null string tells Qt that this translator has no entry, so it goes on to the next one and
    // in the end to the source text.
    return english ? QString::fromUtf8(english) : QString();
  }

  // No file is loaded, so the base class would report itself empty, and Qt sends no LanguageChange
  // for an empty translator.
  bool isEmpty() const override { return false; }
};

const QString LanguageKey = QStringLiteral("Ansicht/Sprache");

}  // namespace

QString SettingsOrganisation() {
  const QString name = QCoreApplication::organizationName();
  return name.isEmpty() ? QStringLiteral("Zelkor") : name;
}

void InstallGermanTranslation(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_de"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    translator->setObjectName(QStringLiteral("qtbase_de"));
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

void SetProgramLanguage(QCoreApplication& app, zelkor::Language language) {
  // Comes before the translators change, because widgets fetch their texts anew during the
  // LanguageChange events sent below.
  zelkor::SetLanguage(language);
  // Removing the other language's translators first; each install or removal
  // sends the widgets their LanguageChange.
  const QList<QTranslator*> installed = app.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
  // Deletes every translator that is a direct child of the application, so one that must survive a
  // switch needs another parent.
  for (QTranslator* translator : installed) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  if (language == zelkor::Language::German) {
    InstallGermanTranslation(app);
  } else {
    QCoreApplication::installTranslator(new TCatalogueTranslator(&app));
  }
}

zelkor::Language StartLanguage(const char* chosen) {
  if (chosen) {
    // A code that names no known language is passed over, and the remembered one is tried.
    if (const auto language = zelkor::LanguageOfLocale(chosen)) return *language;
  }
  const QString remembered = QSettings(SettingsOrganisation(), QCoreApplication::applicationName())
                                 .value(LanguageKey)
                                 .toString();
  if (const auto language = zelkor::LanguageOfLocale(remembered.toStdString())) return *language;
  return zelkor::SystemLanguage();
}

void RememberLanguage(zelkor::Language language) {
  // Must name the same organisation and application as StartLanguage, or the choice is not found
  // again.
  QSettings settings(SettingsOrganisation(), QCoreApplication::applicationName());
  settings.setValue(LanguageKey, QString::fromLatin1(zelkor::LanguageCode(language).data()));
}
