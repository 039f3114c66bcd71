#include <QApplication>

#include "io/main_window.h"
#include "io/term_dialogs.h"
#include "platform/application.h"

int main(int argc, char* argv[]) {
  // The menu belongs in the window, above the paint box, also on desktops
  // that offer a global menu bar; asking the session bus for one also slows
  // the start.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zelkor"));
  // Both come from the build (the project's version and id in CMakeLists.txt);
  // the id names the desktop entry, so the desktop finds its icon and name.
  QApplication::setApplicationVersion(QStringLiteral(ZELKOR_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(ZELKOR_APP_ID));
  InstallGermanTranslation(application);

  TStandardDialogs dialogs;
  TF_Baum F_Baum(dialogs);
  F_Baum.showMaximized();
  return QApplication::exec();
}
