/*
 * Checks the colour functions against the contrast they aim for. Fixed ratios come first, then
 * pairs that must be moved, colours that must stay, and finally the pairs drawn with the light and
 * the dark test palette. The later checks measure with ContrastRatio themselves, so they mean
 * something only as long as the first test holds.
 */
#include "platform/readable_colours.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "testsupport/case_names.h"
#include "testsupport/test_palettes.h"

namespace {

TEST(ReadableColours, MeasureTheContrastRatio) {
  // (1 + 0.05) / (0 + 0.05) is 21. Swapping the colours changes nothing, because the larger
  // luminance is the one divided.
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::black), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(QColor(120, 30, 60), QColor(120, 30, 60)), 1.0);
  // Fusion's highlight under white text, 3.7 : 1.
  EXPECT_NEAR(ContrastRatio(Qt::white, QColor(48, 140, 198)), 3.69, 0.01);
  // Half-transparent black on white is the grey in between.
  EXPECT_DOUBLE_EQ(ContrastRatio(QColor(0, 0, 0, 128), Qt::white),
                   ContrastRatio(QColor(127, 127, 127), Qt::white));
}

struct ColourCase {
  QColor text;
  QColor background;
};

// Each text starts below 4.5 : 1, and the upper bound in the test counts on that: black on white,
// already at 21, would come back unchanged and fail it.
const ColourCase kColours[] = {
    {QColor(119, 119, 119), QColor(239, 239, 239)},  // a grey on Fusion's face
    {QColor(127, 127, 127), QColor(53, 53, 53)},     // on a dark face
    {QColor(255, 255, 0), Qt::white},                // yellow on white
    {QColor(0, 0, 0, 100), Qt::white},               // translucent
    {QColor(128, 128, 128), QColor(128, 128, 128)},  // the background itself
};

// GoogleTest finds this function through the type of its argument, so it has to stay in the
// namespace of ColourCase.
void PrintTo(const ColourCase& c, std::ostream* out) {
  *out << c.text.name(QColor::HexArgb).toStdString() << " on " << c.background.name().toStdString();
}

class MoveAColourOnlyAsFarAsItsContrastNeeds : public ::testing::TestWithParam<ColourCase> {};

TEST_P(MoveAColourOnlyAsFarAsItsContrastNeeds, OnTheBackground) {
  const ColourCase& c = GetParam();
  const QColor readable = ReadableOn(c.text, c.background);
  EXPECT_GE(ContrastRatio(readable, c.background), MinimumContrast);
  EXPECT_LT(ContrastRatio(readable, c.background), 5.5) << "no further than needed";
  // A fill under a translucent text could only be found where the text is
  // nearly opaque; texts on fills are opaque.
  if (c.text.alpha() == 255) {
    // The roles swap: now the background moves and the text stays. Under the grey 128 only black
    // will do, with 5.3 : 1 against 3.95 : 1 for white.
    const QColor fill = ReadableFill(c.background, c.text);
    EXPECT_GE(ContrastRatio(c.text, fill), MinimumContrast);
  }
}

INSTANTIATE_TEST_SUITE_P(ReadableColours, MoveAColourOnlyAsFarAsItsContrastNeeds,
                         ::testing::ValuesIn(kColours), [](const auto& info) {
                           // The colour names hold '#', which GoogleTest does not accept in a test
                           // name, so they go through ProseName.
                           return ProseName(info.index, (info.param.text.name(QColor::HexArgb) +
                                                         "_on_" + info.param.background.name())
                                                            .toStdString());
                         });

TEST(ReadableColours, LeaveWhatIsReadableAsItIs) {
  // Both pairs pass at step 0 of the search: about 18 : 1 for black on the light grey, 5.7 : 1 for
  // white on the blue.
  EXPECT_EQ(ReadableOn(Qt::black, QColor(239, 239, 239)), QColor(Qt::black));
  EXPECT_EQ(ReadableFill(QColor(10, 100, 200), Qt::white), QColor(10, 100, 200));
}

// Every pair of text and background that Zelkor's own drawing uses, in the
// light and the dark theme. The window draws on the button face.
TEST(ReadableColours, EveryDrawnTextIsReadableInTheLightAndTheDarkTheme) {
  const struct {
    const char* theme;
    QPalette palette;
  } themes[] = {{"light", LightTestPalette()}, {"dark", DarkTestPalette()}};
  for (const auto& theme : themes) {
    SCOPED_TRACE(theme.theme);
    QPalette palette = ReadablePalette(theme.palette);
    // Replaced after ReadablePalette has run: the muted text was moved for the theme's own window
    // and base, and the pairs below check that it holds on the button face too. The value colours
    // are made for the button face itself.
    palette.setColor(QPalette::Window, theme.palette.color(QPalette::Button));
    const TValueColours values = ValueColours(palette);
    const auto role = [&palette](QPalette::ColorRole r) { return palette.color(r); };
    const struct {
      const char* what;
      QColor text;
      QColor background;
    } pairs[] = {
        {"node texts and the selection frame", role(QPalette::WindowText), role(QPalette::Window)},
        {"a marked subtree's texts", role(QPalette::HighlightedText), role(QPalette::Highlight)},
        {"a value", values.value, role(QPalette::Window)},
        {"an overflowed value", values.overflow, role(QPalette::Window)},
        {"a division by 0", values.divisionByZero, role(QPalette::Window)},
        {"step view: captions", role(QPalette::WindowText), role(QPalette::Window)},
        {"step view: muted texts", role(QPalette::PlaceholderText), role(QPalette::Window)},
        {"step view: muted texts in frames", role(QPalette::PlaceholderText), role(QPalette::Base)},
        {"step view: trees and operators", role(QPalette::Text), role(QPalette::Base)},
        {"the notice", role(QPalette::ToolTipText), role(QPalette::ToolTipBase)},
    };
    for (const auto& pair : pairs) {
      EXPECT_GE(ContrastRatio(pair.text, pair.background), MinimumContrast)
          << pair.what << ": " << pair.text.name().toStdString() << " on "
          << pair.background.name().toStdString();
    }
    // The three kinds of values stay apart from each other.
    EXPECT_NE(values.value, values.overflow);
    EXPECT_NE(values.overflow, values.divisionByZero);
    // A colour moved all the way to black or white has equal channels and would fail these two
    // checks, so they show that the hue survived.
    EXPECT_GT(values.overflow.red(), values.overflow.blue());
    EXPECT_GT(values.divisionByZero.blue(), values.divisionByZero.green());
  }
}

}  // namespace
