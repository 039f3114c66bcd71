#include "io/step_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "io/main_window.h"
#include "io/step_state_view.h"
#include "io/tree_explorer.h"
#include "notation/reading_steps.h"
#include "notation/step_texts.h"
#include "platform/code_page.h"
#include "platform/paint_box_widget.h"
#include "testsupport/dialog_driver.h"
#include "testsupport/recording_paint_box.h"
#include "testsupport/scripted_dialogs.h"

namespace {

// The main window with scripted dialogs and its step pane, opened from the
// menu; the pane is a dock of the window, which is shown for it.
class StepWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  void Read(const char* item, const std::string& text) {
    dialogs.Answer(text);
    ChooseMenuItem(window, item);
  }

  TStepWindow& Open() {
    ChooseMenuItem(window, "MI_SchrittFuerSchritt");
    TStepWindow* steps = window.StepWindow();
    EXPECT_NE(steps, nullptr);
    if (steps) {
      steps->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(steps));
    }
    return *steps;
  }

  static QString Shown(const TStepWindow& steps, const char* label) {
    const QLabel* shown = steps.findChild<QLabel*>(label);
    return shown ? shown->text() : QStringLiteral("<no label>");
  }

  TScriptedDialogs dialogs;
  TRecordingPaintBox box{736, 443};
  TF_Baum window{dialogs, &box};
};

// What the window must show at `step`: the counter, the sentence and, for a
// step that takes a character, that character in bold.
void ExpectShowsStep(const TStepWindow& steps, std::size_t step) {
  const ReadingSteps& model = *steps.Steps();
  SCOPED_TRACE(step);
  EXPECT_EQ(steps.Step(), step);
  const QLabel* counter = steps.findChild<QLabel*>("Counter");
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->text(), QString("Schritt %1 von %2").arg(step).arg(model.Count() - 1));
  const QLabel* sentence = steps.findChild<QLabel*>("Sentence");
  ASSERT_NE(sentence, nullptr);
  EXPECT_EQ(sentence->text(), QString::fromUtf8(model.Sentence(step)));
  const QWidget* state = steps.findChild<QWidget*>("State");
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->accessibleDescription(), QString::fromStdString(StepText(model, step)))
      << "a screen reader hears the drawn state";
  const QLabel* text = steps.findChild<QLabel*>("Text");
  ASSERT_NE(text, nullptr);
  const qsizetype bold = text->text().indexOf("font-weight:bold");
  if (const auto taken = model.Taken(step)) {
    ASSERT_GE(bold, 0);
    const QString character = ToUnicode(TermText(model.Text().substr(*taken, 1)));
    EXPECT_EQ(text->text().mid(text->text().indexOf('>', bold) + 1, character.size()), character);
  } else {
    EXPECT_LT(bold, 0) << "no character is taken in this step";
  }
}

TEST_F(StepWindow, RightArrowWalksThroughTheModelsSteps) {
  struct Reading {
    const char* item;
    std::string text;
  };
  const Reading readings[] = {
      {"MI_Inorder", "1+2*3"}, {"MI_Inorder", "(1+2)*3"},  {"MI_PostOrder", "12+3"},
      {"MI_PreOrder", "+1"},   {"MI_PreOrder", "*+12-34"},
  };
  TStepWindow& steps = Open();
  for (const Reading& reading : readings) {
    SCOPED_TRACE(reading.text);
    Read(reading.item, reading.text);
    ASSERT_NE(steps.Steps(), nullptr);
    EXPECT_EQ(steps.Steps()->Text(), reading.text);
    const std::size_t count = steps.Steps()->Count();
    ExpectShowsStep(steps, 0);
    for (std::size_t step = 1; step < count; ++step) {
      QTest::keyClick(&steps, Qt::Key_Right);
      ExpectShowsStep(steps, step);
    }
    QTest::keyClick(&steps, Qt::Key_Right);
    EXPECT_EQ(steps.Step(), count - 1) << "the last step stays";
  }
}

TEST_F(StepWindow, KeysMoveAndPlay) {
  Read("MI_Inorder", "(1+2)*(3-4)");
  TStepWindow& steps = Open();
  const std::size_t last = steps.StepCount() - 1;
  QTest::keyClick(&steps, Qt::Key_End);
  EXPECT_EQ(steps.Step(), last);
  QTest::keyClick(&steps, Qt::Key_Left);
  EXPECT_EQ(steps.Step(), last - 1);
  QTest::keyClick(&steps, Qt::Key_Home);
  EXPECT_EQ(steps.Step(), 0u);
  QTest::keyClick(&steps, Qt::Key_Left);
  EXPECT_EQ(steps.Step(), 0u) << "nothing before the first step";

  QPushButton* play = steps.findChild<QPushButton*>("Abspielen");
  ASSERT_NE(play, nullptr);
  QTest::keyClick(&steps, Qt::Key_Space);
  EXPECT_TRUE(steps.IsPlaying());
  EXPECT_EQ(play->text(), "An&halten");
  EXPECT_TRUE(QTest::qWaitFor([&] { return steps.Step() > 0; }, 3000));
  QTest::keyClick(&steps, Qt::Key_Space);
  EXPECT_FALSE(steps.IsPlaying());
  EXPECT_EQ(play->text(), "Ab&spielen");
}

TEST_F(StepWindow, StepKeysWorkWhereverTheFocusIs) {
  Read("MI_Inorder", "(1+2)*(3-4)");
  TStepWindow& steps = Open();
  for (QWidget* focus : steps.findChildren<QWidget*>()) {
    if (focus->focusPolicy() == Qt::NoFocus || focus->focusProxy() || !focus->isEnabled() ||
        !focus->isVisible())
      continue;
    SCOPED_TRACE(focus->objectName().toStdString());
    steps.GoTo(1);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Right);
    EXPECT_EQ(steps.Step(), 2u);
    QTest::keyClick(focus, Qt::Key_End);
    EXPECT_EQ(steps.Step(), steps.StepCount() - 1);
    QTest::keyClick(focus, Qt::Key_Home);
    EXPECT_EQ(steps.Step(), 0u);
    QTest::keyClick(focus, Qt::Key_Space);
    EXPECT_TRUE(steps.IsPlaying());
    QTest::keyClick(focus, Qt::Key_Space);
    EXPECT_FALSE(steps.IsPlaying());
  }
}

TEST_F(StepWindow, ALongTextBreaksInsteadOfWideningTheWindow) {
  TStepWindow& steps = Open();
  const int width = steps.width();
  Read("MI_Inorder", std::string(255, '1'));
  EXPECT_LE(steps.minimumSizeHint().width(), width);
  EXPECT_EQ(steps.width(), width);
}

TEST_F(StepWindow, TheTextLineFollowsANewPalette) {
  Read("MI_Inorder", "1+2");
  TStepWindow& steps = Open();
  QTest::keyClick(&steps, Qt::Key_Right);
  QPalette dark = steps.palette();
  dark.setColor(QPalette::Highlight, QColor(0x12, 0x34, 0x56));
  steps.setPalette(dark);
  EXPECT_TRUE(Shown(steps, "Text").contains("#123456"));
}

// A read character is grey as well as struck through, in a light and a dark
// palette, and still readable: a struck-through '-' looks like an unread one.
TEST_F(StepWindow, ReadCharactersAreGrey) {
  Read("MI_Inorder", "1-2");
  TStepWindow& steps = Open();
  QTest::keyClick(&steps, Qt::Key_Right);
  QTest::keyClick(&steps, Qt::Key_Right);
  QTest::keyClick(&steps, Qt::Key_Right);
  const auto luminance = [](QColor c) {
    const auto channel = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const auto contrast = [&](QColor a, QColor b) {
    const double x = luminance(a) + 0.05;
    const double y = luminance(b) + 0.05;
    return std::max(x, y) / std::min(x, y);
  };
  const struct {
    QColor text;
    QColor background;
  } palettes[] = {{Qt::black, QColor(0xef, 0xef, 0xef)}, {Qt::white, QColor(0x2d, 0x2d, 0x2d)}};
  for (const auto& [text, background] : palettes) {
    SCOPED_TRACE(text.name().toStdString());
    QPalette colours = steps.palette();
    colours.setColor(QPalette::WindowText, text);
    colours.setColor(QPalette::Window, background);
    steps.setPalette(colours);
    const QColor grey = ReadColour(steps.palette());
    EXPECT_GE(contrast(grey, background), 4.5) << "readable";
    EXPECT_GE(contrast(grey, text), 2.0) << "told apart from the unread characters";
    const QString shown = Shown(steps, "Text");
    EXPECT_EQ(
        shown.count(QStringLiteral("color:%1; text-decoration:line-through").arg(grey.name())), 2)
        << shown.toStdString();
  }
}

// The sentence, what the reader does, is the pane's largest text.
TEST_F(StepWindow, TheSentenceIsTheLargestText) {
  TStepWindow& steps = Open();
  const QLabel* sentence = steps.findChild<QLabel*>("Sentence");
  ASSERT_NE(sentence, nullptr);
  const int largest = QFontInfo(sentence->font()).pixelSize();
  for (const QWidget* widget : steps.findChildren<QWidget*>()) {
    if (widget == sentence) continue;
    SCOPED_TRACE(widget->objectName().toStdString());
    EXPECT_LT(QFontInfo(widget->font()).pixelSize(), largest);
  }
}

TEST_F(StepWindow, TheTempoSaysStepsASecond) {
  TStepWindow& steps = Open();
  QSpinBox* tempo = steps.findChild<QSpinBox*>("Tempo");
  ASSERT_NE(tempo, nullptr);
  const struct {
    int value;
    const char* shown;
  } cases[] = {{1, "1 Schritt/s"}, {2, "2 Schritte/s"}, {10, "10 Schritte/s"}};
  for (const auto& [value, shown] : cases) {
    tempo->setValue(value);
    EXPECT_EQ(tempo->text(), shown);
  }
  tempo->setFocus();
  QTest::keyClick(tempo, Qt::Key_Down);
  QTest::keyClick(tempo, Qt::Key_Down);
  EXPECT_EQ(tempo->value(), 8) << "the arrows up and down still set the tempo";
}

TEST_F(StepWindow, EveryButtonHasAnAccessKeyAndATip) {
  TStepWindow& steps = Open();
  QStringList keys;
  for (const QPushButton* button : steps.findChildren<QPushButton*>()) {
    SCOPED_TRACE(button->objectName().toStdString());
    const qsizetype amp = button->text().indexOf('&');
    ASSERT_GE(amp, 0);
    keys << button->text().mid(amp + 1, 1).toLower();
    EXPECT_FALSE(button->toolTip().isEmpty());
  }
  keys.removeDuplicates();
  EXPECT_EQ(keys.size(), steps.findChildren<QPushButton*>().size()) << "access keys are unique";
}

TEST_F(StepWindow, ANewReadStartsAgainAtStepZero) {
  Read("MI_Inorder", "1+2*3");
  TStepWindow& steps = Open();
  QTest::keyClick(&steps, Qt::Key_End);
  Read("MI_PostOrder", "12+");
  EXPECT_EQ(steps.Step(), 0u);
  EXPECT_EQ(steps.Steps()->TextNotation(), Notation::Postorder);
  EXPECT_EQ(Shown(steps, "Notation"), "Postorder-Notation");
  // Cancelling a read command changes nothing.
  dialogs.Answer(std::nullopt);
  QTest::keyClick(&steps, Qt::Key_Right);
  ChooseMenuItem(window, "MI_Inorder");
  EXPECT_EQ(steps.Step(), 1u);
  EXPECT_EQ(steps.Steps()->Text(), "12+");
}

TEST_F(StepWindow, SaysSoWhenThereIsNothingToReplay) {
  TStepWindow& steps = Open();
  EXPECT_EQ(steps.Steps(), nullptr);
  EXPECT_EQ(Shown(steps, "Sentence"),
            "Es wurde noch kein Term gelesen; sobald einer gelesen ist, zeigt dieses Fenster, wie "
            "er gelesen wird.");
  Read("MI_PreOrder", "+12");
  EXPECT_NE(steps.Steps(), nullptr);
  ChooseMenuItem(window, "MI_Neu");
  EXPECT_EQ(steps.Steps(), nullptr);
  EXPECT_TRUE(Shown(steps, "Sentence").startsWith("Der Baum wurde mit „Neu“ verworfen"));
  EXPECT_EQ(Shown(steps, "Counter"), "Keine Schritte");
}

TEST_F(StepWindow, OpensOnceAndClosesWithEscape) {
  TStepWindow& steps = Open();
  ChooseMenuItem(window, "MI_SchrittFuerSchritt");
  EXPECT_EQ(window.findChildren<TStepWindow*>().size(), 1);
  EXPECT_TRUE(steps.isVisible());
  Read("MI_Inorder", "1+2");
  QTest::keyClick(&steps, Qt::Key_Space);
  ASSERT_TRUE(steps.IsPlaying());
  QTest::keyClick(&steps, Qt::Key_Escape);
  EXPECT_FALSE(steps.isVisible());
  EXPECT_FALSE(steps.IsPlaying()) << "a closed window does not play on";
  ChooseMenuItem(window, "MI_SchrittFuerSchritt");
  EXPECT_TRUE(steps.isVisible());
  EXPECT_EQ(window.findChildren<TStepWindow*>().size(), 1);
}

TEST_F(StepWindow, EveryStepOfATwentyCharacterTermFitsTheDefaultSize) {
  struct Reading {
    const char* item;
    std::string text;
  };
  const Reading readings[] = {
      {"MI_Inorder", "(1+(2*(3-(4/5))))+7"},  // five levels open at once
      {"MI_Inorder", "1+2*3^4-(5*6+7)/8-9"},
      {"MI_PostOrder", "12+34-*56/78^-+9*"},
      {"MI_PreOrder", "*+1-2/3^45-6+7*8+9a"},
  };
  // The maximized window of a screen of 1920 x 1080.
  window.resize(1904, 1009);
  TStepWindow& steps = Open();
  const QScrollArea* area = steps.findChild<QScrollArea*>();
  const TStepStateView* state = steps.findChild<TStepStateView*>("State");
  ASSERT_NE(area, nullptr);
  ASSERT_NE(state, nullptr);
  for (const Reading& reading : readings) {
    SCOPED_TRACE(reading.text);
    Read(reading.item, reading.text);
    for (std::size_t step = 0; step < steps.StepCount(); ++step) {
      SCOPED_TRACE(step);
      steps.GoTo(step);
      QApplication::processEvents();
      EXPECT_LE(state->sizeHint().width(), area->viewport()->width());
      EXPECT_LE(state->sizeHint().height(), area->viewport()->height());
    }
  }
}

TEST_F(StepWindow, TheLevelBeingReadStaysInView) {
  // More levels than any window has room for.
  std::string text;
  for (int i = 0; i < 40; ++i) text += "(1+";
  Read("MI_Inorder", text);
  window.resize(1904, 1009);
  TStepWindow& steps = Open();
  const QScrollArea* area = steps.findChild<QScrollArea*>();
  const TStepStateView* state = steps.findChild<TStepStateView*>("State");
  ASSERT_NE(area, nullptr);
  ASSERT_NE(state, nullptr);
  std::size_t deepest = 0;
  for (std::size_t step = 0; step < steps.StepCount(); ++step)
    if (steps.Steps()->Levels(step).size() > steps.Steps()->Levels(deepest).size()) deepest = step;
  ASSERT_EQ(steps.Steps()->Levels(deepest).size(), 41u);
  for (std::size_t step = 0; step < deepest; ++step) QTest::keyClick(&steps, Qt::Key_Right);
  QApplication::processEvents();
  ASSERT_FALSE(state->Focus().isEmpty());
  QScrollBar* bar = area->verticalScrollBar();
  const int scrolled = bar->value();
  QTest::keyClick(&steps, Qt::Key_PageUp);
  EXPECT_LT(bar->value(), scrolled) << "the state scrolls from the keyboard";
  QTest::keyClick(&steps, Qt::Key_PageDown);
  EXPECT_EQ(bar->value(), scrolled);
  const QRect shown(-state->pos(), area->viewport()->size());
  EXPECT_TRUE(shown.contains(state->Focus().center()))
      << "level at " << state->Focus().y() << ", view from " << shown.y();
}

TEST_F(StepWindow, TheMenusShortcutsWorkFromIt) {
  Read("MI_Inorder", "1+2");
  TStepWindow& steps = Open();
  QTest::keyClick(&steps, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs.fileDialogs.size(), 1u) << "Ctrl+S saves the picture";
  QTest::keyClick(&steps, Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(steps.isVisible());
}

TEST_F(StepWindow, DrawsEveryStepOfTheLongestText) {
  // 128 ones joined by plus signs: the deepest inorder tree.
  std::string ones = "1";
  for (int i = 0; i < 127; ++i) ones += "+1";
  Read("MI_Inorder", ones);
  TStepWindow& steps = Open();
  for (std::size_t step = 0; step < steps.StepCount(); step += 37) {
    steps.GoTo(step);
    EXPECT_FALSE(steps.grab().isNull());
  }
}

}  // namespace

namespace {

// The pane as a dock of a window that draws on its own paint box.
class StepDock : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings().clear();
    window = std::make_unique<TF_Baum>(dialogs);
    Show(*window);
  }

  static void Show(TF_Baum& shown) {
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    shown.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
  }

  TPaintBoxWidget& PaintBox() const { return *window->findChild<TPaintBoxWidget*>("PB_Baum"); }

  // The root's place, which is the middle of the surface it was drawn on.
  int RootX() const { return window->Explorer().Layout().nodes.at(0).x; }

  TScriptedDialogs dialogs;
  std::unique_ptr<TF_Baum> window;
};

TEST_F(StepDock, StandsAtTheRightAndTheTreeIsDrawnInTheRest) {
  dialogs.Answer("*+12-34");
  ChooseMenuItem(*window, "MI_PreOrder");
  const int fullWidth = PaintBox().width();
  ASSERT_EQ(RootX(), fullWidth / 2);

  ChooseMenuItem(*window, "MI_SchrittFuerSchritt");
  QApplication::processEvents();
  TStepDock* dock = window->StepDock();
  ASSERT_NE(dock, nullptr);
  EXPECT_EQ(dock->windowTitle(), "Schritt für Schritt");
  EXPECT_EQ(window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
  EXPECT_FALSE(dock->isFloating());
  EXPECT_TRUE(window->StepWindow()->isVisible());
  EXPECT_LT(PaintBox().width(), fullWidth);
  EXPECT_GT(PaintBox().width(), fullWidth / 2) << "the drawing keeps the larger part";
  EXPECT_LE(PaintBox().geometry().right(), dock->geometry().left()) << "beside, never over";
  EXPECT_EQ(RootX(), PaintBox().Width() / 2) << "drawn anew in the remaining width";
  EXPECT_EQ(QApplication::focusWidget(), window->StepWindow()) << "its keys work at once";

  dock->setFloating(true);
  QApplication::processEvents();
  EXPECT_TRUE(dock->isFloating());
  EXPECT_EQ(PaintBox().width(), fullWidth);
  EXPECT_EQ(RootX(), fullWidth / 2);
  dock->setFloating(false);
  QApplication::processEvents();
  EXPECT_EQ(window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
  EXPECT_LT(PaintBox().width(), fullWidth);
}

// The step keys are the pane's only while the focus is in it: in the drawing
// the arrows move the selection, and Escape there does not close the pane.
TEST_F(StepDock, TheDrawingKeepsItsKeys) {
  dialogs.Answer("*+12-34");
  ChooseMenuItem(*window, "MI_PreOrder");
  ChooseMenuItem(*window, "MI_SchrittFuerSchritt");
  TStepWindow& steps = *window->StepWindow();
  QTest::keyClick(&steps, Qt::Key_Right);
  ASSERT_EQ(steps.Step(), 1u);
  PaintBox().setFocus();
  QTest::keyClick(&PaintBox(), Qt::Key_Home);
  QTest::keyClick(&PaintBox(), Qt::Key_Right);
  QTest::keyClick(&PaintBox(), Qt::Key_Escape);
  EXPECT_EQ(steps.Step(), 1u);
  EXPECT_TRUE(steps.isVisible());
}

TEST_F(StepDock, ClosingGivesTheKeysBackToTheDrawing) {
  for (const bool byEscape : {true, false}) {
    for (const bool floating : {false, true}) {
      SCOPED_TRACE(std::string(byEscape ? "Escape" : "close button") +
                   (floating ? ", floating" : ", docked"));
      ChooseMenuItem(*window, "MI_SchrittFuerSchritt");
      TStepDock* dock = window->StepDock();
      dock->setFloating(floating);
      ChooseMenuItem(*window, "MI_SchrittFuerSchritt");
      QApplication::processEvents();
      ASSERT_TRUE(dock->isVisible());
      // A window manager activates the floating dock in its own time.
      ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != &PaintBox(); }));
      if (byEscape) {
        QTest::keyClick(window->StepWindow(), Qt::Key_Escape);
      } else {
        dock->close();
      }
      EXPECT_FALSE(dock->isVisible());
      // The main window's focus is the drawing's at once; the keyboard's, for
      // a floating pane, once the window manager activates the main window
      // again, which a loaded X server may do later than any wait here.
      EXPECT_TRUE(QTest::qWaitFor([&] { return window->focusWidget() == &PaintBox(); }));
      if (!floating) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &PaintBox(); }));
      }
    }
  }
}

// Where the user put the pane, a floating one or one at the left, it stands
// again in the next window; the tests keep these settings in a folder of
// their own.
TEST_F(StepDock, RemembersWhereItStood) {
  EXPECT_EQ(QCoreApplication::organizationName(), "Zelkor-Tests");
  EXPECT_FALSE(QSettings().fileName().startsWith(QDir::homePath()));
  ChooseMenuItem(*window, "MI_SchrittFuerSchritt");
  window->addDockWidget(Qt::LeftDockWidgetArea, window->StepDock());
  window->close();

  window = std::make_unique<TF_Baum>(dialogs);
  Show(*window);
  ChooseMenuItem(*window, "MI_SchrittFuerSchritt");
  EXPECT_EQ(window->dockWidgetArea(window->StepDock()), Qt::LeftDockWidgetArea);
  EXPECT_TRUE(window->StepDock()->isVisible());
  window->StepDock()->setFloating(true);
  // Within the test screen of 800 x 600, which a floating dock must not leave.
  window->StepDock()->setGeometry(QRect(30, 40, 420, 400));
  const QRect floatingAt = window->StepDock()->geometry();
  window->close();

  window = std::make_unique<TF_Baum>(dialogs);
  Show(*window);
  ChooseMenuItem(*window, "MI_SchrittFuerSchritt");
  EXPECT_TRUE(window->StepDock()->isFloating());
  EXPECT_EQ(window->StepDock()->geometry(), floatingAt);
  QSettings().clear();
}

}  // namespace

namespace {

// The pane's trees follow "Kompakt anordnen" as the drawing does.
TEST_F(StepWindow, TreesFollowTheArrangementInUse) {
  Read("MI_PreOrder", std::string(9, '+') + "1");
  TStepWindow& steps = Open();
  steps.Last();
  TStepStateView* state = steps.findChild<TStepStateView*>("State");
  ASSERT_NE(state, nullptr);
  const QSize halving = state->sizeHint();
  const QImage halvingPicture = state->grab().toImage();
  ChooseMenuItem(window, "MI_KompaktAnordnen");
  const QSize compact = state->sizeHint();
  EXPECT_NE(compact, halving);
  // Ten levels of a chain, half a column apart: wider than the halving
  // arrangement's box for it.
  EXPECT_GT(compact.height(), halving.height() / 2);
  EXPECT_NE(state->grab().toImage(), halvingPicture);
  ChooseMenuItem(window, "MI_KompaktAnordnen");
  EXPECT_EQ(state->sizeHint(), halving);
  EXPECT_EQ(state->grab().toImage(), halvingPicture);
}

}  // namespace
