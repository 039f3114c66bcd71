#pragma once

#include <QMainWindow>
#include <QString>
#include <memory>
#include <optional>

#include "drawing/paint_box.h"
#include "model/term_text.h"
#include "model/term_tree.h"
#include "notation/notation.h"

class QAction;
class QCloseEvent;
class QMenu;
class QMenuBar;
class TPaintBoxWidget;
class TStepWindow;
class TTermDialogs;

// The main window: the menu MM_Baum, the paint box PB_Baum filling the client
// area, and the current tree Baum, which the window owns. Every command is a
// click handler that asks and answers through `dialogs`.
class TF_Baum : public QMainWindow {
  Q_OBJECT

 public:
  // `paintTarget`, when given, receives every drawing instead of PB_Baum, so
  // that tests can record it. Both references must outlive the window.
  explicit TF_Baum(TTermDialogs& dialogs, TPaintBox* paintTarget = nullptr);
  ~TF_Baum() override;

  // The current tree; null is the empty tree.
  const TBinBaum* CurrentTree() const { return Baum.get(); }

  void MI_NeuClick();
  void MI_BeendenClick();
  void MI_PreOrderClick();
  void MI_InorderClick();
  void MI_PostOrderClick();
  void PreorderNotation1Click();
  void InorderNotation1Click();
  void PostorderNotation1Click();
  void ZelkorTermauswertung1Click();
  void MI_SchrittFuerSchrittClick();
  void FormClose();

  // The window "Schritt für Schritt", once it has been opened.
  TStepWindow* StepWindow() const { return stepWindow_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  using Reader = std::unique_ptr<TBinBaum> (*)(TermText&);
  using Writer = TermText (*)(const TBinBaum*);

  void CreateMenu();
  QMenu* AddSubmenu(const char* name, const QString& caption);
  QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                   void (TF_Baum::*handler)());
  void ReadTerm(const QString& prompt, Reader reader, Notation notation);
  // Tells the step window what to replay: the last confirmed read command.
  void ShowLastReading();
  void ShowTerm(const QString& prompt, Writer writer);
  void PB_BaumResize();

  TTermDialogs& dialogs_;
  TPaintBoxWidget* PB_Baum;
  QMenuBar* MM_Baum;
  TPaintBox& paintTarget_;
  std::unique_ptr<TBinBaum> Baum;

  // The last confirmed read command, its text as the reader got it; none
  // before the first and after "Neu".
  struct Reading {
    Notation notation;
    TermText text;
  };
  std::optional<Reading> lastReading_;
  bool discarded_ = false;
  TStepWindow* stepWindow_ = nullptr;
};
