// Saving, copying and printing the tree from the window, with the dialogs
// answered by the test and the picture taken from the real paint box.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <set>

#include "io/main_window.h"
#include "platform/paint_box_widget.h"
#include "platform/tree_picture.h"
#include "testsupport/dialog_driver.h"
#include "testsupport/full_disk.h"
#include "testsupport/pdf_text.h"
#include "testsupport/scripted_dialogs.h"

namespace {

const char* const PictureItems[] = {"MI_BildSpeichern", "MI_BildKopieren", "MI_Drucken",
                                    "MI_ArbeitsblattDrucken"};

QByteArray Content(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The <text> elements of an SVG document, in document order.
QStringList SvgTexts(const QByteArray& svg) {
  QStringList texts;
  QXmlStreamReader xml(svg);
  while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
    if (xml.isStartElement() && xml.name() == u"text") texts << xml.readElementText();
  }
  if (xml.hasError()) ADD_FAILURE() << xml.errorString().toStdString();
  return texts;
}

class PictureCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    paintBox = window.findChild<TPaintBoxWidget*>("PB_Baum");
    ASSERT_NE(paintBox, nullptr);
  }

  void Trigger(const char* item) { ChooseMenuItem(window, item); }
  void Read(const char* preorder) {
    dialogs.Answer(preorder);
    Trigger("MI_PreOrder");
  }
  QAction* Item(const char* name) { return window.findChild<QAction*>(name); }
  QString Path(const QString& name) const { return folder.filePath(name); }
  QStringList Entries() const {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }
  // The picture the user sees.
  QImage WindowPicture() const {
    return paintBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  void Save(const QString& name, const QString& filter = QString()) {
    dialogs.AnswerFile({Path(name), filter});
    Trigger("MI_BildSpeichern");
  }

  QTemporaryDir folder;
  TScriptedDialogs dialogs;
  TF_Baum window{dialogs};
  TPaintBoxWidget* paintBox = nullptr;
};

TEST_F(PictureCommands, TheItemsHaveTheirShortcutsAndUniqueAccessKeysInDatei) {
  const struct {
    const char* item;
    QKeySequence keys;
  } shortcuts[] = {{"MI_BildSpeichern", QKeySequence("Ctrl+S")},
                   {"MI_BildKopieren", QKeySequence("Ctrl+C")},
                   {"MI_Drucken", QKeySequence("Ctrl+P")},
                   {"MI_ArbeitsblattDrucken", QKeySequence()}};
  for (const auto& [item, keys] : shortcuts) {
    ASSERT_NE(Item(item), nullptr) << item;
    EXPECT_EQ(Item(item)->shortcut(), keys) << item;
    EXPECT_FALSE(Item(item)->toolTip().isEmpty()) << item;
  }
  QMenu* file = window.findChild<QMenu*>("MI_Datei");
  ASSERT_NE(file, nullptr);
  std::set<QChar> keys;
  for (QAction* item : file->actions()) {
    if (item->isSeparator()) continue;
    const QString caption = item->text();
    const qsizetype amp = caption.indexOf(u'&');
    ASSERT_GE(amp, 0) << caption.toStdString() << " has no access key";
    EXPECT_TRUE(keys.insert(caption[amp + 1].toLower()).second)
        << caption.toStdString() << " repeats an access key";
  }
  EXPECT_EQ(keys.size(), 6u);
}

TEST_F(PictureCommands, AreDisabledWhileTheTreeIsEmpty) {
  const auto enabled = [this] {
    std::vector<bool> states;
    for (const char* item : PictureItems) states.push_back(Item(item)->isEnabled());
    return states;
  };
  const std::vector<bool> none(4, false), all(4, true);
  EXPECT_EQ(enabled(), none) << "at the start";
  Read("*+12-34");
  EXPECT_EQ(enabled(), all) << "after a read";
  dialogs.Answer(std::nullopt);
  Trigger("MI_Inorder");
  EXPECT_EQ(enabled(), all) << "a cancelled read keeps the tree";
  Trigger("MI_Neu");
  EXPECT_EQ(enabled(), none) << "after Neu";
  Read("1");
  Read("");
  EXPECT_EQ(enabled(), none) << "after reading the empty text";
  // A disabled command does nothing, whoever calls it.
  window.MI_BildSpeichernClick();
  window.MI_DruckenClick();
  EXPECT_TRUE(dialogs.fileDialogs.empty());
  EXPECT_TRUE(dialogs.printDialogs.empty());
}

TEST_F(PictureCommands, SaveOffersTheThreeFormatsInGerman) {
  Read("*+12-34");
  dialogs.AnswerFile({});  // cancelled
  Trigger("MI_BildSpeichern");
  ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
  EXPECT_EQ(dialogs.fileDialogs[0].caption, "Bild speichern unter");
  EXPECT_EQ(dialogs.fileDialogs[0].filters,
            QStringList({"PNG-Bild (*.png)", "SVG-Grafik (*.svg)", "PDF-Dokument (*.pdf)"}));
  EXPECT_TRUE(Entries().isEmpty());
  EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(PictureCommands, ThePngIsThePictureInTheWindow) {
  Read("*+12-34");
  Save("baum.png");
  ASSERT_TRUE(dialogs.errors.empty()) << dialogs.errors[0].message.toStdString();
  const QImage png(Path("baum.png"), "PNG");
  EXPECT_EQ(png.size(), paintBox->size() * paintBox->devicePixelRatioF());
  EXPECT_TRUE(png.convertToFormat(QImage::Format_RGB32) == WindowPicture());

  // At any size the window has.
  window.resize(500, 300);
  QTest::qWait(0);
  ASSERT_NE(paintBox->size(), QSize(736, 443));
  Save("klein.png");
  const QImage small(Path("klein.png"), "PNG");
  EXPECT_EQ(small.size(), paintBox->size());
  EXPECT_TRUE(small.convertToFormat(QImage::Format_RGB32) == WindowPicture());
}

TEST_F(PictureCommands, APictureWithoutTheWindowIsTheWindowsPicture) {
  Read("*+12-34");
  const TPictureStyle style = WindowPictureStyle(paintBox->devicePixelRatioF());
  EXPECT_EQ(style.font, paintBox->font());
  EXPECT_EQ(style.colours.background, paintBox->Colours().background);
  EXPECT_EQ(style.colours.text, paintBox->Colours().text);
  EXPECT_EQ(style.colours.lines, paintBox->Colours().lines);
  const QImage alone = TreeImage(window.CurrentTree(), paintBox->size(), style);
  EXPECT_TRUE(alone.convertToFormat(QImage::Format_RGB32) == WindowPicture());
}

TEST_F(PictureCommands, TheFormatFollowsTheExtensionOrElseTheChosenFilter) {
  Read("-^23/84");
  Save("a.SVG");
  Save("b", "PDF-Dokument (*.pdf)");
  Save("c", "SVG-Grafik (*.svg)");
  Save("d.pdf", "PNG-Bild (*.png)");
  EXPECT_TRUE(dialogs.errors.empty());
  EXPECT_EQ(Entries(), QStringList({"a.SVG", "b.pdf", "c.svg", "d.pdf"}));
  for (const QString svg : {"a.SVG", "c.svg"}) {
    EXPECT_EQ(SvgTexts(Content(Path(svg))), QStringList({"-", "^", "2", "3", "/", "8", "4"}));
  }
  for (const QString pdf : {"b.pdf", "d.pdf"}) {
    EXPECT_EQ(PdfText(Path(pdf)).simplified(), "- ^ / 2 3 8 4");
  }
  EXPECT_EQ(dialogs.fileDialogs.back().filter, "SVG-Grafik (*.svg)")
      << "the dialog opens with the filter chosen last";
}

TEST_F(PictureCommands, AFileThatCannotBeWrittenIsReportedAndLeavesNothingBehind) {
  Read("+12");
  ASSERT_TRUE(QDir(folder.path()).mkdir("ordner.png"));
  {
    QFile inside(Path("ordner.png/alt.png"));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.write("old picture");
    QFile plain(Path("datei"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("a plain file");
  }
  // Tests run as root, whom permissions do not stop: a folder that is a
  // regular file, and a file name that is a folder, stop anyone.
  const struct {
    QString name;
    QString reason;
  } cases[] = {{"ordner.png", "Ordner"}, {"datei/baum.svg", "kein Ordner"}};
  for (const auto& [name, reason] : cases) {
    SCOPED_TRACE(name.toStdString());
    dialogs.errors.clear();
    Save(name);
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors[0].caption, "Bild speichern unter");
    const QString message = dialogs.errors[0].message;
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(Path(name)))) << message.toStdString();
    EXPECT_TRUE(message.contains(reason)) << message.toStdString();
  }
  EXPECT_EQ(Entries(), QStringList({"datei", "ordner.png"}));
  EXPECT_EQ(QDir(Path("ordner.png")).entryList(QDir::Files | QDir::Hidden),
            QStringList({"alt.png"}));
  EXPECT_EQ(Content(Path("ordner.png/alt.png")), "old picture");
  EXPECT_EQ(Content(Path("datei")), "a plain file");
}

// The disk fills while the picture or the printout is written: the old file
// stays as it was, and the error box says why in German.
TEST_F(PictureCommands, AFullDiskKeepsTheOldFileAndShowsWhy) {
  ASSERT_TRUE(QDir(folder.path()).mkdir("voll"));
  TFullDisk disk(Path("voll"));
  if (!disk.Mounted()) GTEST_SKIP() << disk.Why().toStdString();
  ASSERT_TRUE(disk.PutAndFill("baum.png", "old picture"));
  Read("*+12-34");
  const struct {
    const char* name;
    const char* item;
    const char* caption;
  } cases[] = {
      {"baum.png", "MI_BildSpeichern", "Bild speichern unter"},
      {"baum.svg", "MI_BildSpeichern", "Bild speichern unter"},
      {"baum.pdf", "MI_BildSpeichern", "Bild speichern unter"},
      {"blatt.pdf", "MI_Drucken", "Drucken"},
      {"blatt.pdf", "MI_ArbeitsblattDrucken", "Arbeitsblatt drucken"},
  };
  for (const auto& [name, item, caption] : cases) {
    SCOPED_TRACE(std::string(name) + " " + item);
    dialogs.errors.clear();
    const QString path = Path("voll/") + name;
    if (QString(item) == "MI_BildSpeichern") {
      dialogs.AnswerFile({path, QString()});
    } else {
      dialogs.AnswerPrint(path);
    }
    Trigger(item);
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors[0].caption, caption);
    const QString message = dialogs.errors[0].message;
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
    EXPECT_TRUE(message.contains("Auf dem Datenträger ist kein Platz mehr."))
        << message.toStdString();
  }
  EXPECT_EQ(Content(Path("voll/baum.png")), "old picture");
  EXPECT_EQ(QDir(Path("voll")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({"baum.png", TFullDisk::FillerName}));
}

TEST_F(PictureCommands, CopyPutsTheImageAndTheSvgOnTheClipboard) {
  Read("*+12-34");
  QGuiApplication::clipboard()->clear();
  Trigger("MI_BildKopieren");
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  ASSERT_TRUE(copied->hasImage());
  const QImage image = qvariant_cast<QImage>(copied->imageData());
  EXPECT_TRUE(image.convertToFormat(QImage::Format_RGB32) == WindowPicture());
  const QByteArray svg = copied->data("image/svg+xml");
  EXPECT_TRUE(QSvgRenderer(svg).isValid());
  EXPECT_EQ(SvgTexts(svg), QStringList({"*", "+", "1", "2", "-", "3", "4"}));
}

TEST_F(PictureCommands, TheShortcutsReachTheCommands) {
  Read("+12");
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage()) << "Ctrl+C";
  QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs.fileDialogs.size(), 1u) << "Ctrl+S";
  QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(dialogs.printDialogs, std::vector<QString>({"Drucken"})) << "Ctrl+P";
}

TEST_F(PictureCommands, PrintGivesTheSolutionSheetAndTheWorksheetTheEmptyLines) {
  Read("*+12-34");
  dialogs.AnswerPrint(Path("loesung.pdf"));
  Trigger("MI_Drucken");
  dialogs.AnswerPrint(Path("blatt.pdf"));
  Trigger("MI_ArbeitsblattDrucken");
  EXPECT_EQ(dialogs.printDialogs, std::vector<QString>({"Drucken", "Arbeitsblatt drucken"}));
  EXPECT_TRUE(dialogs.errors.empty());

  const QString today = QDate::currentDate().toString("dd.MM.yyyy");
  const QString solution = PdfText(Path("loesung.pdf")).simplified();
  EXPECT_TRUE(solution.startsWith("Zelkor " + today)) << solution.toStdString();
  EXPECT_TRUE(
      solution.endsWith("* + - 1 2 3 4 Präfix: *+12-34 Infix: 1+2*3-4 "
                        "Postfix: 12+34-* Wert: -3"))
      << solution.toStdString();
  EXPECT_EQ(PdfText(Path("blatt.pdf")).simplified(),
            "Zelkor " + today + " * + - 1 2 3 4 Präfix: Infix: Postfix: Wert:");
  EXPECT_EQ(PdfPageCount(Path("blatt.pdf")), 1);
}

TEST_F(PictureCommands, ACancelledPrintPrintsNothing) {
  Read("1");
  dialogs.AnswerPrint(std::nullopt);
  Trigger("MI_Drucken");
  EXPECT_EQ(dialogs.printDialogs.size(), 1u);
  EXPECT_TRUE(Entries().isEmpty());
  EXPECT_TRUE(dialogs.errors.empty());
}

}  // namespace
