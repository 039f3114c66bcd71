#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/term_tree.h"
#include "notation/notation.h"
#include "practice/exercise_code.h"

// What a task asks for: a notation, or the value.
enum class Asked { Preorder, Inorder, Postorder, Value };

// One task of a series. All texts are UTF-8.
struct Exercise {
  // The series' Aufgabencode.
  std::string code;
  // 1 for the first task of the series.
  int number = 1;
  int level = 2;
  ExerciseKind kind = ExerciseKind::Umschreiben;
  // How `term` is written; for ablesen and reihenfolge the term whose tree
  // is drawn.
  Notation notation = Notation::Inorder;
  // Inorder with the parentheses it needs (InfixText).
  std::string term;
  // For reihenfolge the order in which the nodes are to be named.
  Asked asked = Asked::Value;
  // The task sentence, without the term, in the language current when the
  // task was made.
  std::string task;
  // The asked notation's text (inorder with InfixText's parentheses), the
  // value as the evaluation dialog shows it, or for reihenfolge the nodes'
  // characters in order.
  std::string solution;
  // The term's tree, owned by the task.
  std::unique_ptr<TBinBaum> tree;
};

// A series has at most this many tasks.
inline constexpr int MostExercises = 1000;

// Task `number` (1 to MostExercises) of the series `code`. It depends on
// nothing else: the first tasks of a longer series are those of a shorter.
Exercise MakeExercise(const ExerciseCode& code, int number);

// Tasks 1 to `count` of the series.
std::vector<Exercise> MakeSeries(const ExerciseCode& code, int count);

// "preorder", "inorder", "postorder"; and "value".
std::string_view NotationName(Notation notation);
std::string_view AskedName(Asked asked);

// The tree in `notation`: the writers' text, inorder with InfixText's
// parentheses.
std::string NotationText(const TBinBaum* tree, Notation notation);

// The task as one line of JSON (without the line end), members in this
// order: code, number, level, kind, notation, term, asked, task, solution.
std::string ExerciseJson(const Exercise& exercise);
