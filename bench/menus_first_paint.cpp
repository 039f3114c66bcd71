// The floor for start-up: a main window with a menu bar of five menus, as
// many as Zelkor's, with their items, ended at the first paint. It is the
// least program that shows what Zelkor's window shows before a term is read.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "bench/first_paint.h"
#include "drawing/window_look.h"

int main(int argc, char* argv[]) {
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication application(argc, argv);
  QMainWindow window;
  const struct {
    const char* caption;
    int items;
  } menus[] = {{"&Datei", 7},
               {"Term ---> Zelkor", 3},
               {"Zelkor ---> Term", 3},
               {"&Ansicht", 5},
               {"Termauswertung", 0}};
  for (const auto& [caption, items] : menus) {
    if (items == 0) {
      window.menuBar()->addAction(QString::fromUtf8(caption));
      continue;
    }
    QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(caption));
    for (int item = 1; item <= items; ++item)
      menu->addAction(QStringLiteral("&Eintrag %1").arg(item));
  }
  // Zelkor's size before it is maximized, which is also its first frame
  // where no window manager maximizes it (a bare X server): at the main
  // window's default size of 200 × 100 pixels only two of the five menus
  // would be drawn.
  window.resize(RestoredPaintBoxSize.width,
                RestoredPaintBoxSize.height + window.menuBar()->sizeHint().height());
  return ExecUntilFirstPaint(window);
}
