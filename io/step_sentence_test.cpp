#include "io/step_sentence.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "io/step_state_view.h"
#include "io/step_window.h"
#include "model/term_text.h"
#include "steps/reading_steps.h"
#include "testsupport/screen_capture.h"

namespace {

// The sentences of readings in the three notations, and the longest the
// main window shows in their place.
std::vector<QString> Sentences() {
  std::vector<QString> sentences;
  const std::pair<Notation, const char*> readings[] = {
      {Notation::Inorder, "(1+2)*3-(4/5"},
      {Notation::Preorder, "*+12-3"},
      {Notation::Postorder, "12+3*4"},
  };
  for (const auto& [notation, text] : readings) {
    const ReadingSteps steps = ReadSteps(notation, TermText(text));
    for (std::size_t step = 0; step < steps.Count(); ++step)
      sentences.push_back(QString::fromUtf8(steps.Sentence(step)));
  }
  sentences.push_back(QStringLiteral(
      "Der Baum wurde mit „Neu“ verworfen; lies einen Term ein, um sein Lesen Schritt für "
      "Schritt zu sehen."));
  sentences.push_back(QString());
  return sentences;
}

void AsTheSentence(QLabel& label) {
  label.setWordWrap(true);
  label.setTextFormat(Qt::PlainText);
  label.setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont font = label.font();
  font.setPointSizeF(font.pointSizeF() * 1.5);
  label.setFont(font);
  label.setMinimumHeight(2 * label.fontMetrics().height());
  label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The label that shapes its text once is exactly as high as a QLabel
// laying out its document, so that the pane keeps its layout.
TEST(SentenceLabel, IsAsHighAsAQLabelAtEveryWidth) {
  QLabel plain;
  TSentenceLabel sentence;
  AsTheSentence(plain);
  AsTheSentence(sentence);
  for (const QString& text : Sentences()) {
    plain.setText(text);
    sentence.setText(text);
    for (const int width : {0, 40, 120, 250, 333, 500, 698, 1200}) {
      SCOPED_TRACE(text.toStdString() + " at " + std::to_string(width));
      EXPECT_EQ(sentence.heightForWidth(width), plain.heightForWidth(width));
    }
  }
}

// The label draws its text as a QLabel laying out its document does, pixel
// for pixel, in the light and the dark palette.
TEST(SentenceLabel, DrawsAsAQLabelDoes) {
  QLabel plain;
  TSentenceLabel sentence;
  AsTheSentence(plain);
  AsTheSentence(sentence);
  QPalette dark = plain.palette();
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Window, Qt::black);
  for (const QPalette& colours : {plain.palette(), dark}) {
    plain.setPalette(colours);
    sentence.setPalette(colours);
    for (const QString& text : Sentences()) {
      SCOPED_TRACE(text.toStdString());
      plain.setText(text);
      sentence.setText(text);
      for (QLabel* label : {&plain, static_cast<QLabel*>(&sentence)})
        label->resize(333, label->heightForWidth(333));
      QImage expected(plain.size(), QImage::Format_RGB32);
      QImage drawn(sentence.size(), QImage::Format_RGB32);
      expected.fill(Qt::gray);
      drawn.fill(Qt::gray);
      plain.render(&expected);
      sentence.render(&drawn);
      EXPECT_EQ(drawn, expected);
    }
  }
}

// A new sentence or counter of the same size lets the pane's layout be: no
// layout request reaches the pane while the steps go on.
TEST(LabelBox, ATextOfTheSameSizeAsksForNoLayout) {
  TStepWindow window;
  window.ShowReading(Notation::Postorder, TermText("11+1+1+1+1+"));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.Forward();
  QCoreApplication::processEvents();

  struct TCounter : QObject {
    int layouts = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::LayoutRequest) ++layouts;
      return false;
    }
  } counter;
  window.installEventFilter(&counter);
  const QLabel* sentence = window.findChild<QLabel*>("Sentence");
  ASSERT_NE(sentence, nullptr);
  const int height = sentence->height();
  // Steps 2 to 7 take the ones and pluses of the same width.
  for (int step = 2; step < 8; ++step) {
    window.Forward();
    QCoreApplication::processEvents();
  }
  ASSERT_EQ(sentence->height(), height) << "the sentences must fit the same lines";
  EXPECT_EQ(counter.layouts, 0);
}

// A counter of more digits, or of fewer, gets its width from the pane's
// layout: the width its text takes.
TEST(LabelBox, ACounterOfMoreDigitsGetsItsWidth) {
  TStepWindow window;
  window.ShowReading(Notation::Postorder, TermText("11+1+1+1+1+1+"));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QLabel* counter = window.findChild<QLabel*>("Counter");
  ASSERT_NE(counter, nullptr);
  for (const std::size_t step : {8, 9, 10, 11, 3, 12, 0}) {
    SCOPED_TRACE(step);
    window.GoTo(step);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter->size(), counter->sizeHint());
  }
}

// A sentence that needs more lines gets them from the pane's layout.
TEST(LabelBox, ALongerTextGetsItsHeight) {
  QWidget pane;
  auto* layout = new QVBoxLayout(&pane);
  auto* box = new TLabelBox(new TSentenceLabel, &pane);
  AsTheSentence(*box->Label());
  layout->addWidget(box);
  layout->addStretch();
  pane.resize(200, 400);
  pane.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
  box->setText(QStringLiteral("Ein Satz."));
  QCoreApplication::processEvents();
  const int short_ = box->height();
  box->setText(
      QStringLiteral("Ein Satz, so lang, dass er in zweihundert Punkten Breite auf "
                     "mehr als zwei Zeilen umbrechen muss, weil er so viele Wörter hat."));
  QCoreApplication::processEvents();
  EXPECT_GT(box->height(), short_);
  EXPECT_EQ(box->height(), box->heightForWidth(box->width()));
  EXPECT_EQ(box->Label()->geometry(), box->rect());
}

// The state view draws only what reaches into the area to paint, and that
// exactly as a paint of the whole.
TEST(StepStateView, APartialPaintDrawsWhatTheWholeDraws) {
  std::string nested(40, '(');
  nested += "1+2";
  nested += std::string(40, ')');
  const ReadingSteps steps = ReadSteps(Notation::Inorder, TermText(nested));
  TStepStateView view;
  view.SetStep(&steps, 42);
  view.resize(view.sizeHint());
  ASSERT_GT(view.height(), 600);
  QImage whole(view.size(), QImage::Format_ARGB32_Premultiplied);
  whole.fill(Qt::black);
  view.render(&whole);
  for (const QRect part : {QRect(0, 0, view.width(), 150), QRect(0, 300, view.width(), 77),
                           QRect(20, view.height() - 120, 90, 120)}) {
    SCOPED_TRACE(part.y());
    QImage partial(view.size(), QImage::Format_ARGB32_Premultiplied);
    partial.fill(Qt::black);
    // The part is drawn at the offset given, where it is in the whole.
    view.render(&partial, part.topLeft(), QRegion(part));
    EXPECT_EQ(partial.copy(part), whole.copy(part));
  }
}

}  // namespace

namespace {

// What a step leaves on the screen of the state is what a paint of the
// whole would show: the pieces it does not paint again are those that stay.
TEST(StepStateView, AStepLeavesOnTheScreenWhatAFullPaintShows) {
  if (!ReadsTheBackingStore()) GTEST_SKIP() << "reads the backing store of the offscreen platform";
  const std::pair<Notation, std::string> readings[] = {
      {Notation::Inorder, std::string(12, '(') + "1+2*(3-4)" + std::string(12, ')') + "*5"},
      {Notation::Postorder, "12+34*-5/6+"},
      {Notation::Preorder, "*+1-23/45"},
  };
  for (const auto& [notation, text] : readings) {
    SCOPED_TRACE(text);
    TStepWindow window;
    window.resize(500, 400);
    window.ShowReading(notation, TermText(text));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto* state = window.findChild<TStepStateView*>("State");
    ASSERT_NE(state, nullptr);
    QWidget* viewport = state->parentWidget();
    while (window.Step() + 1 < window.StepCount()) {
      window.Forward();
      QCoreApplication::processEvents();
      SCOPED_TRACE(window.Step());
      const QImage screen = OnTheScreen(*viewport);
      QImage whole(viewport->size(), QImage::Format_RGB32);
      whole.fill(Qt::magenta);
      const_cast<TStepStateView*>(state)->render(&whole, QPoint(),
                                                 QRegion(QRect(-state->pos(), viewport->size())));
      ASSERT_EQ(screen, whole);
    }
  }
}

}  // namespace
