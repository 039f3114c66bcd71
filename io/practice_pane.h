#pragma once

#include <QDockWidget>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "drawing/tree_layout.h"
#include "model/term_text.h"
#include "model/term_tree.h"
#include "notation/notation.h"
#include "practice/answer_check.h"
#include "practice/exercise.h"
#include "practice/exercise_code.h"

class QComboBox;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TTermDialogs;

// A tree of the practice pane, drawn by DrawTree through a painter paint box,
// with what the pane marks on it: highlighted nodes (a frame, not only a
// colour), numbers beside the nodes named so far, a crossed-out node, the
// values revealed so far and the node selected by the keys.
class TPracticeTreeView : public QWidget {
  Q_OBJECT

 public:
  explicit TPracticeTreeView(QWidget* parent = nullptr);

  void SetTree(const TBinBaum* tree);
  const TBinBaum* Tree() const { return tree_; }
  // The layout the view draws with at its present size.
  TreeLayout Layout() const;

  // Marks, by the index of the node in the layout (preorder).
  void SetHighlighted(std::vector<int> nodes);
  const std::vector<int>& Highlighted() const { return highlighted_; }
  void SetNumber(int node, int number);
  int NumberOf(int node) const;
  void SetCrossed(int node);
  int Crossed() const { return crossed_; }
  void SetLabel(int node, const QString& label);
  QString LabelOf(int node) const;
  void ClearMarks();
  // Clicking and the keys choose nodes only while this is on: Left and Right
  // go to the neighbours in inorder, which are the neighbours on the drawing,
  // Up to the parent, Down to the first child; Enter or Space choose.
  void SetChoosing(bool choosing);
  int Selected() const { return selected_; }

  QSize sizeHint() const override;

 signals:
  void NodeChosen(int node);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const TBinBaum* tree_ = nullptr;
  std::vector<int> highlighted_;
  std::vector<int> numbers_;
  std::vector<QString> labels_;
  int crossed_ = NoNode;
  int selected_ = NoNode;
  bool choosing_ = false;
};

// The pane "Üben": a series of ten tasks of one Aufgabencode, each checked at
// once, with the explanation where the answer went wrong, and at its end a
// summary that can be printed.
class TPracticePane : public QWidget {
  Q_OBJECT

 public:
  static constexpr int SeriesLength = 10;

  // The result sheet is printed through `dialogs`, which must outlive the pane.
  TPracticePane(TTermDialogs& dialogs, QWidget* parent = nullptr);
  ~TPracticePane() override;

  // Starts the series `code` from its first task.
  void StartSeries(const ExerciseCode& code);
  // Starts a new series of the chosen level and kind.
  void NewSeries();
  // Loads the code typed into the code field; a text that is no code is
  // told in the feedback and changes nothing.
  void LoadCode();
  void Check();
  void ShowSolution();
  void NextExercise();
  void Again();
  void PrintResult();
  // Reveals the next subterm value of a wrong value answer.
  void RevealValue();
  // A node of the task's tree chosen in a reihenfolge task.
  void ChooseNode(int node);
  // The keys go where the pupil goes on: the answer field, the tree of a
  // reihenfolge task or, after the series, "Nochmal".
  void FocusTask();

  const ExerciseCode& Code() const { return code_; }
  const Exercise& Current() const { return series_[current_]; }
  int CurrentIndex() const { return current_; }
  bool Finished() const { return finished_; }
  TPracticeTreeView& TaskTree() const { return *taskTree_; }
  TPracticeTreeView& AnswerTreeView() const { return *answerTree_; }

 signals:
  // "Schritt für Schritt" asks for the reading of the task's term.
  void StepsRequested(Notation notation, const TermText& text);

 protected:
  // A new language gives every text anew: the task, the check's sentences
  // and the feedback too, at the same task with the same answers.
  void changeEvent(QEvent* event) override;

 private:
  enum class Outcome { Open, Right, Wrong, Shown };
  struct Record {
    Outcome outcome = Outcome::Open;
    std::string answer;
  };

  // What the feedback says, kept so that it can be said again in another
  // language.
  enum class Said {
    Nothing,
    NoCode,
    NoAnswer,
    Right,
    Wrong,
    Solution,
    NodeRight,
    NodeWrong,
    DoneWithMistakes,
    Summary
  };
  struct Feedback {
    QString html;
    QString spoken;
  };

  void Retranslate();
  void ShowExercise();
  void ShowProgress();
  void ShowSummary();
  void ShowSummaryTexts();
  QString SummaryText() const;
  void Say(Said said);
  void SayAgain();
  Feedback Saying() const;
  // The revealed value `k` of a wrong value answer, "term = value".
  QString RevealedLine(std::size_t k) const;
  void SetFeedback(const QString& html, const QString& spoken);
  void Finish(Outcome outcome);
  QString MarkedAnswer(const std::string& answer, std::size_t wrongPosition) const;

  // The trees take the room left over only while one of them is shown.
  void UpdateStretch();

  TTermDialogs& dialogs_;
  ExerciseCode code_;
  std::vector<Exercise> series_;
  std::vector<Record> records_;
  int current_ = 0;
  int streak_ = 0;
  bool finished_ = false;
  std::optional<AnswerCheck> check_;
  std::size_t revealed_ = 0;
  // reihenfolge: the nodes in the order asked, and how many are named.
  std::vector<int> order_;
  std::size_t named_ = 0;
  bool wrongClick_ = false;
  int wrongNode_ = -1;
  Said said_ = Said::Nothing;
  // The text a NoCode feedback quotes.
  QString notCode_;

  QVBoxLayout* layout_ = nullptr;
  QHBoxLayout* trees_ = nullptr;
  QSpinBox* level_;
  QComboBox* kind_;
  QLineEdit* codeField_;
  QPushButton* load_;
  QPushButton* newSeries_;
  QLabel* shownCode_;
  QLabel* progress_;
  QLabel* task_;
  QLabel* term_;
  TPracticeTreeView* taskTree_;
  QWidget* answerBox_;
  QLabel* answerTreeCaption_;
  TPracticeTreeView* answerTree_;
  QLabel* answerLabel_;
  QLineEdit* answer_;
  QPushButton* check_button_;
  QPushButton* solution_;
  QPushButton* next_;
  QLabel* feedback_;
  QPushButton* steps_;
  QPushButton* values_;
  QWidget* summary_;
  QLabel* summaryText_;
  QPushButton* again_;
  QPushButton* newAfter_;
  QPushButton* print_;
  QLabel* levelLabel_;
  QLabel* kindLabel_;
  QLabel* codeLabel_;
  QLabel* seriesLabel_;
};

// The dock the practice pane stands in.
class TPracticeDock : public QDockWidget {
  Q_OBJECT

 public:
  explicit TPracticeDock(QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Retranslate();
};
