# The Debian packages each of the two top-level commands needs. python3
# reads the catalogue of texts into the build (tools/catalogue_table.py).
# shellcheck disable=SC2034
RUN_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-qpa-plugins
              qt6-translations-l10n fonts-liberation2 fontconfig python3)

# The browser version: emscripten for the page (it needs acorn), node for
# the build and the tests, the font served with the page, fonttools to cut
# it to the page's characters and woff2 to pack it, esbuild to join its
# modules into one file, python3 to serve it.
# Debian's nodejs comes without npm; a nodejs from elsewhere brings its
# own, which Debian's npm package would conflict with.
WEB_PACKAGES=(emscripten esbuild node-acorn nodejs fonts-liberation2 fonttools woff2 python3)
command -v npm >/dev/null 2>&1 || WEB_PACKAGES+=(npm)

# poppler-utils (pdftotext) reads printed PDFs back. The package checks:
# dpkg-dev and file for cpack's dependency list (dpkg-shlibdeps), lintian,
# appstream (appstreamcli), desktop-file-utils. xvfb, xauth, openbox and xprop
# (x11-utils) run the GUI tests once on a real X server with a window manager
# (tools/on-x-desktop.sh). chromium runs the web page's browser tests. A D-Bus
# session (dbus, dbus-x11) with the AT-SPI bus (at-spi2-core), read through
# python3-pyatspi, is what a screen reader sees (tools/on-atspi-bus.sh).
# qt6-l10n-tools (lupdate) checks the catalogue against the code. man-db
# and locales (localedef) show that the installed manual follows the locale.
TEST_PACKAGES=("${RUN_PACKAGES[@]}" clang libgtest-dev libbenchmark-dev clang-format
               poppler-utils dpkg-dev file lintian appstream desktop-file-utils
               xvfb xauth openbox x11-utils "${WEB_PACKAGES[@]}" chromium
               dbus dbus-x11 at-spi2-core python3-pyatspi qt6-l10n-tools man-db locales)

# The sanitizer and libFuzzer runtime of the clang that is installed, whatever
# its version (libclang-rt-14-dev for Debian 12's clang 14).
clang_runtime_package() {
  local major
  major=$(clang -dumpversion | cut -d. -f1)
  echo "libclang-rt-${major}-dev"
}

