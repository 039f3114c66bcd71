#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <variant>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "app/command_line.h"
#include "app/output_modes.h"
#include "io/main_window.h"
#include "io/term_dialogs.h"
#include "model/code_page_1252.h"
#include "platform/application.h"
#include "platform/catalogue_text.h"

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
  Write(stderr, QStringLiteral("zelkor: ") +
                    Translate("OutputModes", "Die Standardausgabe lässt sich nicht schreiben.") +
                    QLatin1Char('\n'));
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

// The line under a usage error, and under the window that cannot open.
QString HelpHint() { return Translate("Main", "Hilfe: zelkor --help"); }

QString NoWindowText() {
  return QStringLiteral("zelkor: ") +
         Translate("Main",
                   "Das Fenster lässt sich nicht öffnen, Qt findet keine Anzeige. Ohne Fenster "
                   "arbeiten --print, --picture, --steps, --steps-json und --worksheet.") +
         QLatin1Char('\n') + HelpHint() + QLatin1Char('\n');
}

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
  Write(stderr, NoWindowText());
  std::_Exit(1);
}

// The same for a picture or a worksheet: a platform the user chose that
// cannot start ends the call with Qt's lines and Zelkor's, not a core dump.
void NoPlatformToDrawOn(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  QtFailuresOnly(type, context, message);
  if (type != QtFatalMsg) return;
  Write(stderr, QStringLiteral("zelkor: ") +
                    Translate("Main",
                              "Qt kann die Plattform „%1“ nicht starten, so wird nichts "
                              "gezeichnet. Ohne QT_QPA_PLATFORM zeichnet zelkor auf der "
                              "Plattform offscreen, die keine Anzeige braucht.")
                        .arg(QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM"))) +
                    QLatin1Char('\n'));
  std::_Exit(1);
}

// Which of standard input, output and error were closed when the program
// started.
struct TClosedStreams {
  bool input = false;
  bool output = false;
  // Nothing fails for it: Zelkor's messages are lost, as the caller chose.
  bool errors = false;
};

// A closed standard descriptor is opened again on /dev/null before Qt
// starts: otherwise the next file Qt opens (its event descriptor, the
// connection to the X server) takes its number, and a result or an error
// text would be written into it, or the program would hang at its end.
TClosedStreams ReopenClosedStreams() {
  TClosedStreams closed;
#ifdef Q_OS_UNIX
  bool* const flags[] = {&closed.input, &closed.output, &closed.errors};
  for (int descriptor = 0; descriptor < 3; ++descriptor) {
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    *flags[descriptor] = true;
    // The lowest free number is this one, the ones below it being open.
    const int opened = ::open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
    if (opened != descriptor && opened >= 0) ::close(opened);
  }
#endif
  return closed;
}

// Whether the call needs a stream that was closed; says so if it can.
bool NeedsClosedStream(const TCommandLine& commandLine, const TClosedStreams& closed) {
  const bool prints = commandLine.help || commandLine.version || !commandLine.print.empty() ||
                      commandLine.steps || commandLine.stepsJson;
  QString missing;
  if (closed.output && prints) missing = Translate("Main", "Die Standardausgabe ist geschlossen.");
  if (closed.input && commandLine.termsFromStandardInput)
    missing = Translate("Main", "Die Standardeingabe ist geschlossen.");
  if (missing.isEmpty()) return false;
  Write(stderr, QStringLiteral("zelkor: ") + missing + QLatin1Char('\n'));
  return true;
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
  // A platform can start without a screen to show the window on (linuxfb
  // without a frame buffer); Qt would abort at the window.
  if (!QGuiApplication::primaryScreen()) {
    Write(stderr, NoWindowText());
    return 1;
  }
  // The id comes from the build (CMakeLists.txt) and names the desktop entry,
  // so the desktop finds its icon and name.
  QGuiApplication::setDesktopFileName(QStringLiteral(ZELKOR_APP_ID));
  // --language, else the one last chosen in the window, else the system's.
  // A --language is for this call only and not remembered.
  SetProgramLanguage(application,
                     commandLine.language ? *commandLine.language : StartLanguage(nullptr));

  TStandardDialogs dialogs;
  TF_Baum F_Baum(dialogs);
  if (commandLine.notation)
    F_Baum.ReadTerm(*commandLine.notation, TermTextFromUtf8(commandLine.term));
  F_Baum.showMaximized();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  const TClosedStreams closed = ReopenClosedStreams();
  QCoreApplication::setApplicationName(QStringLiteral("Zelkor"));
  // The project's version in CMakeLists.txt.
  QCoreApplication::setApplicationVersion(QStringLiteral(ZELKOR_VERSION));

  // The language comes first, so that even a usage error speaks it: the one
  // --language names, else the system's. The window's choice, remembered in
  // the settings, is the window's alone; a script's output does not change
  // with what was last clicked there.
  const std::vector<std::string> arguments(argv, argv + argc);
  zelkor::SetLanguage(ChosenLanguage(arguments).value_or(zelkor::SystemLanguage()));

  // The arguments are read before any application object exists, since they
  // decide which one is needed and on which platform.
  const auto parsed = ParseCommandLine(arguments);
  if (const auto* error = std::get_if<TUsageError>(&parsed)) {
    Write(stderr, QStringLiteral("zelkor: ") + error->message + QLatin1Char('\n') + HelpHint() +
                      QLatin1Char('\n'));
    return 2;
  }
  const TCommandLine& commandLine = std::get<TCommandLine>(parsed);
  if (commandLine.ShowsWindow()) return ShowWindow(argv, commandLine);
  if (NeedsClosedStream(commandLine, closed)) return 1;

  if (commandLine.help) return Answer(HelpText());
  if (commandLine.version) {
    return Answer(QCoreApplication::applicationName() + QLatin1Char(' ') +
                  QCoreApplication::applicationVersion() + QLatin1Char('\n'));
  }
  // A memory limit that is too tight ends the call with a reason, not an
  // abort; a file being written is removed on the way out.
  try {
    if (commandLine.Draws()) {
      // No window is shown, so no display is needed; whoever chose a
      // platform keeps it.
      if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
      qInstallMessageHandler(NoPlatformToDrawOn);
      int programNameOnly = 1;
      QGuiApplication application(programNameOnly, argv);
      qInstallMessageHandler(QtFailuresOnly);
      return RunWithoutWindow(commandLine, stdin, stdout, stderr);
    }
    // Texts alone need no application object at all.
    return RunWithoutWindow(commandLine, stdin, stdout, stderr);
  } catch (const std::bad_alloc&) {
    Write(stderr, QStringLiteral("zelkor: ") + Translate("Main", "Der Speicher reicht nicht.") +
                      QLatin1Char('\n'));
    return 1;
  }
}
