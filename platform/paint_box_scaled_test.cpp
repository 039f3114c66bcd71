// The paint box on a screen of two device pixels a logical pixel, and on its
// way there from a screen of one.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "platform/paint_box_widget.h"
#include "testsupport/qt_test_run.h"
#include "testsupport/test_paint_box_look.h"

namespace {

const QColor Background = TestBackground;
const QColor Ink = TestInk;

QScreen* ScreenOfRatio(qreal ratio) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->devicePixelRatio() == ratio) return screen;
  return nullptr;
}

class ScaledPaintBox : public ::testing::Test {
 protected:
  void SetUp() override { GiveTestLook(box); }

  // Shows the box on `screen`, which must exist.
  void ShowOn(qreal ratio) {
    QScreen* screen = ScreenOfRatio(ratio);
    ASSERT_NE(screen, nullptr) << "no screen of ratio " << ratio;
    box.setScreen(screen);
    box.move(screen->geometry().topLeft() + QPoint(50, 50));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    ASSERT_EQ(box.devicePixelRatioF(), ratio);
  }

  void DrawSample() {
    box.Refresh();
    box.TextOut(20, 20, TermText("*+W"));
    box.MoveTo(10, 60);
    box.LineTo(190, 60);
  }

  // The grab in device pixels.
  QImage Picture() { return box.grab().toImage(); }

  TPaintBoxWidget box;
};

// Whether `picture` is finer than its logical pixels: some 2 x 2 block of
// device pixels holds more than one colour.
bool HasDetailBelowALogicalPixel(const QImage& picture, QRect logical) {
  for (int y = logical.top(); y <= logical.bottom(); ++y) {
    for (int x = logical.left(); x <= logical.right(); ++x) {
      const QColor corner = picture.pixelColor(2 * x, 2 * y);
      if (picture.pixelColor(2 * x + 1, 2 * y) != corner ||
          picture.pixelColor(2 * x, 2 * y + 1) != corner ||
          picture.pixelColor(2 * x + 1, 2 * y + 1) != corner)
        return true;
    }
  }
  return false;
}

TEST_F(ScaledPaintBox, DrawsInDevicePixelsAtLogicalPositions) {
  ShowOn(2);
  DrawSample();
  const QImage picture = Picture();
  ASSERT_EQ(picture.size(), QSize(400, 200));
  // The line stays one logical pixel wide, at its logical place.
  for (const int x : {10, 100, 190}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(picture.pixelColor(2 * x, 2 * 60), Ink);
    EXPECT_EQ(picture.pixelColor(2 * x, 2 * 58), Background);
    EXPECT_EQ(picture.pixelColor(2 * x, 2 * 62), Background);
  }
  const QRect text(20, 20, box.TextWidth(TermText("*+W")), box.TextHeight(TermText("*+W")));
  EXPECT_TRUE(HasDetailBelowALogicalPixel(picture, text))
      << "the text was drawn at one pixel a logical pixel and then blown up";
}

TEST_F(ScaledPaintBox, AMoveToAScreenOfAnotherRatioAsksForANewDrawing) {
  ShowOn(1);
  DrawSample();
  ASSERT_EQ(Picture().size(), QSize(200, 100));
  QSignalSpy needsDrawing(&box, &TPaintBoxWidget::NeedsDrawing);
  QObject::connect(&box, &TPaintBoxWidget::NeedsDrawing, &box, [this] { DrawSample(); });

  QScreen* sharp = ScreenOfRatio(2);
  ASSERT_NE(sharp, nullptr);
  box.windowHandle()->setScreen(sharp);
  box.move(sharp->geometry().topLeft() + QPoint(50, 50));
  ASSERT_TRUE(QTest::qWaitFor([this] { return box.devicePixelRatioF() == 2; }));
  ASSERT_TRUE(QTest::qWaitFor([&needsDrawing] { return needsDrawing.count() > 0; }));

  const QImage picture = Picture();
  ASSERT_EQ(picture.size(), QSize(400, 200));
  EXPECT_EQ(picture.pixelColor(2 * 100, 2 * 60), Ink);
  const QRect text(20, 20, box.TextWidth(TermText("*+W")), box.TextHeight(TermText("*+W")));
  EXPECT_TRUE(HasDetailBelowALogicalPixel(picture, text)) << "the old picture, blown up";
}

}  // namespace

int main(int argc, char* argv[]) {
  return RunQtTests(argc, argv, R"({
    "screens": [
      {"name": "Eins", "x": 0, "y": 0, "width": 800, "height": 600, "dpr": 1},
      {"name": "Zwei", "x": 800, "y": 0, "width": 800, "height": 600, "dpr": 2}
    ]
  })");
}
