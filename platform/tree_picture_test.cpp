/*
 * Checks the pictures made of a term's tree against three yardsticks: the window's own paint box,
 * the computed layout, and what a reader finds in the written file. The tests of written files go
 * through WriteTreePicture into a temporary folder and read the result back, a PNG with QImage, an
 * SVG with QXmlStreamReader, a PDF with PdfText. The PNG must equal a grabbed TPaintBoxWidget that
 * DrawTree has filled, and the SVG's texts must stand in the cells LayOutTree computes. Both
 * comparisons hold only while the two sides use the same size and the same font.
 */
#include "platform/tree_picture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <memory>
#include <ostream>
#include <vector>

#include "drawing/tree_drawing.h"
#include "drawing/tree_layout.h"
#include "notation/inorder_reader.h"
#include "notation/preorder_reader.h"
#include "platform/code_page.h"
#include "platform/paint_box_widget.h"
#include "testsupport/case_names.h"
#include "testsupport/pdf_text.h"

namespace {

std::unique_ptr<TBinBaum> Preorder(const char* text) {
  TermText term(text);
  return ReadPreorder(term);
}

// A file that cannot be opened gives the same empty array as an empty file, so a comparison with
// expected bytes fails in both cases.
QByteArray Content(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct FormatCase {
  const char* name;
  std::optional<TPictureFormat> format;
};

// Only the part behind the last dot of the last path component counts: "baum.tar.pdf" is a PDF,
// while the dots in "/tmp/a.b/" and "ordner.pdf/" belong to folders and say nothing about the
// file.
const FormatCase kFormats[] = {
    {"baum.png", TPictureFormat::Png},
    {"BAUM.PNG", TPictureFormat::Png},
    {"/tmp/a.b/baum.Svg", TPictureFormat::Svg},
    {"baum.tar.pdf", TPictureFormat::Pdf},
    {"baum.jpg", std::nullopt},
    {"baum.png.txt", std::nullopt},
    {"png", std::nullopt},  // a name, not an extension
    {"ordner.pdf/baum", std::nullopt},
    {"baum.", std::nullopt},
    {"", std::nullopt},
};

// gtest finds this by argument-dependent lookup, so it has to stay in FormatCase's namespace;
// failure messages then show the file name instead of the struct's bytes.
void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }

class FollowsTheExtensionInAnyCase : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FollowsTheExtensionInAnyCase, OfTheName) {
  const auto& [name, format] = GetParam();
  EXPECT_EQ(PictureFormatOf(name), format) << name;
}

INSTANTIATE_TEST_SUITE_P(PictureFormat, FollowsTheExtensionInAnyCase, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return ProseName(info.index, info.param.name); });

// A paint box that only measures, in the picture's font.
class TMeasuringBox : public TPaintBox {
 public:
  TMeasuringBox(QSize size, const QFont& font) : size_(size), metrics_(font) {}

  void Refresh() override {}
  int Width() const override { return size_.width(); }
  int Height() const override { return size_.height(); }
  // Must measure as the picture's painter does, because a node's cell gets its position from these
  // widths; another font here would move every expected x in the SVG test.
  int TextWidth(const TermText& text) const override {
    return metrics_.horizontalAdvance(ToUnicode(text));
  }
  int TextHeight(const TermText&) const override { return metrics_.height(); }
  void TextOut(int, int, const TermText&) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}

 private:
  QSize size_;
  QFontMetrics metrics_;
};

// gtest builds a new fixture for each test, so a test may change `style` or replace `tree` without
// touching the next one.
class TreePicture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  QString Path(const QString& name) const { return folder.filePath(name); }

  QTemporaryDir folder;
  TPictureStyle style = WindowPictureStyle();
  const QSize size{736, 443};
  std::unique_ptr<TBinBaum> tree = Preorder("*+12-34");
};

// The window's paint box, styled as WindowPictureStyle says the window is,
// after DrawTree: the picture every export has to equal.
QImage WindowPicture(const TBinBaum* tree, QSize size, const TPictureStyle& style) {
  TPaintBoxWidget box;
  QPalette colours = box.palette();
  colours.setColor(QPalette::Window, style.colours.background);
  colours.setColor(QPalette::WindowText, style.colours.text);
  box.setPalette(colours);
  box.setFont(style.font);
  box.resize(size);
  box.show();
  // EXPECT and not ASSERT, since gtest's fatal assertions need a function that returns void.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
  DrawTree(tree, box);
  // QImage's == is false for images of different formats, so both sides of a comparison are
  // brought to RGB32 first.
  return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(TreePicture, ThePngIsTheWindowsPicturePixelForPixel) {
  const QImage window = WindowPicture(tree.get(), size, style);
  ASSERT_TRUE(
      WriteTreePicture(Path("baum.png"), TPictureFormat::Png, tree.get(), size, style).written);
  QImage png(Path("baum.png"), "PNG");
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.size(), size);
  png = png.convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(png == window) << "the saved picture differs from the window's";
}

TEST_F(TreePicture, ThePngHasThePaintBoxSizeTimesTheDevicePixelRatio) {
  for (const qreal ratio : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(ratio);
    style.devicePixelRatio = ratio;
    ASSERT_TRUE(
        WriteTreePicture(Path("baum.png"), TPictureFormat::Png, tree.get(), size, style).written);
    const QImage png(Path("baum.png"), "PNG");
    // QSize rounds the product: at 1.5 the 736 × 443 box becomes 1104 × 665, from 664.5.
    EXPECT_EQ(png.size(), size * ratio);
    EXPECT_TRUE(png.convertToFormat(QImage::Format_RGB32) ==
                TreeImage(tree.get(), size, style).convertToFormat(QImage::Format_RGB32));
  }
}

TEST_F(TreePicture, TheSvgHoldsOneTextElementPerNodeWhereTheLayoutPutsIt) {
  // Besides an ordinary term: a single node, an operator that lacks an operand, a chain eight
  // operators deep, and no tree at all, which must still give a valid SVG, with no text in it.
  for (const char* term : {"*+12-34", "1", "+1", "^^^^^^^^abcdefghi", ""}) {
    SCOPED_TRACE(term);
    tree = Preorder(term);
    ASSERT_TRUE(
        WriteTreePicture(Path("baum.svg"), TPictureFormat::Svg, tree.get(), size, style).written);
    const QByteArray svg = Content(Path("baum.svg"));
    EXPECT_TRUE(QSvgRenderer(svg).isValid());

    const TreeLayout layout = LayOutTree(tree.get(), TMeasuringBox(size, style.font));
    const int ascent = QFontMetrics(style.font).ascent();

    struct Text {
      QString text;
      int x;
      int y;
    };
    QXmlStreamReader xml(svg);
    std::vector<Text> texts;
    // The loop ends at the document's end or at the first error; hasError below tells the two
    // apart.
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
      if (!xml.isStartElement() || xml.name() != u"text") continue;
      const int x = xml.attributes().value("x").toInt();
      const int y = xml.attributes().value("y").toInt();
      texts.push_back({xml.readElementText(), x, y});
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Fatal, because the loop below uses one index for both lists; it also relies on the SVG
    // writing its texts in the layout's node order.
    ASSERT_EQ(texts.size(), layout.nodes.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const LaidOutNode& node = layout.nodes[i];
      EXPECT_EQ(texts[i].text, ToUnicode(node.node->NodeText())) << i;
      EXPECT_EQ(texts[i].x, node.cell.left) << i;
      EXPECT_EQ(texts[i].y, node.cell.top + ascent) << i << ": the baseline";
    }
  }
}

TEST_F(TreePicture, TheSvgStaysXmlWhateverBytesTheNodesHold) {
  std::string bytes = "+-";
  // Among these are control characters that XML cannot hold, and '<' and '&', which it takes only
  // in escaped form.
  for (int byte = 0; byte < 256; ++byte) bytes += char(byte);
  TermText text(bytes);
  tree = ReadInorder(text);
  QXmlStreamReader xml(TreeSvg(tree.get(), size, style));
  while (!xml.atEnd()) xml.readNext();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

TEST_F(TreePicture, ThePdfHoldsTheNodeTextsAsText) {
  TermText text("(a+b)*(c-d)^e");
  tree = ReadInorder(text);
  ASSERT_TRUE(
      WriteTreePicture(Path("baum.pdf"), TPictureFormat::Pdf, tree.get(), size, style).written);
  const QString pdf = PdfText(Path("baum.pdf"));
  EXPECT_EQ(PdfPageCount(Path("baum.pdf")), 1);
  // The term's parentheses are not nodes, so only its five operands and four operators are looked
  // for.
  for (const QString node : {"a", "b", "c", "d", "e", "+", "*", "-", "^"}) {
    EXPECT_TRUE(pdf.contains(node)) << node.toStdString() << " missing in\n" << pdf.toStdString();
  }
}

TEST_F(TreePicture, AFileThatCannotBeWrittenLeavesEverythingAsItWas) {
  // Two targets that cannot become files: a folder already has the name "ordner.png", and
  // "datei/baum.png" would need a folder where the plain file "datei" stands.
  ASSERT_TRUE(QDir(folder.path()).mkdir("ordner.png"));
  {
    QFile plain(Path("datei"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("keep me");
  }
  for (const TPictureFormat format :
       {TPictureFormat::Png, TPictureFormat::Svg, TPictureFormat::Pdf}) {
    for (const QString name : {"ordner.png", "datei/baum.png"}) {
      SCOPED_TRACE(name.toStdString());
      const TWriteResult result = WriteTreePicture(Path(name), format, tree.get(), size, style);
      EXPECT_FALSE(result.written);
      EXPECT_FALSE(result.reason.isEmpty());
    }
  }
  EXPECT_EQ(Content(Path("datei")), "keep me");
  EXPECT_TRUE(QDir(Path("ordner.png")).isEmpty());
  // Hidden entries are listed too, so that a temporary file left behind by a failed write would
  // show up here.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({"datei", "ordner.png"}));
}

TEST_F(TreePicture, AnEmptyPictureIsRefused) {
  for (const QSize empty : {QSize(0, 443), QSize(736, 0), QSize(-1, -1)}) {
    const TWriteResult result =
        WriteTreePicture(Path("leer.png"), TPictureFormat::Png, tree.get(), empty, style);
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(TreeImage(tree.get(), empty, style).isNull());
    EXPECT_TRUE(TreeSvg(tree.get(), empty, style).isEmpty());
  }
  EXPECT_FALSE(QFile::exists(Path("leer.png")));
}

TEST_F(TreePicture, ADocumentPictureIsTheDrawingInsideAWhiteMargin) {
  for (const qreal ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    const TPictureStyle document = DocumentPictureStyle(ratio);
    EXPECT_EQ(document.colours.background, QColor(Qt::white));
    EXPECT_EQ(document.colours.text, QColor(Qt::black));
    EXPECT_EQ(document.colours.lines, QColor(Qt::black));
    const QImage picture = TreeImage(tree.get(), size, document);
    // The margin of 8 counts on both sides: 752 × 459 pixels at ratio 1, 1504 × 918 at ratio 2,
    // where the drawing itself starts at (16, 16).
    ASSERT_EQ(picture.size(), (size + QSize(16, 16)) * ratio);
    TPictureStyle bare = document;
    bare.margin = 0;
    const QImage drawing = TreeImage(tree.get(), size, bare);
    const QRect inner(QPoint(8, 8) * ratio, size * ratio);
    EXPECT_TRUE(picture.copy(inner) == drawing) << "the layout of the paint box, moved by 8";
    QImage band = picture;
    band.setDevicePixelRatio(1);  // `inner` is in the image's own pixels
    // The painter is a temporary, so painting has ended before `band` is compared below.
    QPainter(&band).fillRect(inner, Qt::white);
    QImage white(band.size(), band.format());
    white.fill(Qt::white);
    EXPECT_TRUE(band == white) << "nothing but white around it";
  }
  // Width and height are limited separately, not scaled together: 500 × 900 keeps its width and
  // loses only height.
  EXPECT_EQ(DocumentPictureSize(QSize(1904, 1009)), QSize(736, 443));
  EXPECT_EQ(DocumentPictureSize(QSize(500, 900)), QSize(500, 443));
}

// The rectangle of the pixels darker than mid grey.
QRect Ink(const QImage& image) {
  // Starts as a null rectangle, which |= replaces by the first dark pixel; an image without ink
  // returns it unchanged.
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
  return ink;
}

TEST(LegibleOperators, AreAsLargeAsADigitAndStandOnTheDigitsMiddle) {
  TPictureStyle style = DocumentPictureStyle(1);
  style.font.setPixelSize(40);
  style.legibleOperators = true;
  const auto inkOf = [&style](const char* node) {
    const std::unique_ptr<TBinBaum> tree = Preorder(node);
    return Ink(TreeImage(tree.get(), QSize(200, 100), style));
  };
  const QRect digit = inkOf("0");
  // The bounds below are fractions of this height, so a digit that is missing or tiny has to stop
  // the test here.
  ASSERT_GT(digit.height(), 20);
  for (const char* op : {"+", "-", "*", "/", "^"}) {
    SCOPED_TRACE(op);
    const QRect ink = inkOf(op);
    // The larger side counts because a minus is wide but flat. For a digit 30 pixels high, that
    // side must reach 21 pixels, and the centres may lie 3 pixels apart.
    EXPECT_GE(std::max(ink.width(), ink.height()), 0.7 * digit.height());
    EXPECT_NEAR(ink.center().y(), digit.center().y(), 0.1 * digit.height());
    EXPECT_NEAR(ink.center().x(), digit.center().x(), 0.1 * digit.height());
  }
  // Other characters and the window's pictures keep the font's own glyphs.
  EXPECT_EQ(inkOf("a"), [&] {
    style.legibleOperators = false;
    return inkOf("a");
  }());
}

}  // namespace
