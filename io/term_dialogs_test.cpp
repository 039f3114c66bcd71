/*
 * Drives the real dialogs through simulated key presses and clicks and checks what the callers get
 * back. A dialog call blocks until the dialog closes, so each test first registers a handler with
 * WhenDialogOpens and then makes the call. The handler records what it sees in the test's local
 * variables and closes the dialog; the expectations on those records follow after the call has
 * returned.
 */
#include "io/term_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "testsupport/case_names.h"
#include "testsupport/dialog_driver.h"

namespace {

// Enters `typed` into the next dialog over what it showed, which it records in
// `shown`, then presses Enter or Escape.
void AnswerNextDialog(QString typed, bool confirm, QString& shown) {
  // The handler runs after this function has returned, so it holds its own copies of `typed` and
  // `confirm`. `shown` is a reference and must outlive the dialog call.
  WhenDialogOpens([typed, confirm, &shown](QWidget& dialog) {
    QLineEdit* edit = EditOf(dialog);
    // Closing the dialog lets the blocked call return; `shown` then stays empty, which no row of
    // Cases expects, so the test fails instead of hanging.
    if (!edit) {
      dialog.close();
      return;
    }
    shown = edit->text();
    TypeText(*edit, typed);
    QTest::keyClick(edit, confirm ? Qt::Key_Return : Qt::Key_Escape);
  });
}

// One exchange with an input dialog. `given` and `result` are bytes in code page 1252, `shown` and
// `typed` are Unicode.
struct DialogCase {
  std::string given;
  QString shown;
  QString typed;
  bool confirm;
  std::string result;
};

// In the first row byte E4 is shown as "ä"; the typed "ö" returns as F6, "中" as '?' because the
// code page lacks it, and "€" as 80. The second row types nothing, so OK returns the text shown.
// The third cancels, so the typed "9" is dropped and 80 stays.
const DialogCase Cases[] = {
    {"\xe4", QString::fromUtf8("ä"), QString::fromUtf8("ö中€"), true, "\xf6?\x80"},
    {"12+", "12+", "", true, "12+"},
    {"\x80", QString::fromUtf8("€"), "9", false, "\x80"},
};

TEST(StandardDialogs, InputQueryPassesTextsThroughTheCodePage) {
  TStandardDialogs dialogs;
  for (const DialogCase& c : Cases) {
    SCOPED_TRACE(c.given);
    TermText text(c.given);
    QString shown;
    AnswerNextDialog(c.typed, c.confirm, shown);
    EXPECT_EQ(dialogs.InputQuery("Term", "Prompt:", text), c.confirm);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(text.View(), c.result);
  }
}

TEST(StandardDialogs, InputBoxPassesTextsThroughTheCodePage) {
  TStandardDialogs dialogs;
  for (const DialogCase& c : Cases) {
    SCOPED_TRACE(c.given);
    QString shown;
    AnswerNextDialog(c.typed, c.confirm, shown);
    // InputBox does not report a cancel; the third row shows it by getting its default back.
    EXPECT_EQ(dialogs.InputBox("Term", "Prompt:", TermText(c.given)).View(), c.result);
    EXPECT_EQ(shown, c.shown);
  }
}

// The order counts: filterSteps moves down this list, and kFilters picks its entries by index. It
// must also stay above kFilters, whose rows copy these strings during static initialization, which
// follows the order of definition.
const QStringList PictureFilters = {"PNG-Bild (*.png)", "SVG-Grafik (*.svg)",
                                    "PDF-Dokument (*.pdf)"};

// Answers the next file dialog: `filterSteps` presses of the arrow key on its
// file type list, then `typed` in its name field and Enter.
void AnswerFileDialog(int filterSteps, QString typed) {
  WhenDialogOpens([filterSteps, typed](QWidget& dialog) {
    auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    // The object names looked up above belong to Qt's own file dialog, so a native one would end
    // here and be reported.
    if (!qobject_cast<QFileDialog*>(&dialog) || !types || !name) {
      ADD_FAILURE() << "not Qt's file dialog";
      dialog.close();
      return;
    }
    // Arrow keys count as user input, so the dialog emits filterSelected and SaveFileName can
    // update the default suffix.
    for (int i = 0; i < filterSteps; ++i) QTest::keyClick(types, Qt::Key_Down);
    // Set, not typed: typing a path opens the completer, which takes Enter.
    name->setText(typed);
    QTest::keyClick(name, Qt::Key_Return);
  });
}

// One save: the filter passed in (empty for none), the steps and name entered, then the file name
// and filter expected back.
struct FilterCase {
  QString startFilter;
  int filterSteps;
  QString typed;
  QString name;
  QString filter;
};

// The third row starts at index 1 and takes one step to index 2, so "baum" becomes "baum.pdf". In
// the last row the typed ".svg" is kept although the PDF filter is chosen, and that filter is
// still the one returned.
const FilterCase kFilters[] = {
    {"", 0, "baum", "baum.png", PictureFilters[0]},
    {"", 1, "baum", "baum.svg", PictureFilters[1]},
    {PictureFilters[1], 1, "baum", "baum.pdf", PictureFilters[2]},
    {PictureFilters[2], 0, "baum.svg", "baum.svg", PictureFilters[2]},
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// FilterCase; without it a failing case would be printed as raw bytes.
void PrintTo(const FilterCase& c, std::ostream* out) {
  *out << c.typed.toStdString() << " " << c.filterSteps;
}

class SaveFileNameAddsTheChosenFiltersExtension : public ::testing::TestWithParam<FilterCase> {};

TEST_P(SaveFileNameAddsTheChosenFiltersExtension, ToTheTypedName) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  TStandardDialogs dialogs;
  const auto& [startFilter, filterSteps, typed, name, chosen] = GetParam();
  // The full path keeps the result independent of the folder the dialog opens in.
  AnswerFileDialog(filterSteps, folder.filePath(typed));
  QString filter = startFilter;
  EXPECT_EQ(dialogs.SaveFileName("Bild speichern unter", PictureFilters, filter),
            folder.filePath(name));
  EXPECT_EQ(filter, chosen);
}

INSTANTIATE_TEST_SUITE_P(StandardDialogs, SaveFileNameAddsTheChosenFiltersExtension,
                         ::testing::ValuesIn(kFilters), [](const auto& info) {
                           // The second and third rows both give the words "baum 1", so only the
                           // index tells them apart; googletest requires distinct names.
                           return ProseName(info.index, info.param.typed.toStdString() + " " +
                                                            std::to_string(info.param.filterSteps));
                         });

TEST(StandardDialogs, SaveFileNameProposesANameInTheFolderSavedIntoLast) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // Both saves must use this one object, since the folder is remembered in it.
  TStandardDialogs dialogs;
  QString filter;
  AnswerFileDialog(0, folder.filePath("erster"));
  ASSERT_EQ(dialogs.SaveFileName("Bild speichern unter", PictureFilters, filter),
            folder.filePath("erster.png"));
  QString proposed;
  QString opened;
  WhenDialogOpens([&](QWidget& dialog) {
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) opened = files->directory().path();
    if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit")) proposed = name->text();
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  EXPECT_EQ(dialogs.SaveFileName("Bild speichern unter", PictureFilters, filter), QString());
  EXPECT_EQ(proposed, "Termbaum");
  // Compared as QDir, so that different spellings of the same path count as equal.
  EXPECT_EQ(QDir(opened), QDir(folder.path()));
}

TEST(StandardDialogs, SaveFileNameAsksBeforeAFileIsReplaced) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  {
    // The inner scope closes the file before the dialog looks at it.
    QFile old(folder.filePath("alt.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  }
  TStandardDialogs dialogs;
  // SaveFileName only returns a name and writes nothing, so "alt.png" is still there for the
  // second round.
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace);
    QString asked;
    // The inner handler has to be registered before Enter is pressed: the key press opens the
    // question and does not return until it has been answered. "Yes" also closes the file dialog,
    // while "No" leaves it open for the Escape below.
    WhenDialogOpens([&folder, &asked, replace](QWidget& dialog) {
      // The question comes up inside the file dialog, once Enter was pressed.
      WhenDialogOpens([&asked, replace](QWidget& question) {
        auto* box = qobject_cast<QMessageBox*>(&question);
        if (!box) {
          ADD_FAILURE() << "no question";
          question.close();
          return;
        }
        asked = box->text();
        box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
      });
      auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(name, nullptr);
      name->setText(folder.filePath("alt"));
      QTest::keyClick(name, Qt::Key_Return);
      // After "No" the file dialog is still open.
      if (dialog.isVisible()) QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QString filter;
    EXPECT_EQ(dialogs.SaveFileName("Bild speichern unter", PictureFilters, filter),
              replace ? folder.filePath("alt.png") : QString());
    // Only "alt" was entered, so finding "alt.png" in the question shows that the suffix is added
    // before the check for an existing file.
    EXPECT_TRUE(asked.contains("alt.png")) << asked.toStdString();
  }
}

TEST(StandardDialogs, ShowErrorShowsTheMessageUntilTheUserClosesIt) {
  TStandardDialogs dialogs;
  QString caption, text;
  WhenDialogOpens([&caption, &text](QWidget& dialog) {
    caption = dialog.windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) text = box->text();
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  dialogs.ShowError("Bild speichern unter", "Das Bild konnte nicht gespeichert werden.");
  EXPECT_EQ(caption, "Bild speichern unter");
  EXPECT_EQ(text, "Das Bild konnte nicht gespeichert werden.");
}

TEST(StandardDialogs, PrintSetupIsQtsPrintDialog) {
  TStandardDialogs dialogs;
  QPrinter printer;
  for (const bool print : {false, true}) {
    QString caption;
    WhenDialogOpens([&caption, print](QWidget& dialog) {
      caption = dialog.windowTitle();
      EXPECT_NE(qobject_cast<QPrintDialog*>(&dialog), nullptr);
      if (print) {
        // Accepting only ends the dialog with a yes; nothing is painted on `printer` in this test.
        qobject_cast<QDialog*>(&dialog)->accept();
      } else {
        QTest::keyClick(&dialog, Qt::Key_Escape);
      }
    });
    EXPECT_EQ(dialogs.PrintSetup("Arbeitsblatt drucken", printer), print);
    EXPECT_EQ(caption, "Arbeitsblatt drucken");
  }
}

TEST(StandardDialogs, SheetTitleOffersTheLastTitleAndKeepsItOnCancel) {
  TStandardDialogs dialogs;
  // The rows build on each other through `title`: the first replaces "alt", the second cancels and
  // must keep the first row's title, the third clears it. Reordering them changes the expected
  // values.
  const struct {
    QString typed;
    bool confirm;
    bool result;
    QString title;
  } cases[] = {
      {"Termbäume – Übung 3", true, true, "Termbäume – Übung 3"},
      {"verworfen", false, false, "Termbäume – Übung 3"},
      {"", true, true, ""},
  };
  QString title = "alt";
  for (const auto& [typed, confirm, result, expected] : cases) {
    SCOPED_TRACE(typed.toStdString());
    const QString before = title;
    QString caption;
    QStringList captions;
    QString opened;
    // `typed` and `confirm` are structured bindings, which lambdas cannot capture directly before
    // C++20, hence the initializers.
    WhenDialogOpens([&, typed = typed, confirm = confirm](QWidget& dialog) {
      caption = dialog.windowTitle();
      for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        captions << button->text();
      const auto* label = dialog.findChild<QLabel*>();
      ASSERT_NE(label, nullptr);
      captions << label->text();
      EXPECT_EQ(label->buddy(), EditOf(dialog)) << "Alt+T reaches the field";
      QLineEdit* edit = EditOf(dialog);
      ASSERT_NE(edit, nullptr);
      opened = edit->text();
      EXPECT_EQ(edit->selectedText(), edit->text()) << "typing replaces it";
      // Typing nothing would leave the old title in place; Delete removes it because the whole
      // text is selected.
      if (typed.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
      else
        TypeText(*edit, typed);
      QTest::keyClick(edit, confirm ? Qt::Key_Return : Qt::Key_Escape);
    });
    EXPECT_EQ(dialogs.SheetTitle("Arbeitsblatt drucken", title), result);
    EXPECT_EQ(caption, "Arbeitsblatt drucken");
    EXPECT_EQ(opened, before);
    EXPECT_EQ(title, expected);
    // Sorted so that the check does not depend on the order in which the buttons and the label
    // were found.
    captions.sort();
    EXPECT_EQ(captions, QStringList({"&Titel:", "&Weiter", "Abbre&chen"}));
  }
}

// Every dialog belongs to the owner's window, not to whichever window is
// active, and to none once the owner is gone.
TEST(StandardDialogs, EachDialogBelongsToItsOwner) {
  TStandardDialogs dialogs;
  auto owner = std::make_unique<QWidget>();
  owner->show();
  QWidget other;
  other.show();
  // With another window active, a dialog that took the active window as its parent would be caught
  // below.
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  dialogs.SetOwner(owner.get());

  QPrinter printer;
  // Each entry opens one dialog and ignores its result, as only the parent matters here.
  const std::pair<const char*, std::function<void()>> opens[] = {
      {"InputQuery",
       [&dialogs] {
         TermText text;
         dialogs.InputQuery("Term", "Prompt:", text);
       }},
      {"InputBox", [&dialogs] { dialogs.InputBox("Term", "Prompt:", TermText("12+")); }},
      {"SaveFileName",
       [&dialogs] {
         QString filter;
         dialogs.SaveFileName("Bild speichern unter", {"PNG-Bild (*.png)"}, filter);
       }},
      {"PrintSetup", [&dialogs, &printer] { dialogs.PrintSetup("Drucken", printer); }},
      {"SheetTitle",
       [&dialogs] {
         QString title;
         dialogs.SheetTitle("Drucken", title);
       }},
      {"ShowError", [&dialogs] { dialogs.ShowError("Fehler", "Nachricht"); }},
  };
  // The round with a living owner must come first, since the second destroys it. SetOwner is not
  // called again: the stored pointer has to become null by itself.
  for (const bool ownerGone : {false, true}) {
    if (ownerGone) owner.reset();
    for (const auto& [what, open] : opens) {
      SCOPED_TRACE(std::string(what) + (ownerGone ? ", owner gone" : ""));
      // Starts at a window that neither round expects, so the check also fails if no dialog
      // opened.
      const QWidget* parent = &other;
      WhenDialogOpens([&parent](QWidget& dialog) {
        parent = dialog.parentWidget();
        dialog.close();
      });
      open();
      EXPECT_EQ(parent, ownerGone ? nullptr : owner.get());
    }
  }
}

}  // namespace
