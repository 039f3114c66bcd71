#include "platform/paint_box_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <vector>

#include "testsupport/test_paint_box_look.h"

namespace {

const QColor Background = TestBackground;
const QColor Ink = TestInk;

// Every pixel of `area` in `picture` that is not `colour`.
int PixelsOtherThan(const QImage& picture, QRect area, QColor colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += picture.pixelColor(x, y) != colour;
  return count;
}

class PaintBox : public ::testing::Test {
 protected:
  void SetUp() override {
    GiveTestLook(box);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.Refresh();
  }

  QImage Picture() { return box.grab().toImage(); }

  TPaintBoxWidget box;
};

TEST_F(PaintBox, RefreshLeavesOnlyTheBackground) {
  box.MoveTo(0, 0);
  box.LineTo(199, 99);
  box.TextOut(20, 20, TermText("*+12"));
  box.Refresh();
  EXPECT_EQ(PixelsOtherThan(Picture(), box.rect(), Background), 0);
}

// Lines follow the text colour, so that a dark palette shows them as light
// as its texts; on the usual light palette that colour is black.
TEST_F(PaintBox, LinesAreInTheTextColourOnePixelWideAndReachBothEnds) {
  box.MoveTo(10, 10);
  box.LineTo(60, 40);
  box.LineTo(60, 90);  // from where the last line ended
  const QImage picture = Picture();
  for (const QPoint point : {QPoint(10, 10), QPoint(35, 25), QPoint(60, 40), QPoint(60, 90)}) {
    EXPECT_EQ(picture.pixelColor(point), Ink) << point.x() << "," << point.y();
  }
  // One pixel of ink in each column of the shallow line, and no blended ones.
  for (int x = 10; x < 60; ++x) {
    EXPECT_EQ(PixelsOtherThan(picture, QRect(x, 0, 1, 100), Background), 1) << x;
  }
  EXPECT_EQ(PixelsOtherThan(picture, QRect(60, 0, 1, 100), Ink), 100 - 51);
}

TEST_F(PaintBox, MoveToDrawsNothing) {
  box.MoveTo(50, 50);
  box.MoveTo(150, 20);
  EXPECT_EQ(PixelsOtherThan(Picture(), box.rect(), Background), 0);
}

TEST_F(PaintBox, TextCoversItsCellAndNothingElse) {
  box.MoveTo(0, 25);
  box.LineTo(199, 25);
  const TermText blank(" ");
  const QRect cell(50, 20, box.TextWidth(blank), box.TextHeight(blank));
  box.TextOut(cell.x(), cell.y(), blank);
  const QImage picture = Picture();
  EXPECT_EQ(PixelsOtherThan(picture, cell, Background), 0) << "the line shows through";
  EXPECT_EQ(picture.pixelColor(cell.left() - 1, 25), Ink);
  EXPECT_EQ(picture.pixelColor(cell.right() + 1, 25), Ink);
}

TEST_F(PaintBox, WritesInTheTextColourBelowAndRightOfItsPoint) {
  const TermText text("W\xe4");
  const QRect cell(30, 40, box.TextWidth(text), box.TextHeight(text));
  box.TextOut(cell.x(), cell.y(), text);
  const QImage picture = Picture();
  // Antialiasing may let a glyph's edge spill one pixel beyond the cell.
  const QRect inked = cell.adjusted(-1, -1, 1, 1);
  EXPECT_EQ(PixelsOtherThan(picture, box.rect(), Background),
            PixelsOtherThan(picture, inked, Background))
      << "ink away from the cell";
  int ink = 0;
  for (int y = inked.top(); y <= inked.bottom(); ++y) {
    for (int x = inked.left(); x <= inked.right(); ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      if (pixel == Background) continue;
      ++ink;
      // Text blended onto the background moves each channel towards the text colour.
      EXPECT_TRUE(pixel.red() >= Background.red() && pixel.green() <= Background.green() &&
                  pixel.blue() <= Background.blue())
          << "not the text colour at " << x << "," << y;
    }
  }
  EXPECT_GT(ink, 20);
}

TEST_F(PaintBox, MeasuresInItsOwnFontThroughTheCodePage) {
  QFont large("Arial");
  large.setPixelSize(30);
  box.setFont(large);
  const QFontMetrics metrics(large);
  const std::pair<const char*, QString> texts[] = {{"*", "*"}, {"\x80\xe4", "€ä"}, {"", ""}};
  for (const auto& [bytes, unicode] : texts) {
    SCOPED_TRACE(bytes);
    EXPECT_EQ(box.TextWidth(TermText(bytes)), metrics.horizontalAdvance(unicode));
    EXPECT_EQ(box.TextHeight(TermText(bytes)), metrics.height());
  }
}

TEST_F(PaintBox, AResizeClearsTheBoxAndAsksForANewDrawing) {
  QSignalSpy needsDrawing(&box, &TPaintBoxWidget::NeedsDrawing);
  box.MoveTo(0, 0);
  box.LineTo(199, 99);
  box.resize(320, 150);
  EXPECT_EQ(needsDrawing.count(), 1);
  EXPECT_EQ(box.Width(), 320);
  EXPECT_EQ(box.Height(), 150);
  const QImage picture = Picture();
  EXPECT_EQ(picture.size(), QSize(320, 150));
  EXPECT_EQ(PixelsOtherThan(picture, box.rect(), Background), 0);
}

TEST_F(PaintBox, ANewLookClearsTheBoxAndAsksForANewDrawing) {
  const QColor dark(30, 30, 30);
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"palette",
       [this, dark] {
         QPalette colours = box.palette();
         colours.setColor(QPalette::Window, dark);
         box.setPalette(colours);
       }},
      {"style",
       [this] {
         QStyle* windows = QStyleFactory::create("Windows");
         windows->setParent(qApp);
         box.setStyle(windows);
       }},
      {"font", [this] { box.setFont(QFont("Arial", 20)); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    box.MoveTo(0, 0);
    box.LineTo(199, 99);
    QSignalSpy needsDrawing(&box, &TPaintBoxWidget::NeedsDrawing);
    change();
    EXPECT_EQ(needsDrawing.count(), 1);
    EXPECT_EQ(PixelsOtherThan(Picture(), box.rect(), box.palette().color(QPalette::Window)), 0);
  }
}

// Zooming widens the surface only: the levels keep the height the viewport
// shows beside the horizontal scroll bar, and no vertical bar comes.
TEST_F(PaintBox, ZoomingInWidensTheSurfaceBehindAScrollBar) {
  QSignalSpy needsDrawing(&box, &TPaintBoxWidget::NeedsDrawing);
  EXPECT_FALSE(box.CanZoomOut());
  EXPECT_FALSE(box.horizontalScrollBar()->isVisible());
  box.ZoomIn();
  EXPECT_EQ(needsDrawing.count(), 1);
  EXPECT_EQ(box.Zoom(), 1.5);
  const int bar = box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &box);
  EXPECT_EQ(QSize(box.Width(), box.Height()), QSize(300, 100 - bar));
  EXPECT_EQ(box.size(), QSize(200, 100)) << "the widget keeps its size";
  // The scroll area shows or hides its bars once the event loop runs.
  QCoreApplication::processEvents();
  EXPECT_TRUE(box.horizontalScrollBar()->isVisible());
  EXPECT_FALSE(box.verticalScrollBar()->isVisible());
  EXPECT_EQ(box.viewport()->height(), box.Height());
  // The drawing reaches the whole surface, and the scroll bar shows all of it.
  const QPoint last(299, box.Height() - 1);
  box.Refresh();
  box.MoveTo(0, 0);
  box.LineTo(last.x(), last.y());
  box.horizontalScrollBar()->setValue(box.horizontalScrollBar()->maximum());
  const QPoint corner = box.ViewportPoint(last);
  EXPECT_EQ(box.SurfacePoint(corner), last);
  EXPECT_EQ(box.viewport()->grab().toImage().pixelColor(corner), Ink);

  box.ResetZoom();
  EXPECT_EQ(needsDrawing.count(), 2);
  EXPECT_EQ(QSize(box.Width(), box.Height()), QSize(200, 100));
  QCoreApplication::processEvents();
  EXPECT_FALSE(box.horizontalScrollBar()->isVisible());
  EXPECT_FALSE(box.verticalScrollBar()->isVisible());
  EXPECT_EQ(box.SurfacePoint(QPoint(5, 7)), QPoint(5, 7));
  box.ResetZoom();
  EXPECT_EQ(needsDrawing.count(), 2) << "no new surface, no new drawing";
}

// The last step is the widest surface the cap allows, wherever the steps
// themselves would end: a maximized window gets past 8 to the cap.
TEST_F(PaintBox, TheLastZoomStepReachesTheCap) {
  const QSize sizes[] = {{1904, 1009}, {736, 443}, {600, 300}};
  for (const QSize size : sizes) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    box.resize(size);
    box.ResetZoom();
    EXPECT_FALSE(box.AtSurfaceCap());
    while (box.CanZoomIn()) box.ZoomIn();
    EXPECT_TRUE(box.AtSurfaceCap());
    EXPECT_EQ(box.Width(), TPaintBoxWidget::MaxSurfaceSide);
    EXPECT_NEAR(box.Zoom(), double(TPaintBoxWidget::MaxSurfaceSide) / size.width(), 0.01);
    box.ZoomOut();
    EXPECT_FALSE(box.AtSurfaceCap());
    EXPECT_LT(box.Width(), TPaintBoxWidget::MaxSurfaceSide);
  }
}

// A surface asked for grows the box on the side it asks for, within the cap,
// and the scroll bars show it; the zoom widens it further.
TEST_F(PaintBox, AMinimumSurfaceGrowsTheBox) {
  const int bar = box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &box);
  QSignalSpy needsDrawing(&box, &TPaintBoxWidget::NeedsDrawing);
  const struct {
    QSize minimum;
    QSize surface;
    bool across;
    bool down;
  } cases[] = {
      {{}, {200, 100}, false, false},
      {{150, 80}, {200, 100}, false, false},
      {{500, 50}, {500, 100 - bar}, true, false},
      {{100, 400}, {200 - bar, 400}, false, true},
      {{500, 400}, {500, 400}, true, true},
      {{90000, 400}, {TPaintBoxWidget::MaxSurfaceSide, 400}, true, true},
  };
  for (const auto& [minimum, surface, across, down] : cases) {
    SCOPED_TRACE(std::to_string(minimum.width()) + "x" + std::to_string(minimum.height()));
    box.SetMinimumSurface(minimum);
    EXPECT_EQ(QSize(box.Width(), box.Height()), surface);
    QCoreApplication::processEvents();
    EXPECT_EQ(box.horizontalScrollBar()->isVisible(), across);
    EXPECT_EQ(box.verticalScrollBar()->isVisible(), down);
  }
  EXPECT_EQ(needsDrawing.count(), 0) << "whoever asked draws";
  box.SetMinimumSurface(QSize(500, 50));
  box.ZoomIn();
  EXPECT_EQ(box.Width(), 600) << "1.5 and 2 times the window are narrower: 3 times";
  box.ZoomIn();
  EXPECT_EQ(box.Width(), 800);
  box.ZoomOut();
  box.ZoomOut();
  EXPECT_EQ(box.Width(), 500);
  EXPECT_FALSE(box.CanZoomOut());
  box.SetMinimumSurface(QSize());
  box.ResetZoom();
}

TEST_F(PaintBox, ZoomStopsAtTheCapWhateverTheWidgetsSize) {
  const QSize sizes[] = {{200, 100}, {1904, 1009}, {3000, 300}, {16000, 50}};
  for (const QSize size : sizes) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    box.resize(size);
    box.ResetZoom();
    int steps = 0;
    while (box.CanZoomIn()) {
      box.ZoomIn();
      ASSERT_LT(++steps, 100);
    }
    const qreal ratio = box.devicePixelRatioF();
    const double width = box.Width() * ratio;
    const double height = box.Height() * ratio;
    EXPECT_LE(width, TPaintBoxWidget::MaxSurfaceSide);
    EXPECT_LE(height, TPaintBoxWidget::MaxSurfaceSide);
    EXPECT_LE(width * height, double(TPaintBoxWidget::MaxSurfacePixels));
    box.ZoomIn();
    EXPECT_LE(box.Width() * ratio, TPaintBoxWidget::MaxSurfaceSide) << "ZoomIn at the cap";
  }
  // A widget too large for its zoom falls back to the largest that fits.
  box.resize(200, 100);
  box.ResetZoom();
  while (box.CanZoomIn()) box.ZoomIn();
  const double zoomed = box.Zoom();
  box.resize(2000, 1000);
  EXPECT_LT(box.Zoom(), zoomed);
  EXPECT_LE(box.Width() * box.devicePixelRatioF(), TPaintBoxWidget::MaxSurfaceSide);
}

TEST_F(PaintBox, ControlWheelZoomsAroundThePointer) {
  box.resize(400, 300);
  const QPoint pointer(300, 200);
  const auto wheel = [&](int angle, Qt::KeyboardModifiers modifiers) {
    QWheelEvent event(pointer, box.viewport()->mapToGlobal(pointer), QPoint(), QPoint(0, angle),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(box.viewport(), &event);
  };
  wheel(120, Qt::NoModifier);
  EXPECT_EQ(box.Zoom(), 1) << "the wheel alone scrolls";
  wheel(60, Qt::ControlModifier);
  EXPECT_EQ(box.Zoom(), 1) << "half a notch";
  wheel(60, Qt::ControlModifier);
  ASSERT_EQ(box.Zoom(), 1.5);
  // The surface point under the pointer moved out by the factor and stayed
  // there; the height does not zoom.
  EXPECT_EQ(box.SurfacePoint(pointer), QPoint(450, 200));
  wheel(-120, Qt::ControlModifier);
  EXPECT_EQ(box.Zoom(), 1);
  EXPECT_EQ(box.SurfacePoint(pointer), pointer);
}

TEST_F(PaintBox, ANewFontIsMeasuredAnew) {
  const TermText text("W+1");
  const int before = box.TextWidth(text);
  QFont large("Arial");
  large.setPixelSize(30);
  box.setFont(large);
  const QFontMetrics metrics(large);
  EXPECT_EQ(box.TextWidth(text), metrics.horizontalAdvance("W+1"));
  EXPECT_GT(box.TextWidth(text), before);
  EXPECT_EQ(box.TextHeight(text), metrics.height());
  // And written anew: the text's ink reaches as far as the large font's.
  box.TextOut(10, 10, text);
  const QImage picture = Picture();
  const QRect cell(10, 10, box.TextWidth(text), box.TextHeight(text));
  EXPECT_GT(
      PixelsOtherThan(picture, QRect(cell.center().x(), 10, cell.width() / 2, 100), Background), 0);
}

// Records the area of each paint the viewport gets.
class TPaintedAreas : public QObject {
 public:
  std::vector<QRegion> areas;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) areas.push_back(static_cast<QPaintEvent*>(event)->region());
    return QObject::eventFilter(watched, event);
  }
};

// A new drawing repaints only where the old one was and where the new one
// is; what the screen then shows is still exactly the new drawing.
TEST(PaintBoxOnScreen, RepaintsOnlyTheOldAndTheNewDrawing) {
  TPaintBoxWidget box;
  GiveTestLook(box);
  box.resize(400, 300);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  const auto text = [&box](QPoint at) { box.TextOut(at.x(), at.y(), TermText("W")); };
  const auto line = [&box](QPoint at) {
    box.MoveTo(at.x(), at.y());
    box.LineTo(at.x() + 30, at.y() + 20);
  };
  const std::pair<const char*, std::function<void(QPoint)>> drawings[] = {{"a text", text},
                                                                          {"a line", line}};
  for (const auto& [what, draw] : drawings) {
    SCOPED_TRACE(what);
    box.Refresh();
    draw({20, 20});
    QCoreApplication::processEvents();
    TPaintedAreas painted;
    box.viewport()->installEventFilter(&painted);
    box.Refresh();
    draw({300, 200});
    QCoreApplication::processEvents();
    box.viewport()->removeEventFilter(&painted);
    ASSERT_EQ(painted.areas.size(), 1u);
    const QRegion area = painted.areas.front();
    EXPECT_TRUE(area.contains(QRect(20, 20, 10, 16))) << "the old drawing stays on screen";
    EXPECT_TRUE(area.contains(QRect(300, 200, 10, 16))) << "the new drawing does not show";
    EXPECT_FALSE(area.contains(QPoint(399, 0)));
    EXPECT_FALSE(area.contains(QPoint(0, 299)));
    const QImage onScreen = box.screen()->grabWindow(box.winId()).toImage();
    EXPECT_EQ(onScreen.size(), box.size());
    EXPECT_TRUE(onScreen.convertToFormat(QImage::Format_RGB32) ==
                box.grab().toImage().convertToFormat(QImage::Format_RGB32));
  }
}

// A window system puts a whole image faster than most of one.
TEST(PaintBoxOnScreen, ADrawingOverMostOfTheBoxRepaintsAllOfIt) {
  TPaintBoxWidget box;
  GiveTestLook(box);
  box.resize(400, 300);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  box.Refresh();
  QCoreApplication::processEvents();
  TPaintedAreas painted;
  box.viewport()->installEventFilter(&painted);
  box.MoveTo(20, 10);
  box.LineTo(380, 290);
  QCoreApplication::processEvents();
  ASSERT_EQ(painted.areas.size(), 1u);
  EXPECT_EQ(painted.areas.front(), QRegion(box.viewport()->rect()));
}

TEST(PaintBoxOnScreen, HoldsNoImageWhileBlank) {
  TPaintBoxWidget box;
  GiveTestLook(box);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  box.Refresh();
  QCoreApplication::processEvents();
  EXPECT_FALSE(box.HoldsImage());
  EXPECT_EQ(PixelsOtherThan(box.grab().toImage(), box.rect(), Background), 0);
  box.TextOut(10, 10, TermText("1"));
  EXPECT_TRUE(box.HoldsImage());
  box.resize(300, 150);
  EXPECT_FALSE(box.HoldsImage()) << "a new surface starts blank";
  box.TextOut(10, 10, TermText("1"));
  EXPECT_TRUE(box.HoldsImage());
  EXPECT_GT(PixelsOtherThan(box.grab().toImage(), box.rect(), Background), 0);
}

// Before the box is shown it has no surface: a drawing then leaves nothing
// behind, and showing it asks for the drawing, which it then shows; at no
// size at all drawing does nothing.
TEST(PaintBoxBeforeShown, DrawingDoesNoHarm) {
  TPaintBoxWidget box;
  GiveTestLook(box);
  box.resize(120, 80);
  EXPECT_EQ(box.Width(), 120);
  EXPECT_EQ(box.Height(), 80);
  const auto draw = [&box] {
    box.Refresh();
    box.TextOut(80, 10, TermText("+"));
    box.MoveTo(0, 0);
    box.LineTo(50, 50);
  };
  draw();
  EXPECT_FALSE(box.HoldsImage());
  QSignalSpy asked(&box, &TPaintBoxWidget::NeedsDrawing);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  EXPECT_EQ(asked.count(), 1);
  EXPECT_EQ(PixelsOtherThan(box.grab().toImage(), box.rect(), Background), 0);
  draw();
  const QImage shown = box.grab().toImage();
  EXPECT_GT(PixelsOtherThan(shown, QRect(80, 10, 10, 16), Background), 0) << "the text";
  EXPECT_GT(PixelsOtherThan(shown, QRect(30, 30, 21, 21), Background), 0) << "the line";
  EXPECT_EQ(PixelsOtherThan(shown, QRect(0, 60, 120, 20), Background), 0) << "nothing else";
  box.resize(0, 0);
  draw();
  EXPECT_EQ(box.Width(), 0);
  EXPECT_EQ(box.Height(), 0);
  box.resize(120, 80);
  EXPECT_EQ(PixelsOtherThan(box.grab().toImage(), box.rect(), Background), 0);
}

}  // namespace
