#include "app/output_modes.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/practice_output.h"
#include "drawing/page_link.h"
#include "model/code_page_1252.h"
#include "notation/infix_text.h"
#include "notation/term_evaluator.h"
#include "notation/term_writers.h"
#include "platform/catalogue_text.h"
#include "platform/number_text.h"
#include "platform/sheet_layout.h"
#include "platform/tree_picture.h"
#include "steps/reading_steps.h"
#include "steps/step_texts.h"

namespace {

// The lines of an input, each read up to what a term can hold: the rest of
// a longer line is skipped without being stored, so that neither the number
// nor the length of the lines makes the memory grow.
class TLineReader {
 public:
  explicit TLineReader(std::FILE* input) : input_(input) {}

  // The next line's term, and whether the line held more than 255
  // characters; false at the end of the input or when it cannot be read
  // (Error()). Each line ends at "\n" or "\r\n"; a last line without its end
  // is a line too, so no input at all has no lines.
  bool Next(TermText& term, bool& cut) {
    if (skipping_ && !SkipRestOfLine()) return false;
    std::string line;
    bool any = false;
    while (true) {
      if (position_ == filled_ && !Fill()) {
        if (error_ != 0 || !any) return false;
        break;
      }
      any = true;
      const char* const start = buffer_.data() + position_;
      const auto* end = static_cast<const char*>(std::memchr(start, '\n', filled_ - position_));
      const std::size_t length = end ? std::size_t(end - start) : filled_ - position_;
      const std::size_t kept = std::min(length, MostBytes - line.size());
      line.append(start, kept);
      position_ += kept;
      // Enough bytes for more than 255 characters: the term is complete.
      if (line.size() == MostBytes && (end == nullptr || kept < length)) {
        skipping_ = true;
        break;
      }
      if (end) {
        ++position_;
        if (line.ends_with('\r')) line.pop_back();
        break;
      }
    }
    ++number_;
    term = TermTextFromUtf8(line, cut);
    return true;
  }

  int Error() const { return error_; }
  // The number of the line Next gave last, from 1.
  long long Number() const { return number_; }

 private:
  // A UTF-8 character takes at most 4 bytes, so these hold a 256th
  // character, which shows that a line was cut.
  static constexpr std::size_t MostBytes = 4 * (TermText::MaxLength + 1);

  bool Fill() {
    errno = 0;
    filled_ = std::fread(buffer_.data(), 1, buffer_.size(), input_);
    position_ = 0;
    if (filled_ == 0 && std::ferror(input_)) error_ = errno != 0 ? errno : EIO;
    return filled_ > 0;
  }

  bool SkipRestOfLine() {
    while (true) {
      if (position_ == filled_ && !Fill()) {
        skipping_ = false;
        return false;
      }
      const char* const start = buffer_.data() + position_;
      const auto* end = static_cast<const char*>(std::memchr(start, '\n', filled_ - position_));
      if (end) {
        position_ += std::size_t(end - start) + 1;
        skipping_ = false;
        return true;
      }
      position_ = filled_;
    }
  }

  std::FILE* input_;
  std::array<char, 1 << 16> buffer_{};
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  bool skipping_ = false;
  int error_ = 0;
  long long number_ = 0;
};

std::unique_ptr<TBinBaum> TreeOf(Notation notation, const TermText& term) {
  TermText unread = term;
  return ReaderOf(notation)(unread);
}

void AppendLine(std::string& out, const TermText& text) {
  out += ToUtf8Line(text.View());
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
      case PrintItem::Infix:
        // Whole: the parentheses can make it longer than a term.
        out += ToUtf8(InfixText(tree));
        out += '\n';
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

// A PNG gets two pixels a pixel, to stay sharp in print, up to this side;
// beyond it one, so that the largest --size stays a quarter of a gigabyte.
constexpr int LargestSharpSide = 4096;

bool WritePicture(const TCommandLine& commandLine, const TBinBaum* tree, std::FILE* errors) {
  const TFileName& fileName = *commandLine.picture;
  const QSize size = commandLine.pictureSize;
  const bool sharp = size.width() <= LargestSharpSide && size.height() <= LargestSharpSide;
  return Written(fileName.Shown(),
                 WriteTreePicture(fileName, *PictureFormatOf(fileName.Shown()), tree, size,
                                  DocumentPictureStyle(sharp ? 2 : 1)),
                 errors);
}

void NoteCutTerm(std::FILE* errors) {
  Report(errors, Translate("OutputModes",
                           "Hinweis: Der Term ist länger als 255 Zeichen; gelesen wurden nur die "
                           "ersten 255."));
}

void NoteCutLine(std::FILE* errors, long long number) {
  Report(errors, Translate("OutputModes",
                           "Hinweis: Zeile %1 ist länger als 255 Zeichen; der Rest der Zeile "
                           "wurde nicht gelesen.")
                     .arg(number));
}

void ReportUnreadable(std::FILE* errors, int error) {
  Report(errors, Translate("OutputModes", "Die Standardeingabe lässt sich nicht lesen. %1")
                     .arg(SystemErrorReason(error)));
}

// The terms of the lines of standard input, one at a time.
class TStandardInputTerms {
 public:
  TStandardInputTerms(std::FILE* input, std::FILE* errors) : lines_(input), errors_(errors) {}

  bool NextTerm(TermText& term) {
    bool cut = false;
    if (!lines_.Next(term, cut)) return false;
    if (cut) NoteCutLine(errors_, lines_.Number());
    return true;
  }
  int Error() const { return lines_.Error(); }

 private:
  TLineReader lines_;
  std::FILE* errors_;
};

// Three exercises to an A4 page leave each tree large enough to read and
// write under; the sheet layout puts fewer on a page when long answers need
// the room.
constexpr int ExercisesPerPage = 3;

// The sheet's page numbers ("Seite k von n") and the same pages for the
// worksheet and its solutions need every exercise's height before the first
// page is drawn: the exercises' texts are kept, at most 255 bytes each, and
// each tree is made only while it is measured or drawn.
bool WriteWorksheet(const TCommandLine& commandLine, const std::vector<TermText>& terms,
                    std::FILE* errors) {
  const Notation notation = *commandLine.notation;
  const TSheetExercises exercises = [&](const std::function<void(const TBinBaum*)>& each) {
    for (const TermText& term : terms) each(TreeOf(notation, term).get());
  };
  TSheetOptions options;
  options.answers = commandLine.solutions ? TSheetAnswers::Filled : TSheetAnswers::Blank;
  options.exercisesPerPage = ExercisesPerPage;
  options.title = commandLine.title.value_or(QString());
  const TFileName& fileName = *commandLine.worksheet;
  return Written(fileName.Shown(), WriteSheetsPdf(fileName, exercises, options), errors);
}

}  // namespace

int RunWithoutWindow(const TCommandLine& commandLine, std::FILE* input, std::FILE* output,
                     std::FILE* errors) {
  if (commandLine.practice) return RunPractice(commandLine, output, errors);
  const Notation notation = *commandLine.notation;
  bool cut = false;
  const TermText commandLineTerm = TermTextFromUtf8(commandLine.term, cut);
  if (cut && !commandLine.termsFromStandardInput) NoteCutTerm(errors);

  // The files first: when one fails, nothing has been printed yet.
  if (commandLine.picture) {
    const std::unique_ptr<TBinBaum> tree = TreeOf(notation, commandLineTerm);
    if (!WritePicture(commandLine, tree.get(), errors)) return 1;
  }
  if (commandLine.worksheet) {
    // A worksheet goes with no other output.
    std::vector<TermText> terms;
    if (commandLine.termsFromStandardInput) {
      TStandardInputTerms lines(input, errors);
      TermText term;
      while (lines.NextTerm(term)) terms.push_back(term);
      // An input that failed halfway must not become a shorter sheet.
      if (lines.Error() != 0) {
        ReportUnreadable(errors, lines.Error());
        return 1;
      }
    } else {
      terms.push_back(commandLineTerm);
    }
    return WriteWorksheet(commandLine, terms, errors) ? 0 : 1;
  }

  TOutput out(output);
  const auto print = [&](const TermText& term) {
    const std::unique_ptr<TBinBaum> tree = TreeOf(notation, term);
    AppendItems(out.Buffer(), tree.get(), commandLine.print, commandLine, notation, term);
    out.FlushIfFull();
  };
  if (commandLine.termsFromStandardInput) {
    // One line at a time, so that a long input is never held at once.
    TStandardInputTerms terms(input, errors);
    TermText term;
    while (terms.NextTerm(term)) print(term);
    if (terms.Error() != 0) {
      out.Finish();
      ReportUnreadable(errors, terms.Error());
      return 1;
    }
  } else {
    print(commandLineTerm);
  }
  // The steps are of the one term on the command line, after its items; an
  // empty line sets them apart as it does the steps' blocks.
  if (commandLine.steps || commandLine.stepsJson) {
    const ReadingSteps steps = ReadSteps(notation, commandLineTerm);
    if (commandLine.steps && !commandLine.print.empty()) out.Buffer() += '\n';
    out.Buffer() += commandLine.steps ? StepsText(steps) : StepsJsonLines(steps);
  }
  if (!out.Finish()) {
    Report(errors, Translate("OutputModes", "Die Standardausgabe lässt sich nicht schreiben."));
    return 1;
  }
  return 0;
}
