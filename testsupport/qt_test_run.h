#pragma once

// Runs every test of the program on one QApplication, with the screen pinned
// to one device pixel a logical pixel at 96 dots per inch, whatever
// QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS or QT_FONT_DPI the desktop sets, so
// that the tests can compare pixels.
//
// The platform is `offscreen`, which needs no display; ZELKOR_TEST_PLATFORM
// names another (xcb, to run the same tests under a real X server).
// `offscreenScreens`, when given, is the offscreen platform's JSON list of
// screens, each with its name, geometry and device pixel ratio ("dpr").
int RunQtTests(int argc, char* argv[], const char* offscreenScreens = nullptr);
