// Saving, copying and printing the tree from the window, with the dialogs
// answered by the test and the picture taken from the real paint box.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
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
#include <ostream>
#include <set>

#include "drawing/tree_layout.h"
#include "io/main_window.h"
#include "io/tree_explorer.h"
#include "platform/paint_box_widget.h"
#include "platform/tree_picture.h"
#include "testsupport/case_names.h"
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

// Whether every pixel of `image` outside `inner` is white.
bool WhiteAround(const QImage& image, const QRect& inner) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (!inner.contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255)) return false;
  return true;
}

// Whether some pixel of `image` inside `area` is dark.
bool InkIn(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 128) return true;
  return false;
}

struct PngSizeCase {
  QSize window;
  QSize paintBox;  // laid out on
};

const PngSizeCase kPngSizes[] = {
    {QSize(736, 443), QSize(736, 443)},   // the restored window: its own layout
    {QSize(1400, 900), QSize(736, 443)},  // larger: no wider than 736 nor higher than 443
    {QSize(500, 300), QSize(500, 300)},   // smaller: as it is
};

void PrintTo(const PngSizeCase& c, std::ostream* out) {
  *out << c.window.width() << "x" << c.window.height();
}

class ThePngIsTheWindowsLayoutUpToTheRestoredSizeAtTwiceThePixels
    : public PictureCommands,
      public ::testing::WithParamInterface<PngSizeCase> {};

TEST_P(ThePngIsTheWindowsLayoutUpToTheRestoredSizeAtTwiceThePixels, OfTheWindowSize) {
  Read("*+12-34");
  const auto& [windowSize, paintBoxSize] = GetParam();
  window.resize(windowSize.width(), windowSize.height() + window.menuBar()->height());
  QTest::qWait(0);
  ASSERT_EQ(paintBox->size(), windowSize);
  Save("baum.png");
  ASSERT_TRUE(dialogs.errors.empty()) << dialogs.errors[0].message.toStdString();
  const QImage png = QImage(Path("baum.png"), "PNG").convertToFormat(QImage::Format_RGB32);
  const QSize laidOut = paintBoxSize + QSize(16, 16);
  EXPECT_EQ(png.size(), laidOut * 2);
  EXPECT_TRUE(WhiteAround(png, QRect(16, 16, paintBoxSize.width() * 2, paintBoxSize.height() * 2)))
      << "a margin of 8 pixels";
  if (windowSize == paintBoxSize) {
    // Every node's text where the window has it, shifted by the margin.
    for (const LaidOutNode& node : window.Explorer().Layout().nodes) {
      const QRect cell(node.cell.left, node.cell.top, node.cell.width, node.cell.height);
      EXPECT_TRUE(InkIn(png, QRect((cell.topLeft() + QPoint(8, 8)) * 2, cell.size() * 2)))
          << node.cell.left << "," << node.cell.top;
    }
  }
  // The command line draws the same picture.
  EXPECT_TRUE(png == TreeImage(window.CurrentTree(), paintBoxSize, DocumentPictureStyle(2))
                         .convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(PictureCommands,
                         ThePngIsTheWindowsLayoutUpToTheRestoredSizeAtTwiceThePixels,
                         ::testing::ValuesIn(kPngSizes), [](const auto& info) {
                           return std::to_string(info.index) + "_" +
                                  std::to_string(info.param.window.width()) + "x" +
                                  std::to_string(info.param.window.height());
                         });

TEST_F(PictureCommands, PicturesAreBlackOnWhiteInADarkThemeWhileTheWindowKeepsItsColours) {
  const QPalette light = QApplication::palette();
  QPalette dark = light;
  for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
    dark.setColor(role, QColor(32, 32, 36));
  for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    dark.setColor(role, QColor(230, 230, 230));
  QApplication::setPalette(dark);
  QTest::qWait(0);
  Read("*+12-34");
  const QImage shown = WindowPicture();
  EXPECT_EQ(shown.pixelColor(5, 5), QColor(32, 32, 36)) << "the window in the dark theme";

  Save("baum.png");
  QGuiApplication::clipboard()->clear();
  Trigger("MI_BildKopieren");
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  const QImage pictures[] = {QImage(Path("baum.png"), "PNG"),
                             qvariant_cast<QImage>(copied->imageData())};
  for (const QImage& picture : pictures) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    int black = 0;
    bool onlyGreys = true;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, y);
        onlyGreys = onlyGreys && qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
        black += pixel == qRgb(0, 0, 0);
      }
    }
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(image.width() / 3, image.height() - 3), QColor(Qt::white));
    EXPECT_TRUE(onlyGreys) << "black, white and the greys of smoothed text";
    EXPECT_GT(black, 100) << "the lines and texts";
  }
  const QString svg = QString::fromUtf8(copied->data("image/svg+xml"));
  EXPECT_FALSE(svg.contains("#202024", Qt::CaseInsensitive)) << "no trace of the dark background";
  EXPECT_TRUE(svg.contains("#ffffff", Qt::CaseInsensitive));
  QApplication::setPalette(light);
}

TEST_F(PictureCommands, PicturesHoldTheValuesWhileTheWindowShowsThem) {
  Read("*+12-34");
  const QStringList nodes = {"*", "+", "1", "2", "-", "3", "4"};
  Save("ohne.svg");
  Trigger("MI_Teilergebnisse");
  ASSERT_TRUE(window.Explorer().ShowsValues());
  Save("mit.svg");
  QGuiApplication::clipboard()->clear();
  Trigger("MI_BildKopieren");
  Trigger("MI_Teilergebnisse");
  Save("wieder-ohne.svg");
  EXPECT_EQ(SvgTexts(Content(Path("ohne.svg"))), nodes);
  // Each operator's value after the tree, in the order of the nodes.
  const QStringList withValues = nodes + QStringList({"−3", "3", "−1"});
  EXPECT_EQ(SvgTexts(Content(Path("mit.svg"))), withValues);
  EXPECT_EQ(SvgTexts(QGuiApplication::clipboard()->mimeData()->data("image/svg+xml")), withValues);
  EXPECT_EQ(SvgTexts(Content(Path("wieder-ohne.svg"))), nodes);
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
  // On a screen of two device pixels a pixel, as sharp as the window there.
  const QImage sharp = TreeImage(window.CurrentTree(), paintBox->size(), WindowPictureStyle(2));
  EXPECT_EQ(sharp.devicePixelRatio(), 2);
  EXPECT_EQ(sharp.size(), paintBox->size() * 2);
  EXPECT_EQ(sharp.pixelColor(0, 0), paintBox->Colours().background);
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
  Save("baum.png");
  EXPECT_TRUE(image.convertToFormat(QImage::Format_RGB32) ==
              QImage(Path("baum.png"), "PNG").convertToFormat(QImage::Format_RGB32))
      << "the picture that is saved";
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
  EXPECT_TRUE(solution.startsWith("Zelkor " + today + " Lösungsblatt Lösung:"))
      << solution.toStdString();
  // The infix answer with the parentheses its value needs.
  EXPECT_TRUE(
      solution.endsWith("* + − 1 2 3 4 Präfix: *+12-34 Infix: (1+2)*(3-4) "
                        "Postfix: 12+34-* Wert: -3 Seite 1 von 1"))
      << solution.toStdString();
  EXPECT_EQ(PdfText(Path("blatt.pdf")).simplified(),
            "Zelkor " + today +
                " Name: Klasse: Datum: Schreibe den Term in Präfix-, Infix- und "
                "Postfix-Notation und berechne seinen Wert. * + − 1 2 3 4 Präfix: Infix: "
                "Postfix: Wert: Seite 1 von 1");
  EXPECT_EQ(PdfPageCount(Path("blatt.pdf")), 1);
}

TEST_F(PictureCommands, ACancelledPrintPrintsNothing) {
  Read("1");
  dialogs.AnswerPrint(std::nullopt);
  Trigger("MI_Drucken");
  EXPECT_EQ(dialogs.printDialogs.size(), 1u);
  dialogs.AnswerSheetTitle(std::nullopt);
  Trigger("MI_ArbeitsblattDrucken");
  EXPECT_EQ(dialogs.titleDialogs.size(), 2u);
  EXPECT_EQ(dialogs.printDialogs.size(), 1u) << "a cancelled title asks for no printer";
  EXPECT_TRUE(Entries().isEmpty());
  EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(PictureCommands, ASheetGetsTheTitleAskedForBeforeThePrintDialog) {
  Read("+12");
  dialogs.AnswerSheetTitle("Übung 3");
  dialogs.AnswerPrint(Path("blatt.pdf"));
  Trigger("MI_ArbeitsblattDrucken");
  dialogs.AnswerPrint(Path("loesung.pdf"));
  Trigger("MI_Drucken");
  ASSERT_EQ(dialogs.titleDialogs.size(), 2u);
  EXPECT_EQ(dialogs.titleDialogs[0].caption, "Arbeitsblatt drucken");
  EXPECT_EQ(dialogs.titleDialogs[0].title, "");
  EXPECT_EQ(dialogs.titleDialogs[1].title, "Übung 3") << "the last title is offered again";
  const QString today = QDate::currentDate().toString("dd.MM.yyyy");
  for (const QString file : {"blatt.pdf", "loesung.pdf"}) {
    EXPECT_TRUE(PdfText(Path(file)).simplified().startsWith("Zelkor " + today + " Übung 3 "))
        << file.toStdString();
  }
  dialogs.AnswerSheetTitle("  ");
  dialogs.AnswerPrint(Path("ohne.pdf"));
  Trigger("MI_Drucken");
  EXPECT_TRUE(
      PdfText(Path("ohne.pdf")).simplified().startsWith("Zelkor " + today + " Lösungsblatt"))
      << "blanks are no title";
}

}  // namespace
