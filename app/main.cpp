#include <QApplication>

#include "io/main_window.h"
#include "platform/application.h"
#include "platform/term_dialogs.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zelkor"));
  QGuiApplication::setDesktopFileName(QStringLiteral("zelkor"));
  InstallGermanTranslation(application);

  TStandardDialogs dialogs;
  TF_Baum F_Baum(dialogs);
  F_Baum.showMaximized();
  return QApplication::exec();
}
