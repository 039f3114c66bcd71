/*
 * Measures how strongly two colours contrast and moves a colour toward black or white until the
 * contrast suffices. Translucent colours are first flattened by Over, and ContrastRatio compares
 * the luminances. ReadableOn moves the text and ReadableFill the ground beneath it, both through
 * the stepwise search in Apart. The palette and the value colours are built from these two, and no
 * state is kept between calls.
 */
#include "platform/readable_colours.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
         0.0722 * Linear(colour.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double share) {
  const auto channel = [share](int a, int b) { return qRound(a + (b - a) * share); };
  return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                channel(from.blue(), to.blue()));
}

// Mix drops the alpha of its arguments, so the alpha becomes the share here. Black with alpha 128
// over white gives 255 - 255 * 128 / 255 = 127 in each channel. The alpha of `background` is
// ignored.
QColor Over(const QColor& colour, const QColor& background) {
  if (colour.alpha() == 255) return colour;
  QColor opaque = background;
  opaque.setAlpha(255);
  return Mix(opaque, QColor(colour.red(), colour.green(), colour.blue()), colour.alphaF());
}

// `moving` stepped toward black or white, whichever stands out more from
// `fixed`, until `readable` holds for it.
template <typename Readable>
QColor Apart(const QColor& moving, const QColor& fixed, Readable readable) {
  // The better of black and white reaches at least 4.58 : 1 on an opaque `fixed`: the two ratios
  // multiply to 21, so the larger is not below its square root.
  const QColor target =
      ContrastRatio(Qt::black, fixed) >= ContrastRatio(Qt::white, fixed) ? Qt::black : Qt::white;
  constexpr int Steps = 40;
  // Step 0 is `moving` itself, so a colour that already passes keeps its channels; each further
  // step covers 2.5 % of the way.
  for (int step = 0; step <= Steps; ++step) {
    const QColor candidate = Mix(moving, target, double(step) / Steps);
    if (readable(candidate)) return candidate;
  }
  return target;
}

}  // namespace

double ContrastRatio(const QColor& text, const QColor& background) {
  const double a = Luminance(Over(text, background));
  const double b = Luminance(background);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableOn(const QColor& text, const QColor& background) {
  const QColor back = Over(background, Qt::white);
  return Apart(Over(text, back), back, [&back](const QColor& candidate) {
    return ContrastRatio(candidate, back) >= MinimumContrast;
  });
}

QColor ReadableFill(const QColor& fill, const QColor& text) {
  const QColor opaqueFill = Over(fill, Qt::white);
  // A translucent text shows the fill through it: it is measured on each
  // candidate anew.
  return Apart(opaqueFill, Over(text, opaqueFill), [&text](const QColor& candidate) {
    return ContrastRatio(text, candidate) >= MinimumContrast;
  });
}

QPalette ReadablePalette(const QPalette& palette) {
  QPalette readable = palette;
  // The disabled group is left out and keeps its colours.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    const auto colour = [&](QPalette::ColorRole role) { return palette.color(group, role); };
    readable.setColor(group, QPalette::Highlight,
                      ReadableFill(colour(QPalette::Highlight), colour(QPalette::HighlightedText)));
    // Muted texts stand on the window and, in frames, on the base.
    QColor muted = ReadableOn(colour(QPalette::PlaceholderText), colour(QPalette::Window));
    // Starts from the colour already moved for the window. With window and base both light or both
    // dark, this goes the same way and does not undo the first move.
    muted = ReadableOn(muted, colour(QPalette::Base));
    readable.setColor(group, QPalette::PlaceholderText, muted);
    readable.setColor(group, QPalette::ToolTipText,
                      ReadableOn(colour(QPalette::ToolTipText), colour(QPalette::ToolTipBase)));
  }
  return readable;
}

TValueColours ValueColours(const QPalette& palette) {
  return ValueColoursOn(palette.color(QPalette::Window), palette.color(QPalette::WindowText));
}

TValueColours ValueColoursOn(const QColor& back, const QColor& text) {
  const bool dark = back.lightness() < 128;
  // Halfway between the text and the background, as far as it stays readable.
  const QColor quiet = Mix(text, back, 0.5);
  // Black on white gives a quiet grey of 128, only 3.95 : 1; three steps toward black make it 118,
  // which passes with 4.54 : 1.
  return {ReadableOn(quiet, back),
          ReadableOn(dark ? QColor(255, 120, 120) : QColor(190, 0, 0), back),
          ReadableOn(dark ? QColor(214, 140, 255) : QColor(128, 0, 170), back)};
}
