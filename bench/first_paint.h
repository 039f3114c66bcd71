#pragma once

class QWidget;

// Shows `window` maximized, runs the event loop until the first paint of any
// widget has been handled, and returns the loop's exit code.
int ExecUntilFirstPaint(QWidget& window);
