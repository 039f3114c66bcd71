#include "testsupport/qt_test_run.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>

int RunQtTests(int argc, char* argv[], const char* offscreenScreens) {
  for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                               "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI"}) {
    qunsetenv(variable);
  }
  // The screen's own resolution (Xft.dpi under X) must not scale the window.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");

  QByteArray platform = qgetenv("ZELKOR_TEST_PLATFORM");
  if (platform.isEmpty()) platform = "offscreen";
  QTemporaryFile screens;
  if (offscreenScreens) {
    if (!screens.open() || screens.write(offscreenScreens) < 0 || !screens.flush()) return 2;
    platform = "offscreen:configfile=" + screens.fileName().toLocal8Bit();
  }
  qputenv("QT_QPA_PLATFORM", platform);

  // What the window keeps from one run to the next goes to a folder of the
  // test run's own, never into the user's settings.
  const QTemporaryDir settings;
  if (!settings.isValid()) return 2;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, settings.path());

  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Zelkor-Tests"));
  return RUN_ALL_TESTS();
}
