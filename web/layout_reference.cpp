// The native side of the browser layout test: reads texts as the page reads
// them and writes every call DrawTree makes on a paint box of fixed text
// metrics, so that the test can compare them with the calls the WebAssembly
// build makes in the browser.
//
// Input, one request a line: a notation letter (P, I or O), the surface's
// width and height, and the typed text as the hex digits of its UTF-8 bytes.
// Output: the calls of each request, one a line, texts again in hex of UTF-8,
// and a line "." after each request.
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "drawing/paint_box.h"
#include "drawing/tree_drawing.h"
#include "model/code_page_1252.h"
#include "model/term_text.h"
#include "notation/notation.h"
#include "testsupport/recording_paint_box.h"

namespace {

std::string Hex(std::string_view bytes) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    hex += Digits[byte >> 4];
    hex += Digits[byte & 0xF];
  }
  return hex;
}

std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

// Writes each call as the browser test's recorder does, texts in hex.
class TCallLog {
 public:
  explicit TCallLog(std::ostream& out) : out_(out) {}

  void operator()(const TPaintCall& call) {
    switch (call.kind) {
      case TPaintCall::Refresh:
        out_ << "Refresh\n";
        break;
      case TPaintCall::Width:
        out_ << "Width\n";
        break;
      case TPaintCall::Height:
        out_ << "Height\n";
        break;
      case TPaintCall::TextWidth:
        out_ << "TextWidth " << Text(*call.text) << "\n";
        break;
      case TPaintCall::TextHeight:
        out_ << "TextHeight " << Text(*call.text) << "\n";
        break;
      case TPaintCall::TextOut:
        out_ << "TextOut " << call.x << " " << call.y << " " << Text(*call.text) << "\n";
        break;
      case TPaintCall::MoveTo:
        out_ << "MoveTo " << call.x << " " << call.y << "\n";
        break;
      case TPaintCall::LineTo:
        out_ << "LineTo " << call.x << " " << call.y << "\n";
        break;
    }
  }

 private:
  static std::string Text(const TermText& text) { return Hex(ToUtf8(text.View())); }

  std::ostream& out_;
};

Notation NotationOf(char letter) {
  switch (letter) {
    case 'P':
      return Notation::Preorder;
    case 'I':
      return Notation::Inorder;
    default:
      return Notation::Postorder;
  }
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream request(line);
    char notation = 'I';
    int width = 0;
    int height = 0;
    std::string hex;
    request >> notation >> width >> height >> hex;
    TermText text = TermTextFromUtf8(FromHex(hex));
    const std::unique_ptr<TBinBaum> tree = ReaderOf(NotationOf(notation))(text);
    TCallRecorder<TCallLog> log(width, height, std::cout);
    DrawTree(tree.get(), log);
    std::cout << ".\n";
  }
  return 0;
}
