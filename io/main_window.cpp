#include "io/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

#include "drawing/tree_drawing.h"
#include "io/term_dialogs.h"
#include "notation/term_evaluator.h"
#include "notation/term_writers.h"
#include "platform/number_text.h"
#include "platform/paint_box_widget.h"

namespace {

// Where the window stands when it is not maximized, and the size its paint
// box then has below the menu bar; the window manager's frame comes on top.
constexpr QPoint RestoredPosition(200, 99);
constexpr QSize RestoredClientSize(736, 443);

const QString TermCaption = QStringLiteral("Term");

}  // namespace

TF_Baum::TF_Baum(TTermDialogs& dialogs, TPaintBox* paintTarget)
    : dialogs_(dialogs),
      PB_Baum(new TPaintBoxWidget(this)),
      MM_Baum(menuBar()),
      paintTarget_(paintTarget ? *paintTarget : *PB_Baum) {
  setObjectName(QStringLiteral("F_Baum"));
  setWindowTitle(QStringLiteral("Zelkor"));

  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  setPalette(colours);
  QFont arial(QStringLiteral("Arial"));
  arial.setPixelSize(13);
  setFont(arial);

  PB_Baum->setObjectName(QStringLiteral("PB_Baum"));
  setCentralWidget(PB_Baum);
  connect(PB_Baum, &TPaintBoxWidget::Resized, this, &TF_Baum::PB_BaumResize);

  CreateMenu();
  move(RestoredPosition);
  resize(RestoredClientSize.width(), RestoredClientSize.height() + MM_Baum->sizeHint().height());
}

TF_Baum::~TF_Baum() = default;

void TF_Baum::CreateMenu() {
  MM_Baum->setObjectName(QStringLiteral("MM_Baum"));
  // The menu keeps the desktop's menu font; Arial is the drawing's font.
  MM_Baum->setFont(QApplication::font(MM_Baum));

  QMenu* file = AddSubmenu("MI_Datei", QStringLiteral("&Datei"));
  AddItem(file, "MI_Neu", QStringLiteral("&Neu"), &TF_Baum::MI_NeuClick);
  file->addSeparator()->setObjectName(QStringLiteral("MI_Trenner_Datei1"));
  AddItem(file, "MI_Beenden", QStringLiteral("&Beenden"), &TF_Baum::MI_BeendenClick);

  QMenu* input = AddSubmenu("MI_Termeingabe", QStringLiteral("Term ---> Zelkor"));
  AddItem(input, "MI_PreOrder", QStringLiteral("P&reorder-Notation"), &TF_Baum::MI_PreOrderClick);
  AddItem(input, "MI_Inorder", QStringLiteral("&Inorder-Notation"), &TF_Baum::MI_InorderClick);
  AddItem(input, "MI_PostOrder", QStringLiteral("P&ostorder-Notation"),
          &TF_Baum::MI_PostOrderClick);

  QMenu* output = AddSubmenu("MI_Termausgabe", QStringLiteral("Zelkor ---> Term"));
  AddItem(output, "PreorderNotation1", QStringLiteral("P&reorder-Notation"),
          &TF_Baum::PreorderNotation1Click);
  AddItem(output, "InorderNotation1", QStringLiteral("&Inorder-Notation"),
          &TF_Baum::InorderNotation1Click);
  AddItem(output, "PostorderNotation1", QStringLiteral("P&ostorder-Notation"),
          &TF_Baum::PostorderNotation1Click);

  // A command on the menu bar itself, without a submenu.
  QAction* evaluate = MM_Baum->addAction(QStringLiteral("Termauswertung"));
  evaluate->setObjectName(QStringLiteral("ZelkorTermauswertung1"));
  connect(evaluate, &QAction::triggered, this, &TF_Baum::ZelkorTermauswertung1Click);
}

QMenu* TF_Baum::AddSubmenu(const char* name, const QString& caption) {
  QMenu* menu = MM_Baum->addMenu(caption);
  menu->setObjectName(QLatin1String(name));
  menu->menuAction()->setObjectName(QLatin1String(name));
  return menu;
}

QAction* TF_Baum::AddItem(QMenu* menu, const char* name, const QString& caption,
                          void (TF_Baum::*handler)()) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(QLatin1String(name));
  connect(item, &QAction::triggered, this, handler);
  return item;
}

void TF_Baum::AskForTerm(const QString& prompt, Notation notation) {
  // The dialog never shows the previous term.
  TermText text;
  if (dialogs_.InputQuery(TermCaption, prompt, text)) ReadTerm(notation, text);
}

void TF_Baum::ReadTerm(Notation notation, const TermText& text) {
  TermText unread = text;
  Baum = ReaderOf(notation)(unread);
  DrawTree(Baum.get(), paintTarget_);
}

void TF_Baum::ShowTerm(const QString& prompt, Writer writer) {
  dialogs_.InputBox(TermCaption, prompt, writer(Baum.get()));
}

void TF_Baum::MI_PreOrderClick() {
  AskForTerm(QStringLiteral("Geben Sie einen arithmetischen Term in Preorder-Notation an:"),
             Notation::Preorder);
}

void TF_Baum::MI_InorderClick() {
  AskForTerm(QStringLiteral("Geben Sie einen arithmetischen Term in Inorder-Notation an:"),
             Notation::Inorder);
}

void TF_Baum::MI_PostOrderClick() {
  AskForTerm(QStringLiteral("Geben Sie einen arithmetischen Term in Postorder-Notation an:"),
             Notation::Postorder);
}

void TF_Baum::PreorderNotation1Click() {
  ShowTerm(QStringLiteral("Der zugehörige Präfixterm lautet:"), PreorderText);
}

void TF_Baum::InorderNotation1Click() {
  ShowTerm(QStringLiteral("Der zugehörige Infixterm lautet:"), InorderText);
}

void TF_Baum::PostorderNotation1Click() {
  ShowTerm(QStringLiteral("Der zugehörige Postfixterm lautet:"), PostorderText);
}

void TF_Baum::ZelkorTermauswertung1Click() {
  dialogs_.InputBox(QStringLiteral("Termauswertung"),
                    QStringLiteral("Die Auswertung des Zelkors ergibt:"),
                    IntToStr(Evaluate(Baum.get())));
}

void TF_Baum::MI_NeuClick() {
  Baum.reset();
  DrawTree(Baum.get(), paintTarget_);
}

void TF_Baum::MI_BeendenClick() { close(); }

void TF_Baum::FormClose() { Baum.reset(); }

void TF_Baum::closeEvent(QCloseEvent* event) {
  FormClose();
  QMainWindow::closeEvent(event);
}

void TF_Baum::PB_BaumResize() {
  // A new size needs a new layout; without it the window would lose its tree
  // on every resize until the next read command.
  DrawTree(Baum.get(), paintTarget_);
}
