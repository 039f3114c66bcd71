// The window's own texts in the light and the dark theme: the colours it
// really paints with are readable on what they are painted on.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>

#include "io/main_window.h"
#include "io/reading_notice_view.h"
#include "io/step_window.h"
#include "io/tree_explorer.h"
#include "platform/paint_box_widget.h"
#include "platform/readable_colours.h"
#include "testsupport/dialog_driver.h"
#include "testsupport/scripted_dialogs.h"
#include "testsupport/test_palettes.h"

namespace {

// Antialiased glyphs: a stem's pixels come close to the pen's colour.
bool Near(const QColor& a, const QColor& b) {
  // The three channel differences are added up and must stay below 90. A pen of (200, 0, 0) and a
  // pixel of (220, 30, 30) differ by 20 + 30 + 30 = 80 and are near; a pixel of (230, 30, 30)
  // reaches 90 and is not.
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
             std::abs(a.blue() - b.blue()) <
         90;
}

// The test parameter names the theme. The palette belongs to the whole application, so it is saved
// before and put back after a test, or the next one would start in the wrong colours.
class InTheme : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    saved_ = QApplication::palette();
    // Comparing with a std::string compares the characters, not the pointers. The palette is set
    // before the window is built, so the constructor already sees the theme's colours.
    QApplication::setPalette(GetParam() == std::string("light") ? LightTestPalette()
                                                                : DarkTestPalette());
    window_ = std::make_unique<TF_Baum>(dialogs_);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }
  void TearDown() override {
    // The window goes while its theme is still in force, so that putting back the palette no
    // longer reaches it.
    window_.reset();
    QApplication::setPalette(saved_);
  }

  // A failed expectation does not end the test, so one run reports the unreadable pairs together,
  // with both colours as hex names.
  static void ExpectReadable(const char* what, const QColor& text, const QColor& background) {
    EXPECT_GE(ContrastRatio(text, background), MinimumContrast)
        << what << ": " << text.name().toStdString() << " on " << background.name().toStdString();
  }

  // Declared before the window, which is built with it, and therefore destroyed after it.
  TScriptedDialogs dialogs_;
  std::unique_ptr<TF_Baum> window_;
  QPalette saved_;
};

TEST_P(InTheme, TheWindowsOwnTextsAreReadable) {
  auto* paintBox = window_->findChild<TPaintBoxWidget*>("PB_Baum");
  ASSERT_NE(paintBox, nullptr);
  // The box's own palette is read, not the application's: it is the one TTreeExplorer paints the
  // marks and values with.
  const QPalette& drawing = paintBox->palette();
  ExpectReadable("node texts", drawing.color(QPalette::WindowText),
                 drawing.color(QPalette::Window));
  ExpectReadable("a marked subtree", drawing.color(QPalette::HighlightedText),
                 drawing.color(QPalette::Highlight));
  // Derived from the palette by the same call as in TTreeExplorer::PaintValues, which also hands
  // over the Window colour checked against here.
  const TValueColours values = ValueColours(drawing);
  ExpectReadable("a value", values.value, drawing.color(QPalette::Window));
  ExpectReadable("an overflow", values.overflow, drawing.color(QPalette::Window));
  ExpectReadable("a division by 0", values.divisionByZero, drawing.color(QPalette::Window));

  const QPalette& notice = window_->findChild<TReadingNotice*>("Hinweis")->palette();
  ExpectReadable("the notice", notice.color(QPalette::ToolTipText),
                 notice.color(QPalette::ToolTipBase));

  ChooseMenuItem(*window_, "MI_SchrittFuerSchritt");
  ASSERT_NE(window_->StepWindow(), nullptr);
  const QPalette& steps = window_->StepWindow()->palette();
  ExpectReadable("step view: captions", steps.color(QPalette::WindowText),
                 steps.color(QPalette::Window));
  ExpectReadable("step view: muted", steps.color(QPalette::PlaceholderText),
                 steps.color(QPalette::Window));
  // The muted colour has to pass twice, because it is checked on the window's ground and on the
  // frames' Base colour.
  ExpectReadable("step view: muted in frames", steps.color(QPalette::PlaceholderText),
                 steps.color(QPalette::Base));
  ExpectReadable("step view: the character taken", steps.color(QPalette::HighlightedText),
                 steps.color(QPalette::Highlight));
  window_->StepWindow()->close();
}

// The division by 0 has a mark and a colour of its own beside its node.
TEST_P(InTheme, TeilergebnisseMarksADivisionByZeroInItsOwnColour) {
  // The answer has to be waiting before the menu item asks for the term.
  dialogs_.Answer("9^9+8/0");
  ChooseMenuItem(*window_, "MI_Inorder");
  ChooseMenuItem(*window_, "MI_Teilergebnisse");
  auto* paintBox = window_->findChild<TPaintBoxWidget*>("PB_Baum");
  const TTreeExplorer& explorer = window_->Explorer();
  const TValueColours colours = ValueColours(paintBox->palette());
  // The values are switched on by now, so the grabbed picture holds their labels.
  const QImage picture = paintBox->grab().toImage();
  // Counts pixels near a colour in the strip right of a node's text, as high as its cell. With
  // left 100 and width 10 the strip runs from x = 112 to 169; the first two columns are left out.
  // Layout coordinates serve as picture coordinates, so the view must not be scrolled.
  const auto inkBeside = [&](int index, const QColor& colour) {
    const TextCell& cell = explorer.Layout().nodes.at(index).cell;
    int pixels = 0;
    for (int y = cell.top; y < cell.top + cell.height; ++y)
      for (int x = cell.left + cell.width + 2; x < cell.left + cell.width + 60; ++x)
        pixels += Near(picture.pixelColor(x, y), colour);
    return pixels;
  };
  // + ^ 9 9 / 8 0
  EXPECT_EQ(explorer.ValueLabel(4), "32767÷0");
  // 9^9 is 387420489, which leaves 37193 modulo 65536 and reads as −28343 in signed 16 bits.
  EXPECT_EQ(explorer.ValueLabel(1), "−28343!");
  // A few pixels are enough, since their exact number depends on the font. The counts of 0 show
  // that neither label borrows the other's colour.
  EXPECT_GT(inkBeside(4, colours.divisionByZero), 2);
  EXPECT_EQ(inkBeside(4, colours.overflow), 0);
  EXPECT_GT(inkBeside(1, colours.overflow), 2);
  EXPECT_EQ(inkBeside(1, colours.divisionByZero), 0);
  const QString tip = window_->findChild<QAction*>("MI_Teilergebnisse")->toolTip();
  EXPECT_TRUE(tip.contains("÷0") && tip.contains("Division durch 0")) << tip.toStdString();
  EXPECT_TRUE(explorer.SubtermText(4).contains("Division durch 0 ergibt 32767"));
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, InTheme, ::testing::Values("light", "dark"));

}  // namespace
