// The main of every test program that drives Qt widgets.
#include "testsupport/qt_test_run.h"

int main(int argc, char* argv[]) { return RunQtTests(argc, argv); }
