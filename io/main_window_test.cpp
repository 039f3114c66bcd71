#include "io/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <ostream>

#include "notation/term_writers.h"
#include "testsupport/case_names.h"
#include "testsupport/dialog_driver.h"
#include "testsupport/recording_paint_box.h"
#include "testsupport/scripted_dialogs.h"
#include "testsupport/tree_shape.h"

namespace {

const QString ReadPreorderPrompt = "Geben Sie einen arithmetischen Term in Preorder-Notation an:";
const QString ReadInorderPrompt = "Geben Sie einen arithmetischen Term in Inorder-Notation an:";
const QString ReadPostorderPrompt = "Geben Sie einen arithmetischen Term in Postorder-Notation an:";

// The window with scripted dialogs, drawing onto a recorder of the restored
// client size.
class MainWindow : public ::testing::Test {
 protected:
  void Trigger(const char* item) { ChooseMenuItem(window, item); }

  void Read(const char* item, std::optional<std::string> answer) {
    dialogs.Answer(std::move(answer));
    Trigger(item);
  }

  // What the last output dialog showed.
  std::string Shown(const char* item) {
    Trigger(item);
    return dialogs.boxes.empty() ? "<no dialog>" : dialogs.boxes.back().text;
  }

  std::vector<std::string> TextOuts() const {
    std::vector<std::string> texts;
    for (const std::string& call : box.Calls())
      if (call.starts_with("TextOut")) texts.push_back(call);
    return texts;
  }

  TScriptedDialogs dialogs;
  TRecordingPaintBox box{736, 443};
  TF_Baum window{dialogs, &box};
};

TEST_F(MainWindow, HasTheMenuInDisplayOrder) {
  std::vector<std::string> items;
  for (QAction* top : window.menuBar()->actions()) {
    items.push_back(top->objectName().toStdString() + " " + top->text().toStdString());
    if (!top->menu()) continue;
    for (QAction* item : top->menu()->actions()) {
      items.push_back("- " + item->objectName().toStdString() + " " +
                      (item->isSeparator() ? std::string("-") : item->text().toStdString()));
    }
  }
  const std::vector<std::string> expected = {
      "MI_Datei &Datei",
      "- MI_Neu &Neu",
      "- MI_BildSpeichern Bild &speichern unter…",
      "- MI_BildKopieren Bild &kopieren",
      "- MI_Drucken &Drucken…",
      "- MI_ArbeitsblattDrucken &Arbeitsblatt drucken…",
      "- MI_Trenner_Datei1 -",
      "- MI_Beenden &Beenden",
      "MI_Termeingabe Term ---> Zelkor",
      "- MI_PreOrder P&reorder-Notation",
      "- MI_Inorder &Inorder-Notation",
      "- MI_PostOrder P&ostorder-Notation",
      "MI_Termausgabe Zelkor ---> Term",
      "- PreorderNotation1 P&reorder-Notation",
      "- InorderNotation1 &Inorder-Notation",
      "- PostorderNotation1 P&ostorder-Notation",
      "- InfixMitKlammern1 Infix mit &Klammern",
      "ZelkorTermauswertung1 Termauswertung",
      // New menus come after the ones of old.
      "MI_Ansicht &Ansicht",
      "- MI_SchrittFuerSchritt &Schritt für Schritt…",
      "- MI_Trenner_Ansicht1 -",
      "- MI_Teilergebnisse &Teilergebnisse",
      "- MI_KompaktAnordnen &Kompakt anordnen",
      "- MI_Trenner_Ansicht2 -",
      "- MI_Vergroessern &Vergrößern",
      "- MI_Verkleinern Ver&kleinern",
      "- MI_Originalgroesse &Originalgröße",
      "- MI_Trenner_Ansicht3 -",
      "- MI_Sprache S&prache",
      "MI_Ueben &Üben",
      "- MI_Aufgaben &Aufgaben…",
  };
  EXPECT_EQ(items, expected);
  EXPECT_EQ(window.menuBar()->objectName(), "MM_Baum");
}

TEST_F(MainWindow, HasTheDesignedLook) {
  EXPECT_EQ(window.windowTitle(), "Zelkor");
  EXPECT_EQ(window.font().pixelSize(), 13);
  if (QFontDatabase::hasFamily("Arial")) {
    EXPECT_EQ(QFontInfo(window.font()).family(), "Arial");
  } else {
    EXPECT_EQ(QFontInfo(window.font()).family(), "Liberation Sans") << "Arial's metric twin";
  }
  EXPECT_EQ(window.palette().color(QPalette::Window), window.palette().color(QPalette::Button));
  QWidget* paintBox = window.findChild<QWidget*>("PB_Baum");
  ASSERT_NE(paintBox, nullptr);
  EXPECT_EQ(window.centralWidget(), paintBox);
  EXPECT_EQ(paintBox->font(), window.font());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.pos(), QPoint(200, 99));
  EXPECT_EQ(paintBox->size(), QSize(736, 443));
  window.showMaximized();
  EXPECT_TRUE(window.isMaximized());
}

TEST_F(MainWindow, ReadCommandsAskWithAnEmptyFieldEachTime) {
  Read("MI_PreOrder", "*+12-34");
  Read("MI_Inorder", std::nullopt);
  Read("MI_PostOrder", "12+");
  ASSERT_EQ(dialogs.queries.size(), 3u);
  const QString prompts[] = {ReadPreorderPrompt, ReadInorderPrompt, ReadPostorderPrompt};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(dialogs.queries[i].caption, "Term");
    EXPECT_EQ(dialogs.queries[i].prompt, prompts[i]);
    EXPECT_EQ(dialogs.queries[i].text, "");
  }
}

struct ReadCase {
  const char* item;
  std::string text;
  std::string shape;
};

const ReadCase kReads[] = {
    {"MI_PreOrder", "*+12-34", "*(+(1,2),-(3,4))"},
    {"MI_Inorder", "(1+2)*(3-4)", "*(+(1,2),-(3,4))"},
    {"MI_PostOrder", "12+34-*", "*(+(1,2),-(3,4))"},
    {"MI_PreOrder", "", "_"},
    {"MI_Inorder", "1+2)*3", "+(1,2)"},
    {"MI_PostOrder", "12", "2"},
};

void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << c.item << " " << ::testing::PrintToString(c.text);
}

class EachReadCommandUsesItsReader : public MainWindow,
                                     public ::testing::WithParamInterface<ReadCase> {};

TEST_P(EachReadCommandUsesItsReader, DrawsTheTree) {
  const ReadCase& c = GetParam();
  box.Clear();
  Read(c.item, c.text);
  EXPECT_EQ(Shape(window.CurrentTree()), c.shape);
  ASSERT_FALSE(box.Calls().empty());
  EXPECT_EQ(box.Calls().front(), "Refresh") << "a confirmed read draws the new tree";
  EXPECT_EQ(TextOuts().size(), static_cast<std::size_t>(NodeCount(window.CurrentTree())));
}

INSTANTIATE_TEST_SUITE_P(MainWindow, EachReadCommandUsesItsReader, ::testing::ValuesIn(kReads),
                         [](const auto& info) {
                           return CaseName(info.index,
                                           std::string(info.param.item) + "_" + info.param.text);
                         });

struct ShowCase {
  const char* item;
  const char* caption;
  QString prompt;
  std::string text;
};

const ShowCase kShows[] = {
    {"PreorderNotation1", "Term", "Der zugehörige Präfixterm lautet:", ""},
    {"InorderNotation1", "Term", "Der zugehörige Infixterm lautet:", ""},
    {"PostorderNotation1", "Term", "Der zugehörige Postfixterm lautet:", ""},
    {"ZelkorTermauswertung1", "Termauswertung", "Die Auswertung des Zelkors ergibt:", "0"},
};

void PrintTo(const ShowCase& c, std::ostream* out) { *out << c.item; }

class ShowsTheEmptyTextAndZeroBeforeAnyRead : public MainWindow,
                                              public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowsTheEmptyTextAndZeroBeforeAnyRead, InItsDialog) {
  const ShowCase& c = GetParam();
  EXPECT_EQ(Shown(c.item), c.text);
  EXPECT_EQ(dialogs.boxes.back().caption, c.caption);
  EXPECT_EQ(dialogs.boxes.back().prompt, c.prompt);
  EXPECT_TRUE(box.Calls().empty()) << "showing never draws";
}

INSTANTIATE_TEST_SUITE_P(MainWindow, ShowsTheEmptyTextAndZeroBeforeAnyRead,
                         ::testing::ValuesIn(kShows),
                         [](const auto& info) { return CaseName(info.index, info.param.item); });

// What each notation and the value show is tested with either dialogs
// (EitherDialogs); here where the recorder sees the tree drawn.
TEST_F(MainWindow, DrawsTheInorderExampleOnThreeLevels) {
  Read("MI_Inorder", "(1+2)*3");
  const std::vector<std::string> threeLevels = {"TextOut 365 0 *", "TextOut 181 147 +",
                                                "TextOut 89 294 1", "TextOut 273 294 2",
                                                "TextOut 549 147 3"};
  EXPECT_EQ(TextOuts(), threeLevels);
}

TEST_F(MainWindow, ShowsANegativeValueWithAMinusSign) {
  Read("MI_PreOrder", "*+12-34");
  EXPECT_EQ(Shown("ZelkorTermauswertung1"), "-3");
  Read("MI_Inorder", "2^(9+6)");
  EXPECT_EQ(Shown("ZelkorTermauswertung1"), "-32768");
}

TEST_F(MainWindow, ClosingByTheWindowSystemReleasesTheTree) {
  window.show();
  Read("MI_PreOrder", "+12");
  EXPECT_TRUE(window.close());
  EXPECT_EQ(window.CurrentTree(), nullptr);
}

TEST_F(MainWindow, AResizeRedrawsTheCurrentTree) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  Read("MI_PreOrder", "+12");
  box.Clear();
  window.resize(600, 400);
  QCoreApplication::processEvents();
  ASSERT_FALSE(box.Calls().empty());
  EXPECT_EQ(box.Calls().front(), "Refresh");
  EXPECT_EQ(TextOuts().size(), 3u);
}

TEST_F(MainWindow, AGivenTermIsReadAsIfTypedAndConfirmed) {
  // The command line's way in: the same tree and drawing as the dialog's.
  Read("MI_Inorder", "(1+2)*3");
  const std::vector<std::string> typed = box.Calls();
  box.Clear();
  window.ReadTerm(Notation::Inorder, TermText("(1+2)*3"));
  EXPECT_EQ(box.Calls(), typed);
  EXPECT_EQ(Shape(window.CurrentTree()), "*(+(1,2),3)");
  window.ReadTerm(Notation::Preorder, TermText("-12"));
  EXPECT_EQ(Shape(window.CurrentTree()), "-(1,2)");
  window.ReadTerm(Notation::Postorder, TermText(""));
  EXPECT_EQ(window.CurrentTree(), nullptr);
  EXPECT_EQ(dialogs.queries.size(), 1u) << "no dialog asks";
}

}  // namespace
