#include "app/output_modes.h"

#include <QString>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/page_link.h"
#include "model/code_page_1252.h"
#include "notation/reading_steps.h"
#include "notation/step_texts.h"
#include "notation/term_evaluator.h"
#include "notation/term_writers.h"
#include "platform/code_page.h"
#include "platform/number_text.h"
#include "platform/sheet_layout.h"
#include "platform/tree_picture.h"

namespace {

// All of `input`, or none when it cannot be read to its end: a half-read
// input would silently drop exercises.
std::optional<std::string> ReadAll(std::FILE* input) {
  std::string bytes;
  char buffer[1 << 16];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, input)) > 0) bytes.append(buffer, count);
  if (std::ferror(input)) return std::nullopt;
  return bytes;
}

// Each line ends at "\n" or "\r\n"; a last line without its end is a line
// too, so no input at all has no lines.
std::vector<std::string_view> Lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
  }
  return lines;
}

// The way a typed text reaches a reader: decoded from the locale's encoding,
// then into the code page.
TermText TermOf(std::string_view localText) {
  return ToTermText(
      QString::fromLocal8Bit(localText.data(), static_cast<qsizetype>(localText.size())));
}

std::unique_ptr<TBinBaum> TreeOf(Notation notation, const TermText& term) {
  TermText unread = term;
  return ReaderOf(notation)(unread);
}

void AppendLine(std::string& out, const TermText& text) {
  out += ToUtf8(text.View());
  out += '\n';
}

// The page's address without a fragment of its own, then the term's.
std::string PageLinkOf(const QString& webAddress, Notation notation, const TermText& term) {
  PageLink link;
  link.notation = notation;
  link.term = term;
  const QString address = webAddress.left(webAddress.indexOf(QLatin1Char('#')));
  return address.toStdString() + '#' + PageLinkFragment(link);
}

void AppendItems(std::string& out, const TBinBaum* tree, const std::vector<PrintItem>& items,
                 const TCommandLine& commandLine, Notation notation, const TermText& term) {
  for (const PrintItem item : items) {
    switch (item) {
      case PrintItem::Link:
        out += PageLinkOf(commandLine.webAddress.value_or(QString()), notation, term);
        out += '\n';
        break;
      case PrintItem::Preorder:
        AppendLine(out, PreorderText(tree));
        break;
      case PrintItem::Inorder:
        AppendLine(out, InorderText(tree));
        break;
      case PrintItem::Postorder:
        AppendLine(out, PostorderText(tree));
        break;
      case PrintItem::Value:
        AppendLine(out, IntToStr(Evaluate(tree)));
        break;
    }
  }
}

// Standard output through one buffer, handed on in large pieces; whether
// everything arrived shows at Finish.
class TOutput {
 public:
  explicit TOutput(std::FILE* file) : file_(file) {}

  std::string& Buffer() { return buffer_; }

  void FlushIfFull() {
    if (buffer_.size() >= 1 << 16) Flush();
  }

  bool Finish() {
    Flush();
    return std::fflush(file_) == 0 && !std::ferror(file_);
  }

 private:
  void Flush() {
    std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
    buffer_.clear();
  }

  std::FILE* file_;
  std::string buffer_;
};

void Report(std::FILE* errors, const QString& message) {
  const QByteArray text = (QStringLiteral("zelkor: ") + message + QLatin1Char('\n')).toUtf8();
  std::fwrite(text.data(), 1, static_cast<std::size_t>(text.size()), errors);
}

// Whether the file was written; if not, says which and why.
bool Written(const QString& fileName, const TWriteResult& result, std::FILE* errors) {
  if (!result.written) Report(errors, fileName + QStringLiteral(": ") + result.reason);
  return result.written;
}

bool WritePicture(const TCommandLine& commandLine, const TBinBaum* tree, std::FILE* errors) {
  const QString& fileName = *commandLine.picture;
  return Written(fileName,
                 WriteTreePicture(fileName, *PictureFormatOf(fileName), tree,
                                  commandLine.pictureSize, WindowPictureStyle()),
                 errors);
}

// Three exercises to an A4 page leave each tree large enough to read and
// write under; the sheet layout puts fewer on a page when long answers need
// the room.
constexpr int ExercisesPerPage = 3;

template <typename EachTerm>
bool WriteWorksheet(const TCommandLine& commandLine, const EachTerm& eachTerm, std::FILE* errors) {
  std::vector<std::unique_ptr<TBinBaum>> trees;
  std::vector<const TBinBaum*> exercises;
  eachTerm([&](const TermText& term) {
    trees.push_back(TreeOf(*commandLine.notation, term));
    exercises.push_back(trees.back().get());
  });
  TSheetOptions options;
  options.answers = commandLine.solutions ? TSheetAnswers::Filled : TSheetAnswers::Blank;
  options.exercisesPerPage = ExercisesPerPage;
  const QString& fileName = *commandLine.worksheet;
  return Written(fileName, WriteSheetsPdf(fileName, exercises, options), errors);
}

}  // namespace

int RunWithoutWindow(const TCommandLine& commandLine, std::FILE* input, std::FILE* output,
                     std::FILE* errors) {
  const Notation notation = *commandLine.notation;
  std::string lines;
  if (commandLine.termsFromStandardInput) {
    errno = 0;
    std::optional<std::string> bytes = ReadAll(input);
    if (!bytes) {
      const int error = errno;
      Report(errors, QStringLiteral("Die Standardeingabe lässt sich nicht lesen (%1).")
                         .arg(QString::fromLocal8Bit(std::strerror(error))));
      return 1;
    }
    lines = std::move(*bytes);
  }
  // The terms are made one at a time, so that a long input is never held
  // as terms all at once.
  const TermText commandLineTerm = ToTermText(commandLine.term);
  const auto eachTerm = [&](const auto& use) {
    if (!commandLine.termsFromStandardInput) return use(commandLineTerm);
    for (const std::string_view line : Lines(lines)) use(TermOf(line));
  };

  // The files first: when one fails, nothing has been printed yet.
  if (commandLine.picture) {
    const std::unique_ptr<TBinBaum> tree = TreeOf(notation, commandLineTerm);
    if (!WritePicture(commandLine, tree.get(), errors)) return 1;
  }
  if (commandLine.worksheet && !WriteWorksheet(commandLine, eachTerm, errors)) return 1;

  TOutput out(output);
  eachTerm([&](const TermText& term) {
    const std::unique_ptr<TBinBaum> tree = TreeOf(notation, term);
    AppendItems(out.Buffer(), tree.get(), commandLine.print, commandLine, notation, term);
    out.FlushIfFull();
  });
  // The steps are of the one term on the command line, after its items; an
  // empty line sets them apart as it does the steps' blocks.
  if (commandLine.steps || commandLine.stepsJson) {
    const ReadingSteps steps = ReadSteps(notation, commandLineTerm);
    if (commandLine.steps && !commandLine.print.empty()) out.Buffer() += '\n';
    out.Buffer() += commandLine.steps ? StepsText(steps) : StepsJsonLines(steps);
  }
  if (!out.Finish()) {
    Report(errors, QStringLiteral("Die Standardausgabe lässt sich nicht schreiben."));
    return 1;
  }
  return 0;
}
