// The floor for start-up: a main window with a menu bar of five menus, as
// many as Zelkor's, with their items, ended at the first paint. It is the
// least program that shows what Zelkor's window shows before a term is read.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "bench/first_paint.h"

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
  return ExecUntilFirstPaint(window);
}
