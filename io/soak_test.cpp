// Thousands of random commands on the real window, answered through the real
// dialog: after each one the picture, the three notations and the value must
// agree with a tree read independently from the same text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <random>

#include "drawing/tree_drawing.h"
#include "io/main_window.h"
#include "io/term_dialogs.h"
#include "notation/inorder_reader.h"
#include "notation/postorder_reader.h"
#include "notation/preorder_reader.h"
#include "notation/term_evaluator.h"
#include "notation/term_writers.h"
#include "platform/code_page.h"
#include "platform/number_text.h"
#include "platform/paint_box_widget.h"
#include "testsupport/dialog_driver.h"
#include "testsupport/shown_window.h"
#include "testsupport/tree_shape.h"

namespace {

using Reader = std::unique_ptr<TBinBaum> (*)(TermText&);

struct ReadItem {
  const char* name;
  Reader reader;
};

const ReadItem ReadItems[] = {
    {"MI_PreOrder", ReadPreorder}, {"MI_Inorder", ReadInorder}, {"MI_PostOrder", ReadPostorder}};

struct ShowItem {
  const char* name;
  TermText (*text)(const TBinBaum*);
};

TermText ValueText(const TBinBaum* tree) { return IntToStr(Evaluate(tree)); }

const ShowItem ShowItems[] = {{"PreorderNotation1", PreorderText},
                              {"InorderNotation1", InorderText},
                              {"PostorderNotation1", PostorderText},
                              {"ZelkorTermauswertung1", ValueText}};

enum class Answer { Ok, Cancel, Close };

class Soak : public TShownWindowTest {
 protected:
  QString RandomText() {
    static const QString termChars = "0123456789abcxyz+-*/^() AZ%";
    const int length = static_cast<int>(random() % 300);  // beyond the field's 255 too
    QString text;
    switch (random() % 3) {
      case 0:
        for (int i = 0; i < length; ++i) text += termChars[random() % termChars.size()];
        break;
      case 1:
        for (int i = 0; i < length; ++i)
          text += QChar(static_cast<char16_t>(0x20 + random() % 0xE0));
        break;
      default:
        for (int i = 0; i < length; ++i) {
          char32_t point = 1 + random() % 0x10FFFF;
          if (point >= 0xD800 && point <= 0xDFFF) point = 0xFFFD;
          text += QString::fromUcs4(&point, 1);
        }
    }
    return text;
  }

  // Opens `item`'s dialog, lets `fill` work on its field, then answers it.
  void Command(const char* item, std::function<void(QLineEdit&)> fill, Answer answer) {
    bool answered = false;
    WhenDialogOpens([&](QWidget& dialog) {
      if (QLineEdit* edit = EditOf(dialog)) fill(*edit);
      if (answer == Answer::Ok) QTest::keyClick(&dialog, Qt::Key_Return);
      if (answer == Answer::Cancel) QTest::keyClick(&dialog, Qt::Key_Escape);
      if (answer == Answer::Close) dialog.close();
      answered = true;
    });
    ChooseMenuItem(window, item);
    ASSERT_TRUE(answered) << item;
  }

  void Read(const ReadItem& item) {
    const QString typed = RandomText();
    const Answer answer = static_cast<Answer>(random() % 3);
    const bool byKeys = random() % 8 == 0;
    Command(
        item.name,
        [&](QLineEdit& edit) {
          if (byKeys) {
            TypeText(edit, typed.left(40));
          } else {
            edit.setText(typed);
          }
        },
        answer);
    if (answer != Answer::Ok) return;
    TermText text = ToTermText((byKeys ? typed.left(40) : typed).left(255));
    expected = item.reader(text);
  }

  void Show(const ShowItem& item) {
    QString shown;
    Command(
        item.name, [&](QLineEdit& edit) { shown = edit.text(); },
        static_cast<Answer>(random() % 3));
    EXPECT_EQ(shown, ToUnicode(item.text(expected.get()))) << item.name;
  }

  // The picture on the window is exactly a fresh drawing of the expected tree.
  void CheckPicture() {
    const QImage shown = paintBox->grab().toImage();
    DrawTree(expected.get(), *paintBox);
    ASSERT_EQ(paintBox->grab().toImage(), shown);
  }

  std::mt19937 random{20261222};
  std::unique_ptr<TBinBaum> expected;
};

TEST_F(Soak, RandomCommandsKeepWindowAndTreeInStep) {
  for (int command = 0; command < 3000; ++command) {
    SCOPED_TRACE(command);
    const unsigned choice = random() % 9;
    if (choice < 3) {
      Read(ReadItems[choice]);
    } else if (choice < 7) {
      Show(ShowItems[choice - 3]);
    } else if (choice == 7) {
      ChooseMenuItem(window, "MI_Neu");
      expected.reset();
    } else {
      window.resize(200 + static_cast<int>(random() % 900), 100 + static_cast<int>(random() % 700));
      QCoreApplication::processEvents();
    }
    ASSERT_EQ(Shape(window.CurrentTree()), Shape(expected.get()));
    CheckPicture();
    if (HasFatalFailure()) return;
  }
  ChooseMenuItem(window, "MI_Beenden");
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.CurrentTree(), nullptr);
}

}  // namespace
