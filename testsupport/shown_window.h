#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include "io/main_window.h"
#include "io/term_dialogs.h"
#include "platform/paint_box_widget.h"

// The real window with the real dialogs, shown and exposed, as the user
// meets it; `paintBox` is its PB_Baum.
class TShownWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    paintBox = window.findChild<TPaintBoxWidget*>("PB_Baum");
    ASSERT_NE(paintBox, nullptr);
  }

  TStandardDialogs dialogs;
  TF_Baum window{dialogs};
  TPaintBoxWidget* paintBox = nullptr;
};
