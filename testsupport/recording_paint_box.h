#pragma once

#include <string>
#include <vector>

#include "drawing/paint_box.h"

// A paint box that draws nothing and logs every call, queries included, as a
// line such as "TextOut 361 0 *" or "Width". Text metrics are fixed: 7 pixels
// a character wide, 16 pixels high.
class TRecordingPaintBox : public TPaintBox {
 public:
  static constexpr int CharWidth = 7;
  static constexpr int LineHeight = 16;

  TRecordingPaintBox(int width, int height) : width_(width), height_(height) {}

  void Refresh() override;
  int Width() const override;
  int Height() const override;
  int TextWidth(const TermText& text) const override;
  int TextHeight(const TermText& text) const override;
  void TextOut(int x, int y, const TermText& text) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;

  // Every call so far.
  const std::vector<std::string>& Calls() const { return calls_; }
  // Only the calls that change the surface: Refresh, TextOut, MoveTo, LineTo.
  std::vector<std::string> DrawingCalls() const;
  void Clear() { calls_.clear(); }

 private:
  void Log(std::string call) const { calls_.push_back(std::move(call)); }

  int width_;
  int height_;
  mutable std::vector<std::string> calls_;
};
