#!/usr/bin/env bash
# Checks the Debian package that `cpack -G DEB` wrote into the build tree.
#   check-package.sh CHECK PACKAGE_DIR PROGRAM VERSION APP_ID "ICON_SIZES" MAN_PAGE
# CHECK is one of
#   contents  the control fields, the files, the icon sizes, and the desktop
#             entry and metainfo as installed, each through its validator
#   lintian   Debian's package checker finds no error (warnings are printed)
#   start     the package unpacked into a fresh root, the program starts
#             from there: --version, and --print and --picture with no display,
#             and it keeps the files and descriptors safe under faults
# MAN_PAGE is 1 when the project has a manual page that the package must hold.
# Exit code 77 (skipped): there is no package, or it is older than the program.
set -euo pipefail
check=$1 package_dir=$2 program=$3 version=$4 id=$5 sizes=$6 man_page=$7

arch=$(dpkg --print-architecture)
deb="$package_dir/zelkor_${version}_${arch}.deb"
if [ ! -f "$deb" ]; then
  echo "Skipped: no package $deb; make it with 'cpack -G DEB' in the build tree."
  exit 77
fi
if [ "$deb" -ot "$program" ]; then
  echo "Skipped: $deb is older than $program; make it again with 'cpack -G DEB'."
  exit 77
fi

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

check_contents() {
  local field expected actual
  for field in Package:zelkor "Version:$version" "Architecture:$arch" Section:education \
    Priority:optional; do
    expected=${field#*:}
    actual=$(dpkg-deb -f "$deb" "${field%%:*}")
    [ "$actual" = "$expected" ] || fail "control field ${field%%:*} is '$actual', not '$expected'"
  done
  for field in Maintainer Homepage Description; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "control field $field is missing"
  done
  dpkg-deb -f "$deb" Maintainer | grep -Eq '^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$' ||
    fail "the maintainer is not 'name <address>'"
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  # The libraries found by dpkg-shlibdeps, and the platform plugins no linker sees.
  for field in libqt6widgets6 libc6 qt6-qpa-plugins; do
    grep -Eq "(^|, )$field( |,|$)" <<<"$depends" || fail "Depends lacks $field: $depends"
  done

  local listing
  listing=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's#^\./#/#')
  local expected_files=(
    /usr/bin/zelkor
    "/usr/share/applications/$id.desktop"
    "/usr/share/metainfo/$id.metainfo.xml"
    "/usr/share/icons/hicolor/scalable/apps/$id.svg"
    /usr/share/doc/zelkor/copyright
    /usr/share/doc/zelkor/changelog.gz
    /usr/lib/zelkor/modules/zelkor_svg.so
    /usr/lib/zelkor/modules/zelkor_print.so
  )
  local size
  for size in $sizes; do
    expected_files+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
  done
  # German for every locale without a page of its own, English under en/.
  [ "$man_page" = 1 ] &&
    expected_files+=(/usr/share/man/man1/zelkor.1.gz /usr/share/man/en/man1/zelkor.1.gz)
  local file
  for file in "${expected_files[@]}"; do
    grep -Fxq "$file" <<<"$listing" || fail "the package lacks $file"
  done
  # A program package: nothing to build against, nothing outside /usr.
  while read -r file; do
    case $file in
      / | /usr/ | /usr/bin/* | /usr/share/*) ;;
      # The modules loaded at first use: SVG pictures and printing.
      /usr/lib/ | /usr/lib/zelkor/ | /usr/lib/zelkor/modules/ | /usr/lib/zelkor/modules/zelkor_*.so) ;;
      *) fail "the package holds $file" ;;
    esac
    case $file in
      *.a | *.h | */include/* | */cmake/*) fail "the package holds build material: $file" ;;
    esac
  done <<<"$listing"

  dpkg-deb -x "$deb" "$root"
  # Every bitmap icon is a PNG of its directory's size.
  for size in $sizes; do
    file="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$file" ] || continue
    local header
    header=$(od -An -tu1 -N24 "$file" | tr -s ' \n' ' ')
    read -r -a bytes <<<"$header"
    [ "${bytes[*]:0:8}" = "137 80 78 71 13 10 26 10" ] || fail "$file is no PNG"
    local width=$(((bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19]))
    local height=$(((bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23]))
    [ "$width x $height" = "$size x $size" ] || fail "$file is $width x $height, not $size x $size"
  done

  [ "$man_page" = 1 ] && check_manual_languages

  local desktop="$root/usr/share/applications/$id.desktop"
  local metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
  if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
    grep -Fxq "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
    local exec
    exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -x "$root/usr/bin/$exec" ] || fail "the desktop entry starts '$exec', which is not in /usr/bin"
  fi
  if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
    grep -Fq "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
    grep -Fq "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
      fail "the metainfo does not launch $id.desktop"
    grep -Fq "<release version=\"$version\"" "$metainfo" ||
      fail "the metainfo's release is not $version"
  fi
}

# `man zelkor` as installed, in the languages of three locales: man looks
# for a page of the locale's language before the one in man1. The locales
# are made in the scratch root, so that the machine's stay as they are.
check_manual_languages() {
  if ! command -v man >/dev/null || ! command -v localedef >/dev/null; then
    echo "Skipped the manual's languages: man (man-db) or localedef (locales) is missing."
    return
  fi
  local locales="$root/locales" locale heading expected
  mkdir -p "$locales"
  if ! { localedef -i en_US -f UTF-8 "$locales/en_US.UTF-8" &&
    localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8"; }; then
    fail "localedef cannot make en_US.UTF-8 and de_DE.UTF-8"
    return
  fi
  for locale in en_US.UTF-8:"User Commands" de_DE.UTF-8:Benutzerbefehle C.UTF-8:Benutzerbefehle; do
    expected=${locale#*:}
    heading=$(env -i PATH="$PATH" LOCPATH="$locales" LANG="${locale%%:*}" MANWIDTH=80 \
      MANPATH="$root/usr/share/man" man zelkor 2>&1 | head -n 1) || true
    grep -Fq "$expected" <<<"$heading" ||
      fail "man zelkor with LANG=${locale%%:*} begins '$heading', not the page with '$expected'"
  done
}

check_lintian() {
  # lintian warns about running as root (a build machine's test run often
  # is); that note is not about the package.
  local output status=0
  output=$(lintian --fail-on error --display-info "$deb" 2>&1) || status=$?
  grep -v '^running with root privileges' <<<"$output" || true
  [ "$status" -eq 0 ] || fail "lintian reports errors"
}

check_start() {
  dpkg-deb -x "$deb" "$root"
  local output status=0
  # Offscreen, with a home and runtime directory of its own, so that the run
  # leaves nothing behind.
  mkdir -p "$root/home" "$root/runtime"
  chmod 700 "$root/runtime"
  output=$(cd "$root" && HOME="$root/home" XDG_RUNTIME_DIR="$root/runtime" \
    QT_QPA_PLATFORM=offscreen timeout 5 "$root/usr/bin/zelkor" --version 2>&1) || status=$?
  if [ "$status" -eq 0 ]; then
    grep -Fq "$version" <<<"$output" || fail "zelkor --version printed '$output', not $version"
    echo "$output"
  else
    fail "zelkor --version ended with $status: $output"
  fi
  # The outputs without a window, from the unpacked root and with no display:
  # the core, the code page and the drawing as installed.
  output=$(cd "$root" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$root/home" \
    XDG_RUNTIME_DIR="$root/runtime" timeout 20 "$root/usr/bin/zelkor" --inorder '(1+2)*3' \
    --print postorder,value --picture "$root/baum.png" 2>&1) || fail "zelkor --print ended with $?"
  [ "$output" = $'12+3*\n9' ] || fail "zelkor --print printed '$output', not 12+3* and 9"
  [ -s "$root/baum.png" ] || fail "zelkor --picture wrote no picture"
  # SVG comes from a module the installed program loads at its first picture.
  output=$(cd "$root" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$root/home" \
    XDG_RUNTIME_DIR="$root/runtime" timeout 20 "$root/usr/bin/zelkor" --inorder '(1+2)*3' \
    --picture "$root/baum.svg" 2>&1) || fail "zelkor --picture baum.svg ended with $?: $output"
  grep -q "<svg" "$root/baum.svg" || fail "zelkor --picture wrote no SVG picture"
  # The installed program under a full disk, special files and closed
  # standard descriptors, as the built one is tested.
  local group
  for group in files descriptors; do
    HOME="$root/home" XDG_RUNTIME_DIR="$root/runtime" \
      bash "$(dirname "$0")/../app/fault_injection_test.sh" "$root/usr/bin/zelkor" "$group" ||
      fail "the installed program fails under the faults of the group $group"
  done
}

case $check in
  contents) check_contents ;;
  lintian) check_lintian ;;
  start) check_start ;;
  *)
    echo "unknown check $check"
    exit 2
    ;;
esac
[ "$failures" -eq 0 ] || exit 1
echo "The package passes the $check check."
