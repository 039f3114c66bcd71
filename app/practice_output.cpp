/*
 * Carries out a practice request and turns the outcome into an exit status. The series is settled
 * first, from the given code or a newly drawn one. A count of 0 then means checking one answer;
 * otherwise the tasks become a worksheet or JSON Lines.
 */
#include "app/practice_output.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <string>

#include "platform/catalogue_text.h"
#include "platform/exercise_sheet.h"
#include "practice/answer_check.h"
#include "practice/exercise.h"

namespace {

void Report(std::FILE* errors, const QString& message) {
  const QByteArray text = (QStringLiteral("zelkor: ") + message + QLatin1Char('\n')).toUtf8();
  std::fwrite(text.data(), 1, static_cast<std::size_t>(text.size()), errors);
}

// fwrite may only fill the buffer, so a full disk can show first at the flush; ferror also catches
// a write that failed earlier.
bool Print(const std::string& text, std::FILE* output, std::FILE* errors) {
  std::fwrite(text.data(), 1, text.size(), output);
  if (std::fflush(output) == 0 && !std::ferror(output)) return true;
  Report(errors, Translate("OutputModes", "Die Standardausgabe lässt sich nicht schreiben."));
  return false;
}

ExerciseCode SeriesOf(const TPracticeRequest& request) {
  if (request.code) return *request.code;
  // A new series each call, from the system's randomness: the code printed
  // with it is how the same series is made again.
  return NewCode(request.level, request.kind, QRandomGenerator::system()->generate64());
}

}  // namespace

int RunPractice(const TCommandLine& commandLine, std::FILE* output, std::FILE* errors) {
  // Dereferenced unchecked: the caller must have made sure there is a practice request.
  const TPracticeRequest& request = *commandLine.practice;
  const ExerciseCode code = SeriesOf(request);
  if (request.count == 0) {
    const Exercise exercise = MakeExercise(code, request.number);
    const AnswerCheck check = CheckAnswer(exercise, request.answer.toStdString());
    if (!Print(AnswerCheckText(check), output, errors)) return 1;
    // Reached only once the explanation is written, so 3 is never returned for output that failed.
    return check.right ? 0 : 3;
  }
  const std::vector<Exercise> series = MakeSeries(code, request.count);
  if (const auto& worksheet = commandLine.worksheet) {
    TExerciseSheetOptions options;
    options.solutions = commandLine.solutions;
    options.title = commandLine.title.value_or(QString());
    const TWriteResult result = WriteExerciseSheetsPdf(*worksheet, series, options);
    if (!result.written) Report(errors, worksheet->Shown() + QStringLiteral(": ") + result.reason);
    return result.written ? 0 : 1;
  }
  std::string lines;
  for (const Exercise& exercise : series) lines += ExerciseJson(exercise) + '\n';
  return Print(lines, output, errors) ? 0 : 1;
}
