/*
 * Turns paint calls into lines of text and later picks the drawing ones back out of that log. The
 * formatter appends one line a call, in call order, and DrawingCalls tells the kinds apart only by
 * the word each line starts with, so the two must agree on these words.
 */
#include "testsupport/recording_paint_box.h"

namespace {

std::string Point(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

}  // namespace

void TCallLines::operator()(const TPaintCall& call) {
  switch (call.kind) {
    case TPaintCall::Refresh:
      lines.push_back("Refresh");
      break;
    case TPaintCall::Width:
      lines.push_back("Width");
      break;
    case TPaintCall::Height:
      lines.push_back("Height");
      break;
    case TPaintCall::TextWidth:
      lines.push_back("TextWidth " + std::string(call.text->View()));
      break;
    case TPaintCall::TextHeight:
      lines.push_back("TextHeight " + std::string(call.text->View()));
      break;
    case TPaintCall::TextOut:
      lines.push_back("TextOut " + Point(call.x, call.y) + " " + std::string(call.text->View()));
      break;
    case TPaintCall::MoveTo:
      lines.push_back("MoveTo " + Point(call.x, call.y));
      break;
    case TPaintCall::LineTo:
      lines.push_back("LineTo " + Point(call.x, call.y));
      break;
  }
}

std::vector<std::string> TRecordingPaintBox::DrawingCalls() const {
  std::vector<std::string> drawing;
  for (const std::string& call : Calls()) {
    // The full word "TextOut" is needed here: "Text" alone would also let the queries TextWidth
    // and TextHeight through.
    if (call.starts_with("Refresh") || call.starts_with("TextOut") || call.starts_with("MoveTo") ||
        call.starts_with("LineTo")) {
      drawing.push_back(call);
    }
  }
  return drawing;
}
