# The Debian packages each of the two top-level commands needs.
# shellcheck disable=SC2034
RUN_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
              fonts-liberation2 fontconfig)
TEST_PACKAGES=("${RUN_PACKAGES[@]}" clang libclang-rt-14-dev libgtest-dev libbenchmark-dev
               clang-format)
