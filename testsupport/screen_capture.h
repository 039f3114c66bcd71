#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>

// Offscreen, the screen is the window's backing store, read at once; an X
// server shows a paint some time after it, where the window manager let the
// window be, and may ask for paints of its own.
inline bool ReadsTheBackingStore() {
  return QGuiApplication::platformName() == QLatin1String("offscreen");
}

// What the screen shows of `widget`: its part of its window's backing store.
inline QImage OnTheScreen(QWidget& widget) {
  return widget.screen()
      ->grabWindow(widget.window()->winId())
      .toImage()
      .copy(QRect(widget.mapTo(widget.window(), QPoint()), widget.size()))
      .convertToFormat(QImage::Format_RGB32);
}
