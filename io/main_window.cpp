#include "io/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QScreen>

#include "drawing/tree_drawing.h"
#include "io/step_window.h"
#include "io/term_dialogs.h"
#include "io/tree_accessibility.h"
#include "io/tree_explorer.h"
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

struct TPictureFilter {
  QString filter;
  TPictureFormat format;
  const char* extension;
};

const TPictureFilter PictureFilters[] = {
    {QStringLiteral("PNG-Bild (*.png)"), TPictureFormat::Png, "png"},
    {QStringLiteral("SVG-Grafik (*.svg)"), TPictureFormat::Svg, "svg"},
    {QStringLiteral("PDF-Dokument (*.pdf)"), TPictureFormat::Pdf, "pdf"},
};

}  // namespace

TF_Baum::TF_Baum(TTermDialogs& dialogs, TPaintBox* paintTarget)
    : dialogs_(dialogs),
      PB_Baum(new TPaintBoxWidget(this)),
      MM_Baum(menuBar()),
      paintTarget_(paintTarget ? *paintTarget : *PB_Baum),
      explorer_(std::make_unique<TTreeExplorer>(*PB_Baum)) {
  setObjectName(QStringLiteral("F_Baum"));
  setWindowTitle(QStringLiteral("Zelkor"));
  dialogs_.SetOwner(this);

  UseButtonFaceColour();
  QFont arial(QStringLiteral("Arial"));
  arial.setPixelSize(13);
  setFont(arial);

  PB_Baum->setObjectName(QStringLiteral("PB_Baum"));
  setCentralWidget(PB_Baum);
  connect(PB_Baum, &TPaintBoxWidget::NeedsDrawing, this, &TF_Baum::PB_BaumNeedsDrawing);
  connect(PB_Baum, &TPaintBoxWidget::ZoomChanged, this, &TF_Baum::UpdateZoomItems);
  new TTreeAccessibility(*PB_Baum, *explorer_);

  CreateMenu();
  move(RestoredPosition);
  resize(RestoredClientSize.width(), RestoredClientSize.height() + MM_Baum->sizeHint().height());
}

TF_Baum::~TF_Baum() { dialogs_.SetOwner(nullptr); }

void TF_Baum::CreateMenu() {
  MM_Baum->setObjectName(QStringLiteral("MM_Baum"));
  // The menu keeps the desktop's menu font; Arial is the drawing's font.
  MM_Baum->setFont(QApplication::font(MM_Baum));

  QMenu* file = AddSubmenu("MI_Datei", QStringLiteral("&Datei"));
  AddItem(file, "MI_Neu", QStringLiteral("&Neu"), &TF_Baum::MI_NeuClick);
  const struct {
    const char* name;
    QString caption;
    QKeySequence keys;
    QString tip;
    void (TF_Baum::*handler)();
  } pictureItems[] = {
      {"MI_BildSpeichern", QStringLiteral("Bild &speichern unter…"), QKeySequence::Save,
       QStringLiteral("Den Baum als PNG-, SVG- oder PDF-Datei speichern"),
       &TF_Baum::MI_BildSpeichernClick},
      {"MI_BildKopieren", QStringLiteral("Bild &kopieren"), QKeySequence::Copy,
       QStringLiteral("Den Baum als Bild in die Zwischenablage kopieren"),
       &TF_Baum::MI_BildKopierenClick},
      {"MI_Drucken", QStringLiteral("&Drucken…"), QKeySequence::Print,
       QStringLiteral("Den Baum mit den drei Notationen und dem Wert drucken"),
       &TF_Baum::MI_DruckenClick},
      {"MI_ArbeitsblattDrucken", QStringLiteral("&Arbeitsblatt drucken…"), QKeySequence(),
       QStringLiteral("Den Baum mit leeren Zeilen für die Notationen und den Wert drucken"),
       &TF_Baum::MI_ArbeitsblattDruckenClick},
  };
  for (const auto& [name, caption, keys, tip, handler] : pictureItems) {
    QAction* item = AddItem(file, name, caption, handler);
    item->setShortcut(keys);
    item->setToolTip(tip);
    pictureItems_.push_back(item);
  }
  file->setToolTipsVisible(true);
  EnablePictureItems();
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

  QMenu* view = AddSubmenu("MI_Ansicht", QStringLiteral("&Ansicht"));
  QAction* steps = AddItem(view, "MI_SchrittFuerSchritt", QStringLiteral("&Schritt für Schritt…"),
                           &TF_Baum::MI_SchrittFuerSchrittClick);
  steps->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  steps->setToolTip(
      QStringLiteral("Zeigt, wie der zuletzt gelesene Term Schritt für Schritt gelesen wurde"));
  AddExploringItems(view);
}

void TF_Baum::AddExploringItems(QMenu* view) {
  view->setToolTipsVisible(true);
  view->addSeparator()->setObjectName(QStringLiteral("MI_Trenner_Ansicht1"));
  MI_Teilergebnisse = AddItem(view, "MI_Teilergebnisse", QStringLiteral("&Teilergebnisse"),
                              &TF_Baum::MI_TeilergebnisseClick);
  MI_Teilergebnisse->setCheckable(true);
  MI_Teilergebnisse->setToolTip(
      QStringLiteral("Den 16-Bit-Wert jedes Operators neben ihn schreiben"));
  view->addSeparator()->setObjectName(QStringLiteral("MI_Trenner_Ansicht2"));
  MI_Vergroessern = AddItem(view, "MI_Vergroessern", QStringLiteral("&Vergrößern"),
                            &TF_Baum::MI_VergroessernClick);
  MI_Vergroessern->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  MI_Vergroessern->setToolTip(QStringLiteral("Den Baum auf einer größeren Fläche zeichnen"));
  MI_Verkleinern = AddItem(view, "MI_Verkleinern", QStringLiteral("Ver&kleinern"),
                           &TF_Baum::MI_VerkleinernClick);
  MI_Verkleinern->setShortcut(QKeySequence::ZoomOut);
  MI_Verkleinern->setToolTip(QStringLiteral("Den Baum auf einer kleineren Fläche zeichnen"));
  MI_Originalgroesse = AddItem(view, "MI_Originalgroesse", QStringLiteral("&Originalgröße"),
                               &TF_Baum::MI_OriginalgroesseClick);
  MI_Originalgroesse->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  MI_Originalgroesse->setToolTip(QStringLiteral("Den Baum wieder in der Fenstergröße zeichnen"));
  UpdateZoomItems();
}

void TF_Baum::UpdateZoomItems() {
  if (!MI_Vergroessern) return;
  MI_Vergroessern->setEnabled(PB_Baum->CanZoomIn());
  MI_Verkleinern->setEnabled(PB_Baum->CanZoomOut());
  MI_Originalgroesse->setEnabled(PB_Baum->CanZoomOut());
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
  lastReading_ = Reading{notation, text};
  TermText unread = text;
  Baum = ReaderOf(notation)(unread);
  DrawTree(Baum.get(), paintTarget_);
  explorer_->SetTree(Baum.get());
  EnablePictureItems();
  ShowLastReading();
}

void TF_Baum::ShowLastReading() {
  if (!stepWindow_) return;
  if (lastReading_) {
    stepWindow_->ShowReading(lastReading_->notation, lastReading_->text);
  } else if (discarded_) {
    stepWindow_->ShowNothing(QStringLiteral(
        "Der Baum wurde mit „Neu“ verworfen; sobald ein neuer Term gelesen ist, zeigt dieses "
        "Fenster, wie er gelesen wird."));
  } else {
    stepWindow_->ShowNothing(QStringLiteral(
        "Es wurde noch kein Term gelesen; sobald einer gelesen ist, zeigt dieses Fenster, wie er "
        "gelesen wird."));
  }
}

void TF_Baum::MI_SchrittFuerSchrittClick() {
  const bool first = !stepWindow_;
  if (first) {
    stepWindow_ = new TStepWindow(this);
    // The menu's shortcuts work from the step window too, as from the main
    // window; Ctrl+C stays the step window's, whose sentence can be selected.
    for (QAction* item : findChildren<QAction*>()) {
      if (!item->shortcut().isEmpty() && item->shortcut() != QKeySequence::Copy)
        stepWindow_->addAction(item);
    }
    ShowLastReading();
  }
  stepWindow_->show();
  if (first) {
    // Beside the main window where the screen has room, else at the
    // screen's right edge, a little below the main window's title.
    if (const QScreen* screen = this->screen()) {
      const QRect free = screen->availableGeometry();
      const QRect main = frameGeometry();
      const QSize frame = stepWindow_->frameGeometry().size();
      QPoint place(main.right() + 1, main.top());
      if (place.x() + frame.width() > free.right() + 1) {
        place = QPoint(free.right() + 1 - frame.width(), free.top() + 2 * frame.height() / 10);
      }
      stepWindow_->move(place);
    }
  }
  stepWindow_->raise();
  stepWindow_->activateWindow();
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
  lastReading_.reset();
  discarded_ = true;
  ShowLastReading();
  DrawTree(Baum.get(), paintTarget_);
  explorer_->SetTree(Baum.get());
  EnablePictureItems();
}

void TF_Baum::MI_BeendenClick() { close(); }

void TF_Baum::FormClose() {
  Baum.reset();
  explorer_->SetTree(Baum.get());
  EnablePictureItems();
}

void TF_Baum::MI_TeilergebnisseClick() { explorer_->SetShowValues(MI_Teilergebnisse->isChecked()); }

void TF_Baum::MI_VergroessernClick() { PB_Baum->ZoomIn(explorer_->ZoomAnchor()); }

void TF_Baum::MI_VerkleinernClick() { PB_Baum->ZoomOut(explorer_->ZoomAnchor()); }

void TF_Baum::MI_OriginalgroesseClick() { PB_Baum->ResetZoom(); }

void TF_Baum::closeEvent(QCloseEvent* event) {
  FormClose();
  QMainWindow::closeEvent(event);
}

bool TF_Baum::event(QEvent* event) {
  // A switch of the desktop's theme must not leave the window in the old
  // theme's button face behind the new theme's text colour. Qt hands this
  // event to no changeEvent.
  if (event->type() == QEvent::ApplicationPaletteChange) UseButtonFaceColour();
  return QMainWindow::event(event);
}

void TF_Baum::UseButtonFaceColour() {
  // Only the window role is the window's own; every other role keeps
  // following the application's palette.
  QPalette colours;
  colours.setColor(QPalette::Window, QApplication::palette(this).color(QPalette::Button));
  setPalette(colours);
}

void TF_Baum::PB_BaumNeedsDrawing() {
  // A new size, palette or screen leaves the paint box blank; without this
  // the window would lose its tree until the next read command.
  DrawTree(Baum.get(), paintTarget_);
  explorer_->TreeRedrawn();
}

void TF_Baum::EnablePictureItems() {
  for (QAction* item : pictureItems_) item->setEnabled(Baum != nullptr);
}

QSize TF_Baum::PictureSize() const { return QSize(paintTarget_.Width(), paintTarget_.Height()); }

TPictureStyle TF_Baum::PictureStyle() const {
  return {PB_Baum->font(), PB_Baum->Colours(), PB_Baum->devicePixelRatioF()};
}

void TF_Baum::MI_BildSpeichernClick() {
  if (!Baum) return;
  const QString caption = QStringLiteral("Bild speichern unter");
  QStringList filters;
  for (const TPictureFilter& filter : PictureFilters) filters << filter.filter;
  if (pictureFilter_.isEmpty()) pictureFilter_ = filters.constFirst();
  QString fileName = dialogs_.SaveFileName(caption, filters, pictureFilter_);
  if (fileName.isEmpty()) return;

  // The name's own extension decides; a name without a known one gets the
  // chosen filter's.
  std::optional<TPictureFormat> format = PictureFormatOf(fileName);
  if (!format) {
    const TPictureFilter* chosen = &PictureFilters[0];
    for (const TPictureFilter& filter : PictureFilters)
      if (filter.filter == pictureFilter_) chosen = &filter;
    format = chosen->format;
    fileName += u'.' + QLatin1String(chosen->extension);
  }
  const TWriteResult result =
      WriteTreePicture(fileName, *format, Baum.get(), PictureSize(), PictureStyle());
  if (!result.written) {
    dialogs_.ShowError(caption, QStringLiteral("Das Bild konnte nicht als „%1“ gespeichert "
                                               "werden.\n\n%2")
                                    .arg(QDir::toNativeSeparators(fileName), result.reason));
  }
}

void TF_Baum::MI_BildKopierenClick() {
  if (!Baum) return;
  const QSize size = PictureSize();
  const TPictureStyle style = PictureStyle();
  auto picture = std::make_unique<QMimeData>();
  picture->setImageData(TreeImage(Baum.get(), size, style));
  // Drawing and office programs take the vector picture.
  picture->setData(QStringLiteral("image/svg+xml"), TreeSvg(Baum.get(), size, style));
  QGuiApplication::clipboard()->setMimeData(picture.release());
}

void TF_Baum::MI_DruckenClick() { PrintSheet(QStringLiteral("Drucken"), TSheetAnswers::Filled); }

void TF_Baum::MI_ArbeitsblattDruckenClick() {
  PrintSheet(QStringLiteral("Arbeitsblatt drucken"), TSheetAnswers::Blank);
}

void TF_Baum::PrintSheet(const QString& caption, TSheetAnswers answers) {
  if (!Baum) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Zelkor"));
  printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  if (!dialogs_.PrintSetup(caption, printer)) return;
  const TBinBaum* trees[] = {Baum.get()};
  TSheetOptions options;
  options.answers = answers;
  if (!PaintSheets(printer, trees, options)) {
    const QString target = printer.outputFileName().isEmpty()
                               ? printer.printerName()
                               : QDir::toNativeSeparators(printer.outputFileName());
    dialogs_.ShowError(caption, QStringLiteral("Auf „%1“ lässt sich nicht drucken.").arg(target));
  }
}
