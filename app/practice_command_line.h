#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

#include "practice/exercise_code.h"

// The Aufgaben on the command line:
//   --exercises N [--level 1..5] [--kind ART] [--code CODE]
//                 [--worksheet DATEI.pdf [--solutions]]
//   --code CODE --number I --answer TEXT
struct TPracticeRequest {
  // --exercises N; 0 when one answer is checked.
  int count = 0;
  // The series: --code's, or none, and then a new one of `level` and `kind`.
  std::optional<ExerciseCode> code;
  int level = 2;
  std::optional<ExerciseKind> kind;
  // The task whose answer is checked, from 1.
  int number = 0;
  QString answer;
};

// The options, in the order --help lists them.
std::vector<QCommandLineOption> PracticeOptions();

// The request of a parsed command line; nothing when it has none of the
// practice options, a sentence in the language of the call when they are
// wrong or go with options they do not go with.
std::optional<std::variant<TPracticeRequest, QString>> ParsePracticeOptions(
    const QCommandLineParser& parser);
