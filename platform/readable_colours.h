#pragma once

#include <QColor>
#include <QPalette>

// Every text Zelkor draws itself stands out from what it is drawn on by a
// contrast ratio of at least 4.5 : 1 (the WCAG 2 measure), in any theme: the
// colours are taken from the palette and moved toward black or white only as
// far as that needs.
inline constexpr double MinimumContrast = 4.5;

// The contrast ratio of two colours, from 1 to 21. A translucent `text` is
// first laid over `background`, as painting it would.
double ContrastRatio(const QColor& text, const QColor& background);

// `text`, or where it is too faint on `background`, the nearest colour toward
// black or white that is readable there. Opaque.
QColor ReadableOn(const QColor& text, const QColor& background);

// `fill`, or where `text` is too faint on it, the nearest colour toward black
// or white on which `text` is readable. Opaque.
QColor ReadableFill(const QColor& fill, const QColor& text);

// The palette with the roles Zelkor draws texts in made readable: the
// highlight under its text, the muted (placeholder) text on the window and
// the base, the tooltip text on its base. Every other role stays.
QPalette ReadablePalette(const QPalette& palette);

// The colours of "Teilergebnisse" on the palette's window colour: a value,
// quieter than the tree's texts; one that overflowed, red; one whose own
// division is by 0, purple.
struct TValueColours {
  QColor value;
  QColor overflow;
  QColor divisionByZero;
};
TValueColours ValueColours(const QPalette& palette);
// The same on any background, with `text` the colour of the tree's texts.
TValueColours ValueColoursOn(const QColor& background, const QColor& text);
