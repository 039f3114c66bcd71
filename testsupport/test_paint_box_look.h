#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

#include "platform/window_look.h"

// Colours no style uses, so that a test can tell the background, the ink and
// anything else apart pixel by pixel.
inline const QColor TestBackground(200, 220, 240);
inline const QColor TestInk(255, 0, 0);

// Gives a paint box the test colours, the window's "Arial" of 13 pixels and a
// size of 200 × 100.
inline void GiveTestLook(QWidget& box) {
  QPalette colours = box.palette();
  colours.setColor(QPalette::Window, TestBackground);
  colours.setColor(QPalette::WindowText, TestInk);
  box.setPalette(colours);
  box.setFont(TreeFont());
  box.resize(200, 100);
}
