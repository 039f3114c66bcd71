#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOptionSlider>
#include <QTest>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "io/step_scroll_bar.h"
#include "io/step_window.h"
#include "model/term_text.h"
#include "testsupport/screen_capture.h"

namespace {

// The regions each widget is painted in.
class TPaintSpy : public QObject {
 public:
  TPaintSpy() { QApplication::instance()->installEventFilter(this); }
  ~TPaintSpy() override { QApplication::instance()->removeEventFilter(this); }
  QRegion PaintedOf(const QObject* widget) const {
    const auto found = painted_.find(widget);
    return found == painted_.end() ? QRegion() : found->second;
  }
  void Clear() { painted_.clear(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      painted_[watched] += static_cast<QPaintEvent*>(event)->region();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::map<const QObject*, QRegion> painted_;
};

QImage PaintedWhole(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A reading whose steps scroll the state down: each opens a level, or
// closes one, at almost every step, and the trees stay narrow.
const std::string nestedLevels = std::string(30, '(') + "1+2*(3-4)" + std::string(30, ')');

// A step paints what it changes and nothing behind it: neither the pane
// itself nor the boxes around the counter and the sentence, and of the
// scroll bar only the part around its slider, not the whole groove.
TEST(StepWindowPaints, AStepPaintsNothingBehindWhatItChanges) {
  if (!ReadsTheBackingStore()) GTEST_SKIP() << "an X server asks for paints of its own";
  TStepWindow window;
  window.resize(500, 400);
  window.ShowReading(Notation::Inorder, TermText(nestedLevels));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QWidget* counterBox = window.findChild<QLabel*>("Counter")->parentWidget();
  const QWidget* sentenceBox = window.findChild<QLabel*>("Sentence")->parentWidget();
  const QScrollArea* area = window.findChild<QScrollArea*>();
  const QScrollBar* bar = area->verticalScrollBar();
  // The first step enables the buttons that go back, which the pane
  // paints behind.
  window.Forward();
  QCoreApplication::processEvents();
  TPaintSpy spy;
  int kept = 0;
  int barPaints = 0;
  while (window.Step() + 2 < window.StepCount()) {
    const auto places = [&window, bar] {
      std::vector<QRect> places{bar->isVisible() ? bar->geometry() : QRect()};
      for (const QWidget* part : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        places.push_back(part->geometry());
      return places;
    };
    const std::vector<QRect> before = places();
    spy.Clear();
    window.Forward();
    QCoreApplication::processEvents();
    SCOPED_TRACE(window.Step());
    // A counter of more digits, a sentence of more or fewer lines, a
    // scroll bar that comes or goes lays the pane out anew: then it is
    // painted anew.
    if (places() != before) continue;
    ++kept;
    EXPECT_TRUE(spy.PaintedOf(&window).isEmpty());
    EXPECT_TRUE(spy.PaintedOf(counterBox).isEmpty());
    EXPECT_TRUE(spy.PaintedOf(sentenceBox).isEmpty());
    // A slider a third of its groove or more, moved, is most of it; with
    // both scroll bars shown, the scroll area puts them back on top of each
    // other at every layout, and both are painted whole.
    const bool small = 3 * bar->pageStep() < bar->maximum() + bar->pageStep();
    const QRegion barPainted = spy.PaintedOf(bar);
    if (small && !area->horizontalScrollBar()->isVisible() && !barPainted.isEmpty()) {
      ++barPaints;
      EXPECT_NE(barPainted, QRegion(bar->rect()));
    }
  }
  // Most steps keep the pane as it stands, and move the slider.
  EXPECT_GT(kept, 20);
  EXPECT_GT(barPaints, 10);
}

// What a step leaves on the screen of the whole pane is what a paint of
// the whole would show: nothing a step leaves alone has changed.
TEST(StepWindowPaints, AStepLeavesThePaneAsAFullPaintShowsIt) {
  if (!ReadsTheBackingStore()) GTEST_SKIP() << "reads the backing store of the offscreen platform";
  const std::pair<Notation, std::string> readings[] = {
      {Notation::Inorder, nestedLevels},
      {Notation::Postorder, std::string(16, '1') + std::string(15, '+')},
  };
  for (const auto& [notation, text] : readings) {
    SCOPED_TRACE(text);
    TStepWindow window;
    window.resize(500, 400);
    window.ShowReading(notation, TermText(text));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The tempo's cursor blinks as it likes.
    QWidget* tempo = window.findChild<QSpinBox*>("Tempo");
    const QRect blinking(tempo->mapTo(&window, QPoint()), tempo->size());
    while (window.Step() + 1 < window.StepCount()) {
      window.Forward();
      QCoreApplication::processEvents();
      SCOPED_TRACE(window.Step());
      QImage screen = OnTheScreen(window);
      QImage whole = PaintedWhole(window);
      QPainter(&screen).fillRect(blinking, Qt::black);
      QPainter(&whole).fillRect(blinking, Qt::black);
      ASSERT_EQ(screen, whole);
    }
  }
}

// The state's scroll bar moved along its whole range and back, and its
// range grown and shrunk, shows what it shows painted afresh, and paints
// less than all of itself for each move.
// A style that, as several desktop styles do, greys an arrow while the
// slider stands at its end: the arrows' look follows the value.
class TEndArrowsStyle : public QProxyStyle {
 public:
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || slider == nullptr) return;
    const auto shade = [&](SubControl arrow, bool atItsEnd) {
      painter->fillRect(subControlRect(control, option, arrow, widget),
                        atItsEnd ? Qt::gray : Qt::black);
    };
    shade(SC_ScrollBarSubLine, slider->sliderValue == slider->minimum);
    shade(SC_ScrollBarAddLine, slider->sliderValue == slider->maximum);
  }
};

TEST(StepScrollBar, AMovedSliderLooksAsAFreshOne) {
  if (!ReadsTheBackingStore()) GTEST_SKIP() << "reads the backing store of the offscreen platform";
  TEndArrowsStyle endArrows;
  for (const auto& [orientation, style] : std::vector<std::pair<Qt::Orientation, QStyle*>>{
           {Qt::Vertical, nullptr}, {Qt::Horizontal, nullptr}, {Qt::Vertical, &endArrows}}) {
    SCOPED_TRACE(testing::Message() << orientation << (style ? ", arrows greyed at the ends" : ""));
    TStepScrollBar bar(orientation);
    if (style != nullptr) bar.setStyle(style);
    bar.resize(orientation == Qt::Vertical ? QSize(16, 300) : QSize(300, 16));
    bar.setRange(0, 1000);
    bar.setPageStep(100);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QCoreApplication::processEvents();
    TPaintSpy spy;
    const std::pair<int, int> moves[] = {{0, 1000},    {40, 1000},   {80, 1000},   {500, 1000},
                                         {1000, 1000}, {1000, 1400}, {1400, 1400}, {1400, 200},
                                         {100, 200},   {0, 200},     {0, 0},       {0, 300},
                                         {300, 300},   {250, 300},   {250, 5000},  {2500, 5000}};
    int maximumWas = bar.maximum();
    for (const auto& [value, maximum] : moves) {
      SCOPED_TRACE(testing::Message() << value << " of " << maximum);
      // The grab below paints all of the bar.
      spy.Clear();
      bar.setMaximum(maximum);
      bar.setValue(value);
      QCoreApplication::processEvents();
      // Without a range, the slider is all of the groove.
      if (maximum > 0 && maximumWas > 0) {
        EXPECT_NE(spy.PaintedOf(&bar), QRegion(bar.rect()));
      }
      maximumWas = maximum;
      ASSERT_EQ(OnTheScreen(bar), PaintedWhole(bar));
    }
  }
}

// The state's scroll bar looks as a plain one with the same range, slider
// and size, whatever part of it is painted, at any scale.
TEST(StepScrollBar, LooksAsAPlainScrollBar) {
  for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
    for (const QSize size : {QSize(300, 16), QSize(900, 14)}) {
      TStepScrollBar bar(orientation);
      QScrollBar plain(orientation);
      const int length = size.width();
      const int thickness = size.height();
      for (QScrollBar* each : {static_cast<QScrollBar*>(&bar), &plain})
        each->resize(orientation == Qt::Vertical ? size.transposed() : size);
      // All of it, and a part of many rows that starts within the groove.
      const QRect parts[] = {bar.rect(), orientation == Qt::Vertical
                                             ? QRect(0, length / 3, thickness, length / 2)
                                             : QRect(length / 3, 0, length / 2, thickness)};
      const std::pair<int, int> positions[] = {{0, 100}, {0, 5000}, {2500, 5000}, {5000, 5000},
                                               {30, 40}, {0, 0},    {777, 900}};
      for (const auto& [value, maximum] : positions) {
        for (QScrollBar* each : {static_cast<QScrollBar*>(&bar), &plain}) {
          each->setRange(0, maximum);
          each->setPageStep(length);
          each->setValue(value);
        }
        for (const qreal ratio : {1.0, 2.0, 1.5}) {
          for (const QRect& part : parts) {
            SCOPED_TRACE(testing::Message()
                         << orientation << " " << length << ": " << value << " of " << maximum
                         << " at " << ratio << ", from " << part.y());
            const auto painted = [&part, ratio](QScrollBar& scrollBar) {
              QImage image((QSizeF(part.size()) * ratio).toSize(), QImage::Format_RGB32);
              image.setDevicePixelRatio(ratio);
              image.fill(Qt::magenta);
              scrollBar.render(&image, QPoint(), QRegion(part));
              return image;
            };
            EXPECT_EQ(painted(bar), painted(plain));
          }
        }
      }
    }
  }
}

}  // namespace
