/*
 * Runs a pane in which a pupil works through a series of tasks on binary trees, by typing an
 * answer or by naming nodes on a drawing. StartSeries fills series_ and records_ side by side;
 * ShowExercise then sets up the task at current_, and Check, ChooseNode or ShowSolution ends it
 * through Finish, until NextExercise runs out of tasks and shows the summary. The tree view and
 * the pane speak of nodes by their preorder index. Feedback is kept as a state, said_, and its
 * words are built from that state, so that they can be rebuilt after a change of language.
 */
#include "io/practice_pane.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "drawing/tree_drawing.h"
#include "io/printing.h"
#include "io/term_dialogs.h"
#include "notation/subterm_values.h"
#include "platform/painter_paint_box.h"
#include "platform/practice_result_sheet.h"
#include "platform/readable_colours.h"
#include "practice/answer_text.h"
#include "practice/practice_feedback.h"

namespace {

QFont Scaled(QFont font, double factor) {
  font.setPointSizeF(font.pointSizeF() * factor);
  return font;
}

// The nodes of `tree` by their index in the layout, which is preorder.
void Preorder(const TBinBaum* node, std::vector<const TBinBaum*>& nodes) {
  // A missing child ends the recursion, and a null root leaves the list as it was.
  if (!node) return;
  // The node goes in before its children, which is what makes the list preorder: for a tree with
  // root + and leaves a and b, + gets 0, a gets 1 and b gets 2.
  nodes.push_back(node);
  Preorder(GetLeft(*node), nodes);
  Preorder(GetRight(*node), nodes);
}

// The result can be NoNode, so Check compares it before it highlights the node.
int IndexOf(const TBinBaum* tree, const TBinBaum* wanted) { return PreorderPlace(tree, wanted); }

// The kinds in the order of ExerciseKind, then the mixed series.
QString KindCaption(int kind) {
  switch (kind) {
    case int(ExerciseKind::Umschreiben):
      return TPracticePane::tr("Umschreiben");
    case int(ExerciseKind::Ablesen):
      return TPracticePane::tr("Ablesen");
    case int(ExerciseKind::Auswerten):
      return TPracticePane::tr("Auswerten");
    case int(ExerciseKind::Reihenfolge):
      return TPracticePane::tr("Reihenfolge");
    default:
      return TPracticePane::tr("Gemischt");
  }
}
// Four kinds and the mixed entry, which therefore has index 4. The constructor, NewSeries and
// StartSeries count on that index.
constexpr int KindCount = 5;

QString Html(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// Each line is escaped before it is wrapped, since terms may hold characters such as < that rich
// text would take for a tag. An empty list gives an empty string.
QString Lines(const std::vector<std::string>& lines) {
  QString html;
  for (const std::string& line : lines) html += QStringLiteral("<p>%1</p>").arg(Html(line));
  return html;
}

}  // namespace

// ---------------------------------------------------------------------------

TPracticeTreeView::TPracticeTreeView(QWidget* parent) : QWidget(parent) {
  // The size of this font decides where the nodes land, in paintEvent and in Layout alike.
  setFont(Scaled(QApplication::font(this), 1.6));
  setMinimumSize(200, 160);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setFocusPolicy(Qt::NoFocus);
}

QSize TPracticeTreeView::sizeHint() const { return {360, 260}; }

// The view keeps the bare pointer and owns nothing. Whoever replaces or frees the tree must call
// this again before the next paint, with null if no tree follows. Marks belong to one tree and go
// with it, so set highlights, numbers and labels after this call.
void TPracticeTreeView::SetTree(const TBinBaum* tree) {
  tree_ = tree;
  ClearMarks();
  update();
}

// Sizes numbers_ and labels_ to the node count of the current tree, which is what the range checks
// in SetNumber and SetLabel measure against. While choosing is on, the selection returns to the
// root instead of to nothing.
void TPracticeTreeView::ClearMarks() {
  std::vector<const TBinBaum*> nodes;
  Preorder(tree_, nodes);
  highlighted_.clear();
  // 0 stands for no number; paintEvent draws a disc only for numbers above it.
  numbers_.assign(nodes.size(), 0);
  labels_.assign(nodes.size(), QString());
  crossed_ = NoNode;
  selected_ = choosing_ && !nodes.empty() ? 0 : NoNode;
  update();
}

// Indices are not checked here; paintEvent skips those outside the layout. The new list replaces
// the old one, so an empty list removes the frames.
void TPracticeTreeView::SetHighlighted(std::vector<int> nodes) {
  highlighted_ = std::move(nodes);
  update();
}

void TPracticeTreeView::SetNumber(int node, int number) {
  if (node < 0 || node >= int(numbers_.size())) return;
  numbers_[node] = number;
  update();
}

// Gives 0 both for a node without a number and for an index outside the tree.
int TPracticeTreeView::NumberOf(int node) const {
  return node < 0 || node >= int(numbers_.size()) ? 0 : numbers_[node];
}

void TPracticeTreeView::SetCrossed(int node) {
  crossed_ = node;
  update();
}

void TPracticeTreeView::SetLabel(int node, const QString& label) {
  if (node < 0 || node >= int(labels_.size())) return;
  labels_[node] = label;
  update();
}

QString TPracticeTreeView::LabelOf(int node) const {
  return node < 0 || node >= int(labels_.size()) ? QString() : labels_[node];
}

// Turns the view from a picture into a control and back. The focus policy goes along, so that Tab
// stops here only while there is something to choose. A selection that exists already is kept when
// choosing is switched on, and the root is taken if there is none.
void TPracticeTreeView::SetChoosing(bool choosing) {
  choosing_ = choosing;
  setFocusPolicy(choosing ? Qt::StrongFocus : Qt::NoFocus);
  if (choosing && selected_ == NoNode && tree_) selected_ = 0;
  if (!choosing) selected_ = NoNode;
  update();
}

// Lays the tree out for clicks and arrow keys. Size, font and arrangement must stay the same as in
// paintEvent, or a click would hit another node than the one seen under the pointer.
TreeLayout TPracticeTreeView::Layout() const {
  // LayOutTree only measures; a one-pixel image gives it a painter to ask.
  QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&scratch);
  TPainterPaintBox box(painter, size(), font(), fontMetrics(), TPaintColours{});
  return LayOutTree(tree_, box, TreeArrangement::Compact);
}

// Draws the tree first and the marks over it, in the order highlights, numbers and labels, cross,
// selection, so that later marks lie on top of earlier ones.
void TPracticeTreeView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  const QColor background = colours.color(QPalette::Base);
  const QColor text = ReadableOn(colours.color(QPalette::Text), background);
  TPainterPaintBox box(painter, size(), font(), fontMetrics(),
                       TPaintColours{background, text, text});
  box.SetLegibleOperators(true);
  // Every leaf a column of its own: in the pane's narrow room no node
  // hides another, and each can be clicked.
  DrawTree(tree_, box, TreeArrangement::Compact);
  // DrawTree does not hand back positions here, so the layout is worked out again with the same
  // box and arrangement; the marks then sit on the drawn nodes.
  const TreeLayout layout = LayOutTree(tree_, box, TreeArrangement::Compact);
  const auto area = [&](int node) {
    const TextCell hit = HitArea(layout.nodes[node].cell);
    return QRect(hit.left, hit.top, hit.width, hit.height);
  };
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor mark = ReadableOn(colours.color(QPalette::Highlight), background);
  for (const int node : highlighted_) {
    if (node < 0 || node >= int(layout.nodes.size())) continue;
    // The subtree's root gets a thick frame, the rest of it a thin one.
    const int end = layout.nodes[node].subtreeEnd;
    // In preorder a subtree is one unbroken run, and subtreeEnd is the index just past it. If * is
    // node 1 with leaves 2 and 3, its subtreeEnd is 4 and the loop frames 1, 2 and 3.
    for (int inner = node; inner < end; ++inner) {
      painter.setPen(QPen(mark, inner == node ? 3 : 1.5));
      painter.drawRoundedRect(area(inner), 4, 4);
    }
  }
  QFont small = font();
  small.setPointSizeF(font().pointSizeF() * 0.6);
  small.setBold(true);
  painter.setFont(small);
  const TValueColours values = ValueColoursOn(background, text);
  for (int node = 0; node < int(layout.nodes.size()); ++node) {
    const QRect hit = area(node);
    // The size check keeps the lookup inside numbers_ whatever the layout holds; the labels below
    // are guarded in the same way.
    if (node < int(numbers_.size()) && numbers_[node] > 0) {
      // A filled disc with the number: named nodes stand out without colour.
      const QRect disc(hit.right() - 2, hit.top() - 12, 22, 22);
      painter.setPen(Qt::NoPen);
      painter.setBrush(mark);
      painter.drawEllipse(disc);
      painter.setPen(ReadableOn(background, mark));
      painter.drawText(disc, Qt::AlignCenter, QString::number(numbers_[node]));
      // With the brush left on, the rectangles drawn later for the crossed and the selected node
      // would be filled and cover the text.
      painter.setBrush(Qt::NoBrush);
    }
    if (node < int(labels_.size()) && !labels_[node].isEmpty()) {
      painter.setPen(values.value);
      painter.drawText(QPoint(hit.right() + 4, hit.bottom()), labels_[node]);
    }
  }
  if (crossed_ >= 0 && crossed_ < int(layout.nodes.size())) {
    // A dashed frame round the wrong node and a crossed badge beside it,
    // which leave its text readable.
    const QRect hit = area(crossed_);
    painter.setPen(QPen(values.overflow, 2.5, Qt::DashLine));
    painter.drawRect(hit);
    // The badge is 22 wide and starts 20 left of the node, so it overlaps only the node's corner.
    const QRect badge(hit.left() - 20, hit.top() - 12, 22, 22);
    painter.setPen(Qt::NoPen);
    painter.setBrush(values.overflow);
    painter.drawEllipse(badge);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ReadableOn(background, values.overflow), 2.5));
    painter.drawLine(badge.center() + QPoint(-5, -5), badge.center() + QPoint(5, 5));
    painter.drawLine(badge.center() + QPoint(5, -5), badge.center() + QPoint(-5, 5));
  }
  // The selection is drawn only with the keyboard focus, when the arrow keys would move it. It
  // lies 3 pixels outside the node's area, which keeps it apart from the frame of a crossed node.
  if (choosing_ && hasFocus() && selected_ >= 0 && selected_ < int(layout.nodes.size())) {
    painter.setPen(QPen(text, 1.5, Qt::DashLine));
    painter.drawRect(area(selected_).adjusted(-3, -3, 3, 3));
  }
}

void TPracticeTreeView::mousePressEvent(QMouseEvent* event) {
  if (!choosing_) return;
  const QPoint at = event->position().toPoint();
  const int node = NodeAt(Layout(), at.x(), at.y());
  if (node == NoNode) return;
  selected_ = node;
  // With the focus here the arrow keys go on from the clicked node.
  setFocus(Qt::MouseFocusReason);
  // The signal comes last because its receiver may end the choosing: ChooseNode can reach Finish,
  // which calls SetChoosing(false) and clears selected_. Setting the selection afterwards would
  // bring it back.
  emit NodeChosen(node);
}

// Keys that are not used here go to QWidget, so that they can still reach the parent widgets.
void TPracticeTreeView::keyPressEvent(QKeyEvent* event) {
  if (!choosing_ || !tree_) return QWidget::keyPressEvent(event);
  const TreeLayout layout = Layout();
  if (layout.nodes.empty()) return QWidget::keyPressEvent(event);
  if (selected_ < 0) selected_ = 0;
  // Left and Right go to the neighbours on the drawing, which are those in
  // inorder.
  TreeMove move;
  switch (event->key()) {
    case Qt::Key_Up:
      move = TreeMove::Parent;
      break;
    case Qt::Key_Down:
      move = TreeMove::FirstChild;
      break;
    case Qt::Key_Left:
      move = TreeMove::InorderPrevious;
      break;
    case Qt::Key_Right:
      move = TreeMove::InorderNext;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // Return at once: the receiver may have switched choosing off and cleared the selection, so
      // there is nothing left to move.
      emit NodeChosen(selected_);
      return;
    default:
      return QWidget::keyPressEvent(event);
  }
  // Where a move leads nowhere the selection stays.
  if (const int next = NeighbourNode(layout, selected_, move); next != NoNode) selected_ = next;
  update();
}

// ---------------------------------------------------------------------------

TPracticePane::TPracticePane(TTermDialogs& dialogs, QWidget* parent)
    : QWidget(parent),
      dialogs_(dialogs),
      level_(new QSpinBox(this)),
      kind_(new QComboBox(this)),
      codeField_(new QLineEdit(this)),
      load_(new QPushButton(this)),
      newSeries_(new QPushButton(this)),
      shownCode_(new QLabel(this)),
      progress_(new QLabel(this)),
      task_(new QLabel(this)),
      term_(new QLabel(this)),
      taskTree_(new TPracticeTreeView(this)),
      answerBox_(new QWidget(this)),
      answerTreeCaption_(new QLabel(answerBox_)),
      answerTree_(new TPracticeTreeView(answerBox_)),
      answerLabel_(new QLabel(this)),
      answer_(new QLineEdit(this)),
      check_button_(new QPushButton(this)),
      solution_(new QPushButton(this)),
      next_(new QPushButton(this)),
      feedback_(new QLabel(this)),
      steps_(new QPushButton(this)),
      values_(new QPushButton(this)),
      summary_(new QWidget(this)),
      summaryText_(new QLabel(summary_)),
      again_(new QPushButton(summary_)),
      newAfter_(new QPushButton(summary_)),
      print_(new QPushButton(summary_)),
      levelLabel_(new QLabel(this)),
      kindLabel_(new QLabel(this)),
      codeLabel_(new QLabel(this)),
      seriesLabel_(new QLabel(this)) {
  // The answer tree and its caption are children of answerBox_, and the closing buttons are
  // children of summary_, so hiding the one parent hides the whole group.
  setObjectName(QStringLiteral("PracticePane"));
  setFont(QApplication::font(this));
  const struct {
    QWidget* widget;
    const char* name;
  } named[] = {
      {level_, "Stufe"},
      {kind_, "Art"},
      {codeField_, "Aufgabencode"},
      {load_, "Laden"},
      {newSeries_, "NeueAufgaben"},
      {shownCode_, "Code"},
      {progress_, "Fortschritt"},
      {task_, "Aufgabe"},
      {term_, "Term"},
      {taskTree_, "Aufgabenbaum"},
      {answerTree_, "Antwortbaum"},
      {answer_, "Antwort"},
      {check_button_, "Pruefen"},
      {solution_, "LoesungZeigen"},
      {next_, "NaechsteAufgabe"},
      {feedback_, "Rueckmeldung"},
      {steps_, "SchrittFuerSchritt"},
      {values_, "TeilergebnisseZeigen"},
      {summaryText_, "Zusammenfassung"},
      {again_, "Nochmal"},
      {newAfter_, "NeueAufgabenEnde"},
      {print_, "ErgebnisDrucken"},
  };
  for (const auto& [widget, name] : named) widget->setObjectName(QLatin1String(name));

  // Enter clicks the button that has the focus, as in a dialog.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(true);
  level_->setRange(LowestLevel, HighestLevel);
  level_->setValue(2);
  // The entries start empty; Retranslate gives them their texts, and gives them anew for each
  // language.
  for (int kind = 0; kind < KindCount; ++kind) kind_->addItem(QString());
  // The mixed series is the one chosen at the start.
  kind_->setCurrentIndex(4);
  codeField_->setMaxLength(16);
  for (QLabel* label : {shownCode_, task_, feedback_, summaryText_, term_}) {
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The term and the code stay on one line; the sentences may wrap.
    label->setWordWrap(label != term_ && label != shownCode_);
  }
  shownCode_->setTextFormat(Qt::PlainText);
  task_->setTextFormat(Qt::PlainText);
  term_->setTextFormat(Qt::PlainText);
  term_->setFont(Scaled(font(), 2.0));
  // This label alone reads its text as HTML, so whatever goes into it from tasks or from the
  // keyboard has to be escaped first. The plain-text labels take terms as they are.
  feedback_->setTextFormat(Qt::RichText);
  summaryText_->setTextFormat(Qt::PlainText);
  answer_->setMaxLength(255);
  answerTree_->setMinimumSize(160, 120);

  auto* layout = new QVBoxLayout(this);
  // layout_ and trees_ are kept because UpdateStretch changes the stretch of the tree row later.
  layout_ = layout;
  auto* settings = new QHBoxLayout;
  // A buddy gives the access key in the label's text a target: Alt with the marked letter moves
  // the focus to the field.
  levelLabel_->setBuddy(level_);
  kindLabel_->setBuddy(kind_);
  settings->addWidget(levelLabel_);
  settings->addWidget(level_);
  settings->addWidget(kindLabel_);
  settings->addWidget(kind_);
  settings->addWidget(newSeries_);
  settings->addStretch();
  layout->addLayout(settings);
  auto* codeRow = new QHBoxLayout;
  codeLabel_->setBuddy(codeField_);
  codeRow->addWidget(codeLabel_);
  codeRow->addWidget(codeField_, 1);
  codeRow->addWidget(load_);
  layout->addLayout(codeRow);
  auto* codeLine = new QHBoxLayout;
  codeLine->addWidget(seriesLabel_);
  codeLine->addWidget(shownCode_, 1);
  layout->addLayout(codeLine);
  layout->addWidget(progress_);
  layout->addWidget(task_);
  layout->addWidget(term_);
  auto* trees = new QHBoxLayout;
  trees_ = trees;
  // When both trees are shown, they share the width three to two.
  trees->addWidget(taskTree_, 3);
  auto* answerSide = new QVBoxLayout(answerBox_);
  answerSide->setContentsMargins(0, 0, 0, 0);
  answerSide->addWidget(answerTreeCaption_);
  answerSide->addWidget(answerTree_, 1);
  trees->addWidget(answerBox_, 2);
  layout->addLayout(trees, 1);
  auto* answerRow = new QHBoxLayout;
  answerLabel_->setBuddy(answer_);
  answerRow->addWidget(answerLabel_);
  answerRow->addWidget(answer_, 1);
  answerRow->addWidget(check_button_);
  layout->addLayout(answerRow);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(solution_);
  buttons->addWidget(next_);
  buttons->addStretch();
  layout->addLayout(buttons);
  layout->addWidget(feedback_);
  auto* helpers = new QHBoxLayout;
  helpers->addWidget(steps_);
  helpers->addWidget(values_);
  helpers->addStretch();
  layout->addLayout(helpers);
  auto* summaryLayout = new QVBoxLayout(summary_);
  summaryLayout->setContentsMargins(0, 0, 0, 0);
  summaryLayout->addWidget(summaryText_);
  auto* summaryButtons = new QHBoxLayout;
  summaryButtons->addWidget(again_);
  summaryButtons->addWidget(newAfter_);
  summaryButtons->addWidget(print_);
  summaryButtons->addStretch();
  summaryLayout->addLayout(summaryButtons);
  layout->addWidget(summary_);
  // Without a tree the controls stay together at the top.
  layout->addStretch();

  connect(codeField_, &QLineEdit::returnPressed, this, &TPracticePane::LoadCode);
  connect(load_, &QPushButton::clicked, this, &TPracticePane::LoadCode);
  connect(newSeries_, &QPushButton::clicked, this, &TPracticePane::NewSeries);
  connect(newAfter_, &QPushButton::clicked, this, &TPracticePane::NewSeries);
  // The lookup needs a filled records_, which the constructor provides through NewSeries before
  // the pupil can type.
  connect(answer_, &QLineEdit::returnPressed, this, [this] {
    // Enter checks an open task and goes on after a checked one.
    if (records_[current_].outcome == Outcome::Open)
      Check();
    else
      NextExercise();
  });
  connect(check_button_, &QPushButton::clicked, this, &TPracticePane::Check);
  connect(solution_, &QPushButton::clicked, this, &TPracticePane::ShowSolution);
  connect(next_, &QPushButton::clicked, this, &TPracticePane::NextExercise);
  connect(values_, &QPushButton::clicked, this, &TPracticePane::RevealValue);
  connect(steps_, &QPushButton::clicked, this, [this] {
    const Exercise& exercise = Current();
    emit StepsRequested(exercise.notation,
                        TermText(NotationText(exercise.tree.get(), exercise.notation)));
  });
  connect(again_, &QPushButton::clicked, this, &TPracticePane::Again);
  connect(print_, &QPushButton::clicked, this, &TPracticePane::PrintResult);
  connect(taskTree_, &TPracticeTreeView::NodeChosen, this, &TPracticePane::ChooseNode);

  // Texts first, then the series: at this point series_ is still empty, so Retranslate stops after
  // the fixed texts and does not touch a current task.
  Retranslate();
  NewSeries();
}

void TPracticePane::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
}

void TPracticePane::Retranslate() {
  level_->setToolTip(tr("Wie schwer die neuen Aufgaben sind: 1 leicht, 5 schwer"));
  kind_->setToolTip(tr("Welche Art von Aufgaben eine neue Reihe bringt"));
  // Only the item texts change. Clearing and refilling the box would lose the chosen entry.
  for (int kind = 0; kind < KindCount; ++kind) kind_->setItemText(kind, KindCaption(kind));
  codeField_->setToolTip(
      tr("Den Aufgabencode einer Reihe eingeben, etwa von der Tafel, und mit Enter laden"));
  codeField_->setPlaceholderText(tr("z. B. von der Tafel"));
  load_->setText(tr("&Laden"));
  load_->setToolTip(tr("Die Reihe des eingegebenen Aufgabencodes laden"));
  const QString newSeries = tr("Neue Auf&gaben");
  const QString newSeriesTip = tr("Eine neue Reihe von zehn Aufgaben der gewählten Stufe und Art");
  newSeries_->setText(newSeries);
  newSeries_->setToolTip(newSeriesTip);
  newAfter_->setText(newSeries);
  newAfter_->setToolTip(newSeriesTip);
  shownCode_->setToolTip(tr("Der Aufgabencode dieser Reihe: mit ihm kommt dieselbe Reihe wieder"));
  taskTree_->setToolTip(
      tr("In Reihenfolge-Aufgaben die Knoten anklicken oder mit den "
         "Pfeiltasten wählen und mit Enter nennen"));
  answerTreeCaption_->setText(tr("Baum deiner Antwort:"));
  answerTree_->setToolTip(
      tr("Der Baum, den deine Antwort ergibt; umrahmt: was anders ist als im Aufgabenbaum"));
  answerLabel_->setText(tr("Antw&ort:"));
  answer_->setToolTip(tr("Deine Antwort; Enter prüft sie"));
  check_button_->setText(tr("&Prüfen"));
  check_button_->setToolTip(tr("Die Antwort prüfen (Enter)"));
  solution_->setText(tr("Lösung ze&igen"));
  solution_->setToolTip(tr("Die Lösung zeigen; die Aufgabe zählt dann als nicht gelöst"));
  next_->setText(tr("&Nächste Aufgabe"));
  next_->setToolTip(tr("Zur nächsten Aufgabe"));
  feedback_->setAccessibleName(tr("Rückmeldung"));
  steps_->setText(tr("Schritt &für Schritt"));
  steps_->setToolTip(tr("Zeigt, wie der Term der Aufgabe Schritt für Schritt gelesen wird"));
  values_->setText(tr("Teilerge&bnisse zeigen"));
  values_->setToolTip(tr("Den Wert des nächsten Teilterms in den Baum schreiben"));
  // This shares its access key with the button for the next task. The two are never on show
  // together, since ShowExercise hides summary_ and ShowSummary hides next_; shown at once, the
  // key would be ambiguous.
  again_->setText(tr("&Nochmal"));
  again_->setToolTip(tr("Dieselbe Reihe noch einmal von vorn"));
  print_->setText(tr("Ergebnis druc&ken…"));
  print_->setToolTip(tr("Ein Blatt mit jeder Aufgabe, deiner Antwort und der Lösung drucken"));
  levelLabel_->setText(tr("St&ufe:"));
  kindLabel_->setText(tr("A&rt:"));
  codeLabel_->setText(tr("Aufgaben&code:"));
  seriesLabel_->setText(tr("Diese Reihe:"));
  // Before the first series there is nothing more to say.
  if (series_.empty()) return;

  // The core writes a task's sentences as it makes the task, and the check's
  // as it checks: the same series made again, and the answer checked again,
  // speak the new language; the pupil's place in the series stays.
  std::vector<Exercise> again = MakeSeries(code_, int(series_.size()));
  for (std::size_t k = 0; k < series_.size() && k < again.size(); ++k) {
    // Only the sentences are taken over. The trees in series_ must stay where they are, because
    // taskTree_ and the value steps in check_ point to their nodes.
    series_[k].task = std::move(again[k].task);
    series_[k].solution = std::move(again[k].solution);
  }
  // The answer comes from the record, not from the field, and only the explanation is replaced:
  // answerTree_ still shows the tree held by check_, and revealed_ still counts its value steps.
  if (check_) check_->explanation = CheckAnswer(Current(), records_[current_].answer).explanation;
  if (finished_) {
    ShowSummaryTexts();
  } else {
    ShowProgress();
    task_->setText(QString::fromStdString(Current().task));
  }
  // Rebuilds the feedback last, from the sentences just renewed.
  SayAgain();
}

TPracticePane::~TPracticePane() = default;

// Draws a new code from the level, the kind and a random number. An index of 4, or -1 for no
// choice, leaves the kind empty, which StartSeries turns back into the mixed entry.
void TPracticePane::NewSeries() {
  const int kind = kind_->currentIndex();
  std::optional<ExerciseKind> chosen;
  if (kind >= 0 && kind < 4) chosen = ExerciseKind(kind);
  StartSeries(NewCode(level_->value(), chosen, QRandomGenerator::global()->generate64()));
}

// A code that cannot be read leaves the running series and its records untouched; only the
// feedback changes.
void TPracticePane::LoadCode() {
  const std::optional<ExerciseCode> code = ParseCode(codeField_->text().trimmed().toStdString());
  if (!code) {
    // The message quotes the text as typed. It is kept apart from the field, which the pupil goes
    // on editing, so that the message can be built again in another language.
    notCode_ = codeField_->text();
    Say(Said::NoCode);
    codeField_->setFocus();
    codeField_->selectAll();
    return;
  }
  StartSeries(*code);
}

void TPracticePane::StartSeries(const ExerciseCode& code) {
  code_ = code;
  series_ = MakeSeries(code, SeriesLength);
  // records_ has one entry per task under the same index, and both change length only here. A
  // fresh record has to begin as Outcome::Open, or Check, ShowSolution and ChooseNode would refuse
  // the task.
  records_.assign(series_.size(), Record{});
  current_ = 0;
  streak_ = 0;
  finished_ = false;
  // The controls follow the code, so after loading one the button for new tasks brings tasks of
  // the same level and kind.
  level_->setValue(code.level);
  kind_->setCurrentIndex(code.kind ? int(*code.kind) : 4);
  shownCode_->setText(QString::fromStdString(CodeText(code)));
  ShowExercise();
}

// Passes code_ itself, which StartSeries then assigns to itself; the reference stays valid
// throughout.
void TPracticePane::Again() { StartSeries(code_); }

void TPracticePane::ShowProgress() {
  int right = 0;
  // Each comparison adds 1 or 0. On the fourth of ten tasks with two right and none in a row, the
  // line reads 4 von 10, 2 richtig, 0 in Folge.
  for (const Record& record : records_) right += record.outcome == Outcome::Right;
  progress_->setText(tr("Aufgabe %1 von %2 · %3 richtig · %4 in Folge")
                         .arg(current_ + 1)
                         .arg(series_.size())
                         .arg(right)
                         .arg(streak_));
}

// Puts every control back to the state of an untouched task, undoing what Check, Finish and
// RevealValue changed. Visibility is settled before UpdateStretch and FocusTask, which both depend
// on it.
void TPracticePane::ShowExercise() {
  const Exercise& exercise = Current();
  // The tree in answerTree_ belongs to this result. The call SetTree(nullptr) further down must
  // stay with this line, or the view would keep a pointer to a freed tree.
  check_.reset();
  revealed_ = 0;
  named_ = 0;
  wrongClick_ = false;
  summary_->hide();
  newSeries_->show();
  ShowProgress();
  const bool ordering = exercise.kind == ExerciseKind::Reihenfolge;
  // Naming nodes and reading off start from the drawing; the other two kinds start from the term,
  // and their tree appears only once an answer is wrong.
  const bool drawn = ordering || exercise.kind == ExerciseKind::Ablesen;
  task_->setText(QString::fromStdString(exercise.task));
  term_->setText(QString::fromStdString(exercise.term));
  term_->setVisible(!drawn);
  taskTree_->SetTree(exercise.tree.get());
  taskTree_->setVisible(drawn);
  // Comes after SetTree, so that the first selection is made on the new tree.
  taskTree_->SetChoosing(ordering);
  answerTree_->SetTree(nullptr);
  answerBox_->hide();
  order_.clear();
  if (ordering) {
    // The nodes by preorder index, in the order they have to be named. For the other kinds the
    // list stays empty, and ChooseNode then does nothing.
    order_ = AskedNodeOrder(exercise);
  }
  answerLabel_->setVisible(!ordering);
  answer_->setVisible(!ordering);
  check_button_->setVisible(!ordering);
  answer_->clear();
  answer_->setReadOnly(false);
  check_button_->setEnabled(true);
  solution_->setEnabled(true);
  solution_->show();
  next_->show();
  next_->setEnabled(true);
  steps_->hide();
  values_->hide();
  Say(Said::Nothing);
  UpdateStretch();
  FocusTask();
}

void TPracticePane::UpdateStretch() {
  // isVisibleTo asks whether a widget would show if the pane did. The constructor gets here before
  // the pane is on screen, when isVisible would be false for both trees.
  const bool trees = taskTree_->isVisibleTo(this) || answerBox_->isVisibleTo(this);
  layout_->setStretchFactor(trees_, trees ? 1 : 0);
}

// Puts the focus where Enter does the next useful thing. A typed task keeps it in the answer field
// even after the check, since Enter there goes on to the next task; a node task moves it from the
// tree to the button for the next task.
void TPracticePane::FocusTask() {
  if (finished_)
    again_->setFocus(Qt::OtherFocusReason);
  else if (Current().kind != ExerciseKind::Reihenfolge)
    answer_->setFocus(Qt::OtherFocusReason);
  else if (records_[current_].outcome == Outcome::Open)
    taskTree_->setFocus(Qt::OtherFocusReason);
  else
    next_->setFocus(Qt::OtherFocusReason);
}

void TPracticePane::SetFeedback(const QString& html, const QString& spoken) {
  feedback_->setText(html);
  // A screen reader tells the new feedback without the pupil moving there:
  // a new description is announced (each task starts with none, so that
  // the same sentence twice is announced twice).
  feedback_->setAccessibleDescription(spoken);
}

// wrongPosition counts from 1 and must not be 0, because the subtraction below would wrap round.
// With the characters ab+c and position 3, at is 2: ab is coloured as right, + is boxed and c
// follows plainly.
QString TPracticePane::MarkedAnswer(const std::string& answer, std::size_t wrongPosition) const {
  // Cutting whole characters, not UTF-8 bytes, keeps a sign of several bytes in one piece.
  const std::u32string characters = AnswerCharacters(answer);
  // A position past the end means that something is missing there; at then equals the length and
  // the box shows ␣.
  const std::size_t at = std::min(wrongPosition - 1, characters.size());
  const QColor right = ReadableOn(QColor(0, 128, 0), palette().color(QPalette::Window));
  const QString before = QString::fromStdString(Utf8Of(characters.substr(0, at))).toHtmlEscaped();
  // The wrong character is boxed, bold and underlined, with a caret under it.
  const QString wrong =
      at < characters.size()
          ? QString::fromStdString(Utf8Of(characters.substr(at, 1))).toHtmlEscaped()
          : QStringLiteral("␣");
  const QString after =
      at + 1 < characters.size()
          ? QString::fromStdString(Utf8Of(characters.substr(at + 1))).toHtmlEscaped()
          : QString();
  // The pre element keeps the blanks and a fixed width, so the caret lines up: at characters and
  // the opening bracket stand before the wrong one, hence at + 1 blanks. The single arg call with
  // five texts fills them in one pass, so a %1 typed by the pupil is not replaced.
  return QStringLiteral(
             "<pre style=\"font-size:large\"><span style=\"color:%1\">%2</span>"
             "<b><u>[%3]</u></b>%4\n%5^</pre>")
      .arg(right.name(), before, wrong, after, QString(int(at) + 1, QLatin1Char(' ')));
}

void TPracticePane::Check() {
  // A task is judged once; later calls, and calls from the summary, change nothing.
  if (finished_ || records_[current_].outcome != Outcome::Open) return;
  const Exercise& exercise = Current();
  const std::string answer = answer_->text().toStdString();
  // Input without a single answer character is not counted as wrong; the task stays open.
  if (AnswerCharacters(answer).empty()) {
    Say(Said::NoAnswer);
    return;
  }
  check_ = CheckAnswer(exercise, answer);
  // Stored before Say, because the feedback for a wrong answer marks the text in the record.
  // Retranslate and the printed sheet read it too.
  records_[current_].answer = answer;
  if (check_->right) {
    Say(Said::Right);
    Finish(Outcome::Right);
    return;
  }
  Say(Said::Wrong);
  // From here on the task tree helps with the kinds that began with the term alone; for reading
  // off, the term stays hidden.
  taskTree_->show();
  term_->setVisible(exercise.kind != ExerciseKind::Ablesen);
  if (check_->mistake && check_->mistake->expectedNext) {
    const int next = IndexOf(exercise.tree.get(), check_->mistake->expectedNext);
    if (next != NoNode) taskTree_->SetHighlighted({next});
  }
  if (check_->answerTree && check_->answerTree->tree) {
    // SetTree wipes all marks, so the frames come after it. The differing nodes are indices in the
    // answer's own tree, not in the task's.
    answerTree_->SetTree(check_->answerTree->tree.get());
    std::vector<int> differing;
    for (const std::size_t node : check_->answerTree->differingNodes)
      differing.push_back(int(node));
    answerTree_->SetHighlighted(differing);
    answerBox_->show();
  }
  UpdateStretch();
  // Only a wrong answer with value steps offers to reveal them. ShowExercise hides the button
  // again.
  values_->setVisible(!check_->valueSteps.empty());
  values_->setEnabled(true);
  Finish(Outcome::Wrong);
}

// Closes the current task: records the outcome, which the guards in Check, ShowSolution and
// ChooseNode look at, and locks the input. Callers give the feedback before this call, and
// FocusTask comes last because it reads the new outcome.
void TPracticePane::Finish(Outcome outcome) {
  records_[current_].outcome = outcome;
  // Right, right, wrong gives 1, 2, 0; a shown solution passed in here also sets the run back to
  // 0.
  streak_ = outcome == Outcome::Right ? streak_ + 1 : 0;
  ShowProgress();
  answer_->setReadOnly(true);
  check_button_->setEnabled(false);
  solution_->setEnabled(false);
  taskTree_->SetChoosing(false);
  steps_->setVisible(outcome != Outcome::Right);
  FocusTask();
}

void TPracticePane::ShowSolution() {
  if (finished_ || records_[current_].outcome != Outcome::Open) return;
  const Exercise& exercise = Current();
  if (exercise.kind == ExerciseKind::Reihenfolge) {
    // Numbers count from 1 while order_ counts from 0. All nodes are numbered, including those the
    // pupil had named already, which keep the same number.
    for (std::size_t k = 0; k < order_.size(); ++k) taskTree_->SetNumber(order_[k], int(k) + 1);
    taskTree_->SetCrossed(NoNode);
  }
  records_[current_].answer = answer_->text().toStdString();
  Say(Said::Solution);
  Finish(Outcome::Shown);
}

void TPracticePane::NextExercise() {
  if (finished_) return;
  // A task skipped while open counts as shown, so at the end the three numbers of the summary add
  // up to the length of the series.
  if (records_[current_].outcome == Outcome::Open) records_[current_].outcome = Outcome::Shown;
  // On the last task current_ stays put, so Current() remains valid while the summary is on show.
  if (current_ + 1 >= int(series_.size())) {
    ShowSummary();
    return;
  }
  ++current_;
  ShowExercise();
}

QString TPracticePane::SummaryText() const {
  int right = 0, wrong = 0, shown = 0;
  for (const Record& record : records_) {
    right += record.outcome == Outcome::Right;
    wrong += record.outcome == Outcome::Wrong;
    shown += record.outcome == Outcome::Shown;
  }
  return tr("Geschafft! %1 richtig, %2 falsch, %3 Lösungen gezeigt.")
      .arg(right)
      .arg(wrong)
      .arg(shown);
}

void TPracticePane::ShowSummaryTexts() {
  summaryText_->setText(SummaryText());
  // Shared by ShowSummary and Retranslate, so it only sets texts and changes no state.
  progress_->setText(tr("Reihe %1 fertig").arg(shownCode_->text()));
}

void TPracticePane::ShowSummary() {
  // Set first, because FocusTask and the guards of the other methods ask for it.
  finished_ = true;
  ShowSummaryTexts();
  for (QWidget* widget :
       std::initializer_list<QWidget*>{task_, term_, taskTree_, answerBox_, answerLabel_, answer_,
                                       check_button_, solution_, next_, steps_, values_})
    widget->hide();
  Say(Said::Summary);
  summary_->show();
  // Its twin in the summary takes the access key.
  newSeries_->hide();
  UpdateStretch();
  FocusTask();
}

// Reveals one value step per click, in the order of valueSteps, and does nothing without a checked
// answer or after the last step.
void TPracticePane::RevealValue() {
  if (!check_ || revealed_ >= check_->valueSteps.size()) return;
  // revealed_ is both the next index and the count so far: the first click takes step 0 and leaves
  // 1. It has to grow before Say, which lists the first revealed_ steps.
  const ValueStep& step = check_->valueSteps[revealed_++];
  taskTree_->show();
  UpdateStretch();
  const int node = IndexOf(Current().tree.get(), step.node);
  taskTree_->SetLabel(node, QStringLiteral("= ") + QString::fromStdString(ValueLabel(step.value)));
  // The frame moves to the newest value, while the labels of the earlier ones stay in the tree.
  taskTree_->SetHighlighted({node});
  // The whole feedback again, with the new value at its end.
  Say(Said::Wrong);
  // With three steps the button goes grey after the third click.
  values_->setEnabled(revealed_ < check_->valueSteps.size());
}

// named_ counts the nodes named rightly and is also the place in order_ of the one expected next.
// If order_ is 1, 0, 2, a first click on node 2 is crossed and named_ stays 0; clicks on 1, 0 and
// 2 then get the numbers 1, 2 and 3, but the task ends as wrong.
void TPracticePane::ChooseNode(int node) {
  if (finished_ || records_[current_].outcome != Outcome::Open || named_ >= order_.size()) return;
  const Exercise& exercise = Current();
  std::vector<const TBinBaum*> nodes;
  Preorder(exercise.tree.get(), nodes);
  if (node < 0 || node >= int(nodes.size())) return;
  if (node == order_[named_]) {
    taskTree_->SetNumber(node, int(named_) + 1);
    taskTree_->SetCrossed(NoNode);
    taskTree_->SetHighlighted({});
    // The answer for the record grows by the text of each right node; wrong clicks leave no trace
    // in it.
    records_[current_].answer += std::string(nodes[node]->NodeText().View());
    // Counted before Say, since the message for a right node quotes named_ as its number.
    ++named_;
    if (named_ == order_.size()) {
      if (wrongClick_) {
        Say(Said::DoneWithMistakes);
        Finish(Outcome::Wrong);
      } else {
        Say(Said::Right);
        Finish(Outcome::Right);
      }
      return;
    }
    Say(Said::NodeRight);
    return;
  }
  // One wrong click decides the outcome for good, though the pupil may go on to the end.
  // wrongNode_ is kept because the message is worked out from it, possibly again after a change of
  // language.
  wrongClick_ = true;
  wrongNode_ = node;
  taskTree_->SetCrossed(node);
  Say(Said::NodeWrong);
}
// Remembers what is being said, not the words, so that SayAgain can say it anew when the language
// or the revealed values change. The data a message needs must be set before this call.
void TPracticePane::Say(Said said) {
  said_ = said;
  SayAgain();
}

void TPracticePane::SayAgain() {
  const Feedback feedback = Saying();
  SetFeedback(feedback.html, feedback.spoken);
}

// Needs a checked answer and a k below the number of its value steps; neither is tested here.
QString TPracticePane::RevealedLine(std::size_t k) const {
  const ValueStep& step = check_->valueSteps[k];
  return tr("%1 = %2").arg(QString::fromStdString(step.term),
                           QString::fromStdString(ValueLabel(step.value)));
}

// Builds the message twice from the pane's state, as HTML for the label and as plain text for a
// screen reader. Text from tasks or the pupil is escaped in the first and left as it is in the
// second. Nothing is changed, so it can be called as often as needed.
TPracticePane::Feedback TPracticePane::Saying() const {
  const auto right = [] {
    return Feedback{tr("<p style=\"font-size:large\"><b>✔ Richtig!</b></p><p>Enter: nächste "
                       "Aufgabe</p>"),
                    tr("Richtig!")};
  };
  switch (said_) {
    case Said::Nothing:
      return {};
    case Said::NoCode:
      return {tr("<p><b>„%1“ ist kein Aufgabencode.</b> Ein Code hat acht Zeichen; vielleicht "
                 "ist eines vertippt.</p>")
                  .arg(notCode_.toHtmlEscaped()),
              tr("„%1“ ist kein Aufgabencode.").arg(notCode_)};
    case Said::NoAnswer:
      return {tr("<p>Schreib erst eine Antwort ins Feld.</p>"),
              tr("Schreib erst eine Antwort ins Feld.")};
    case Said::Right:
      return right();
    case Said::Wrong: {
      if (!check_) return {};
      QString html = tr("<p style=\"font-size:large\"><b>✘ Leider falsch.</b></p>");
      QString spoken = tr("Leider falsch.") + ' ';
      // Positions count from 1, so 0 marks no character and the answer is not shown again.
      if (check_->mistake && check_->mistake->wrongPosition > 0)
        html += MarkedAnswer(records_[current_].answer, check_->mistake->wrongPosition);
      html += Lines(check_->explanation);
      for (const std::string& line : check_->explanation)
        spoken += QString::fromStdString(line) + ' ';
      for (std::size_t k = 0; k < revealed_; ++k)
        html += QStringLiteral("<p>%1</p>").arg(RevealedLine(k).toHtmlEscaped());
      // Once values are revealed, a screen reader says only the newest.
      if (revealed_ > 0) return {html, RevealedLine(revealed_ - 1)};
      return {html, spoken.trimmed()};
    }
    case Said::Solution: {
      // Read from the task each time, so a solution renewed by Retranslate comes out in the new
      // language.
      const QString solution = QString::fromStdString(Current().solution);
      return {tr("<p><b>Lösung:</b> <span style=\"font-size:large\">%1</span></p><p>Diese "
                 "Aufgabe zählt als nicht gelöst.</p>")
                  .arg(solution.toHtmlEscaped()),
              tr("Lösung: %1").arg(solution)};
    }
    case Said::NodeRight:
      return {tr("<p>✔ %1 richtig.</p>").arg(named_), tr("Knoten %1 richtig.").arg(named_)};
    case Said::NodeWrong: {
      const Exercise& exercise = Current();
      const Notation order = AskedNotation(exercise.asked);
      std::vector<const TBinBaum*> nodes;
      Preorder(exercise.tree.get(), nodes);
      if (wrongNode_ < 0 || wrongNode_ >= int(nodes.size())) return {};
      // The sentences of the order check on what was named so far and the
      // wrong node's character; the rule heads them, the right node is
      // framed.
      std::u32string named;
      // Joins the characters of the nodes named so far and then the wrong one. In the tree + with
      // leaves a and b, with order_ 1, 0, 2 and a already named, a click on b gives ab, so the
      // check finds its mistake at the last character.
      for (std::size_t k = 0; k < named_; ++k)
        named += AnswerCharacters(std::string(nodes[order_[k]]->NodeText().View()));
      named += AnswerCharacters(std::string(nodes[wrongNode_]->NodeText().View()));
      const QString rule = QString::fromStdString(OrderRule(order));
      QString html = tr("<p><b>✘ Noch nicht dieser Knoten.</b> %1</p>").arg(rule.toHtmlEscaped());
      QString spoken = tr("Noch nicht dieser Knoten. %1").arg(rule);
      // If the order check finds nothing to say, the rule stands alone.
      if (const std::optional<OrderMistake> mistake =
              FindOrderMistake(exercise.tree.get(), order, named)) {
        html += Lines(mistake->sentences);
        for (const std::string& line : mistake->sentences)
          spoken += ' ' + QString::fromStdString(line);
      }
      return {html, spoken};
    }
    case Said::DoneWithMistakes:
      return {tr("<p><b>Fertig</b>, aber mit Fehlern: Die Aufgabe zählt als falsch.</p>"),
              tr("Fertig, aber mit Fehlern.")};
    case Said::Summary:
      // The label stays empty because summaryText_ already shows these words; only the screen
      // reader gets them here.
      return {QString(), SummaryText()};
  }
  return {};
}

// The button for this lies in summary_, which appears after the last task, when no outcome is open
// any more.
void TPracticePane::PrintResult() {
  const QString caption = tr("Ergebnis drucken");
  std::vector<TResultLine> lines;
  for (std::size_t k = 0; k < series_.size(); ++k) {
    TResultLine line;
    // Points into series_, which must stay unchanged until the sheet is painted.
    line.exercise = &series_[k];
    line.answer = QString::fromStdString(records_[k].answer);
    line.outcome = records_[k].outcome == Outcome::Right   ? TResultOutcome::Right
                   : records_[k].outcome == Outcome::Wrong ? TResultOutcome::Wrong
                                                           : TResultOutcome::Shown;
    lines.push_back(line);
  }
  const QString code = shownCode_->text();
  const QString error = PrintSheet(dialogs_, caption, [&](QPagedPaintDevice& pages) {
    return PaintResultSheet(pages, code, lines, QDate::currentDate());
  });
  // An empty string means there is nothing to report.
  if (!error.isEmpty()) dialogs_.ShowError(caption, error);
}

TPracticeDock::TPracticeDock(QWidget* parent) : QDockWidget(parent) {
  // QMainWindow tells docks apart by this name when it saves and restores their places, so a new
  // name would lose a stored position.
  setObjectName(QStringLiteral("PracticeDock"));
  Retranslate();
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
              QDockWidget::DockWidgetFloatable);
}

void TPracticeDock::Retranslate() { setWindowTitle(tr("Üben")); }

void TPracticeDock::changeEvent(QEvent* event) {
  QDockWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
}
