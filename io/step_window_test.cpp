#include "io/step_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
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
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <ostream>
#include <vector>

#include "io/main_window.h"
#include "io/step_state_view.h"
#include "io/step_text_line.h"
#include "io/tree_explorer.h"
#include "platform/code_page.h"
#include "platform/paint_box_widget.h"
#include "steps/reading_steps.h"
#include "steps/step_texts.h"
#include "testsupport/case_names.h"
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
  // Where it was written on the device, and the rectangle the painter was
  // clipped to then: each tree of the step view is drawn clipped to its own.
  QPointF at;
  std::optional<QRect> clip;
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
  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    const QFont font = item.font();
    std::optional<QRect> clip;
    if (painter()->hasClipping())
      clip = painter()->deviceTransform().mapRect(painter()->clipBoundingRect()).toRect();
    texts.push_back({item.text(), painter()->pen().color(), font.bold(), font.underline(),
                     font.strikeOut(), fill, painter()->deviceTransform().map(at), clip});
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

// The term line as text: a read character (grey, struck through) in braces,
// the one read in this step (bold, underlined, on the highlight) in
// brackets, an unread one as it is; one drawn in any other way as "<?>".
std::string LineLooks(const TStepWindow& steps) {
  const QColor grey = ReadColour(steps.palette());
  const QColor highlight = steps.palette().color(QPalette::Highlight);
  std::string line;
  for (const DrawnText& drawn : DrawnLine(steps)) {
    const std::string text = drawn.text.toStdString();
    const bool read = drawn.struckOut && drawn.colour == grey;
    const bool current = drawn.bold && drawn.underlined && drawn.fill == highlight;
    const bool plain =
        !drawn.struckOut && !drawn.bold && !drawn.underlined && drawn.fill != highlight;
    if (read && !drawn.bold && !drawn.underlined) {
      line += "{" + text + "}";
    } else if (current && !drawn.struckOut) {
      line += "[" + text + "]";
    } else if (plain) {
      line += text;
    } else {
      line += "<?>";
    }
  }
  return line;
}

// One tree of the step view, from the texts of its nodes in the order they
// were drawn (preorder): a node's children are the texts after it a level
// lower, the left one left of it; "+(1,2)", "_" for an empty side, a node
// on the `highlight` in brackets.
std::string TreeOf(const std::vector<DrawnText>& nodes, std::size_t& next,
                   const QColor& highlight) {
  const DrawnText& node = nodes[next++];
  std::string sides[2] = {"_", "_"};
  int children = 0;
  while (next < nodes.size() && children < 2 && nodes[next].at.y() > node.at.y() + 1) {
    const int side = children == 0 && nodes[next].at.x() < node.at.x() ? 0 : 1;
    sides[side] = TreeOf(nodes, next, highlight);
    children = side + 1;
  }
  const std::string text =
      node.fill == highlight ? "[" + node.text.toStdString() + "]" : node.text.toStdString();
  return children == 0 ? text : text + "(" + sides[0] + "," + sides[1] + ")";
}

// What the step view draws, top to bottom: each text, bold ones between
// stars, and each tree as "Baum +(1,2)", the place of the next character
// on the highlight as "[?]".
std::vector<DrawnText> DrawnTexts(const TStepStateView& state) {
  TRecordingDevice device(state.size().expandedTo(state.sizeHint()));
  const_cast<TStepStateView&>(state).render(&device);
  return device.engine.texts;
}

std::vector<std::string> DrawnState(const TStepStateView& state) {
  const std::vector<DrawnText> texts = DrawnTexts(state);
  std::vector<std::string> drawn;
  for (std::size_t i = 0; i < texts.size();) {
    if (!texts[i].clip) {
      const std::string text = texts[i].text.toStdString();
      drawn.push_back(texts[i].bold ? "*" + text + "*" : text);
      ++i;
      continue;
    }
    std::vector<DrawnText> nodes;
    for (const QRect clip = *texts[i].clip; i < texts.size() && texts[i].clip == clip; ++i)
      nodes.push_back(texts[i]);
    const QColor highlight = state.palette().color(QPalette::Highlight);
    for (std::size_t next = 0; next < nodes.size();)
      drawn.push_back("Baum " + TreeOf(nodes, next, highlight));
  }
  return drawn;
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

// All the pane shows of a step: the counter, the sentence, the term line,
// the state as drawn and as a screen reader hears it.
struct TShownStep {
  QString counter;
  QString sentence;
  std::string line;
  std::vector<std::string> state;
  QString spoken;
  bool operator==(const TShownStep&) const = default;
};

void PrintTo(const TShownStep& shown, std::ostream* out) {
  *out << shown.counter.toStdString() << " | " << shown.sentence.toStdString() << " | "
       << shown.line << " | " << ::testing::PrintToString(shown.state) << " | "
       << shown.spoken.toStdString();
}

TShownStep ShownNow(const TStepWindow& steps) {
  const auto label = [&](const char* name) {
    const QLabel* shown = steps.findChild<QLabel*>(name);
    return shown ? shown->text() : QStringLiteral("<no label>");
  };
  const TStepStateView* state = steps.findChild<TStepStateView*>("State");
  if (!state) return {};
  return {label("Counter"), label("Sentence"), LineLooks(steps), DrawnState(*state),
          state->accessibleDescription()};
}

// The right arrow goes one step on, and shows that step as going there
// directly does; the screen reader hears the state drawn; the line draws
// every character once: the one taken bold, underlined and on the
// highlight, those before it grey and struck through.
TEST_F(StepWindow, RightArrowWalksThroughTheModelsSteps) {
  struct Reading {
    const char* item;
    std::string text;
    std::size_t last;
  };
  const Reading readings[] = {
      {"MI_Inorder", "1+2*3", 8}, {"MI_Inorder", "(1+2)*3", 11}, {"MI_PostOrder", "12+3", 5},
      {"MI_PreOrder", "+1", 4},   {"MI_PreOrder", "*+12-34", 8},
  };
  TStepWindow& steps = Open();
  for (const Reading& reading : readings) {
    SCOPED_TRACE(reading.text);
    Read(reading.item, reading.text);
    ASSERT_NE(steps.Steps(), nullptr);
    const ReadingSteps& model = *steps.Steps();
    EXPECT_EQ(model.Text(), reading.text);
    ASSERT_EQ(steps.StepCount(), reading.last + 1);
    std::size_t read = 0;
    for (std::size_t step = 0; step <= reading.last; ++step) {
      SCOPED_TRACE(step);
      if (step > 0) QTest::keyClick(&steps, Qt::Key_Right);
      EXPECT_EQ(steps.Step(), step);
      const TShownStep walked = ShownNow(steps);
      EXPECT_EQ(walked.counter, QString("Schritt %1 von %2").arg(step).arg(reading.last));
      EXPECT_EQ(walked.spoken, QString::fromStdString(StepText(model, step)))
          << "a screen reader hears the drawn state";
      std::string line;
      if (const auto taken = model.Taken(step)) read = *taken + 1;
      for (std::size_t i = 0; i < model.Text().size(); ++i) {
        const std::string character(1, model.Text()[i]);
        line += model.Taken(step) == i ? "[" + character + "]"
                : i < read             ? "{" + character + "}"
                                       : character;
      }
      EXPECT_EQ(walked.line, line);
      steps.GoTo(0);
      steps.GoTo(step);
      EXPECT_EQ(ShownNow(steps), walked);
    }
    QTest::keyClick(&steps, Qt::Key_Right);
    EXPECT_EQ(steps.Step(), reading.last) << "the last step stays";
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
struct TextLineCase {
  std::string text;
  QString said;
};

const TextLineCase kTextLineCases[] = {
    {"", "(leerer Text)"},
    {"1+2", "1+2"},
    {std::string("1\x01+\0", 4), QString::fromUtf8("1\u2401+\u2400")},
    {std::string(255, '1'), QString(255, '1')},
    {std::string(127, '(') + "1" + std::string(127, ')'),
     QString(127, '(') + "1" + QString(127, ')')},
};

void PrintTo(const TextLineCase& c, std::ostream* out) { *out << c.said.toStdString(); }

class TheTextLineShowsAndSaysEveryCharacter : public StepWindow,
                                              public ::testing::WithParamInterface<TextLineCase> {};

TEST_P(TheTextLineShowsAndSaysEveryCharacter, OfTheText) {
  // Room for the longest line and all else the pane shows.
  window.resize(1904, 1009);
  TStepWindow& steps = Open();
  const TStepTextLine* line = steps.findChild<TStepTextLine*>("Text");
  ASSERT_NE(line, nullptr);
  const auto& [text, said] = GetParam();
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
    return;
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

INSTANTIATE_TEST_SUITE_P(StepWindow, TheTextLineShowsAndSaysEveryCharacter,
                         ::testing::ValuesIn(kTextLineCases), [](const auto& info) {
                           return ProseName(info.index, info.param.said.toStdString());
                         });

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

// The five buttons, each with a tip and an access key of its own in the
// pane that presses it: from step 2 of 8 to where the button goes.
TEST(StepPane, EveryButtonHasAnAccessKeyAndATip) {
  TStepWindow steps;
  steps.ShowReading(Notation::Inorder, TermText("1+2*3"));
  steps.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&steps));
  steps.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&steps));
  const struct {
    const char* name;
    std::size_t step;
    bool playing;
  } buttons[] = {
      {"Anfang", 0, false}, {"Zurueck", 1, false},  {"Weiter", 3, false},
      {"Ende", 8, false},   {"Abspielen", 2, true},
  };
  EXPECT_EQ(steps.findChildren<QPushButton*>().size(), std::size(buttons));
  QStringList keys;
  for (const auto& row : buttons) {
    const char* name = row.name;
    const std::size_t step = row.step;
    const bool playing = row.playing;
    SCOPED_TRACE(name);
    const QPushButton* button = steps.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->toolTip().isEmpty());
    const qsizetype amp = button->text().indexOf('&');
    ASSERT_GE(amp, 0);
    const QString key = button->text().mid(amp + 1, 1).toLower();
    keys << key;
    steps.GoTo(2);
    QTest::keyClick(&steps, QKeySequence(key)[0].key(), Qt::AltModifier);
    // A button pressed by its key shows itself pressed a moment first.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return steps.IsPlaying() == playing && steps.Step() == step; }, 2000))
        << "Alt+" << key.toStdString() << " went to step " << steps.Step();
    if (steps.IsPlaying()) steps.TogglePlaying();
  }
  keys.removeDuplicates();
  EXPECT_EQ(keys.size(), std::ssize(buttons)) << "access keys are unique";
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

// The menu's shortcuts reach the window from the pane, docked and floating
// as a window of its own: Ctrl+S saves the picture, Ctrl+T is the pane's
// own item, which brings it forward.
TEST_F(StepWindow, TheMenusShortcutsWorkFromIt) {
  Read("MI_Inorder", "1+2");
  TStepWindow& steps = Open();
  QAction* stepsItem = window.findChild<QAction*>("MI_SchrittFuerSchritt");
  ASSERT_NE(stepsItem, nullptr);
  QSignalSpy chosen(stepsItem, &QAction::triggered);
  for (const bool floating : {false, true}) {
    SCOPED_TRACE(floating ? "floating" : "docked");
    window.StepDock()->setFloating(floating);
    QApplication::processEvents();
    window.StepDock()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.StepDock()));
    steps.setFocus();
    const std::size_t saved = dialogs.fileDialogs.size();
    QTest::keyClick(&steps, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.fileDialogs.size(), saved + 1) << "Ctrl+S saves the picture";
    chosen.clear();
    QTest::keyClick(&steps, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(chosen.count(), 1) << "Ctrl+T";
    EXPECT_TRUE(steps.isVisible());
  }
  window.StepDock()->setFloating(false);
}

std::size_t NodeCount(StepTree tree) {
  return tree.IsEmpty() ? 0 : 1 + NodeCount(tree.Left()) + NodeCount(tree.Right());
}

// Every step of the longest text draws each node of every tree the reader
// holds then, and at the end all 255 of the result.
TEST_F(StepWindow, DrawsEveryStepOfTheLongestText) {
  // 128 ones joined by plus signs: the deepest inorder tree.
  std::string ones = "1";
  for (int i = 0; i < 127; ++i) ones += "+1";
  Read("MI_Inorder", ones);
  TStepWindow& steps = Open();
  const TStepStateView* state = steps.findChild<TStepStateView*>("State");
  ASSERT_NE(state, nullptr);
  const ReadingSteps& model = *steps.Steps();
  const std::size_t last = model.Count() - 1;
  for (std::size_t step = 0; step <= last;
       step = step == last ? last + 1 : std::min(step + 37, last)) {
    SCOPED_TRACE(step);
    steps.GoTo(step);
    std::size_t held = 0;
    for (const StepLevel& level : model.Levels(step))
      for (const StepTree& tree : level.operands) held += NodeCount(tree);
    if (step == last) {
      held += NodeCount(model.Result());
      EXPECT_EQ(held, 255u);
    }
    const std::vector<DrawnText> drawn = DrawnTexts(*state);
    EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(),
                            [](const DrawnText& text) { return text.clip.has_value(); }),
              held);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front().text, step == last ? "Ergebnis:" : "Operandenstapel");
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

namespace {

// What the pane shows at one step of one reading.
struct ShownStep {
  const char* name;
  const char* item;
  std::string text;
  std::size_t step;
  const char* counter;
  const char* sentence;
  const char* line;
  std::vector<std::string> state;
};

void PrintTo(const ShownStep& shown, std::ostream* out) { *out << shown.name; }

class StepShows : public StepWindow, public ::testing::WithParamInterface<ShownStep> {};

TEST_P(StepShows, TheCounterTheSentenceTheLineAndTheState) {
  const ShownStep& shown = GetParam();
  Read(shown.item, shown.text);
  TStepWindow& steps = Open();
  steps.GoTo(shown.step);
  const TStepStateView* state = steps.findChild<TStepStateView*>("State");
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(Shown(steps, "Counter").toStdString(), shown.counter);
  EXPECT_EQ(Shown(steps, "Sentence").toStdString(), shown.sentence);
  EXPECT_EQ(LineLooks(steps), shown.line);
  EXPECT_EQ(DrawnState(*state), shown.state);
}

const ShownStep shownSteps[] = {
    {"InorderStart",
     "MI_Inorder",
     "1+2*3",
     0,
     "Schritt 0 von 8",
     "Der Inorder-Leser beginnt mit leerem Operanden- und Operatorstapel.",
     "1+2*3",
     {"Operandenstapel", "Operatorstapel", "(leer)", "(leer)"}},
    {"InorderTwoOperands",
     "MI_Inorder",
     "1+2*3",
     3,
     "Schritt 3 von 8",
     "'2' ist ein Operand: sein Blatt kommt auf den Operandenstapel.",
     "{1}{+}[2]*3",
     {"Operandenstapel", "Operatorstapel", "Baum 1", "Baum 2", "oben", "*+*", "oben"}},
    // Each open level in a row of its own, the one being read marked.
    {"InorderInParentheses",
     "MI_Inorder",
     "(1+2)*3",
     3,
     "Schritt 3 von 11",
     "'+' hat die Priorität 1, der Operatorstapel ist leer: '+' kommt auf den Operatorstapel.",
     "{(}{1}[+]2)*3",
     {"Operandenstapel", "Operatorstapel", "Äußerste Ebene", "(leer)", "(leer)", "*Klammerebene 1*",
      "wird gelesen", "Baum 1", "oben", "*+*", "oben"}},
    {"InorderResult",
     "MI_Inorder",
     "(1+2)*3",
     11,
     "Schritt 11 von 11",
     "Das Lesen ist beendet: das Ergebnis ist der Baum mit der Wurzel '*'.",
     "{(}{1}{+}{2}{)}{*}{3}",
     {"*Ergebnis:*", "Baum *(+(1,2),3)"}},
    {"InorderUnreadRest",
     "MI_Inorder",
     "1+2)3",
     6,
     "Schritt 6 von 6",
     "Das Lesen ist beendet: das Ergebnis ist der Baum mit der Wurzel '+'. '3' bleibt ungelesen.",
     "{1}{+}{2}{)}3",
     {"*Ergebnis:*", "Baum +(1,2)", "bleibt ungelesen: „3“"}},
    {"PostorderStack",
     "MI_PostOrder",
     "12+3",
     2,
     "Schritt 2 von 5",
     "'2' ist ein Operand: sein Blatt kommt auf den Stapel.",
     "{1}[2]+3",
     {"Stapel der Teilbäume (unten links, oben rechts):", "Baum 1", "Baum 2", "oben"}},
    {"PostorderDiscarded",
     "MI_PostOrder",
     "12+3",
     5,
     "Schritt 5 von 5",
     "Das Lesen ist beendet: das Ergebnis ist '3', der Baum des letzten Zeichens. Zum Ergebnis "
     "gehört der Baum mit der Wurzel '+' nicht.",
     "{1}{2}{+}{3}",
     {"*Ergebnis:*", "Baum 3", "Gebaut, aber nicht Teil des Ergebnisses:", "Baum +(1,2)"}},
    {"PreorderStart",
     "MI_PreOrder",
     "*+12-34",
     0,
     "Schritt 0 von 8",
     "Der Preorder-Leser beginnt: das erste Zeichen wird die Wurzel des Baums.",
     "*+12-34",
     {"Baum im Aufbau:", "Baum [?]", "? – hier kommt das nächste Zeichen hin"}},
    // The place of the next character is the right side of '+'.
    {"PreorderPlace",
     "MI_PreOrder",
     "*+12-34",
     3,
     "Schritt 3 von 8",
     "'1' ist kein Operator: ein Blatt als linker Operand von '+'.",
     "{*}{+}[1]2-34",
     {"Baum im Aufbau:", "Baum *(+(1,[?]),_)", "? – hier kommt das nächste Zeichen hin"}},
    {"PreorderResult",
     "MI_PreOrder",
     "*+12-34",
     8,
     "Schritt 8 von 8",
     "Das Lesen ist beendet: das Ergebnis ist der Baum mit der Wurzel '*'.",
     "{*}{+}{1}{2}{-}{3}{4}",
     {"*Ergebnis:*", "Baum *(+(1,2),-(3,4))"}},
    // A space and a control character are drawn as their stand-ins, in the
    // line and in the tree.
    {"StandIns",
     "MI_PostOrder",
     std::string("1 \x01+", 4),
     5,
     "Schritt 5 von 5",
     "Das Lesen ist beendet: das Ergebnis ist der Baum mit der Wurzel '+', der Baum des letzten "
     "Zeichens.",
     "{1}{␣}{␁}{+}",
     {"*Ergebnis:*", "Baum +(_,␁(_,␣(_,1)))"}},
};

INSTANTIATE_TEST_SUITE_P(Readings, StepShows, ::testing::ValuesIn(shownSteps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
