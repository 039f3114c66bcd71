#include "bench/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

class TFirstPaintWatch : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Once this paint has been handed to the window system, the start is
      // over; ending without tearing down keeps the teardown out of the time.
      QTimer::singleShot(0, qApp, [] {
        QCoreApplication::processEvents();
        std::_Exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

int ExecUntilFirstPaint(QWidget& window) {
  TFirstPaintWatch watch;
  qApp->installEventFilter(&watch);
  window.showMaximized();
  return QApplication::exec();
}
