#pragma once

#include <string>
#include <utility>
#include <vector>

#include "drawing/paint_box.h"
#include "model/term_text.h"

// The text metrics of every test's paint box: 7 pixels a character wide, 16
// pixels high, near what the window's Arial of 13 pixels measures, so that a
// test can work out where each text goes.
inline constexpr int TestCharWidth = 7;
inline constexpr int TestLineHeight = 16;

// One call on a paint box as a recorder hands it on: what was called, the
// point of TextOut, MoveTo and LineTo, and the text of TextWidth, TextHeight
// and TextOut, valid during the call only.
struct TPaintCall {
  enum Kind { Refresh, Width, Height, TextWidth, TextHeight, TextOut, MoveTo, LineTo };
  Kind kind;
  int x = 0;
  int y = 0;
  const TermText* text = nullptr;
};

// A paint box of a fixed size with the test metrics that draws nothing and
// hands every call, queries included, to its `Formatter`: any class with
// `void operator()(const TPaintCall&)`, which writes the calls down in the
// form its test needs. The formatter is a member, not a virtual interface,
// so that a benchmark's recording costs no more than the drawing it records.
template <class Formatter>
class TCallRecorder : public TPaintBox {
 public:
  // `arguments` go to the formatter's constructor.
  template <class... Arguments>
  TCallRecorder(int width, int height, Arguments&&... arguments)
      : width_(width), height_(height), format_(std::forward<Arguments>(arguments)...) {}

  void Refresh() override { format_({TPaintCall::Refresh}); }
  int Width() const override {
    format_({TPaintCall::Width});
    return width_;
  }
  int Height() const override {
    format_({TPaintCall::Height});
    return height_;
  }
  int TextWidth(const TermText& text) const override {
    format_({TPaintCall::TextWidth, 0, 0, &text});
    return TestCharWidth * static_cast<int>(text.Length());
  }
  int TextHeight(const TermText& text) const override {
    format_({TPaintCall::TextHeight, 0, 0, &text});
    return TestLineHeight;
  }
  void TextOut(int x, int y, const TermText& text) override {
    format_({TPaintCall::TextOut, x, y, &text});
  }
  void MoveTo(int x, int y) override { format_({TPaintCall::MoveTo, x, y}); }
  void LineTo(int x, int y) override { format_({TPaintCall::LineTo, x, y}); }

  Formatter& Format() { return format_; }
  const Formatter& Format() const { return format_; }

 private:
  int width_;
  int height_;
  // Queries are const, and are written down all the same.
  mutable Formatter format_;
};

// Writes each call as a line such as "TextOut 361 0 *" or "Width".
struct TCallLines {
  void operator()(const TPaintCall& call);

  std::vector<std::string> lines;
};

// A paint box that draws nothing and logs every call, queries included, as a
// line such as "TextOut 361 0 *" or "Width", with the test metrics.
class TRecordingPaintBox : public TCallRecorder<TCallLines> {
 public:
  static constexpr int CharWidth = TestCharWidth;
  static constexpr int LineHeight = TestLineHeight;

  TRecordingPaintBox(int width, int height) : TCallRecorder(width, height) {}

  // Every call so far.
  const std::vector<std::string>& Calls() const { return Format().lines; }
  // Only the calls that change the surface: Refresh, TextOut, MoveTo, LineTo.
  std::vector<std::string> DrawingCalls() const;
  void Clear() { Format().lines.clear(); }
};
