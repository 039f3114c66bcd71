// LeakSanitizer asks for these before it reads LSAN_OPTIONS, so the test
// programs find their suppressions however they are started.
extern "C" const char* __lsan_default_options() {
  return "suppressions=" ZELKOR_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
