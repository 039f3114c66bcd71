/*
 * Checks that the installed German translation reaches a widget of Qt's own, using the context
 * menu of an edit field. Skipped where Qt's file is missing.
 */
#include "platform/application.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTranslator>
#include <memory>

namespace {

TEST(GermanTranslation, GivesTheEditFieldAGermanContextMenu) {
  if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm")) {
    GTEST_SKIP() << "Qt's German translation is not installed";
  }
  // Has to come before the menu is created, since its texts are looked up then.
  InstallGermanTranslation(*QApplication::instance());
  // The application owns the translator; deleting it uninstalls it again.
  const std::unique_ptr<QTranslator> translator(
      QApplication::instance()->findChild<QTranslator*>());
  ASSERT_NE(translator, nullptr);

  QLineEdit edit;
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList items;
  // An action's text may carry its shortcut after a tab, so only the part before it is compared.
  for (const QAction* action : menu->actions()) items << action->text().section('\t', 0, 0);
  EXPECT_TRUE(items.contains("&Kopieren")) << items.join(", ").toStdString();
  EXPECT_TRUE(items.contains(QString::fromUtf8("Einf&ügen"))) << items.join(", ").toStdString();
}

}  // namespace
