#include "io/step_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

#include "io/main_window.h"
#include "io/step_state_view.h"
#include "io/step_text_line.h"
#include "io/tree_explorer.h"
#include "platform/code_page.h"
#include "platform/paint_box_widget.h"
#include "steps/reading_steps.h"
#include "steps/step_texts.h"
#include "testsupport/dialog_driver.h"
#include "testsupport/recording_paint_box.h"
#include "testsupport/scripted_dialogs.h"

namespace {

// One text the term line drew, as it was drawn.
struct DrawnText {
  QString text;
  QColor colour;
  bool bold;
  bool underlined;
  bool struckOut;
  // The colour of the cell filled under it, if one was.
  std::optional<QColor> fill;
};

// A paint device that keeps what is drawn on it: each text with its pen and
// font, and each filled rectangle, which belongs to the text drawn next.
class TRecordingEngine : public QPaintEngine {
 public:
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  Type type() const override { return User; }
  void drawRects(const QRect*, int count) override { Fill(count); }
  // Lines and outlines are no text: kept out of the record.
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
  void drawPath(const QPainterPath&) override {}
  void drawRects(const QRectF*, int count) override { Fill(count); }
  void drawTextItem(const QPointF&, const QTextItem& item) override {
    const QFont font = item.font();
    texts.push_back({item.text(), painter()->pen().color(), font.bold(), font.underline(),
                     font.strikeOut(), fill});
    fill.reset();
  }
  std::vector<DrawnText> texts;

 private:
  void Fill(int count) {
    if (count > 0 && painter()->brush().style() == Qt::SolidPattern)
      fill = painter()->brush().color();
  }
  std::optional<QColor> fill;
};

class TRecordingDevice : public QPaintDevice {
 public:
  explicit TRecordingDevice(QSize size) : size_(size) {}
  QPaintEngine* paintEngine() const override { return &engine; }
  mutable TRecordingEngine engine;

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return size_.width();
      case PdmHeight:
        return size_.height();
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmNumColors:
        return INT_MAX;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return 0;
    }
  }

 private:
  QSize size_;
};

// What the pane's term line draws now.
std::vector<DrawnText> DrawnLine(const TStepWindow& steps) {
  const TStepTextLine* line = steps.findChild<TStepTextLine*>("Text");
  if (!line) return {};
  TRecordingDevice device(line->size());
  const_cast<TStepTextLine*>(line)->render(&device);
  return device.engine.texts;
}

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
  // The line draws every character once: the one taken bold, underlined
  // and on the highlight, those before it grey and struck through.
  const std::vector<DrawnText> drawn = DrawnLine(steps);
  ASSERT_EQ(drawn.size(), model.Text().size());
  std::size_t read = 0;
  for (std::size_t s = 0; s <= step; ++s)
    if (const auto taken = model.Taken(s)) read = *taken + 1;
  const QColor highlight = steps.palette().color(QPalette::Highlight);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(drawn[i].text, ToUnicode(TermText(model.Text().substr(i, 1))));
    const bool current = model.Taken(step) == i;
    EXPECT_EQ(drawn[i].bold, current);
    EXPECT_EQ(drawn[i].underlined, current);
    EXPECT_EQ(drawn[i].fill == highlight, current);
    EXPECT_EQ(drawn[i].struckOut, !current && i < read);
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

// Every character of any text is drawn inside the line, which is as high as
// its lines need, and a screen reader hears the text as it is drawn.
TEST_F(StepWindow, TheTextLineShowsAndSaysEveryCharacter) {
  const struct {
    std::string text;
    QString said;
  } cases[] = {
      {"", "(leerer Text)"},
      {"1+2", "1+2"},
      {std::string("1\x01+\0", 4), QString::fromUtf8("1\u2401+\u2400")},
      {std::string(255, '1'), QString(255, '1')},
      {std::string(127, '(') + "1" + std::string(127, ')'),
       QString(127, '(') + "1" + QString(127, ')')},
  };
  // Room for the longest line and all else the pane shows.
  window.resize(1904, 1009);
  TStepWindow& steps = Open();
  const TStepTextLine* line = steps.findChild<TStepTextLine*>("Text");
  ASSERT_NE(line, nullptr);
  for (const auto& [text, said] : cases) {
    SCOPED_TRACE(said.toStdString());
    Read("MI_Inorder", text);
    QApplication::processEvents();
    QAccessibleInterface* spoken =
        QAccessible::queryAccessibleInterface(const_cast<TStepTextLine*>(line));
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->role(), QAccessible::StaticText);
    EXPECT_EQ(spoken->text(QAccessible::Name), said);
    const std::vector<DrawnText> drawn = DrawnLine(steps);
    if (text.empty()) {
      ASSERT_EQ(drawn.size(), 1u);
      EXPECT_EQ(drawn[0].text, said);
      EXPECT_EQ(drawn[0].colour, ReadColour(steps.palette()));
      continue;
    }
    QString all;
    for (const DrawnText& shown : drawn) all += shown.text;
    EXPECT_EQ(all, said);
    for (std::size_t i = 0; i < text.size(); ++i) {
      ASSERT_TRUE(line->rect().contains(line->CellOf(i)))
          << i << " of a line " << line->height() << " high";
      if (i > 0) {
        ASSERT_FALSE(line->CellOf(i).intersects(line->CellOf(i - 1))) << i;
      }
    }
  }
}

TEST_F(StepWindow, TheTextLineFollowsANewPalette) {
  Read("MI_Inorder", "1+2");
  TStepWindow& steps = Open();
  QTest::keyClick(&steps, Qt::Key_Right);
  QPalette dark = steps.palette();
  dark.setColor(QPalette::Highlight, QColor(0x12, 0x34, 0x56));
  steps.setPalette(dark);
  const std::vector<DrawnText> drawn = DrawnLine(steps);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].fill, QColor(0x12, 0x34, 0x56)) << "the character read is on the highlight";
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
    const std::vector<DrawnText> drawn = DrawnLine(steps);
    EXPECT_EQ(std::count_if(
                  drawn.begin(), drawn.end(),
                  [&](const DrawnText& shown) { return shown.colour == grey && shown.struckOut; }),
              2);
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

namespace {

// The state's texts are measured once in a font: a larger font makes a
// larger state at once.
TEST_F(StepWindow, TheStateFollowsANewFont) {
  Read("MI_Inorder", "(1+2)*(3-4)");
  TStepWindow& steps = Open();
  steps.GoTo(4);
  TStepStateView* state = steps.findChild<TStepStateView*>("State");
  ASSERT_NE(state, nullptr);
  const QSize before = state->sizeHint();
  QFont larger = state->font();
  larger.setPointSizeF(larger.pointSizeF() * 2);
  state->setFont(larger);
  EXPECT_GT(state->sizeHint().width(), before.width() * 3 / 2);
  EXPECT_GT(state->sizeHint().height(), before.height() * 3 / 2);
}

}  // namespace

namespace {

// What the term line shows after each step, kept from the step before, is
// what a line drawn afresh at that step shows; and each step asks for the
// cells it changes to be painted again: the old and the new current one and
// those read since.
TEST_F(StepWindow, EachStepRepaintsTheCellsItChanges) {
  Read("MI_Inorder", "(1+2)*(3-4)");
  TStepWindow& steps = Open();
  TStepTextLine* line = steps.findChild<TStepTextLine*>("Text");
  ASSERT_NE(line, nullptr);
  QApplication::processEvents();
  struct TPaints : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
      return false;
    }
    QRegion region;
  } paints;
  line->installEventFilter(&paints);
  const ReadingSteps& model = *steps.Steps();
  std::size_t read = 0;
  std::optional<std::size_t> current;
  for (std::size_t step = 1; step < model.Count(); ++step) {
    SCOPED_TRACE(step);
    (void)line->grab();
    paints.region = QRegion();
    QTest::keyClick(&steps, Qt::Key_Right);
    QApplication::processEvents();
    const std::optional<std::size_t> was = current;
    const std::size_t before = read;
    current = model.Taken(step);
    if (current) read = *current + 1;
    if (was) {
      EXPECT_TRUE(paints.region.contains(line->CellOf(*was)));
    }
    if (current) {
      EXPECT_TRUE(paints.region.contains(line->CellOf(*current)));
    }
    for (std::size_t i = before; i < read; ++i)
      EXPECT_TRUE(paints.region.contains(line->CellOf(i)));

    TStepTextLine fresh(&steps);
    fresh.setFont(line->font());
    fresh.resize(line->size());
    fresh.SetText(model.Text());
    fresh.SetProgress(read, current);
    EXPECT_EQ(line->grab().toImage(), fresh.grab().toImage());
  }
  line->removeEventFilter(&paints);
}

}  // namespace
