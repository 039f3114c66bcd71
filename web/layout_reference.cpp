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

namespace {

constexpr int CharWidth = 7;
constexpr int LineHeight = 16;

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

// Logs each call as the browser test's recorder does.
class TCallLog : public TPaintBox {
 public:
  TCallLog(int width, int height, std::ostream& out) : width_(width), height_(height), out_(out) {}

  void Refresh() override { out_ << "Refresh\n"; }
  int Width() const override {
    out_ << "Width\n";
    return width_;
  }
  int Height() const override {
    out_ << "Height\n";
    return height_;
  }
  int TextWidth(const TermText& text) const override {
    out_ << "TextWidth " << Text(text) << "\n";
    return CharWidth * static_cast<int>(text.Length());
  }
  int TextHeight(const TermText& text) const override {
    out_ << "TextHeight " << Text(text) << "\n";
    return LineHeight;
  }
  void TextOut(int x, int y, const TermText& text) override {
    out_ << "TextOut " << x << " " << y << " " << Text(text) << "\n";
  }
  void MoveTo(int x, int y) override { out_ << "MoveTo " << x << " " << y << "\n"; }
  void LineTo(int x, int y) override { out_ << "LineTo " << x << " " << y << "\n"; }

 private:
  static std::string Text(const TermText& text) { return Hex(ToUtf8(text.View())); }

  int width_;
  int height_;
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
    TCallLog log(width, height, std::cout);
    DrawTree(tree.get(), log);
    std::cout << ".\n";
  }
  return 0;
}
