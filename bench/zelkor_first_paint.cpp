// Zelkor's own start, as app/main.cpp makes it, ended at the first paint.
#include <QApplication>

#include "bench/first_paint.h"
#include "io/main_window.h"
#include "platform/application.h"
#include "platform/term_dialogs.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zelkor"));
  InstallGermanTranslation(application);
  TStandardDialogs dialogs;
  TF_Baum F_Baum(dialogs);
  return ExecUntilFirstPaint(F_Baum);
}
