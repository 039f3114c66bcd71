#pragma once

#include "model/term_text.h"

// The surface the tree is drawn on. The drawing reaches it through these eight
// operations and nothing else.
class TPaintBox {
 public:
  virtual ~TPaintBox() = default;

  // Before it returns, the whole area is filled with the paint box's colour.
  virtual void Refresh() = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual int TextWidth(const TermText& text) const = 0;
  virtual int TextHeight(const TermText& text) const = 0;
  // Draws `text` with its top-left corner at (x, y) on an opaque cell.
  virtual void TextOut(int x, int y, const TermText& text) = 0;
  virtual void MoveTo(int x, int y) = 0;
  // Draws a line from the pen position to (x, y) and leaves the pen there.
  virtual void LineTo(int x, int y) = 0;
};
