# The Debian packages each of the two top-level commands needs.
# shellcheck disable=SC2034
RUN_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-qpa-plugins
              qt6-translations-l10n fonts-liberation2 fontconfig)
TEST_PACKAGES=("${RUN_PACKAGES[@]}" clang libgtest-dev libbenchmark-dev clang-format
               poppler-utils)

# The sanitizer and libFuzzer runtime of the clang that is installed, whatever
# its version (libclang-rt-14-dev for Debian 12's clang 14).
clang_runtime_package() {
  local major
  major=$(clang -dumpversion | cut -d. -f1)
  echo "libclang-rt-${major}-dev"
}
