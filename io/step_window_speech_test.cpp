/*
 * Checks the accessible names that the step pane gives a screen reader while the postfix term
 * 12+3* is replayed. The fixture reads the term through a scripted dialog, opens the pane from the
 * menu and keeps pointers to its sentence label and state view. One test queries the names
 * directly at each step; the other compares the recorded name-change events and is skipped without
 * an accessibility bus.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <string>
#include <vector>

#include "io/main_window.h"
#include "io/step_state_view.h"
#include "io/step_window.h"
#include "steps/reading_steps.h"
#include "steps/step_texts.h"
#include "testsupport/accessibility_events.h"
#include "testsupport/dialog_driver.h"
#include "testsupport/recording_paint_box.h"
#include "testsupport/scripted_dialogs.h"

namespace {

// The step window of a read term, as a screen reader hears it.
class StepWindowSpeaks : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pane is docked in the window, and shows only with it.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The answer has to be waiting before the menu item asks for the term.
    dialogs.Answer("12+3*");
    ChooseMenuItem(window, "MI_PostOrder");
    ChooseMenuItem(window, "MI_SchrittFuerSchritt");
    steps = window.StepWindow();
    // A fatal failure in SetUp keeps the test body from running, so the tests use these pointers
    // unchecked.
    ASSERT_NE(steps, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(steps));
    sentence = steps->findChild<QLabel*>("Sentence");
    state = steps->findChild<TStepStateView*>("State");
    ASSERT_NE(sentence, nullptr);
    ASSERT_NE(state, nullptr);
  }

  static QString Name(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    // An object without an interface gives a text that matches no expected name, instead of a null
    // dereference.
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
  }
  // Needs a term that has been read: after MI_Neu, Steps() is null.
  QString Sentence(std::size_t step) const {
    return QString::fromUtf8(steps->Steps()->Sentence(step));
  }

  TAccessibilityEvents events;
  TScriptedDialogs dialogs;
  TRecordingPaintBox box{736, 443};
  // Built from dialogs and box, so it must be declared after them; it is also destroyed before
  // them.
  TF_Baum window{dialogs, &box};
  TStepWindow* steps = nullptr;
  QLabel* sentence = nullptr;
  TStepStateView* state = nullptr;
};

TEST_F(StepWindowSpeaks, TheDrawnStateIsNamedByWhatItShows) {
  // Five characters give seven states: the empty start, one after each character, and the result.
  // At step 3 '+' replaces 1 and 2 by +(1,2).
  const std::vector<QString> names = {
      "Operandenstapel: leer",           "Operandenstapel: 1 oben",
      "Operandenstapel: 1, 2 oben",      "Operandenstapel: +(1,2) oben",
      "Operandenstapel: +(1,2), 3 oben", "Operandenstapel: *(+(1,2),3) oben",
      "Ergebnis: *(+(1,2),3)",
  };
  ASSERT_EQ(steps->StepCount(), names.size());
  for (std::size_t step = 0; step < names.size(); ++step) {
    steps->GoTo(step);
    EXPECT_EQ(Name(state), names[step]) << step;
    EXPECT_EQ(Name(sentence), Sentence(step)) << step;
  }
  ChooseMenuItem(window, "MI_Neu");
  EXPECT_EQ(Name(state), "Zustand des Lesers") << "nothing drawn";
}

TEST_F(StepWindowSpeaks, EachStepAnnouncesItsSentenceAndState) {
  if (!OnAccessibilityBus())
    GTEST_SKIP() << "no accessibility bus: run on X under tools/on-atspi-bus.sh";
  ASSERT_TRUE(AccessibilitySwitchedOn());
  // A fixed start: the two Forward calls below land on steps 1 and 2.
  steps->GoTo(0);
  events.Take(QAccessible::NameChanged, nullptr);

  steps->Forward();
  EXPECT_EQ(events.Take(QAccessible::NameChanged, sentence), std::vector<QString>{Sentence(1)});
  steps->Forward();
  EXPECT_EQ(events.Take(QAccessible::NameChanged, state),
            std::vector<QString>{"Operandenstapel: 1, 2 oben"});
  // A jump says only where it lands.
  steps->GoTo(steps->StepCount() - 1);
  // From step 2 to step 6 exactly one entry is expected, so announcing steps 3 to 5 as well would
  // fail.
  EXPECT_EQ(events.Take(QAccessible::NameChanged, sentence),
            std::vector<QString>{Sentence(steps->StepCount() - 1)});
}

}  // namespace
