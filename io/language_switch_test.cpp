// The main window, its notice and its dialogs in either language, and the
// switch between them through "Ansicht → Sprache" while the window is open.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>

#include "io/main_window.h"
#include "io/reading_notice_view.h"
#include "io/step_window.h"
#include "io/term_dialogs.h"
#include "platform/application.h"
#include "steps/reading_notice.h"
#include "steps/reading_steps.h"
#include "testsupport/accessibility_events.h"
#include "testsupport/dialog_driver.h"
#include "testsupport/language_check.h"
#include "testsupport/recording_paint_box.h"
#include "testsupport/scripted_dialogs.h"

namespace {

using zelkor::Language;

// A preorder text that leaves a rest unread: the notice comes up.
const TermText LeavesARest("+12xyz");

// The language belongs to the program, not to a window, so a switch outlives the test that made
// it. Sending the posted events here lets a caller read the new captions as soon as this returns.
void SwitchTo(Language language) {
  SetProgramLanguage(*QApplication::instance(), language);
  // Qt posts the widgets their LanguageChange.
  QCoreApplication::sendPostedEvents();
}

// Opens the settings anew on each call, so that it reads what was stored and not what a window
// holds. Without the key the result is an empty string.
QString RememberedLanguage() {
  return QSettings(SettingsOrganisation(), QCoreApplication::applicationName())
      .value("Ansicht/Sprache")
      .toString();
}

// What the window says in its own words. The notice's lines are the core's
// sentences, which the core's tests check in both languages; that the
// window gives them anew on a switch is checked apart. The panes in the
// docks have tests of their own.
QStringList WindowTexts(const TF_Baum& window) {
  QStringList texts = VisibleTexts(window);
  // The window's texts include those of its docks, so they are taken out again here. removeAll
  // goes by value: a caption that the window shares with a dock disappears from the list as well.
  for (const QDockWidget* dock : window.findChildren<QDockWidget*>()) {
    for (const QString& text : VisibleTexts(*dock)) texts.removeAll(text);
  }
  const auto* notice = window.findChild<const TReadingNotice*>("Hinweis");
  const auto* lines = window.findChild<const QLabel*>("HinweisText");
  if (notice) texts.removeAll(notice->accessibleDescription());
  if (lines) texts.removeAll(lines->text());
  return texts;
}

// One string instead of a list, so that a comparison with "" prints the offending texts when it
// fails.
std::string Listed(const QStringList& texts) { return texts.join("\n").toStdString(); }

std::string Text(const QString& text) { return text.toStdString(); }

// Every item's caption and tip, by name, for comparing before and after.
std::map<QString, QString> MenuTexts(const TF_Baum& window) {
  std::map<QString, QString> texts;
  for (const QAction* item : window.findChildren<QAction*>()) {
    // The object name is the key, since it stays the same while the captions change; an item
    // without one could not be found again after a switch.
    if (item->objectName().isEmpty() || item->isSeparator()) continue;
    texts[item->objectName()] = item->text() + " | " + item->toolTip();
  }
  return texts;
}

class Languages : public ::testing::Test {
 protected:
  // Runs after a failed assertion too. The tests that never call SwitchTo before making their
  // window count on starting in German, and a language left in the settings would reach the tests
  // that follow.
  void TearDown() override {
    SwitchTo(Language::German);
    QSettings(SettingsOrganisation(), QCoreApplication::applicationName())
        .remove("Ansicht/Sprache");
  }

  QAction* Item(const TF_Baum& window, const char* name) const {
    QAction* item = window.findChild<QAction*>(name);
    // Does not end the test: the caller gets the null pointer back, and the caption table, for
    // one, skips such an item and goes on with the rest.
    EXPECT_NE(item, nullptr) << name;
    return item;
  }
};

// Every command of the window once, through dialogs that log what they show.
void RunEveryCommand(TF_Baum& window, TScriptedDialogs& dialogs, const QTemporaryDir& folder) {
  // Each answer is laid down before the command that asks for it. The text is a preorder term, (1
  // + 2) * (3 - 4), and the other two notations are given the same one.
  for (const char* item : {"MI_PreOrder", "MI_Inorder", "MI_PostOrder"}) {
    dialogs.Answer("*+12-34");
    ChooseMenuItem(window, item);
  }
  for (const char* item : {"PreorderNotation1", "InorderNotation1", "PostorderNotation1",
                           "InfixMitKlammern1", "ZelkorTermauswertung1"})
    ChooseMenuItem(window, item);
  dialogs.AnswerFile({folder.filePath("baum"), {}});
  ChooseMenuItem(window, "MI_BildSpeichern");
  // Nothing makes the folder "fehlt" inside the temporary one, so this picture cannot be written,
  // nor can the worksheet further down. These are the two errors that the caller counts.
  dialogs.AnswerFile({folder.filePath("fehlt/baum.png"), {}});
  ChooseMenuItem(window, "MI_BildSpeichern");
  dialogs.AnswerSheetTitle(QString());
  dialogs.AnswerPrint(folder.filePath("blatt.pdf"));
  ChooseMenuItem(window, "MI_Drucken");
  dialogs.AnswerSheetTitle(QString());
  dialogs.AnswerPrint(folder.filePath("fehlt/blatt.pdf"));
  ChooseMenuItem(window, "MI_ArbeitsblattDrucken");
}

// Captions, prompts, filters and Zelkor's part of each message. The reason
// after the blank line is the file writer's.
QStringList DialogTexts(const TScriptedDialogs& dialogs) {
  QStringList texts;
  // Queries and boxes are logged as the same type, so one loop over pointers serves both without
  // copying either list.
  for (const auto* shown : {&dialogs.queries, &dialogs.boxes}) {
    for (const TScriptedDialogs::Shown& dialog : *shown) texts << dialog.caption << dialog.prompt;
  }
  for (const auto& dialog : dialogs.fileDialogs) texts << dialog.caption << dialog.filters;
  for (const QString& caption : dialogs.printDialogs) texts << caption;
  for (const auto& dialog : dialogs.titleDialogs) texts << dialog.caption;
  // The section before the first blank line; a message without a blank line is taken whole.
  for (const auto& error : dialogs.errors)
    texts << error.caption << error.message.section("\n\n", 0, 0);
  return texts;
}

// Makes a new window after each switch, so it checks what a window says from its construction on;
// changing an open one is the business of the Sprache test. English comes first, so the German
// pass also starts with a real switch.
TEST_F(Languages, AWindowMadeInEitherLanguageSpeaksOnlyIt) {
  for (const Language language : {Language::English, Language::German}) {
    SCOPED_TRACE(language == Language::English ? "English" : "German");
    SwitchTo(language);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TScriptedDialogs dialogs;
    TRecordingPaintBox box{736, 443};
    // Declared after the dialogs and the paint box it is given, so that it is destroyed before
    // them.
    TF_Baum window{dialogs, &box};
    RunEveryCommand(window, dialogs, folder);
    window.ReadTerm(Notation::Preorder, LeavesARest);
    // The window is never shown here, so isVisible would be false in any case; isHidden tells
    // whether the notice itself was put away.
    ASSERT_FALSE(window.Notice().isHidden());
    // The zoom item's tip at the largest step says why it is disabled.
    for (int i = 0; i < 100 && Item(window, "MI_Vergroessern")->isEnabled(); ++i)
      window.MI_VergroessernClick();
    // The loop gives up after 100 clicks, far more than the eleven zoom levels, so an item that
    // stays enabled fails here instead of hanging the test.
    EXPECT_FALSE(Item(window, "MI_Vergroessern")->isEnabled());

    EXPECT_EQ(dialogs.errors.size(), 2u) << "a picture and a sheet that could not be written";
    EXPECT_EQ(dialogs.titleDialogs.size(), 2u);
    const QStringList texts = WindowTexts(window) + DialogTexts(dialogs);
    // An empty list would pass the language check below, so the count first makes sure that the
    // texts were really gathered.
    EXPECT_GT(texts.size(), 60) << Listed(texts);
    EXPECT_EQ(Listed(TextsInOtherLanguage(texts, language)), "");
    QAccessibleInterface* tree =
        QAccessible::queryAccessibleInterface(window.findChild<QWidget*>("PB_Baum"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(Text(tree->text(QAccessible::Name)),
              language == Language::English ? "Term tree" : "Termbaum");
  }
}

TEST_F(Languages, TheEnglishCaptionsAreATeachersWords) {
  SwitchTo(Language::English);
  TScriptedDialogs dialogs;
  TF_Baum window{dialogs};
  // The ampersand is part of what is checked, since it marks the access key: Preorder and
  // Postorder both begin with P, so they take r and o instead.
  const std::pair<const char*, const char*> captions[] = {
      {"MI_Datei", "&File"},
      {"MI_Neu", "&New"},
      {"MI_BildSpeichern", "&Save picture as…"},
      {"MI_BildKopieren", "&Copy picture"},
      {"MI_Drucken", "&Print…"},
      {"MI_ArbeitsblattDrucken", "Print &worksheet…"},
      {"MI_Beenden", "&Quit"},
      {"MI_Termeingabe", "Term ---> Zelkor"},
      {"MI_PreOrder", "P&reorder notation"},
      {"MI_Inorder", "&Inorder notation"},
      {"MI_PostOrder", "P&ostorder notation"},
      {"MI_Termausgabe", "Zelkor ---> Term"},
      {"InfixMitKlammern1", "Infix with &parentheses"},
      {"ZelkorTermauswertung1", "Evaluation"},
      {"MI_Ansicht", "&View"},
      {"MI_SchrittFuerSchritt", "&Step by step…"},
      {"MI_Teilergebnisse", "Intermediate &results"},
      {"MI_KompaktAnordnen", "&Compact layout"},
      {"MI_Vergroessern", "Zoom &in"},
      {"MI_Verkleinern", "Zoom &out"},
      {"MI_Originalgroesse", "&Actual size"},
      {"MI_Sprache", "&Language"},
      // Each language names itself in its own words.
      {"MI_SpracheDeutsch", "&Deutsch"},
      {"MI_SpracheEnglish", "&English"},
      {"MI_Ueben", "&Practice"},
      {"MI_Aufgaben", "&Exercises…"},
  };
  for (const auto& [name, caption] : captions) {
    if (QAction* item = Item(window, name)) {
      EXPECT_EQ(Text(item->text()), caption) << name;
    }
  }
  // An answer without a text: the query is still logged with its caption and prompt, which is what
  // is checked below.
  dialogs.Answer(std::nullopt);
  ChooseMenuItem(window, "MI_PreOrder");
  ChooseMenuItem(window, "PostorderNotation1");
  ChooseMenuItem(window, "ZelkorTermauswertung1");
  ASSERT_EQ(dialogs.queries.size(), 1u);
  EXPECT_EQ(Text(dialogs.queries[0].caption), "Term");
  EXPECT_EQ(Text(dialogs.queries[0].prompt), "Enter an arithmetic term in preorder notation:");
  // The boxes are logged in the order of the commands, the postfix term at 0 and the evaluation at
  // 1; the assertion guards these indexes.
  ASSERT_EQ(dialogs.boxes.size(), 2u);
  EXPECT_EQ(Text(dialogs.boxes[0].prompt), "The postfix term is:");
  EXPECT_EQ(Text(dialogs.boxes[1].caption), "Evaluation");
  EXPECT_EQ(Text(dialogs.boxes[1].prompt), "The Zelkor evaluates to:");
}

// Gathers the letter after the ampersand of each item into a map for its menu, so a letter may
// come back in another menu but not within the same one.
TEST_F(Languages, EveryEnglishItemHasAnAccessKeyOfItsOwnInItsMenu) {
  SwitchTo(Language::English);
  TScriptedDialogs dialogs;
  TF_Baum window{dialogs};
  // The window's own menus; the menu bar's overflow menu is Qt's.
  std::vector<const QMenu*> menus;
  for (const QMenu* menu : window.findChildren<QMenu*>())
    if (menu->objectName().startsWith("MI_")) menus.push_back(menu);
  // With no menus found the loop below would pass without checking anything.
  ASSERT_GE(menus.size(), 6u);
  for (const QMenu* menu : menus) {
    SCOPED_TRACE(menu->title().toStdString());
    std::map<QChar, QString> taken;
    for (const QAction* item : menu->actions()) {
      if (item->isSeparator()) continue;
      const QString text = item->text();
      const auto at = text.indexOf('&');
      // indexOf gives -1 without an ampersand, and one at the very end marks no letter. Either
      // ends the test here, before the next line reads the character after it.
      ASSERT_TRUE(at >= 0 && at + 1 < text.size()) << text.toStdString();
      // Upper and lower case are one key on the keyboard, so they must collide here. "&Print…"
      // takes p and "Print &worksheet…" takes w, so these two can share a menu.
      const QChar key = text.at(at + 1).toLower();
      EXPECT_FALSE(taken.count(key)) << text.toStdString() << " and " << taken[key].toStdString();
      taken[key] = text;
    }
  }
  // The menu bar's menus, too, where they have one.
  std::map<QChar, QString> bar;
  for (const QAction* menu : window.menuBar()->actions()) {
    const QString text = menu->text();
    const auto at = text.indexOf('&');
    // Unlike the items inside a menu, a caption in the bar may go without an access key and is
    // passed over.
    if (at < 0) continue;
    const QChar key = text.at(at + 1).toLower();
    EXPECT_FALSE(bar.count(key)) << text.toStdString() << " and " << bar[key].toStdString();
    bar[key] = text;
  }
}

// Goes from German to English and back in one open window. The German texts are kept at the start,
// so that the way back can be compared with them as a whole and not just for foreign words.
TEST_F(Languages, TheSpracheMenuSwitchesTheOpenWindowAndRemembersTheChoice) {
  TScriptedDialogs dialogs;
  TRecordingPaintBox box{736, 443};
  TF_Baum window{dialogs, &box};
  window.show();
  // The window is shown in this test, so from here on isVisible can be asked of the notice.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  dialogs.Answer("+12xyz");
  ChooseMenuItem(window, "MI_PreOrder");
  ASSERT_TRUE(window.Notice().isVisible());

  // The Sprache submenu ends Ansicht: two exclusive items, the one in use
  // checked.
  QMenu* view = window.findChild<QMenu*>("MI_Ansicht");
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->actions().last()->menu(), nullptr);
  EXPECT_EQ(Text(view->actions().last()->objectName()), "MI_Sprache");
  QAction* german = Item(window, "MI_SpracheDeutsch");
  QAction* english = Item(window, "MI_SpracheEnglish");
  ASSERT_TRUE(german && english);
  // Two items without a group would both give null and pass the comparison below, and the next
  // line looks into the group.
  ASSERT_NE(german->actionGroup(), nullptr);
  EXPECT_TRUE(german->actionGroup()->isExclusive());
  EXPECT_EQ(german->actionGroup(), english->actionGroup());
  EXPECT_TRUE(german->isChecked());
  EXPECT_FALSE(english->isChecked());

  const std::map<QString, QString> inGerman = MenuTexts(window);
  const QStringList germanTexts = WindowTexts(window);
  EXPECT_EQ(Listed(TextsInOtherLanguage(germanTexts, Language::German)), "");

  english->trigger();
  // The trigger changes the language at once, but the widgets learn of it through posted events;
  // without this line the captions read below could still be German.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(zelkor::CurrentLanguage(), Language::English);
  EXPECT_TRUE(english->isChecked());
  EXPECT_FALSE(german->isChecked());
  EXPECT_EQ(Text(Item(window, "MI_Datei")->text()), "&File");
  EXPECT_EQ(Text(Item(window, "MI_Verkleinern")->toolTip()), "Draw the tree on a smaller area");
  EXPECT_EQ(Text(Item(window, "MI_Vergroessern")->toolTip()), "Draw the tree on a larger area");
  const QStringList englishTexts = WindowTexts(window);
  EXPECT_EQ(Listed(TextsInOtherLanguage(englishTexts, Language::English)), "");
  // The notice stays open, its buttons and lines in the new language.
  EXPECT_TRUE(window.Notice().isVisible());
  EXPECT_EQ(Text(window.findChild<QPushButton*>("HinweisSchliessen")->text()), "&Close");
  QStringList lines;
  // The expected lines are made after the switch, from the same notation and text as the window's
  // reading, so that they come in English too.
  for (const std::string& line : ReadingNotice(ReadSteps(Notation::Preorder, LeavesARest)))
    lines << QString::fromStdString(line);
  EXPECT_EQ(window.Notice().Lines(), lines);
  EXPECT_EQ(Text(RememberedLanguage()), "en");
  // Asked while "en" is stored; the same call has to give German further down, once "de" is.
  EXPECT_EQ(StartLanguage(nullptr), Language::English) << "the next start";

  german->trigger();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(zelkor::CurrentLanguage(), Language::German);
  EXPECT_TRUE(german->isChecked());
  // Comparing the whole maps also catches an item that was lost, added or renamed on the way, not
  // just a changed caption.
  EXPECT_EQ(MenuTexts(window), inGerman) << "German again, byte for byte";
  EXPECT_EQ(WindowTexts(window), germanTexts);
  EXPECT_EQ(Text(RememberedLanguage()), "de");
  EXPECT_EQ(StartLanguage(nullptr), Language::German);
}

// Before a reading and after "Neu" the step pane shows the window's
// sentence, which follows a switch as well.
TEST_F(Languages, TheStepPanesSentenceWithoutAReadingFollowsTheSwitch) {
  // Each sentence is followed to English and back within one step window, so a pass ends in
  // German, as the next one expects to begin.
  TScriptedDialogs dialogs;
  TRecordingPaintBox box{736, 443};
  TF_Baum window{dialogs, &box};
  ChooseMenuItem(window, "MI_SchrittFuerSchritt");
  ASSERT_NE(window.StepWindow(), nullptr);
  // The order of the rows is the order of the window's states: the first holds before any reading,
  // the second once the loop has chosen "Neu" at the end of its first pass.
  const QString sentences[][2] = {
      {"Es wurde noch kein Term gelesen; sobald einer gelesen ist, zeigt dieses Fenster, wie er "
       "gelesen wird.",
       "No term has been read yet; as soon as one is read, this window shows how."},
      {"Der Baum wurde mit „Neu“ verworfen; sobald ein neuer Term gelesen ist, zeigt dieses "
       "Fenster, wie er gelesen wird.",
       "The tree was discarded with “New”; as soon as a new term is read, this window shows "
       "how."},
  };
  for (const auto& [german, english] : sentences) {
    SCOPED_TRACE(english.toStdString());
    EXPECT_TRUE(VisibleTexts(*window.StepWindow()).contains(german));
    ChooseMenuItem(window, "MI_SpracheEnglish");
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(VisibleTexts(*window.StepWindow()).contains(english));
    ChooseMenuItem(window, "MI_SpracheDeutsch");
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(VisibleTexts(*window.StepWindow()).contains(german));
    ChooseMenuItem(window, "MI_Neu");
  }
}

// A screen reader that keeps the drawing's name hears it anew.
TEST_F(Languages, AScreenReaderHearsTheTreesNameInTheNewLanguage) {
  if (!OnAccessibilityBus())
    GTEST_SKIP() << "no accessibility bus: run on X under tools/on-atspi-bus.sh";
  ASSERT_TRUE(AccessibilitySwitchedOn());
  TAccessibilityEvents events;
  TScriptedDialogs dialogs;
  TF_Baum window{dialogs};
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QWidget* box = window.findChild<QWidget*>("PB_Baum");
  ASSERT_NE(box, nullptr);
  // Clears the name changes that came with making and showing the window, so that the lists
  // compared below hold those of one switch each.
  events.Take(QAccessible::NameChanged, box);
  ChooseMenuItem(window, "MI_SpracheEnglish");
  QCoreApplication::sendPostedEvents();
  // The list must match as a whole: a name announced twice fails just as a missing one does.
  EXPECT_EQ(events.Take(QAccessible::NameChanged, box), std::vector<QString>{"Term tree"});
  ChooseMenuItem(window, "MI_SpracheDeutsch");
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(events.Take(QAccessible::NameChanged, box), std::vector<QString>{"Termbaum"});
}

// The real dialogs, as the user meets them, in each language. Qt's own file
// dialog is English without a translation and German with Qt's, so it is
// checked in English only.
TEST_F(Languages, TheRealDialogsSpeakTheLanguageInUse) {
  for (const Language language : {Language::English, Language::German}) {
    SCOPED_TRACE(language == Language::English ? "English" : "German");
    SwitchTo(language);
    TStandardDialogs dialogs;
    TRecordingPaintBox box{736, 443};
    TF_Baum window{dialogs, &box};
    // A complete term with no rest, so that the commands that show, print or save have a tree to
    // work on.
    window.ReadTerm(Notation::Preorder, TermText("+12"));
    const char* items[] = {"MI_PreOrder",           "PreorderNotation1", "InfixMitKlammern1",
                           "ZelkorTermauswertung1", "MI_Drucken",        "MI_BildSpeichern"};
    for (const char* item : items) {
      SCOPED_TRACE(item);
      // As a string_view, because == on two char pointers would compare addresses and not the
      // names.
      const bool qtsOwn = std::string_view(item) == "MI_BildSpeichern";
      if (qtsOwn && language == Language::German) continue;
      QStringList texts;
      // Set up before the command, since a modal dialog holds up ChooseMenuItem until it is
      // closed. Escape closes it as cancelled, so nothing is printed or saved.
      WhenDialogOpens([&texts](QWidget& dialog) {
        texts = VisibleTexts(dialog);
        QTest::keyClick(&dialog, Qt::Key_Escape);
      });
      ChooseMenuItem(window, item);
      // If the handler never ran, the list would be empty and the language check below would pass
      // on nothing.
      EXPECT_GE(texts.size(), 3) << Listed(texts);
      EXPECT_EQ(Listed(TextsInOtherLanguage(texts, language)), "");
    }
  }
}

}  // namespace
