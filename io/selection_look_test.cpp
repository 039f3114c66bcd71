#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <string>

#include "io/main_window.h"
#include "io/tree_explorer.h"
#include "platform/paint_box_widget.h"
#include "testsupport/dialog_driver.h"
#include "testsupport/scripted_dialogs.h"

namespace {

// Which pixels are drawn at all, whatever their colour: what a pupil who
// cannot tell the colours apart still sees.
QImage Shape(const QImage& picture, QRgb background) {
  QImage shape(picture.size(), QImage::Format_Mono);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      shape.setPixel(x, y, picture.pixel(x, y) == background ? 0 : 1);
  return shape;
}

TEST(SelectionLook, TheSelectionDiffersFromThePointersHighlightNotOnlyInColour) {
  TScriptedDialogs dialogs;
  TF_Baum window{dialogs};
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* paintBox = window.findChild<TPaintBoxWidget*>("PB_Baum");
  ASSERT_NE(paintBox, nullptr);
  dialogs.Answer("(1+2)*(3-4)");
  ChooseMenuItem(window, "MI_Inorder");
  const TTreeExplorer& explorer = window.Explorer();
  const TextCell& plus = explorer.Layout().nodes.at(1).cell;
  const QPoint on =
      paintBox->ViewportPoint(QPoint(plus.left + plus.width / 2, plus.top + plus.height / 2));
  const QRgb background = paintBox->palette().color(QPalette::Window).rgb();
  const auto send = [&](QEvent::Type type, QPoint point, Qt::MouseButton button) {
    QMouseEvent event(type, point, paintBox->viewport()->mapToGlobal(point), button,
                      type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
    QCoreApplication::sendEvent(paintBox->viewport(), &event);
  };

  send(QEvent::MouseMove, on, Qt::NoButton);
  ASSERT_EQ(explorer.Hovered(), 1);
  const QImage hovered = paintBox->grab().toImage();

  send(QEvent::MouseButtonPress, on, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, on, Qt::LeftButton);
  send(QEvent::MouseMove, QPoint(3, paintBox->viewport()->height() - 3), Qt::NoButton);
  ASSERT_EQ(explorer.Selected(), 1);
  ASSERT_EQ(explorer.Hovered(), NoNode);
  const QImage selected = paintBox->grab().toImage();

  EXPECT_NE(Shape(hovered, background), Shape(selected, background));
}

}  // namespace
