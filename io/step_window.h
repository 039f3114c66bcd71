#pragma once

#include <QColor>
#include <QDockWidget>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <memory>

#include "drawing/tree_drawing.h"
#include "model/term_text.h"
#include "notation/notation.h"

class QLabel;
class QPalette;
class QPushButton;
class QScrollArea;
class QSpinBox;
class ReadingSteps;
class TLabelBox;
class TStepStateView;
class TStepTextLine;

// The pane "Schritt für Schritt": replays the reading of one text by its
// real reader, one step at a time, with the text, the reader's sentence and
// its stacks or tree after each step. Its keys work while the focus is in
// it, so that the drawing beside it keeps its own arrows.
class TStepWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TStepWindow(QWidget* parent = nullptr);
  ~TStepWindow() override;

  // Replays the reading of `text`, exactly as the reader got it, from step 0.
  void ShowReading(Notation notation, const TermText& text);
  // The trees are drawn in `arrangement`, as the main window draws.
  void SetArrangement(TreeArrangement arrangement);
  // Shows `sentence` instead of steps.
  void ShowNothing(const QString& sentence);

  // The step shown, counted from 0, and the number of steps (0 without a reading).
  std::size_t Step() const { return step_; }
  std::size_t StepCount() const;
  const ReadingSteps* Steps() const { return steps_.get(); }

  void GoTo(std::size_t step);
  void First();
  void Back();
  void Forward();
  void Last();
  // Starts or stops playing the steps one after another.
  void TogglePlaying();
  bool IsPlaying() const { return timer_.isActive(); }

 protected:
  // A closed window stops playing: nobody watches it, and it opens again
  // at the step it was closed at.
  void hideEvent(QHideEvent* event) override;
  // The text line is drawn in the new palette; a new language gives every
  // text anew, the reader's sentences at the step shown included.
  void changeEvent(QEvent* event) override;

 private:
  // The parts of the window, each set up once by the constructor: the
  // notation, the term line with the counter and the reader's sentence; the
  // state view in its scroll area; the buttons and the tempo; where they
  // all stand; the keys that step, play, scroll and close.
  void SetUpTermLine();
  void SetUpStateView();
  void SetUpControls();
  void LayOut();
  void AddKeys();
  // The size the window opens at: 72 letters by 40 lines, within the
  // screen's room.
  QSize StartSize() const;
  void Retranslate();
  void ShowNoSteps();
  void ShowStep();
  void UpdateButtons();
  void SetInterval();

  std::unique_ptr<ReadingSteps> steps_;
  std::size_t step_ = 0;

  QLabel* notation_;
  TStepTextLine* text_;
  TLabelBox* counter_;
  TLabelBox* sentence_;
  TStepStateView* state_;
  QScrollArea* stateArea_;
  QPushButton* first_;
  QPushButton* back_;
  QPushButton* forward_;
  QPushButton* last_;
  QPushButton* play_;
  QSpinBox* speed_;
  QLabel* speedLabel_;
  QTimer timer_;
};

// The colour of the characters already read in the pane's text line: a grey
// between the text and the background with a contrast of at least 4.5 to 1,
// or the text's own colour where none is far enough from both.
QColor ReadColour(const QPalette& colours);

// The dock the pane stands in beside the drawing; it tells when it is closed,
// by its button or by Escape in the pane.
class TStepDock : public QDockWidget {
  Q_OBJECT

 public:
  explicit TStepDock(QWidget* parent = nullptr);

 signals:
  void Closed();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Retranslate();
};
