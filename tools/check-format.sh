#!/usr/bin/env bash
# Fails when a C++ source differs from what the repository's .clang-format
# makes of it. Only the project's own sources are checked, never what a build
# tree generated (moc_*.cpp and the like), wherever that tree lies.
#
# The sources are formatted with clang-format 14; another major version lays
# out some constructs differently, so there the check is skipped (exit code 77,
# which CTest reports as skipped) instead of failing on the tool.
set -euo pipefail
clang_format=${1:-clang-format}
formatted_with=14
cd "$(dirname "$0")/.."

version=$("$clang_format" --version)
major=$(sed -n 's/.*clang-format version \([0-9][0-9]*\).*/\1/p' <<<"$version")
if [ "$major" != "$formatted_with" ]; then
  echo "Skipped: the sources are formatted with clang-format $formatted_with," \
    "this is ${version:-an unknown version}."
  exit 77
fi

# Read line by line rather than with mapfile, which the bash 3 of macOS lacks.
files=()
list_sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Tracked files only: whatever is untracked is not the project's (yet).
    git ls-files --cached -- '*.cpp' '*.h'
  else
    # An unpacked source archive: the source directories themselves, skipping
    # any build tree placed inside one of them.
    find app io platform practice drawing steps notation model testsupport fuzz bench \
      -name CMakeFiles -prune -o -name '*_autogen' -prune -o \
      \( -name '*.cpp' -o -name '*.h' \) -print 2>/dev/null || true
  fi
}
while IFS= read -r file; do
  [ -f "$file" ] && files+=("$file")
done < <(list_sources)
[ ${#files[@]} -eq 0 ] && exit 0
"$clang_format" --dry-run -Werror "${files[@]}"
