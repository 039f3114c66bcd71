// The yardstick for start-up: an empty Qt main window, ended at the first paint.
#include <QApplication>
#include <QMainWindow>

#include "bench/first_paint.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  return ExecUntilFirstPaint(window);
}
