#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPaintEngine>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <climits>
#include <string>
#include <vector>

#include "io/step_state_view.h"
#include "io/step_text_line.h"
#include "io/step_window.h"
#include "model/catalogue.h"
#include "platform/application.h"
#include "steps/reading_steps.h"
#include "steps/step_texts.h"
#include "testsupport/language_check.h"

namespace {

using zelkor::Language;

// The application posts each top-level widget its LanguageChange; the
// event loop would deliver them next.
// Lists compared line by line, readable when they differ.
std::string Lines(const QStringList& texts) { return texts.join(u'\n').toStdString(); }

void Speak(Language language) {
  SetProgramLanguage(*QApplication::instance(), language);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Keeps the texts a widget paints, in the order it paints them.
class TTextEngine : public QPaintEngine {
 public:
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPath(const QPainterPath&) override {}
  Type type() const override { return User; }
  void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
  QStringList texts;
};

class TTextDevice : public QPaintDevice {
 public:
  explicit TTextDevice(QSize size) : size_(size) {}
  QPaintEngine* paintEngine() const override { return &engine; }
  mutable TTextEngine engine;

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return size_.width();
      case PdmHeight:
        return size_.height();
      case PdmDepth:
        return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmNumColors:
        return INT_MAX;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return 0;
    }
  }

 private:
  QSize size_;
};

QStringList PaintedTexts(QWidget& widget) {
  TTextDevice device(widget.size().expandedTo(widget.sizeHint()).expandedTo(QSize(1, 1)));
  widget.render(&device);
  return device.engine.texts;
}

// What the core writes for `step` of reading `text`: the sentence, the
// state in words and in one line, and the names of the inorder levels.
QStringList CoreTexts(Notation notation, const std::string& text, std::size_t step) {
  const ReadingSteps steps = ReadSteps(notation, TermText(text));
  QStringList texts{QString::fromUtf8(steps.Sentence(step)),
                    QString::fromStdString(StepText(steps, step)),
                    QString::fromStdString(StepStateName(steps, step))};
  for (std::size_t level = 0; level < 8; ++level) texts << QString::fromStdString(LevelName(level));
  return texts;
}

// Of the core's texts, those it writes alike in both languages. Their
// English is the core's own business, and the step view shows what the
// core gives (checked below); every other text the view shows is its own.
QStringList TextsTheCoreKeeps(Notation notation, const std::string& text, std::size_t step) {
  const Language current = zelkor::CurrentLanguage();
  zelkor::SetLanguage(Language::German);
  const QStringList german = CoreTexts(notation, text, step);
  zelkor::SetLanguage(Language::English);
  const QStringList english = CoreTexts(notation, text, step);
  zelkor::SetLanguage(current);
  QStringList same;
  for (qsizetype i = 0; i < german.size(); ++i)
    if (german[i] == english[i]) same << german[i];
  return same;
}

class StepWindowLanguage : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(900, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  void TearDown() override { Speak(Language::German); }

  static void Speak(Language language) { ::Speak(language); }

  template <typename T>
  T& Child(const char* name) {
    T* child = window.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return *child;
  }
  QString Text(const char* label) { return Child<QLabel>(label).text(); }

  // Every text the pane shows, the painted ones of its state and text line
  // included, less those the core writes alike in both languages.
  QStringList ShownTexts(Notation notation, const std::string& text) {
    QStringList texts = VisibleTexts(window);
    texts << PaintedTexts(Child<TStepStateView>("State"));
    texts << PaintedTexts(Child<TStepTextLine>("Text"));
    for (const QString& kept : TextsTheCoreKeeps(notation, text, window.Step()))
      texts.removeAll(kept);
    // A term's characters are in no language.
    texts.removeAll(QString::fromStdString(text));
    return texts;
  }

  TStepWindow window;
};

struct Reading {
  Notation notation;
  std::string text;
};

// Each reader at its first, a middle and its last step, in the state views
// that each of them draws: stacks of levels, the stack of trees, the tree
// under construction, a result with an unread rest and discarded trees.
const Reading Readings[] = {
    {Notation::Inorder, "(1+(2*3))-4"},
    {Notation::Inorder, "1+2)3"},
    {Notation::Postorder, "12+3*"},
    {Notation::Postorder, "12+34"},
    {Notation::Preorder, "*+123"},
    {Notation::Preorder, "+1"},
    {Notation::Inorder, ""},
};

TEST_F(StepWindowLanguage, EveryStepSpeaksOneLanguageOnly) {
  for (const Language language : {Language::English, Language::German}) {
    Speak(language);
    for (const Reading& reading : Readings) {
      window.ShowReading(reading.notation, TermText(reading.text));
      const std::size_t count = window.StepCount();
      for (const std::size_t step : {std::size_t{0}, count / 2, count - 1}) {
        window.GoTo(step);
        SCOPED_TRACE(testing::Message() << "language " << zelkor::LanguageCode(language)
                                        << ", text \"" << reading.text << "\", step " << step);
        const QStringList wrong =
            TextsInOtherLanguage(ShownTexts(reading.notation, reading.text), language);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
        // The sentence and the state in words are the core's, in the
        // language spoken.
        const ReadingSteps steps = ReadSteps(reading.notation, TermText(reading.text));
        EXPECT_EQ(Text("Sentence"), QString::fromUtf8(steps.Sentence(step)));
        EXPECT_EQ(Child<TStepStateView>("State").accessibleDescription(),
                  QString::fromStdString(StepText(steps, step)));
      }
    }
    window.ShowNothing(QString());
    const QStringList wrong = TextsInOtherLanguage(VisibleTexts(window), language);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
  }
}

// A language switch while the pane shows step K: step K still, every text
// in the new language, the sentence the core's for step K; and back again
// every German text byte for byte as before.
TEST_F(StepWindowLanguage, SwitchingKeepsTheStepAndSaysItInTheNewLanguage) {
  const std::string text = "(1+2)*(3-4)";
  window.ShowReading(Notation::Inorder, TermText(text));
  const std::size_t count = window.StepCount();
  const std::size_t step = 6;
  ASSERT_GT(count, step + 1);
  window.GoTo(step);
  window.findChild<QSpinBox*>("Tempo")->setValue(1);
  const QStringList german = VisibleTexts(window);
  const QStringList germanState = PaintedTexts(Child<TStepStateView>("State"));
  const QSize germanSize = Child<TStepStateView>("State").sizeHint();

  Speak(Language::English);
  EXPECT_EQ(window.Step(), step);
  EXPECT_EQ(window.StepCount(), count);
  EXPECT_EQ(Text("Counter"), QStringLiteral("Step %1 of %2").arg(step).arg(count - 1));
  EXPECT_EQ(Text("Notation"), "Inorder notation");
  EXPECT_EQ(Child<QPushButton>("Zurueck").text(), "&Back");
  EXPECT_EQ(Child<QPushButton>("Abspielen").text(), "Pl&ay");
  EXPECT_EQ(Child<QSpinBox>("Tempo").suffix(), " step/s");
  EXPECT_EQ(window.windowTitle(), "Step by step");
  EXPECT_EQ(Text("Sentence"),
            QString::fromUtf8(ReadSteps(Notation::Inorder, TermText(text)).Sentence(step)));
  const QStringList englishState = PaintedTexts(Child<TStepStateView>("State"));
  EXPECT_TRUE(englishState.contains("Operand stack")) << englishState.join(u'|').toStdString();
  EXPECT_TRUE(englishState.contains("Operator stack"));
  // The state is laid out again for the English words, as a view made in
  // English lays it out.
  TStepStateView fresh;
  fresh.setFont(Child<TStepStateView>("State").font());
  const ReadingSteps steps = ReadSteps(Notation::Inorder, TermText(text));
  fresh.SetStep(&steps, step);
  EXPECT_EQ(Child<TStepStateView>("State").sizeHint(), fresh.sizeHint());
  // Playing goes on in the new language.
  window.TogglePlaying();
  EXPECT_EQ(Child<QPushButton>("Abspielen").text(), "P&ause");
  window.TogglePlaying();

  Speak(Language::German);
  EXPECT_EQ(window.Step(), step);
  EXPECT_EQ(Lines(VisibleTexts(window)), Lines(german));
  EXPECT_EQ(Lines(PaintedTexts(Child<TStepStateView>("State"))), Lines(germanState));
  EXPECT_EQ(Child<TStepStateView>("State").sizeHint(), germanSize);
}

TEST(StepDockLanguage, TheDocksTitleFollowsTheLanguage) {
  TStepDock dock;
  EXPECT_EQ(dock.windowTitle(), "Schritt für Schritt");
  Speak(Language::English);
  EXPECT_EQ(dock.windowTitle(), "Step by step");
  Speak(Language::German);
  EXPECT_EQ(dock.windowTitle(), "Schritt für Schritt");
}

}  // namespace
