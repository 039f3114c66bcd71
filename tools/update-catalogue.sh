#!/usr/bin/env bash
# Brings i18n/zelkor_en.ts up to date with the texts in the code: new texts
# come in unfinished, texts no longer in the code go. Translators open the
# file with Qt Linguist (linguist-qt6) and fill in the English.
#
# Usage: tools/update-catalogue.sh [CATALOGUE.ts]
# The default is the project's own catalogue; the check in the test command
# writes into a copy and compares.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
catalogue=${1:-$root/i18n/zelkor_en.ts}
lupdate=$(command -v lupdate6 || command -v /usr/lib/qt6/bin/lupdate || command -v lupdate || true)
if [[ -z $lupdate ]]; then
  echo "update-catalogue: lupdate fehlt (Paket qt6-l10n-tools)." >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# lupdate's JavaScript reader knows neither modules nor async functions: the
# page's texts reach it as a list of C++ marks.
python3 "$root/tools/page_texts.py" "$work/page_texts.cpp" "$root"/web/page/*.js "$root"/web/page/*.html

mapfile -t sources < <(cd "$root" && ls app/*.cpp app/*.h io/*.cpp io/*.h platform/*.cpp platform/*.h \
  model/*.cpp model/*.h notation/*.cpp notation/*.h steps/*.cpp steps/*.h drawing/*.cpp drawing/*.h \
  practice/*.cpp practice/*.h web/*.cpp 2>/dev/null | grep -v '_test\.cpp$' | sed "s|^|$root/|")

"$lupdate" -silent -no-obsolete -locations none -I "$root" -source-language de -target-language en \
  -tr-function-alias translate+=Translate,QT_TRANSLATE_NOOP+=ZELKOR_TEXT \
  "${sources[@]}" "$work/page_texts.cpp" -ts "$catalogue"
