#pragma once

class QWidget;

// Shows `window` maximized and runs the event loop until the first paint of
// any widget has been handled; then ends the process at once.
int ExecUntilFirstPaint(QWidget& window);
