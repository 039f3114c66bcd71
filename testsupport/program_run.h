#pragma once

// The built `zelkor` run as a child process, for the command-line tests. The
// test program defines ZELKOR_PROGRAM, its path, and under the sanitizers
// ZELKOR_LSAN_SUPPRESSIONS.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <string>
#include <vector>

struct TRun {
  std::string out;
  std::string err;
  int status = -1;
};

// This environment without a display or a chosen platform, as scripts and
// teachers call the program, and in a UTF-8 locale that names no language,
// so that the program speaks German on every machine the tests run on.
inline QProcessEnvironment NoDisplay() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name :
       {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
    environment.remove(QLatin1String(name));
  environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
#ifdef ZELKOR_LSAN_SUPPRESSIONS
  environment.insert(
      QStringLiteral("LSAN_OPTIONS"),
      QStringLiteral("suppressions=" ZELKOR_LSAN_SUPPRESSIONS ":print_suppressions=0"));
#endif
  return environment;
}

// Arguments are given as UTF-8, as a shell in a UTF-8 locale passes them.
inline QStringList Arguments(const std::vector<std::string>& arguments) {
  QStringList list;
  for (const std::string& argument : arguments) list << QString::fromStdString(argument);
  return list;
}

// Runs the program with `input` on its standard input, its standard output
// into `outputFile` where one is given; a run that does not end within a
// minute is killed and gives status -1. `program` is another copy of it.
inline TRun RunZelkor(const std::vector<std::string>& arguments, const std::string& input = "",
                      const QProcessEnvironment& environment = NoDisplay(),
                      const QString& outputFile = {},
                      const QString& program = QStringLiteral(ZELKOR_PROGRAM)) {
  QProcess process;
  process.setProcessEnvironment(environment);
  if (!outputFile.isEmpty()) process.setStandardOutputFile(outputFile);
  process.start(program, Arguments(arguments));
  if (!process.waitForStarted()) return {};
  process.write(input.data(), static_cast<qint64>(input.size()));
  process.closeWriteChannel();
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    return {};
  }
  TRun run;
  run.out = process.readAllStandardOutput().toStdString();
  run.err = process.readAllStandardError().toStdString();
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  return run;
}
