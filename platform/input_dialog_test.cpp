#include "platform/input_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <utility>

namespace {

const QString Caption = "Term";
const QString Prompt = "Geben Sie einen arithmetischen Term in Preorder-Notation an:";

template <typename Child>
Child& Find(QWidget& dialog, const char* name) {
  Child* child = dialog.findChild<Child*>(name);
  if (!child) {
    // Inside a dialog's loop there is no test function to return from.
    ADD_FAILURE() << "the dialog has no " << name;
    std::abort();
  }
  return *child;
}

class ShownDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }

  QLabel& Label() { return Find<QLabel>(dialog, "Prompt"); }
  QLineEdit& Edit() { return Find<QLineEdit>(dialog, "Edit"); }
  QPushButton& Button(const char* name) { return Find<QPushButton>(dialog, name); }

  TInputDialog dialog{Caption, Prompt, "12+"};
};

TEST_F(ShownDialog, LaysOutPromptFieldAndButtons) {
  EXPECT_EQ(Label().pos(), QPoint(10, 10));
  const QRect edit = Edit().geometry();
  EXPECT_EQ(edit.topLeft(), QPoint(10, Label().geometry().bottom() + 1 + 5));
  EXPECT_EQ(edit.width(), 260);
  const QRect ok = Button("OK").geometry();
  const QRect cancel = Button("Abbruch").geometry();
  EXPECT_EQ(ok, QRect(58, edit.bottom() + 1 + 10, 77, 27));
  EXPECT_EQ(cancel, ok.translated(77 + 10, 0));
  EXPECT_EQ(dialog.size(), QSize(280, ok.bottom() + 1 + 10));
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  EXPECT_FALSE(dialog.windowFlags() &
               (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(ShownDialog, StandsInTheMiddleOfTheScreen) {
  const QPoint offCentre =
      dialog.geometry().center() - dialog.screen()->availableGeometry().center();
  EXPECT_LE(offCentre.manhattanLength(), 2);
}

TEST_F(ShownDialog, ShowsItsTextsInBoldEightPoint) {
  EXPECT_EQ(dialog.windowTitle(), Caption);
  EXPECT_EQ(Label().text(), Prompt);
  EXPECT_EQ(Edit().text(), "12+");
  EXPECT_EQ(Button("OK").text(), "OK");
  EXPECT_EQ(Button("Abbruch").text(), "Abbruch");
  EXPECT_TRUE(Button("OK").isDefault());

  const QFont font = Edit().font();
  EXPECT_EQ(font.pointSize(), 8);
  EXPECT_TRUE(QFontInfo(font).bold());
  EXPECT_EQ(Label().font(), font);
  if (!QFontDatabase::hasFamily("MS Sans Serif") &&
      !QFontDatabase::hasFamily("Microsoft Sans Serif") &&
      QFontDatabase::hasFamily("Liberation Sans")) {
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans") << "as narrow as the original";
  }
}

TEST_F(ShownDialog, SelectsTheWholeTextInTheFocusedField) {
  EXPECT_TRUE(Edit().hasFocus());
  EXPECT_EQ(Edit().selectedText(), "12+");
}

TEST(InputDialog, CutsALongPromptAtItsRightEdge) {
  TInputDialog dialog(Caption, QString(200, 'W'), "");
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QLabel& label = Find<QLabel>(dialog, "Prompt");
  EXPECT_EQ(dialog.width(), 280);
  EXPECT_EQ(label.geometry().right(), dialog.width() - 1);
  EXPECT_LT(label.height(), 2 * label.fontMetrics().height()) << "one line";
  EXPECT_EQ(label.text(), QString(200, 'W')) << "not elided";
}

TEST_F(ShownDialog, TakesAtMost255Characters) {
  const QString tooLong(300, 'x');
  const std::pair<const char*, std::function<void()>> inputs[] = {
      {"typed", [&] { QTest::keyClicks(&Edit(), tooLong); }},
      {"pasted",
       [&] {
         QApplication::clipboard()->setText(tooLong);
         QTest::keyClick(&Edit(), Qt::Key_V, Qt::ControlModifier);
       }},
  };
  for (const auto& [how, input] : inputs) {
    SCOPED_TRACE(how);
    Edit().selectAll();
    input();
    EXPECT_EQ(Edit().text(), QString(255, 'x'));
  }
}

// Calls `call`, which opens a modal dialog, and runs `answer` on that dialog
// once its loop runs. A dialog still open after five seconds fails the test
// and is cancelled, so that a wrong answer cannot hang the tests.
template <typename Call>
auto Answer(std::function<void(QDialog&)> answer, Call call) {
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog) {
      answer(*dialog);
    } else {
      ADD_FAILURE() << "no dialog opened";
    }
  });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      ADD_FAILURE() << "the dialog stayed open";
      dialog->close();
    }
  });
  watchdog.start(5000);
  return call();
}

void TypeAbc(QDialog& dialog) { QTest::keyClicks(&Find<QLineEdit>(dialog, "Edit"), "abc"); }

struct Ending {
  const char* how;
  std::function<void(QDialog&)> end;
  bool confirms;
};

const Ending Endings[] = {
    {"Enter", [](QDialog& d) { QTest::keyClick(&Find<QLineEdit>(d, "Edit"), Qt::Key_Return); },
     true},
    {"click on OK",
     [](QDialog& d) { QTest::mouseClick(&Find<QPushButton>(d, "OK"), Qt::LeftButton); }, true},
    {"Escape", [](QDialog& d) { QTest::keyClick(&Find<QLineEdit>(d, "Edit"), Qt::Key_Escape); },
     false},
    {"click on Abbruch",
     [](QDialog& d) { QTest::mouseClick(&Find<QPushButton>(d, "Abbruch"), Qt::LeftButton); },
     false},
    {"closing the window", [](QDialog& d) { d.close(); }, false},
};

TEST(InputQuery, GivesTheEditedTextOnlyAfterOk) {
  for (const Ending& ending : Endings) {
    SCOPED_TRACE(ending.how);
    QString text = "12+";
    const bool confirmed = Answer(
        [&](QDialog& dialog) {
          EXPECT_EQ(dialog.windowTitle(), Caption);
          EXPECT_EQ(Find<QLabel>(dialog, "Prompt").text(), Prompt);
          TypeAbc(dialog);
          ending.end(dialog);
        },
        [&] { return InputQuery(Caption, Prompt, text); });
    EXPECT_EQ(confirmed, ending.confirms);
    // Typing replaced the selected text.
    EXPECT_EQ(text, ending.confirms ? "abc" : "12+");
  }
}

TEST(InputBox, GivesTheEditedTextAfterOkAndTheDefaultOtherwise) {
  for (const Ending& ending : Endings) {
    SCOPED_TRACE(ending.how);
    const QString result = Answer(
        [&](QDialog& dialog) {
          EXPECT_EQ(Find<QLineEdit>(dialog, "Edit").text(), "12+");
          TypeAbc(dialog);
          ending.end(dialog);
        },
        [&] { return InputBox(Caption, Prompt, "12+"); });
    EXPECT_EQ(result, ending.confirms ? "abc" : "12+");
  }
}

}  // namespace
