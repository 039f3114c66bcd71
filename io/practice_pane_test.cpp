#include "io/practice_pane.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegion>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>

#include "io/main_window.h"
#include "io/step_window.h"
#include "notation/notation.h"
#include "notation/subterm_values.h"
#include "practice/answer_text.h"
#include "steps/reading_steps.h"
#include "testsupport/accessibility_events.h"
#include "testsupport/case_names.h"
#include "testsupport/dialog_driver.h"
#include "testsupport/pdf_text.h"
#include "testsupport/recording_paint_box.h"
#include "testsupport/scripted_dialogs.h"

namespace {

void Walk(const TBinBaum* node, Notation order, std::vector<const TBinBaum*>& nodes) {
  if (!node) return;
  if (order == Notation::Preorder) nodes.push_back(node);
  Walk(GetLeft(*node), order, nodes);
  if (order == Notation::Inorder) nodes.push_back(node);
  Walk(GetRight(*node), order, nodes);
  if (order == Notation::Postorder) nodes.push_back(node);
}

// The node's index in the layout, which lists the nodes in preorder.
int LayoutIndex(const TBinBaum* tree, const TBinBaum* node) {
  std::vector<const TBinBaum*> nodes;
  Walk(tree, Notation::Preorder, nodes);
  return int(std::find(nodes.begin(), nodes.end(), node) - nodes.begin());
}

// The nodes of a reihenfolge task by their layout index, in the order asked.
std::vector<int> AskedOrder(const Exercise& exercise) {
  const Notation order = exercise.asked == Asked::Preorder    ? Notation::Preorder
                         : exercise.asked == Asked::Postorder ? Notation::Postorder
                                                              : Notation::Inorder;
  std::vector<const TBinBaum*> nodes;
  Walk(exercise.tree.get(), order, nodes);
  std::vector<int> indices;
  for (const TBinBaum* node : nodes) indices.push_back(LayoutIndex(exercise.tree.get(), node));
  return indices;
}

// The solution with its first and last operand swapped, where they differ:
// a wrong answer that is still a readable term.
std::optional<std::string> SwappedOperands(const std::string& solution) {
  const auto first = solution.find_first_of("123456789abcdefghijklmnopqrstuvwxyz");
  const auto last = solution.find_last_of("123456789abcdefghijklmnopqrstuvwxyz");
  if (first == std::string::npos || solution[first] == solution[last]) return std::nullopt;
  std::string swapped = solution;
  std::swap(swapped[first], swapped[last]);
  return swapped;
}

// The main window with scripted dialogs and its pane "Üben", opened by Ctrl+U.
class PracticePane : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(1400, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(window.PracticePane(), nullptr);
    QTest::keyClick(&window, Qt::Key_U, Qt::ControlModifier);
    pane = window.PracticePane();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(window.PracticeDock()->isVisible());
  }

  template <typename T>
  T& Child(const char* name) {
    T* child = pane->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return *child;
  }
  QString Text(const char* label) { return Child<QLabel>(label).text(); }
  QString Feedback() { return QTextDocumentFragment::fromHtml(Text("Rueckmeldung")).toPlainText(); }

  // Keys go to whatever has the focus, as the pupil's keyboard would.
  static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key(key), modifiers);
    // An access key clicks its button as a short animation.
    if (modifiers & Qt::AltModifier) QTest::qWait(150);
  }
  static void Type(const std::string& text) {
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr) << "the focus is not in a text field";
    QTest::keyClicks(edit, QString::fromStdString(text));
  }

  void Load(const ExerciseCode& code) {
    Key(Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), &Child<QLineEdit>("Aufgabencode"));
    Type(CodeText(code));
    Key(Qt::Key_Return);
    ASSERT_EQ(pane->Code(), code);
  }

  void ClickNode(int node) {
    TPracticeTreeView& view = pane->TaskTree();
    const TextCell cell = view.Layout().nodes[node].cell;
    QTest::mouseClick(&view, Qt::LeftButton, {},
                      QPoint(cell.left + cell.width / 2, cell.top + cell.height / 2));
  }

  TScriptedDialogs dialogs;
  TRecordingPaintBox box{736, 443};
  TF_Baum window{dialogs, &box};
  TPracticePane* pane = nullptr;
};

// The feedback as a screen reader hears it: its description is the plain
// sentence, and each new one is announced without the pupil moving there.
TEST_F(PracticePane, TheFeedbackIsSpoken) {
  TAccessibilityEvents events;
  Load(ExerciseCode{2, ExerciseKind::Umschreiben, 5});
  const Exercise& exercise = pane->Current();
  const std::string wrong = exercise.solution.substr(1) + exercise.solution.substr(0, 1);
  const AnswerCheck check = CheckAnswer(exercise, wrong);
  ASSERT_FALSE(check.right);
  QLabel& feedback = Child<QLabel>("Rueckmeldung");
  if (OnAccessibilityBus()) {
    ASSERT_TRUE(AccessibilitySwitchedOn());
    events.Take(QAccessible::DescriptionChanged, nullptr);
  }
  Type(wrong);
  Key(Qt::Key_Return);
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&feedback);
  ASSERT_NE(spoken, nullptr);
  const QString description = spoken->text(QAccessible::Description);
  EXPECT_TRUE(description.startsWith("Leider falsch.")) << description.toStdString();
  EXPECT_TRUE(description.contains(QString::fromStdString(check.explanation.front())));
  if (OnAccessibilityBus()) {
    EXPECT_FALSE(events.Take(QAccessible::DescriptionChanged, &feedback).empty());
  }
}

TEST_F(PracticePane, MenuAfterAnsichtOpensAFloatableDockAtTheRight) {
  const QList<QAction*> bar = window.menuBar()->actions();
  ASSERT_GE(bar.size(), 2);
  EXPECT_EQ(bar.at(bar.size() - 2)->objectName(), "MI_Ansicht");
  EXPECT_EQ(bar.last()->text(), "&Üben");
  QAction* item = window.findChild<QAction*>("MI_Aufgaben");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "&Aufgaben…");
  EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
  EXPECT_EQ(window.PracticeDock()->windowTitle(), "Üben");
  EXPECT_EQ(window.dockWidgetArea(window.PracticeDock()), Qt::RightDockWidgetArea);
  EXPECT_TRUE(window.PracticeDock()->features() & QDockWidget::DockWidgetFloatable);
  // A new series is ready, its code shown and the answer field has the keys.
  EXPECT_EQ(Text("Code"), QString::fromStdString(CodeText(pane->Code())));
  EXPECT_EQ(Text("Fortschritt"), "Aufgabe 1 von 10 · 0 richtig · 0 in Folge");
  // Every control has an access key, none taken twice among the controls
  // shown together, nor by the step pane beside it or the menu bar.
  window.findChild<QAction*>("MI_SchrittFuerSchritt")->trigger();
  ASSERT_NE(window.StepWindow(), nullptr);
  std::map<QChar, QString> taken;
  for (QAction* menu : window.menuBar()->actions()) {
    const QKeySequence key = QKeySequence::mnemonic(menu->text());
    if (!key.isEmpty()) taken[QKeySequence(key).toString().back().toLower()] = menu->text();
  }
  const auto take = [&](const QString& text, const QString& owner) {
    const auto at = text.indexOf('&');
    ASSERT_GE(at, 0) << text.toStdString();
    const QChar key = text.at(at + 1).toLower();
    EXPECT_FALSE(taken.count(key)) << text.toStdString() << " and " << taken[key].toStdString()
                                   << " (" << owner.toStdString() << ")";
    taken[key] = text;
  };
  for (QPushButton* button : window.StepWindow()->findChildren<QPushButton*>())
    taken[button->text().at(button->text().indexOf('&') + 1).toLower()] = button->text();
  for (QLabel* label : window.StepWindow()->findChildren<QLabel*>())
    if (label->buddy())
      taken[label->text().at(label->text().indexOf('&') + 1).toLower()] = label->text();
  // The summary's buttons replace the task's.
  const QStringList apart = {"Nochmal", "NeueAufgabenEnde"};
  for (QPushButton* button : pane->findChildren<QPushButton*>()) {
    EXPECT_FALSE(button->toolTip().isEmpty()) << button->text().toStdString();
    if (!apart.contains(button->objectName())) take(button->text(), "Übung");
  }
  for (QLabel* label : pane->findChildren<QLabel*>())
    if (label->buddy()) take(label->text(), "Übung");
}

TEST_F(PracticePane, ATeachersCodeLoadsItsSeriesAndAWrongCodeChangesNothing) {
  const ExerciseCode code{3, ExerciseKind::Auswerten, 4711};
  Load(code);
  const Exercise first = MakeExercise(code, 1);
  EXPECT_EQ(Text("Code"), QString::fromStdString(CodeText(code)));
  EXPECT_EQ(Text("Aufgabe"), QString::fromStdString(first.task));
  EXPECT_EQ(Text("Term"), QString::fromStdString(first.term));
  EXPECT_EQ(Child<QSpinBox>("Stufe").value(), 3);
  EXPECT_EQ(Child<QComboBox>("Art").currentText(), "Auswerten");

  // One character mistyped is no code.
  std::string mistyped = CodeText(code);
  mistyped[2] = mistyped[2] == 'A' ? 'B' : 'A';
  Child<QLineEdit>("Aufgabencode").clear();
  Key(Qt::Key_C, Qt::AltModifier);
  Type(mistyped);
  Key(Qt::Key_Return);
  EXPECT_EQ(pane->Code(), code);
  EXPECT_TRUE(Feedback().contains("ist kein Aufgabencode")) << Feedback().toStdString();
}

TEST_F(PracticePane, AWholeSeriesByKeyboardWithItsSummaryAndSheet) {
  // A series whose second task, answered with two operands swapped, is a
  // readable term of another tree.
  ExerciseCode code{2, ExerciseKind::Umschreiben, 0};
  while (!SwappedOperands(MakeExercise(code, 2).solution)) ++code.seed;
  Load(code);
  const std::vector<Exercise> series = MakeSeries(code, 10);

  // Right.
  Type(series[0].solution);
  Key(Qt::Key_Return);
  EXPECT_TRUE(Feedback().contains("✔ Richtig!")) << Feedback().toStdString();
  EXPECT_EQ(Text("Fortschritt"), "Aufgabe 1 von 10 · 1 richtig · 1 in Folge");
  Key(Qt::Key_Return);  // the next task is one key away
  EXPECT_EQ(pane->CurrentIndex(), 1);

  // Wrong: the right beginning, the first wrong character boxed with a
  // caret under it, the explanation, what should have come next framed in
  // the task's tree, the answer's own tree with its differing nodes.
  const std::string wrong = *SwappedOperands(series[1].solution);
  const AnswerCheck check = CheckAnswer(series[1], wrong);
  ASSERT_FALSE(check.right);
  ASSERT_TRUE(check.mistake);
  Type(wrong);
  Key(Qt::Key_Return);
  const std::u32string characters = AnswerCharacters(wrong);
  const std::size_t at = check.mistake->wrongPosition - 1;
  const QString marked = QString::fromStdString(Utf8Of(characters.substr(0, at))) + '[' +
                         QString::fromStdString(Utf8Of(characters.substr(at, 1))) + ']' +
                         QString::fromStdString(Utf8Of(characters.substr(at + 1))) + '\n' +
                         QString(int(at) + 1, ' ') + '^';
  EXPECT_TRUE(Feedback().contains(marked)) << Feedback().toStdString() << "\n"
                                           << marked.toStdString();
  for (const std::string& line : check.explanation)
    EXPECT_TRUE(Feedback().contains(QString::fromStdString(line))) << line;
  EXPECT_TRUE(pane->TaskTree().isVisible());
  ASSERT_NE(check.mistake->expectedNext, nullptr);
  EXPECT_EQ(pane->TaskTree().Highlighted(),
            std::vector<int>{LayoutIndex(series[1].tree.get(), check.mistake->expectedNext)});
  ASSERT_TRUE(check.answerTree);
  EXPECT_TRUE(pane->AnswerTreeView().isVisible());
  std::vector<int> differing(check.answerTree->differingNodes.begin(),
                             check.answerTree->differingNodes.end());
  EXPECT_FALSE(differing.empty());
  EXPECT_EQ(pane->AnswerTreeView().Highlighted(), differing);
  EXPECT_EQ(Text("Fortschritt"), "Aufgabe 2 von 10 · 1 richtig · 0 in Folge");

  // "Schritt für Schritt" replays the reading of the task's term.
  ASSERT_TRUE(Child<QPushButton>("SchrittFuerSchritt").isVisible());
  Key(Qt::Key_F, Qt::AltModifier);
  ASSERT_NE(window.StepWindow(), nullptr);
  ASSERT_NE(window.StepWindow()->Steps(), nullptr);
  EXPECT_EQ(window.StepWindow()->Steps()->Text(),
            NotationText(series[1].tree.get(), series[1].notation));
  pane->activateWindow();
  pane->FocusTask();
  Key(Qt::Key_Return);
  EXPECT_EQ(pane->CurrentIndex(), 2);

  // The solution shown counts as not solved.
  Key(Qt::Key_I, Qt::AltModifier);
  EXPECT_TRUE(Feedback().contains(QString::fromStdString(series[2].solution)));
  EXPECT_EQ(Text("Fortschritt"), "Aufgabe 3 von 10 · 1 richtig · 0 in Folge");
  Key(Qt::Key_N, Qt::AltModifier);

  for (int task = 3; task < 10; ++task) {
    EXPECT_EQ(pane->CurrentIndex(), task);
    Type(series[task].solution);
    Key(Qt::Key_Return);
    Key(Qt::Key_Return);
  }
  ASSERT_TRUE(pane->Finished());
  EXPECT_EQ(Text("Zusammenfassung"), "Geschafft! 8 richtig, 1 falsch, 1 Lösungen gezeigt.");

  // The sheet: code, Name line, every task with the answer and the solution.
  QTemporaryDir folder;
  const QString pdf = folder.filePath("ergebnis.pdf");
  dialogs.AnswerPrint(pdf);
  Key(Qt::Key_K, Qt::AltModifier);
  ASSERT_EQ(dialogs.printDialogs.size(), 1u);
  EXPECT_EQ(dialogs.printDialogs[0], "Ergebnis drucken");
  const QString sheet = PdfText(pdf).simplified();
  EXPECT_TRUE(sheet.contains("Aufgabencode: " + QString::fromStdString(CodeText(code))));
  EXPECT_TRUE(sheet.contains("Name:"));
  EXPECT_TRUE(
      sheet.contains("Antwort: " + QString::fromStdString(series[0].solution) + " — richtig"));
  EXPECT_TRUE(sheet.contains("Antwort: " + QString::fromStdString(wrong) + " — falsch"));
  EXPECT_TRUE(sheet.contains("Antwort: keine — Lösung gezeigt"));
  for (const Exercise& exercise : series)
    EXPECT_TRUE(sheet.contains("Lösung: " + QString::fromStdString(exercise.solution)))
        << exercise.solution;

  // "Nochmal" starts the same series again.
  Key(Qt::Key_N, Qt::AltModifier);
  EXPECT_FALSE(pane->Finished());
  EXPECT_EQ(pane->Code(), code);
  EXPECT_EQ(Text("Fortschritt"), "Aufgabe 1 von 10 · 0 richtig · 0 in Folge");
}

TEST_F(PracticePane, AReihenfolgeTaskByClicksAndByKeys) {
  ExerciseCode code{2, ExerciseKind::Reihenfolge, 7};
  Load(code);
  const std::vector<Exercise> series = MakeSeries(code, 2);

  // By clicks on the node centres: a wrong one is crossed out and the rule
  // explained; the pupil goes on from the right node.
  std::vector<int> order = AskedOrder(series[0]);
  ASSERT_GE(order.size(), 3u);
  const int wrongNode = order[1];
  ClickNode(wrongNode);
  EXPECT_EQ(pane->TaskTree().Crossed(), wrongNode);
  EXPECT_EQ(pane->TaskTree().NumberOf(wrongNode), 0);
  const char* rule = series[0].asked == Asked::Preorder
                         ? "Preorder: erst die Wurzel, dann ihr linker Teilbaum"
                     : series[0].asked == Asked::Inorder ? "Inorder: erst der linke Teilbaum"
                                                         : "Postorder: erst der linke Teilbaum";
  EXPECT_TRUE(Feedback().contains(rule)) << Feedback().toStdString();
  for (std::size_t k = 0; k < order.size(); ++k) {
    ClickNode(order[k]);
    EXPECT_EQ(pane->TaskTree().NumberOf(order[k]), int(k) + 1);
  }
  EXPECT_EQ(pane->TaskTree().Crossed(), NoNode);
  EXPECT_TRUE(Feedback().contains("mit Fehlern"));
  EXPECT_EQ(Text("Fortschritt"), "Aufgabe 1 von 10 · 0 richtig · 0 in Folge");
  Key(Qt::Key_Return);
  ASSERT_EQ(pane->CurrentIndex(), 1);

  // By keys: Left and Right walk the drawing in inorder, Enter names.
  ASSERT_EQ(QApplication::focusWidget(), &pane->TaskTree());
  order = AskedOrder(series[1]);
  std::vector<const TBinBaum*> inorder;
  Walk(series[1].tree.get(), Notation::Inorder, inorder);
  const auto place = [&](int node) {
    for (std::size_t i = 0; i < inorder.size(); ++i)
      if (LayoutIndex(series[1].tree.get(), inorder[i]) == node) return int(i);
    return -1;
  };
  int here = place(0);
  for (std::size_t k = 0; k < order.size(); ++k) {
    const int there = place(order[k]);
    for (; here < there; ++here) Key(Qt::Key_Right);
    for (; here > there; --here) Key(Qt::Key_Left);
    ASSERT_EQ(pane->TaskTree().Selected(), order[k]);
    Key(Qt::Key_Return);
    EXPECT_EQ(pane->TaskTree().NumberOf(order[k]), int(k) + 1);
  }
  EXPECT_TRUE(Feedback().contains("✔ Richtig!"));
  EXPECT_EQ(Text("Fortschritt"), "Aufgabe 2 von 10 · 1 richtig · 1 in Folge");
}

TEST_F(PracticePane, AWrongValueRevealsTheSubtermValuesOneAtATime) {
  ExerciseCode code{2, ExerciseKind::Auswerten, 3};
  Load(code);
  const Exercise& exercise = pane->Current();
  const std::string wrong = exercise.solution == "0" ? "1" : "0";
  const AnswerCheck check = CheckAnswer(exercise, wrong);
  ASSERT_GE(check.valueSteps.size(), 2u);
  Type(wrong);
  Key(Qt::Key_Return);
  ASSERT_TRUE(Child<QPushButton>("TeilergebnisseZeigen").isVisible());
  for (std::size_t k = 0; k < check.valueSteps.size(); ++k) {
    Key(Qt::Key_B, Qt::AltModifier);
    for (std::size_t j = 0; j < check.valueSteps.size(); ++j) {
      const int node = LayoutIndex(exercise.tree.get(), check.valueSteps[j].node);
      EXPECT_EQ(
          pane->TaskTree().LabelOf(node),
          j <= k ? "= " + QString::fromStdString(ValueLabel(check.valueSteps[j].value)) : QString())
          << k << " " << j;
    }
  }
}

TEST_F(PracticePane, TheSeriesSurvivesAReadCommandAndANewSeriesTakesLevelAndKind) {
  Load(ExerciseCode{1, ExerciseKind::Umschreiben, 99});
  Type(pane->Current().solution);
  Key(Qt::Key_Return);
  const ExerciseCode code = pane->Code();
  const QString progress = Text("Fortschritt");
  window.ReadTerm(Notation::Inorder, TermText("1+2"));
  EXPECT_EQ(pane->Code(), code);
  EXPECT_EQ(Text("Fortschritt"), progress);

  Child<QSpinBox>("Stufe").setValue(4);
  Child<QComboBox>("Art").setCurrentIndex(3);
  pane->activateWindow();
  pane->FocusTask();
  Key(Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(pane->Code().level, 4);
  EXPECT_EQ(pane->Code().kind, ExerciseKind::Reihenfolge);
  EXPECT_EQ(Text("Fortschritt"), "Aufgabe 1 von 10 · 0 richtig · 0 in Folge");
}

}  // namespace

namespace {

// What the tree view draws over the tree: each mark changes the picture
// around its node and nowhere near the others' places only by chance.
struct MarkCase {
  const char* mark;
  std::function<void(TPracticeTreeView&)> set;
  std::vector<int> nodes;
};

const MarkCase kMarks[] = {
    {"highlight", [](TPracticeTreeView& v) { v.SetHighlighted({1}); }, {1, 2, 3}},
    {"number", [](TPracticeTreeView& v) { v.SetNumber(4, 3); }, {4}},
    {"crossed", [](TPracticeTreeView& v) { v.SetCrossed(2); }, {2}},
    {"label", [](TPracticeTreeView& v) { v.SetLabel(1, QStringLiteral("= 3")); }, {1}},
};

void PrintTo(const MarkCase& c, std::ostream* out) { *out << c.mark; }

class EachMarkIsDrawnAtItsNode : public ::testing::TestWithParam<MarkCase> {};

TEST_P(EachMarkIsDrawnAtItsNode, AroundTheNode) {
  TermText text("12+3*");
  const std::unique_ptr<TBinBaum> tree = ReaderOf(Notation::Postorder)(text);
  TPracticeTreeView view;
  view.resize(400, 300);
  view.SetTree(tree.get());
  const QImage plain = view.grab().toImage();
  const TreeLayout layout = view.Layout();
  ASSERT_EQ(layout.nodes.size(), 5u);
  const auto& [mark, set, nodes] = GetParam();
  view.ClearMarks();
  set(view);
  const QImage marked = view.grab().toImage();
  // A subtree's highlight frames each of its nodes.
  QRegion near;
  for (const int node : nodes) {
    const TextCell cell = HitArea(layout.nodes[node].cell);
    near += QRect(cell.left, cell.top, cell.width, cell.height).adjusted(-30, -20, 60, 20);
  }
  int changed = 0, changedElsewhere = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x)
      if (plain.pixel(x, y) != marked.pixel(x, y))
        ++(near.contains(QPoint(x, y)) ? changed : changedElsewhere);
  EXPECT_GT(changed, 10);
  EXPECT_EQ(changedElsewhere, 0);
}

INSTANTIATE_TEST_SUITE_P(PracticeTreeView, EachMarkIsDrawnAtItsNode, ::testing::ValuesIn(kMarks),
                         [](const auto& info) { return ProseName(info.index, info.param.mark); });

}  // namespace
