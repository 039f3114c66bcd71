// The whole program as a user meets it: the real window and menu, the real
// dialog answered by typing, and the picture on the paint box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "testsupport/dialog_driver.h"
#include "testsupport/recording_paint_box.h"
#include "testsupport/scripted_dialogs.h"
#include "testsupport/shown_window.h"

namespace {

class Program : public TShownWindowTest {
 protected:
  void SetUp() override {
    TShownWindowTest::SetUp();
    ASSERT_EQ(paintBox->size(), QSize(736, 443));
  }

  void Trigger(const char* item) { ChooseMenuItem(window, item); }

  // Chooses a read command and types `text` into its dialog, then OK or Abbruch.
  void Type(const char* item, const QString& text, bool confirm = true) {
    WhenDialogOpens([text, confirm](QWidget& dialog) {
      if (QLineEdit* edit = EditOf(dialog)) TypeText(*edit, text);
      QTest::keyClick(&dialog, confirm ? Qt::Key_Return : Qt::Key_Escape);
    });
    Trigger(item);
  }

  // Chooses a show command and returns what its dialog showed.
  QString Shown(const char* item) {
    QString shown = "<no dialog>";
    WhenDialogOpens([&shown](QWidget& dialog) {
      if (QLineEdit* edit = EditOf(dialog)) shown = edit->text();
      QTest::keyClick(&dialog, Qt::Key_Return);
    });
    Trigger(item);
    return shown;
  }

  QImage Picture() const { return paintBox->grab().toImage(); }
  int TextHeight() const { return paintBox->TextHeight(TermText("*")); }
};

// Whether `pixel` is `ink` or close to it, as a line's or a glyph's pixels are.
bool IsInk(QColor pixel, QColor ink) { return qAbs(pixel.lightness() - ink.lightness()) < 64; }

// How many pixels of `area` differ from the background colour.
int InkIn(const QImage& picture, QRect area, QColor background) {
  int ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ink += picture.pixelColor(x, y) != background;
  return ink;
}

// Whether every point a third, half and two thirds of the way along the line
// is in `ink`, give or take a pixel.
bool LineDrawn(const QImage& picture, QPoint from, QPoint to, QColor ink = Qt::black) {
  for (const double t : {1.0 / 3, 0.5, 2.0 / 3}) {
    const QPointF point = QPointF(from) + t * QPointF(to - from);
    bool inked = false;
    for (int dx = -1; dx <= 1; ++dx)
      inked |= IsInk(picture.pixelColor(qRound(point.x()) + dx, qRound(point.y())), ink);
    if (!inked) return false;
  }
  return true;
}

TEST_F(Program, DrawsTheTreeWhereTheLayoutPutsIt) {
  Type("MI_PreOrder", "*+12-34");
  const QImage picture = Picture();
  const QColor background = window.palette().color(QPalette::Button);
  EXPECT_EQ(picture.pixelColor(5, 400), background);
  // Each node's text centred on its x, its top at its level's y (147 apart).
  const QPoint nodes[] = {{368, 0},   {184, 147}, {552, 147}, {92, 294},
                          {276, 294}, {460, 294}, {644, 294}};
  for (const QPoint node : nodes) {
    SCOPED_TRACE(node.x());
    EXPECT_GT(InkIn(picture, QRect(node.x() - 5, node.y(), 11, TextHeight()), background), 5);
  }
  // Each line from the bottom centre of the parent's text to the top centre
  // of the child's; the text height is the font's (Liberation Sans gives 15).
  const int h = TextHeight();
  const QPoint lines[][2] = {{{368, h}, {184, 147}},       {{184, 147 + h}, {92, 294}},
                             {{184, 147 + h}, {276, 294}}, {{368, h}, {552, 147}},
                             {{552, 147 + h}, {460, 294}}, {{552, 147 + h}, {644, 294}}};
  for (const auto& line : lines) {
    SCOPED_TRACE(line[1].x());
    EXPECT_TRUE(LineDrawn(picture, line[0], line[1]));
  }
  // Nothing below the deepest level's texts.
  EXPECT_EQ(InkIn(picture, QRect(0, 320, 736, 123), background), 0);
}

TEST_F(Program, UmlautsReachTheTreeAndComeBack) {
  Type("MI_PreOrder", "+ä中");
  EXPECT_EQ(Shown("PreorderNotation1"), "+ä?");
}

TEST_F(Program, AResizeLaysTheTreeOutAgain) {
  Type("MI_PreOrder", "+12");
  window.resize(400, 300 + window.menuBar()->height());
  QCoreApplication::processEvents();
  ASSERT_EQ(paintBox->size(), QSize(400, 300));
  const QImage picture = Picture();
  EXPECT_TRUE(LineDrawn(picture, {200, TextHeight()}, {100, 150}));
  EXPECT_TRUE(LineDrawn(picture, {200, TextHeight()}, {300, 150}));
}

// A dark palette, whether the window's own or the desktop's that the window
// follows, redraws the tree light on dark.
TEST_F(Program, ADarkPaletteShowsTheTreeLightOnDark) {
  const QColor dark(40, 40, 40);
  const QColor light(230, 230, 230);
  QPalette darkPalette;
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
    darkPalette.setColor(role, dark);
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    darkPalette.setColor(role, light);
  const QPalette desktop = QApplication::palette();
  const QPalette own = window.palette();

  const std::pair<const char*, std::function<void()>> ways[] = {
      {"the window's palette", [&] { window.setPalette(darkPalette); }},
      {"the desktop's palette", [&] { QApplication::setPalette(darkPalette); }},
  };
  for (const auto& [way, makeDark] : ways) {
    SCOPED_TRACE(way);
    Type("MI_PreOrder", "+12");
    makeDark();
    QCoreApplication::processEvents();
    const QImage picture = Picture();
    EXPECT_EQ(picture.pixelColor(5, 400), dark);
    const int h = TextHeight();
    EXPECT_TRUE(LineDrawn(picture, {368, h}, {184, 221}, light));
    EXPECT_TRUE(LineDrawn(picture, {368, h}, {552, 221}, light));
    int lightInk = 0;
    for (const QPoint node : {QPoint(368, 0), QPoint(184, 221), QPoint(552, 221)}) {
      for (int y = node.y(); y < node.y() + h; ++y)
        for (int x = node.x() - 5; x <= node.x() + 5; ++x)
          lightInk += picture.pixelColor(x, y).lightness() > 128;
    }
    EXPECT_GT(lightInk, 15) << "the texts in the light text colour";
    window.setPalette(own);
    QApplication::setPalette(desktop);
  }
}

// Another program's window is the active one: the dialog still belongs to
// the main window, so that it stays above it rather than floating free.
TEST_F(Program, TheDialogBelongsToTheWindowEvenWhenAnotherIsActive) {
  QWidget other;
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  ASSERT_NE(QApplication::activeWindow(), &window);

  const QWidget* parent = &other;
  WhenDialogOpens([&parent](QWidget& dialog) {
    parent = dialog.parentWidget();
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  Trigger("MI_Inorder");
  EXPECT_EQ(parent, &window);
}

// The window driven through its dialogs in either of the two ways the tests
// have: the real dialogs typed into, with the real paint box, or scripted
// dialogs with a paint box that records its calls.
class TWindowDriver {
 public:
  virtual ~TWindowDriver() = default;
  virtual TF_Baum& Window() = 0;
  // Chooses a read command and enters `text`, then OK or, unless `confirm`,
  // Abbruch.
  virtual void Read(const char* item, const std::string& text, bool confirm = true) = 0;
  // Chooses a show command and returns what its dialog showed.
  virtual std::string Shown(const char* item) = 0;
  // Takes note of the drawing as it stands, for DrawingUnchanged.
  virtual void NoteDrawing() = 0;
  virtual bool DrawingUnchanged() = 0;
  // Whether the paint box shows nothing but its background now.
  virtual bool OnlyBackground() = 0;
};

class TTypingDriver : public TWindowDriver {
 public:
  TTypingDriver() {
    window_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
    paintBox_ = window_.findChild<TPaintBoxWidget*>("PB_Baum");
    EXPECT_NE(paintBox_, nullptr);
  }
  TF_Baum& Window() override { return window_; }
  void Read(const char* item, const std::string& text, bool confirm) override {
    const QString typed = QString::fromStdString(text);
    WhenDialogOpens([typed, confirm](QWidget& dialog) {
      if (QLineEdit* edit = EditOf(dialog)) TypeText(*edit, typed);
      QTest::keyClick(&dialog, confirm ? Qt::Key_Return : Qt::Key_Escape);
    });
    ChooseMenuItem(window_, item);
  }
  std::string Shown(const char* item) override {
    std::string shown = "<no dialog>";
    WhenDialogOpens([&shown](QWidget& dialog) {
      if (QLineEdit* edit = EditOf(dialog)) shown = edit->text().toStdString();
      QTest::keyClick(&dialog, Qt::Key_Return);
    });
    ChooseMenuItem(window_, item);
    return shown;
  }
  void NoteDrawing() override { noted_ = paintBox_->grab().toImage(); }
  bool DrawingUnchanged() override { return paintBox_->grab().toImage() == noted_; }
  bool OnlyBackground() override {
    const QImage picture = paintBox_->grab().toImage();
    return InkIn(picture, picture.rect(), window_.palette().color(QPalette::Button)) == 0;
  }

 private:
  TStandardDialogs dialogs_;
  TF_Baum window_{dialogs_};
  TPaintBoxWidget* paintBox_ = nullptr;
  QImage noted_;
};

class TScriptedDriver : public TWindowDriver {
 public:
  TF_Baum& Window() override { return window_; }
  void Read(const char* item, const std::string& text, bool confirm) override {
    dialogs_.Answer(confirm ? std::optional(text) : std::nullopt);
    ChooseMenuItem(window_, item);
  }
  std::string Shown(const char* item) override {
    const std::size_t before = dialogs_.boxes.size();
    ChooseMenuItem(window_, item);
    return dialogs_.boxes.size() > before ? dialogs_.boxes.back().text : "<no dialog>";
  }
  void NoteDrawing() override { box_.Clear(); }
  // No call at all, not even a question about the surface.
  bool DrawingUnchanged() override { return box_.Calls().empty(); }
  // Refreshed, and nothing drawn since.
  bool OnlyBackground() override {
    const std::vector<std::string> calls = box_.DrawingCalls();
    return !calls.empty() && calls.back() == "Refresh";
  }

 private:
  TScriptedDialogs dialogs_;
  TRecordingPaintBox box_{736, 443};
  TF_Baum window_{dialogs_, &box_};
};

struct TDriverKind {
  const char* name;
  std::unique_ptr<TWindowDriver> (*make)();
};

void PrintTo(const TDriverKind& kind, std::ostream* out) { *out << kind.name; }

class EitherDialogs : public ::testing::TestWithParam<TDriverKind> {
 protected:
  void SetUp() override { driver = GetParam().make(); }
  std::unique_ptr<TWindowDriver> driver;
};

TEST_P(EitherDialogs, ShowsWhatWasReadInEveryNotation) {
  driver->Read("MI_Inorder", "(1+2)*3");
  driver->NoteDrawing();
  EXPECT_EQ(driver->Shown("PostorderNotation1"), "12+3*");
  EXPECT_EQ(driver->Shown("InorderNotation1"), "1+2*3");
  EXPECT_EQ(driver->Shown("PreorderNotation1"), "*+123");
  EXPECT_EQ(driver->Shown("ZelkorTermauswertung1"), "9");
  EXPECT_TRUE(driver->DrawingUnchanged()) << "showing never draws";
}

TEST_P(EitherDialogs, CancelKeepsTheTreeAndItsDrawing) {
  driver->Read("MI_PreOrder", "*+12-34");
  driver->NoteDrawing();
  for (const char* item : {"MI_Inorder", "MI_PostOrder", "MI_PreOrder"}) {
    SCOPED_TRACE(item);
    driver->Read(item, "9", false);
    EXPECT_TRUE(driver->DrawingUnchanged());
  }
  EXPECT_EQ(driver->Shown("PreorderNotation1"), "*+12-34");
}

TEST_P(EitherDialogs, NewLeavesOnlyTheBackgroundAndNoTree) {
  driver->Read("MI_PreOrder", "*+12-34");
  ASSERT_FALSE(driver->OnlyBackground());
  ChooseMenuItem(driver->Window(), "MI_Neu");
  EXPECT_TRUE(driver->OnlyBackground());
  EXPECT_EQ(driver->Window().CurrentTree(), nullptr);
  EXPECT_EQ(driver->Shown("ZelkorTermauswertung1"), "0");
}

TEST_P(EitherDialogs, QuitClosesTheWindowAndReleasesTheTree) {
  driver->Window().show();
  driver->Read("MI_PreOrder", "+12");
  ASSERT_NE(driver->Window().CurrentTree(), nullptr);
  ChooseMenuItem(driver->Window(), "MI_Beenden");
  EXPECT_FALSE(driver->Window().isVisible());
  EXPECT_EQ(driver->Window().CurrentTree(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothDrivers, EitherDialogs,
                         ::testing::Values(TDriverKind{"Typed",
                                                       [] {
                                                         return std::unique_ptr<TWindowDriver>(
                                                             std::make_unique<TTypingDriver>());
                                                       }},
                                           TDriverKind{"Scripted",
                                                       [] {
                                                         return std::unique_ptr<TWindowDriver>(
                                                             std::make_unique<TScriptedDriver>());
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
