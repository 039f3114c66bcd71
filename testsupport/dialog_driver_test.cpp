// The driver must turn a dialog that waits for a user into a failed test,
// never into a hang.
#include "testsupport/dialog_driver.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <string>
#include <vector>

#include "platform/input_dialog.h"

namespace {

// The failures `statement` reports, in order.
template <typename Statement>
std::vector<std::string> FailuresOf(Statement statement) {
  ::testing::TestPartResultArray results;
  {
    // Failures go to `results` only while the reporter lives; its destructor puts the former
    // reporter back, so the block must end before a test checks the list, or the test's own
    // failures would be caught too.
    const ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    statement();
  }
  std::vector<std::string> failures;
  for (int i = 0; i < results.size(); ++i)
    failures.push_back(results.GetTestPartResult(i).message());
  return failures;
}

bool Mentions(const std::string& failure, const char* words) {
  return failure.find(words) != std::string::npos;
}

TEST(DialogDriver, ClosesADialogThatItsAnswerLeftOpen) {
  // Starts true, so only an InputQuery that returned false can satisfy the last check.
  bool confirmed = true;
  const auto failures = FailuresOf([&confirmed] {
    // The empty answer leaves the dialog to the watchdog, so this test lasts the full grace time
    // of 5000 ms.
    WhenDialogOpens([](QWidget&) {});
    QString text;
    confirmed = InputQuery("Term", "Prompt:", text);
  });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_TRUE(Mentions(failures[0], "stayed open")) << failures[0];
  EXPECT_FALSE(confirmed) << "closing cancels";
}

TEST(DialogDriver, ClosesADialogThatOpensAfterItsAnswerGaveUp) {
  const auto failures = FailuresOf([] {
    WhenDialogOpens([](QWidget& dialog) { dialog.close(); });
    // Fires the zero-length timer now: it reports the first failure and starts the 20 ms watch,
    // which later runs inside InputQuery's event loop and closes the dialog with the second.
    QCoreApplication::processEvents();  // the answer runs before any dialog opened
    QString text;
    InputQuery("Term", "Prompt:", text);
  });
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_TRUE(Mentions(failures[0], "no dialog opened")) << failures[0];
  EXPECT_TRUE(Mentions(failures[1], "opened after")) << failures[1];
}

TEST(DialogDriver, LeavesAnAnsweredDialogAlone) {
  const auto failures = FailuresOf([] {
    WhenDialogOpens([](QWidget& dialog) { dialog.close(); });
    QString text;
    InputQuery("Term", "Prompt:", text);
  });
  EXPECT_TRUE(failures.empty());
}

}  // namespace
