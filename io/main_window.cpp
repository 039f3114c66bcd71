#include "io/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QScreen>
#include <QSettings>
#include <algorithm>

#include "drawing/compact_layout.h"
#include "drawing/tree_drawing.h"
#include "io/practice_pane.h"
#include "io/printing.h"
#include "io/reading_notice_view.h"
#include "io/step_window.h"
#include "io/term_dialogs.h"
#include "io/tree_accessibility.h"
#include "io/tree_explorer.h"
#include "notation/infix_text.h"
#include "notation/term_evaluator.h"
#include "notation/term_writers.h"
#include "platform/application.h"
#include "platform/number_text.h"
#include "platform/paint_box_widget.h"
#include "platform/readable_colours.h"
#include "steps/reading_notice.h"
#include "steps/reading_steps.h"

namespace {

// Where the window stands when it is not maximized, and the size its paint
// box then has below the menu bar; the window manager's frame comes on top.
constexpr QPoint RestoredPosition(200, 99);
constexpr QSize RestoredClientSize(736, 443);

// Where the docks stand, kept from one run to the next.
const QString DockStateKey = QStringLiteral("mainWindow/dockState");
constexpr int DockStateVersion = 1;

struct TPictureFilter {
  const char* filter;  // translated in TF_Baum's context
  TPictureFormat format;
  const char* extension;
};

const TPictureFilter PictureFilters[] = {
    {QT_TRANSLATE_NOOP("TF_Baum", "PNG-Bild (*.png)"), TPictureFormat::Png, "png"},
    {QT_TRANSLATE_NOOP("TF_Baum", "SVG-Grafik (*.svg)"), TPictureFormat::Svg, "svg"},
    {QT_TRANSLATE_NOOP("TF_Baum", "PDF-Dokument (*.pdf)"), TPictureFormat::Pdf, "pdf"},
};

// The languages of "Sprache", each named in its own language.
struct TLanguageItem {
  const char* name;
  zelkor::Language language;
};

const TLanguageItem LanguageItems[] = {
    {"MI_SpracheDeutsch", zelkor::Language::German},
    {"MI_SpracheEnglish", zelkor::Language::English},
};

}  // namespace

TF_Baum::TF_Baum(TTermDialogs& dialogs, TPaintBox* paintTarget)
    : dialogs_(dialogs),
      PB_Baum(new TPaintBoxWidget(this)),
      MM_Baum(menuBar()),
      paintTarget_(paintTarget ? *paintTarget : *PB_Baum),
      explorer_(std::make_unique<TTreeExplorer>(*PB_Baum)),
      notice_(new TReadingNotice(*PB_Baum->viewport())) {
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
  connect(notice_, &TReadingNotice::StepsRequested, this, &TF_Baum::MI_SchrittFuerSchrittClick);
  new TTreeAccessibility(*PB_Baum, *explorer_);

  CreateMenu();
  Retranslate();
  move(RestoredPosition);
  resize(RestoredClientSize.width(), RestoredClientSize.height() + MM_Baum->sizeHint().height());
}

TF_Baum::~TF_Baum() { dialogs_.SetOwner(nullptr); }

// The menu's structure: names, commands, shortcuts. Its words are set by
// Retranslate, in the language in use.
void TF_Baum::CreateMenu() {
  MM_Baum->setObjectName(QStringLiteral("MM_Baum"));
  // The menu keeps the desktop's menu font; Arial is the drawing's font.
  MM_Baum->setFont(QApplication::font(MM_Baum));

  QMenu* file = AddSubmenu("MI_Datei");
  AddItem(file, "MI_Neu", &TF_Baum::MI_NeuClick);
  const struct {
    const char* name;
    QKeySequence keys;
    void (TF_Baum::*handler)();
  } pictureItems[] = {
      {"MI_BildSpeichern", QKeySequence::Save, &TF_Baum::MI_BildSpeichernClick},
      {"MI_BildKopieren", QKeySequence::Copy, &TF_Baum::MI_BildKopierenClick},
      {"MI_Drucken", QKeySequence::Print, &TF_Baum::MI_DruckenClick},
      {"MI_ArbeitsblattDrucken", QKeySequence(), &TF_Baum::MI_ArbeitsblattDruckenClick},
  };
  for (const auto& [name, keys, handler] : pictureItems) {
    QAction* item = AddItem(file, name, handler);
    item->setShortcut(keys);
    pictureItems_.push_back(item);
  }
  file->setToolTipsVisible(true);
  EnablePictureItems();
  file->addSeparator()->setObjectName(QStringLiteral("MI_Trenner_Datei1"));
  AddItem(file, "MI_Beenden", &TF_Baum::MI_BeendenClick);

  QMenu* input = AddSubmenu("MI_Termeingabe");
  AddItem(input, "MI_PreOrder", &TF_Baum::MI_PreOrderClick);
  AddItem(input, "MI_Inorder", &TF_Baum::MI_InorderClick);
  AddItem(input, "MI_PostOrder", &TF_Baum::MI_PostOrderClick);

  QMenu* output = AddSubmenu("MI_Termausgabe");
  AddItem(output, "PreorderNotation1", &TF_Baum::PreorderNotation1Click);
  AddItem(output, "InorderNotation1", &TF_Baum::InorderNotation1Click);
  AddItem(output, "PostorderNotation1", &TF_Baum::PostorderNotation1Click);
  AddItem(output, "InfixMitKlammern1", &TF_Baum::InfixMitKlammern1Click);

  // A command on the menu bar itself, without a submenu.
  QAction* evaluate = MM_Baum->addAction(QString());
  evaluate->setObjectName(QStringLiteral("ZelkorTermauswertung1"));
  connect(evaluate, &QAction::triggered, notice_, &QWidget::hide);
  connect(evaluate, &QAction::triggered, this, &TF_Baum::ZelkorTermauswertung1Click);

  QMenu* view = AddSubmenu("MI_Ansicht");
  QAction* steps = AddItem(view, "MI_SchrittFuerSchritt", &TF_Baum::MI_SchrittFuerSchrittClick);
  steps->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  AddExploringItems(view);
  AddLanguageItems(view);

  QMenu* practice = AddSubmenu("MI_Ueben");
  practice->setToolTipsVisible(true);
  QAction* exercises = AddItem(practice, "MI_Aufgaben", &TF_Baum::MI_AufgabenClick);
  exercises->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
}

void TF_Baum::AddExploringItems(QMenu* view) {
  view->setToolTipsVisible(true);
  view->addSeparator()->setObjectName(QStringLiteral("MI_Trenner_Ansicht1"));
  MI_Teilergebnisse = AddItem(view, "MI_Teilergebnisse", &TF_Baum::MI_TeilergebnisseClick);
  MI_Teilergebnisse->setCheckable(true);
  MI_KompaktAnordnen = AddItem(view, "MI_KompaktAnordnen", &TF_Baum::MI_KompaktAnordnenClick);
  MI_KompaktAnordnen->setCheckable(true);
  view->addSeparator()->setObjectName(QStringLiteral("MI_Trenner_Ansicht2"));
  MI_Vergroessern = AddItem(view, "MI_Vergroessern", &TF_Baum::MI_VergroessernClick);
  MI_Vergroessern->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  MI_Verkleinern = AddItem(view, "MI_Verkleinern", &TF_Baum::MI_VerkleinernClick);
  MI_Verkleinern->setShortcut(QKeySequence::ZoomOut);
  MI_Originalgroesse = AddItem(view, "MI_Originalgroesse", &TF_Baum::MI_OriginalgroesseClick);
  MI_Originalgroesse->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
}

void TF_Baum::AddLanguageItems(QMenu* view) {
  view->addSeparator()->setObjectName(QStringLiteral("MI_Trenner_Ansicht3"));
  QMenu* languages = view->addMenu(QString());
  languages->setObjectName(QStringLiteral("MI_Sprache"));
  languages->menuAction()->setObjectName(QStringLiteral("MI_Sprache"));
  auto* group = new QActionGroup(languages);
  group->setExclusive(true);
  for (const TLanguageItem& entry : LanguageItems) {
    QAction* item = languages->addAction(QString());
    item->setObjectName(QLatin1String(entry.name));
    item->setCheckable(true);
    group->addAction(item);
    // Not a command on the tree: the notice stays, in the new language.
    connect(item, &QAction::triggered, this, [language = entry.language] {
      SetProgramLanguage(*QCoreApplication::instance(), language);
      RememberLanguage(language);
    });
  }
}

void TF_Baum::Retranslate() {
  const struct {
    const char* name;
    QString caption;
    QString tip;  // empty: the caption says enough
  } items[] = {
      {"MI_Datei", tr("&Datei"), {}},
      {"MI_Neu", tr("&Neu"), {}},
      {"MI_BildSpeichern", tr("Bild &speichern unter…"),
       tr("Den Baum als PNG-, SVG- oder PDF-Datei speichern")},
      {"MI_BildKopieren", tr("Bild &kopieren"),
       tr("Den Baum als Bild in die Zwischenablage kopieren")},
      {"MI_Drucken", tr("&Drucken…"), tr("Den Baum mit den drei Notationen und dem Wert drucken")},
      {"MI_ArbeitsblattDrucken", tr("&Arbeitsblatt drucken…"),
       tr("Den Baum mit leeren Zeilen für die Notationen und den Wert drucken")},
      {"MI_Beenden", tr("&Beenden"), {}},
      {"MI_Termeingabe", tr("Term ---> Zelkor"), {}},
      {"MI_PreOrder", tr("P&reorder-Notation"), {}},
      {"MI_Inorder", tr("&Inorder-Notation"), {}},
      {"MI_PostOrder", tr("P&ostorder-Notation"), {}},
      {"MI_Termausgabe", tr("Zelkor ---> Term"), {}},
      {"PreorderNotation1", tr("P&reorder-Notation"), {}},
      {"InorderNotation1", tr("&Inorder-Notation"), {}},
      {"PostorderNotation1", tr("P&ostorder-Notation"), {}},
      {"InfixMitKlammern1", tr("Infix mit &Klammern"), {}},
      {"ZelkorTermauswertung1", tr("Termauswertung"), {}},
      {"MI_Ansicht", tr("&Ansicht"), {}},
      {"MI_SchrittFuerSchritt", tr("&Schritt für Schritt…"),
       tr("Zeigt, wie der zuletzt gelesene Term Schritt für Schritt gelesen wurde")},
      {"MI_Teilergebnisse", tr("&Teilergebnisse"),
       tr("Den 16-Bit-Wert jedes Operators neben ihn schreiben; „!“ in Rot: übergelaufen, „÷0“ "
          "in Violett: eine Division durch 0, die 32767 ergibt")},
      {"MI_KompaktAnordnen", tr("&Kompakt anordnen"),
       tr("Jedes Blatt in eine eigene Spalte, jeden Knoten mittig über seine Kinder: kein Text "
          "verdeckt einen anderen")},
      {"MI_Vergroessern", tr("&Vergrößern"), {}},
      {"MI_Verkleinern", tr("Ver&kleinern"), tr("Den Baum auf einer kleineren Fläche zeichnen")},
      {"MI_Originalgroesse", tr("&Originalgröße"),
       tr("Den Baum wieder in der Fenstergröße zeichnen")},
      // "S" is "Schritt für Schritt"'s.
      {"MI_Sprache", tr("S&prache"),
       tr("Die Sprache der Menüs, Dialoge und Texte; gilt sofort und beim nächsten Start")},
      //: The language's own name, the same in every language.
      {"MI_SpracheDeutsch", tr("&Deutsch"), {}},
      //: The language's own name, the same in every language.
      {"MI_SpracheEnglish", tr("&English"), {}},
      {"MI_Ueben", tr("&Üben"), {}},
      {"MI_Aufgaben", tr("&Aufgaben…"),
       tr("Aufgaben zu Termen und Bäumen lösen, jede sofort geprüft, oder eine Reihe des Lehrers "
          "über ihren Aufgabencode laden")},
  };
  for (const auto& [name, caption, tip] : items) {
    QAction* item = findChild<QAction*>(QLatin1String(name));
    item->setText(caption);
    if (!tip.isEmpty()) item->setToolTip(tip);
  }
  for (const TLanguageItem& entry : LanguageItems)
    findChild<QAction*>(QLatin1String(entry.name))
        ->setChecked(entry.language == zelkor::CurrentLanguage());
  UpdateZoomItems();

  // What the window shows of the last command follows the language too.
  if (stepWindow_ && !lastReading_) ShowLastReading();
  if (lastReading_ && !notice_->isHidden())
    notice_->ShowLines(ReadingNotice(ReadSteps(lastReading_->notation, lastReading_->text)));
}

void TF_Baum::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QMainWindow::changeEvent(event);
}

void TF_Baum::UpdateZoomItems() {
  if (!MI_Vergroessern) return;
  MI_Vergroessern->setEnabled(PB_Baum->CanZoomIn());
  QString zoomInTip = tr("Den Baum auf einer größeren Fläche zeichnen");
  if (PB_Baum->AtSurfaceCap()) {
    // A disabled item without a reason looks broken.
    zoomInTip = tr("Größer geht es nicht: Die Zeichenfläche ist schon %1 Bildpunkte breit, so "
                   "breit, wie Zelkor sie höchstens anlegt (%2 Bildpunkte je Seite, %3 "
                   "Millionen insgesamt).")
                    .arg(qRound(PB_Baum->Width() * PB_Baum->devicePixelRatioF()))
                    .arg(TPaintBoxWidget::MaxSurfaceSide)
                    .arg(TPaintBoxWidget::MaxSurfacePixels / 1000000);
  } else if (!PB_Baum->CanZoomIn()) {
    zoomInTip = tr("Größer geht es nicht: Das ist schon die größte Stufe.");
  }
  MI_Vergroessern->setToolTip(zoomInTip);
  MI_Verkleinern->setEnabled(PB_Baum->CanZoomOut());
  MI_Originalgroesse->setEnabled(PB_Baum->CanZoomOut());
}

QMenu* TF_Baum::AddSubmenu(const char* name) {
  QMenu* menu = MM_Baum->addMenu(QString());
  menu->setObjectName(QLatin1String(name));
  menu->menuAction()->setObjectName(QLatin1String(name));
  return menu;
}

QAction* TF_Baum::AddItem(QMenu* menu, const char* name, void (TF_Baum::*handler)()) {
  QAction* item = menu->addAction(QString());
  item->setObjectName(QLatin1String(name));
  // Every command ends the last reading's notice, before it runs.
  connect(item, &QAction::triggered, notice_, &QWidget::hide);
  connect(item, &QAction::triggered, this, handler);
  return item;
}

void TF_Baum::AskForTerm(const QString& prompt, Notation notation) {
  // The dialog never shows the previous term.
  TermText text;
  if (dialogs_.InputQuery(tr("Term"), prompt, text)) ReadTerm(notation, text);
}

void TF_Baum::ReadTerm(Notation notation, const TermText& text) {
  lastReading_ = Reading{notation, text};
  TermText unread = text;
  Baum = ReaderOf(notation)(unread);
  DrawBaum(true);
  EnablePictureItems();
  ShowLastReading();
  notice_->ShowLines(ReadingNotice(ReadSteps(notation, text)));
}

void TF_Baum::ShowLastReading() {
  if (!stepWindow_) return;
  if (lastReading_) {
    stepWindow_->ShowReading(lastReading_->notation, lastReading_->text);
  } else if (discarded_) {
    stepWindow_->ShowNothing(
        tr("Der Baum wurde mit „Neu“ verworfen; sobald ein neuer Term gelesen ist, zeigt dieses "
           "Fenster, wie er gelesen wird."));
  } else {
    stepWindow_->ShowNothing(tr(
        "Es wurde noch kein Term gelesen; sobald einer gelesen ist, zeigt dieses Fenster, wie er "
        "gelesen wird."));
  }
}

void TF_Baum::MI_SchrittFuerSchrittClick() {
  if (!stepDock_) CreateStepDock();
  stepDock_->show();
  stepDock_->raise();
  if (stepDock_->isFloating()) stepDock_->activateWindow();
  stepWindow_->setFocus(Qt::ShortcutFocusReason);
}

void TF_Baum::CreateStepDock() {
  stepDock_ = new TStepDock(this);
  stepWindow_ = new TStepWindow(stepDock_);
  stepDock_->setWidget(stepWindow_);
  stepWindow_->SetArrangement(arrangement_);
  // The menu's shortcuts work from the floating pane too, as from the main
  // window; Ctrl+C stays the pane's, whose sentence can be selected.
  for (QAction* item : findChildren<QAction*>()) {
    if (!item->shortcut().isEmpty() && item->shortcut() != QKeySequence::Copy)
      stepWindow_->addAction(item);
  }
  ShowLastReading();
  // Beside the drawing, which keeps the larger part of the width and is
  // drawn anew in what is left, as on any resize.
  addDockWidget(Qt::RightDockWidgetArea, stepDock_);
  // Seventy letters hold the stacks of a term of twenty characters; on a
  // narrow window the drawing keeps three fifths.
  const int room = width() * 2 / 5;
  const int wanted = stepWindow_->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 70;
  resizeDocks({stepDock_}, {std::min(room, wanted)}, Qt::Horizontal);
  const QSettings settings(SettingsOrganisation(), QCoreApplication::applicationName());
  const QByteArray state = settings.value(DockStateKey).toByteArray();
  if (!state.isEmpty()) restoreState(state, DockStateVersion);
  connect(stepDock_, &TStepDock::Closed, this, [this] {
    // The keys go back to the drawing, from wherever the pane stood.
    activateWindow();
    PB_Baum->setFocus(Qt::OtherFocusReason);
  });
}

void TF_Baum::MI_AufgabenClick() {
  if (!practiceDock_) CreatePracticeDock();
  practiceDock_->show();
  practiceDock_->raise();
  if (practiceDock_->isFloating()) practiceDock_->activateWindow();
  practicePane_->FocusTask();
}

void TF_Baum::CreatePracticeDock() {
  practiceDock_ = new TPracticeDock(this);
  practicePane_ = new TPracticePane(dialogs_, practiceDock_);
  practiceDock_->setWidget(practicePane_);
  // As from the step pane: the menu's shortcuts work from the floating pane.
  for (QAction* item : findChildren<QAction*>()) {
    if (!item->shortcut().isEmpty() && item->shortcut() != QKeySequence::Copy)
      practicePane_->addAction(item);
  }
  connect(practicePane_, &TPracticePane::StepsRequested, this,
          [this](Notation notation, const TermText& text) {
            MI_SchrittFuerSchrittClick();
            stepWindow_->ShowReading(notation, text);
          });
  addDockWidget(Qt::RightDockWidgetArea, practiceDock_);
  const int wanted = practicePane_->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 60;
  resizeDocks({practiceDock_}, {std::min(width() / 2, wanted)}, Qt::Horizontal);
}

void TF_Baum::SaveStepDock() {
  if (!stepDock_) return;
  QSettings settings(SettingsOrganisation(), QCoreApplication::applicationName());
  settings.setValue(DockStateKey, saveState(DockStateVersion));
}

void TF_Baum::ShowTerm(const QString& prompt, Writer writer) {
  dialogs_.InputBox(tr("Term"), prompt, writer(Baum.get()));
}

void TF_Baum::MI_PreOrderClick() {
  AskForTerm(tr("Geben Sie einen arithmetischen Term in Preorder-Notation an:"),
             Notation::Preorder);
}

void TF_Baum::MI_InorderClick() {
  AskForTerm(tr("Geben Sie einen arithmetischen Term in Inorder-Notation an:"), Notation::Inorder);
}

void TF_Baum::MI_PostOrderClick() {
  AskForTerm(tr("Geben Sie einen arithmetischen Term in Postorder-Notation an:"),
             Notation::Postorder);
}

void TF_Baum::PreorderNotation1Click() {
  ShowTerm(tr("Der zugehörige Präfixterm lautet:"), PreorderText);
}

void TF_Baum::InorderNotation1Click() {
  ShowTerm(tr("Der zugehörige Infixterm lautet:"), InorderText);
}

void TF_Baum::PostorderNotation1Click() {
  ShowTerm(tr("Der zugehörige Postfixterm lautet:"), PostorderText);
}

void TF_Baum::InfixMitKlammern1Click() {
  // Not a TermText: the parentheses can make it longer than 255 characters,
  // and it is shown whole.
  dialogs_.ShowText(tr("Term"), tr("Der zugehörige Infixterm mit Klammern lautet:"),
                    InfixText(Baum.get()));
}

void TF_Baum::ZelkorTermauswertung1Click() {
  dialogs_.InputBox(tr("Termauswertung"), tr("Die Auswertung des Zelkors ergibt:"),
                    IntToStr(Evaluate(Baum.get())));
}

void TF_Baum::MI_NeuClick() {
  Baum.reset();
  lastReading_.reset();
  discarded_ = true;
  ShowLastReading();
  DrawBaum(true);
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
  SaveStepDock();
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
  // Only the window role and the roles that Zelkor's own texts are drawn in
  // (made readable, platform/readable_colours.h) are the window's own; every
  // other role keeps following the application's palette.
  const QPalette application = QApplication::palette(this);
  const QPalette readable = ReadablePalette(application);
  QPalette colours;
  colours.setColor(QPalette::Window, application.color(QPalette::Button));
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    for (const QPalette::ColorRole role :
         {QPalette::Highlight, QPalette::PlaceholderText, QPalette::ToolTipText})
      colours.setColor(group, role, readable.color(group, role));
  }
  setPalette(colours);
}

void TF_Baum::PB_BaumNeedsDrawing() {
  // A new size, palette or screen leaves the paint box blank; without this
  // the window would lose its tree until the next read command.
  DrawBaum(false);
}

void TF_Baum::DrawBaum(bool newTree) {
  const bool compact = arrangement_ == TreeArrangement::Compact;
  const SurfaceSize need = compact ? CompactSurface(Baum.get(), paintTarget_) : SurfaceSize{};
  PB_Baum->SetMinimumSurface(QSize(need.width, need.height));
  // A test's recording paint box draws elsewhere: the explorer then lays
  // the tree out on the window's paint box itself.
  if (&paintTarget_ != static_cast<TPaintBox*>(PB_Baum)) {
    DrawTree(Baum.get(), paintTarget_, arrangement_);
    if (newTree) {
      explorer_->SetTree(Baum.get());
    } else {
      explorer_->TreeRedrawn();
    }
    return;
  }
  TreeLayout drawn;
  DrawTree(Baum.get(), paintTarget_, arrangement_, drawn);
  if (newTree) {
    explorer_->SetTree(Baum.get(), std::move(drawn));
  } else {
    explorer_->TreeRedrawn(std::move(drawn));
  }
}

void TF_Baum::MI_KompaktAnordnenClick() {
  arrangement_ =
      MI_KompaktAnordnen->isChecked() ? TreeArrangement::Compact : TreeArrangement::Halving;
  explorer_->SetArrangement(arrangement_);
  if (stepWindow_) stepWindow_->SetArrangement(arrangement_);
  DrawBaum(false);
}

void TF_Baum::EnablePictureItems() {
  for (QAction* item : pictureItems_) item->setEnabled(Baum != nullptr);
}

QSize TF_Baum::PictureSize() const {
  const QSize size = DocumentPictureSize(QSize(paintTarget_.Width(), paintTarget_.Height()));
  if (arrangement_ != TreeArrangement::Compact) return size;
  // The compact arrangement keeps its texts apart only on the surface it
  // needs, which may be larger than a document's.
  const SurfaceSize need = CompactSurface(Baum.get(), paintTarget_);
  return size.expandedTo(QSize(need.width, need.height));
}

TPictureStyle TF_Baum::PictureStyle() const {
  TPictureStyle style = DocumentPictureStyle(std::max(qreal(2), PB_Baum->devicePixelRatioF()));
  style.showValues = explorer_->ShowsValues();
  style.arrangement = arrangement_;
  return style;
}

void TF_Baum::MI_BildSpeichernClick() {
  if (!Baum) return;
  const QString caption = tr("Bild speichern unter");
  // The filters in the language in use; the one chosen last is kept by its
  // place, which a switch of the language leaves as it is.
  QStringList filters;
  for (const TPictureFilter& filter : PictureFilters) filters << tr(filter.filter);
  QString filter = filters.at(pictureFilter_);
  QString fileName = dialogs_.SaveFileName(caption, filters, filter);
  if (fileName.isEmpty()) return;
  pictureFilter_ = std::max(0, static_cast<int>(filters.indexOf(filter)));

  // The name's own extension decides; a name without a known one gets the
  // chosen filter's.
  std::optional<TPictureFormat> format = PictureFormatOf(fileName);
  if (!format) {
    const TPictureFilter& chosen = PictureFilters[pictureFilter_];
    format = chosen.format;
    fileName += u'.' + QLatin1String(chosen.extension);
  }
  const TWriteResult result =
      WriteTreePicture(fileName, *format, Baum.get(), PictureSize(), PictureStyle());
  if (!result.written) {
    dialogs_.ShowError(caption, tr("Das Bild konnte nicht als „%1“ gespeichert "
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

void TF_Baum::MI_DruckenClick() { PrintSheet(tr("Drucken"), TSheetAnswers::Filled); }

void TF_Baum::MI_ArbeitsblattDruckenClick() {
  PrintSheet(tr("Arbeitsblatt drucken"), TSheetAnswers::Blank);
}

void TF_Baum::PrintSheet(const QString& caption, TSheetAnswers answers) {
  if (!Baum) return;
  QString title = sheetTitle_;
  if (!dialogs_.SheetTitle(caption, title)) return;
  sheetTitle_ = title;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Zelkor"));
  printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  if (!dialogs_.PrintSetup(caption, printer)) return;
  const TBinBaum* trees[] = {Baum.get()};
  TSheetOptions options;
  options.answers = answers;
  options.title = title.trimmed();
  // Printing into a file writes a file like any other: completely or not at
  // all, with the reason when not.
  const QString error = PrintPages(
      printer, [&](QPagedPaintDevice& pages) { return PaintSheets(pages, trees, options); });
  if (!error.isEmpty()) dialogs_.ShowError(caption, error);
}
