#!/usr/bin/env bash
# Fails when i18n/zelkor_en.ts is not what lupdate makes of the code (a text
# added or changed without the catalogue updated, or one left that the code
# no longer has), or when a text has no finished English.
# Usage: tools/check-catalogue.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
catalogue=$root/i18n/zelkor_en.ts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$catalogue" "$work/zelkor_en.ts"
"$root/tools/update-catalogue.sh" "$work/zelkor_en.ts"
status=0
if ! diff -u "$catalogue" "$work/zelkor_en.ts" >"$work/diff"; then
  echo "Der Katalog i18n/zelkor_en.ts passt nicht zum Code; tools/update-catalogue.sh bringt ihn auf den Stand:"
  cat "$work/diff"
  status=1
fi
if grep -n 'type="\(unfinished\|obsolete\|vanished\)"' "$work/zelkor_en.ts" >"$work/open"; then
  echo "Texte ohne fertige englische Übersetzung (Zeilen in i18n/zelkor_en.ts):"
  cat "$work/open"
  status=1
fi
exit $status
