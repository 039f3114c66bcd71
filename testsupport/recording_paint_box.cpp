#include "testsupport/recording_paint_box.h"

namespace {

std::string Point(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

}  // namespace

void TRecordingPaintBox::Refresh() { Log("Refresh"); }

int TRecordingPaintBox::Width() const {
  Log("Width");
  return width_;
}

int TRecordingPaintBox::Height() const {
  Log("Height");
  return height_;
}

int TRecordingPaintBox::TextWidth(const TermText& text) const {
  Log("TextWidth " + std::string(text.View()));
  return CharWidth * static_cast<int>(text.Length());
}

int TRecordingPaintBox::TextHeight(const TermText& text) const {
  Log("TextHeight " + std::string(text.View()));
  return LineHeight;
}

void TRecordingPaintBox::TextOut(int x, int y, const TermText& text) {
  Log("TextOut " + Point(x, y) + " " + std::string(text.View()));
}

void TRecordingPaintBox::MoveTo(int x, int y) { Log("MoveTo " + Point(x, y)); }

void TRecordingPaintBox::LineTo(int x, int y) { Log("LineTo " + Point(x, y)); }

std::vector<std::string> TRecordingPaintBox::DrawingCalls() const {
  std::vector<std::string> drawing;
  for (const std::string& call : calls_) {
    if (call.starts_with("Refresh") || call.starts_with("TextOut") || call.starts_with("MoveTo") ||
        call.starts_with("LineTo")) {
      drawing.push_back(call);
    }
  }
  return drawing;
}
