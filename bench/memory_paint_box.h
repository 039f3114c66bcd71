#pragma once

#include <cstddef>
#include <vector>

#include "drawing/paint_box.h"

// Records each drawing call into memory reserved once, on a surface of
// 1904 × 1009 with fixed text metrics, so that what a benchmark measures is
// the drawing's own work.
class TMemoryPaintBox : public TPaintBox {
 public:
  struct Call {
    char operation;
    int x;
    int y;
  };

  TMemoryPaintBox() { calls_.reserve(2048); }

  void Refresh() override { calls_.clear(); }
  int Width() const override { return 1904; }
  int Height() const override { return 1009; }
  int TextWidth(const TermText& text) const override { return 7 * static_cast<int>(text.Length()); }
  int TextHeight(const TermText&) const override { return 16; }
  void TextOut(int x, int y, const TermText&) override { calls_.push_back({'T', x, y}); }
  void MoveTo(int x, int y) override { calls_.push_back({'M', x, y}); }
  void LineTo(int x, int y) override { calls_.push_back({'L', x, y}); }

  std::size_t Size() const { return calls_.size(); }

 private:
  std::vector<Call> calls_;
};
