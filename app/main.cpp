#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <variant>

#include "app/command_line.h"
#include "app/output_modes.h"
#include "io/main_window.h"
#include "io/term_dialogs.h"
#include "platform/application.h"
#include "platform/code_page.h"

namespace {

void Write(std::FILE* file, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.data(), 1, static_cast<std::size_t>(bytes.size()), file);
}

// The exit status of --help and --version, which fail as the outputs do when
// standard output cannot take their text.
int Answer(const QString& text) {
  Write(stdout, text);
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  Write(stderr, QStringLiteral("zelkor: Die Standardausgabe lässt sich nicht schreiben.\n"));
  return 1;
}

// Without a window, standard error carries Zelkor's own lines and Qt's real
// failures only, not Qt's remarks on its surroundings (no XDG_RUNTIME_DIR on
// a server, for one), which a script would take for an error.
void QtFailuresOnly(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    Write(stderr, qFormatLogMessage(type, context, message) + QLatin1Char('\n'));
}

// Qt's own handler, which sees every message first; a C callback has no
// other place to find it.
QtMessageHandler qtHandler = nullptr;

// Qt ends the program with an abort, and a core dump, when it finds no
// platform for the window: on a server or in an SSH session without a
// display. Its own lines say why; Zelkor adds what to do instead.
void NoWindowPossible(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (qtHandler) {
    qtHandler(type, context, message);
  } else {
    Write(stderr, qFormatLogMessage(type, context, message) + QLatin1Char('\n'));
  }
  if (type != QtFatalMsg) return;
  Write(stderr, QStringLiteral("zelkor: Das Fenster lässt sich nicht öffnen, Qt findet keine "
                               "Anzeige. Ohne Fenster arbeiten --print, --picture, --steps, "
                               "--steps-json und --worksheet.\nHilfe: zelkor --help\n"));
  std::_Exit(1);
}

int ShowWindow(char* argv[], const TCommandLine& commandLine) {
  // The menu belongs in the window, above the paint box, also on desktops
  // that offer a global menu bar; asking the session bus for one also slows
  // the start.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  // Qt sees only the program's name: the arguments are Zelkor's alone, and a
  // term such as "-reverse" must not reach Qt as one of its own options.
  int argc = 1;
  qtHandler = qInstallMessageHandler(NoWindowPossible);
  QApplication application(argc, argv);
  // Once the window's platform is there, a fatal error is a fault to be
  // debugged, with Qt's abort.
  qInstallMessageHandler(qtHandler);
  // The id comes from the build (CMakeLists.txt) and names the desktop entry,
  // so the desktop finds its icon and name.
  QGuiApplication::setDesktopFileName(QStringLiteral(ZELKOR_APP_ID));
  InstallGermanTranslation(application);

  TStandardDialogs dialogs;
  TF_Baum F_Baum(dialogs);
  if (commandLine.notation) F_Baum.ReadTerm(*commandLine.notation, ToTermText(commandLine.term));
  F_Baum.showMaximized();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(QStringLiteral("Zelkor"));
  // The project's version in CMakeLists.txt.
  QCoreApplication::setApplicationVersion(QStringLiteral(ZELKOR_VERSION));

  // The arguments are read before any application object exists, since they
  // decide which one is needed and on which platform.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const auto parsed = ParseCommandLine(arguments);
  if (const auto* error = std::get_if<TUsageError>(&parsed)) {
    Write(stderr,
          QStringLiteral("zelkor: ") + error->message + QStringLiteral("\nHilfe: zelkor --help\n"));
    return 2;
  }
  const TCommandLine& commandLine = std::get<TCommandLine>(parsed);
  if (commandLine.ShowsWindow()) return ShowWindow(argv, commandLine);

  if (commandLine.help) return Answer(HelpText());
  if (commandLine.version) {
    return Answer(QCoreApplication::applicationName() + QLatin1Char(' ') +
                  QCoreApplication::applicationVersion() + QLatin1Char('\n'));
  }
  if (commandLine.Draws()) {
    // No window is shown, so no display is needed; whoever chose a platform
    // keeps it.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QtFailuresOnly);
    int programNameOnly = 1;
    QGuiApplication application(programNameOnly, argv);
    return RunWithoutWindow(commandLine, stdin, stdout, stderr);
  }
  // Texts alone need no application object at all.
  return RunWithoutWindow(commandLine, stdin, stdout, stderr);
}
