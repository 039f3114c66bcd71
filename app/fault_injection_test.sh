#!/usr/bin/env bash
# The built program under the faults a hostile tester tries: a full disk,
# special files, links, modes, names that are no UTF-8, closed standard
# descriptors (offscreen and on a real X server), platforms without a
# display, endless and huge input under a memory limit, control characters.
#
#   fault_injection_test.sh ZELKOR GROUP [--sanitized]
#
# GROUP is one of files, names, descriptors, descriptors-x, platforms,
# memory, controls. What needs root (mounting a tmpfs, making a device node,
# giving a file to another owner) is skipped with a message elsewhere; a
# group that can check nothing at all exits 77, which CTest counts as
# skipped. --sanitized leaves out the memory limits, which the sanitizers'
# shadow memory cannot keep.
set -uo pipefail

zelkor=$1
group=$2
sanitized=false
[[ ${3-} == --sanitized ]] && sanitized=true

work=$(mktemp -d)
mounts=()
cleanup() {
  local point
  for point in "${mounts[@]}"; do umount -l "$point" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work" || exit 1

# No display and no platform chosen, as a script on a server has it; on the
# X server that xvfb-run started, its display.
[[ $group == descriptors-on-x ]] || unset DISPLAY
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
# A locale that names no language, and no list of languages before it: the
# messages checked here are the German ones.
unset LANGUAGE
export LC_ALL=C.UTF-8

failures=0
checked=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
ok() { checked=$((checked + 1)); }
skip() { echo "SKIP: $*"; }
is_root() { [[ $(id -u) == 0 ]]; }

# Runs zelkor with a time limit; its status in $status, its output and
# error text in the files out and err.
run() {
  timeout 20 "$zelkor" "$@" >out 2>err
  status=$?
}
expect() {  # expect STATUS WHAT
  if [[ $status == "$1" ]]; then ok; else fail "$2: status $status, not $1; $(head -c 400 err)"; fi
}
err_has() {  # err_has TEXT WHAT
  if grep -qF -- "$1" err; then ok; else fail "$2: no \"$1\" in: $(head -c 400 err)"; fi
}
same_file() {  # same_file FILE CONTENT WHAT
  if [[ -f $1 && $(cat "$1") == "$2" ]]; then ok; else fail "$3: $1 changed"; fi
}
no_leftovers() {  # no_leftovers FOLDER WHAT
  if compgen -G "$1/.zelkor-*" >/dev/null; then fail "$2: a temporary file was left"; else ok; fi
}
german_only() {  # german_only WHAT: no line of Qt's or libpng's on standard error
  if grep -qiE 'libpng|error|warning|qt\.' err; then fail "$1: an English line: $(cat err)"; else ok; fi
}

# A tmpfs of 256 KiB at FOLDER holding OLD in FILE, the rest filled.
full_disk() {  # full_disk FOLDER FILE OLD
  mkdir -p "$1"
  mount -t tmpfs -o size=256k tmpfs "$1" 2>/dev/null || return 1
  mounts+=("$1")
  printf '%s' "$3" >"$1/$2"
  dd if=/dev/zero of="$1/filler" bs=4096 2>/dev/null
  truncate -s -100 "$1/filler"
}

files() {
  # A full disk: the old file stays byte for byte, the reason is German.
  if ! is_root; then
    skip "a full disk: mounting a tmpfs needs root"
  elif ! full_disk disk old.svg "the old picture"; then
    skip "a full disk: cannot mount a tmpfs here"
  else
    for target in old.svg old.png old.pdf new.svg; do
      run --preorder '*+12-34' --picture "disk/$target"
      expect 1 "a full disk, --picture $target"
      err_has "Auf dem Datenträger ist kein Platz mehr." "a full disk, $target"
      german_only "a full disk, $target"
    done
    printf '1+2\n3*4\n' >terms
    run --inorder - --worksheet disk/old.pdf <terms
    expect 1 "a full disk, --worksheet"
    err_has "kein Platz" "a full disk, --worksheet"
    same_file disk/old.svg "the old picture" "a full disk"
    [[ $(ls -A disk) == $'filler\nold.svg' ]] && ok || fail "a full disk: $(ls -A disk)"
    no_leftovers disk "a full disk"
  fi

  # A link to a regular file: the file is replaced, the link stays.
  mkdir pictures
  printf 'old' >pictures/real.svg
  ln -s pictures/real.svg link.svg
  run --preorder '+12' --picture link.svg
  expect 0 "a link to a file"
  [[ -L link.svg ]] && grep -q '<svg' pictures/real.svg && ok || fail "a link to a file: not followed"

  # Special files are refused, never replaced.
  mkfifo pipe.svg
  ln -s pipe.svg pipelink.png
  mkdir folder.pdf
  local specials=(pipe.svg pipelink.png folder.pdf)
  if is_root && mknod null.png c 1 3 2>/dev/null; then
    # A device of its own, the same as /dev/null: a writer gone wrong must
    # not replace the system's.
    ln -s null.png nulllink.svg
    specials+=(null.png nulllink.svg)
  else
    skip "a device node: making one needs root"
  fi
  for target in "${specials[@]}"; do
    run --preorder '+12' --picture "$target"
    expect 1 "a special file, $target"
    err_has "zelkor: $target: " "a special file, $target"
    german_only "a special file, $target"
  done
  [[ -p pipe.svg && -L pipelink.png && -d folder.pdf ]] && ok || fail "a special file was replaced"
  if [[ -e null.png ]]; then [[ -c null.png ]] && ok || fail "the device was replaced"; fi
  no_leftovers . "special files"

  # Permission bits, and as root the owner, stay.
  printf 'old' >mode.svg
  chmod 0604 mode.svg
  is_root && chown 12345:23456 mode.svg
  run --preorder '+12' --picture mode.svg
  expect 0 "a file with its mode"
  [[ $(stat -c %a mode.svg) == 604 ]] && ok || fail "the mode was lost: $(stat -c %a mode.svg)"
  if is_root; then
    [[ $(stat -c %u:%g mode.svg) == 12345:23456 ]] && ok || fail "the owner was lost"
  else
    skip "the owner of a replaced file: giving it away needs root"
  fi

  # The longest name the file system takes can be written and written again.
  local longest
  longest=$(getconf NAME_MAX .)
  local name
  name=$(printf 'n%.0s' $(seq $((longest - 4)))).svg
  run --preorder '+12' --picture "$name"
  expect 0 "a name of $longest bytes, new"
  run --preorder '+12' --picture "$name"
  expect 0 "a name of $longest bytes, replaced"
}

names() {
  # A name that is no UTF-8 is its bytes, not the file whose name shows alike.
  printf 'another file' >$'\xef\xbf\xbd.svg'
  run --preorder '+12' --picture $'\xff.svg'
  expect 0 "a name that is no UTF-8"
  [[ -f $'\xff.svg' ]] && ok || fail "the file named by the bytes was not written"
  same_file $'\xef\xbf\xbd.svg' "another file" "a name that is no UTF-8"
  # Under LANG=C a Latin-1 name likewise.
  printf 'another file' >$'bild\xef\xbf\xbd.png'
  LC_ALL=C LANG=C timeout 20 "$zelkor" --preorder '+12' --picture $'bild\xe4.png' >out 2>err
  status=$?
  expect 0 "a Latin-1 name under LANG=C"
  [[ -f $'bild\xe4.png' ]] && ok || fail "the Latin-1 name was not written"
  same_file $'bild\xef\xbf\xbd.png' "another file" "a Latin-1 name"
  printf '1+2\n' >terms
  run --inorder - --worksheet $'blatt\xff.pdf' <terms
  expect 0 "a worksheet name that is no UTF-8"
  [[ -f $'blatt\xff.pdf' ]] && ok || fail "the worksheet named by the bytes was not written"

  # Terms take the core's UTF-8 rule: each byte of a malformed sequence is
  # one '?', on the command line and on standard input alike.
  run --preorder $'+\xe4\xff' --print preorder
  expect 0 "a term that is no UTF-8"
  [[ $(cat out) == '+??' ]] && ok || fail "a term that is no UTF-8 gave $(cat out)"
  # A sequence cut short is one '?' a byte, as on the web page.
  run --preorder $'++++1\xe4\x80\xc0\xaf' --print preorder
  [[ $(cat out) == '++++1????' ]] && ok || fail "a sequence cut short gave $(cat out)"
  printf '+\xe4\xff\n' >terms
  run --preorder - --print preorder <terms
  [[ $(cat out) == '+??' ]] && ok || fail "a line that is no UTF-8 gave $(cat out)"
}

# Each of the three descriptors closed, on the platform set by the caller.
closed_descriptors() {  # closed_descriptors WHERE
  local where=$1
  timeout 10 "$zelkor" --inorder 1+2 --print value >&- 2>err
  status=$?
  expect 1 "$where, standard output closed, --print"
  err_has "Die Standardausgabe ist geschlossen." "$where, --print"
  # With a picture Qt starts, and its descriptors (the X connection) come
  # first.
  timeout 10 "$zelkor" --inorder 1+2 --picture closed.svg --print value >&- 2>err
  status=$?
  expect 1 "$where, standard output closed, --picture and --print"
  err_has "Die Standardausgabe ist geschlossen." "$where, --picture and --print"
  mkdir -p folder.png
  timeout 10 "$zelkor" --inorder 1+2 --picture folder.png 2>&- >out
  status=$?
  expect 1 "$where, standard error closed, a picture that fails"
  timeout 10 "$zelkor" --help >&- 2>err
  status=$?
  expect 1 "$where, standard output closed, --help"
  timeout 10 "$zelkor" --inorder 1+2 --picture closed.svg >&- 2>err
  status=$?
  expect 0 "$where, standard output closed, --picture alone needs none"
  grep -q '<svg' closed.svg && ok || fail "$where: the picture was not written"
  timeout 10 "$zelkor" --inorder 1+2 --picture closed.png --print value 2>&- >out
  status=$?
  expect 0 "$where, standard error closed"
  [[ $(cat out) == 3 ]] && ok || fail "$where, standard error closed: printed $(cat out)"
  timeout 10 "$zelkor" --inorder - --print value <&- >out 2>err
  status=$?
  expect 1 "$where, standard input closed"
  err_has "Die Standardeingabe ist geschlossen." "$where, standard input closed"
  timeout 10 "$zelkor" --inorder - --worksheet closed.pdf <&- >out 2>err
  status=$?
  expect 1 "$where, standard input closed, --worksheet"
  timeout 10 "$zelkor" --inorder 1 --picture all.svg <&- >&- 2>&-
  status=$?
  expect 0 "$where, all three closed"
}

descriptors() {
  closed_descriptors offscreen
}

descriptors_x() {
  if ! command -v xvfb-run >/dev/null; then
    echo "needs xvfb-run"
    exit 77
  fi
  # The X connection must not take a closed descriptor's number: the
  # results would go into the X protocol, and the program hang at its end.
  xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$zelkor" descriptors-on-x
  exit $?
}

descriptors_on_x() {
  export QT_QPA_PLATFORM=xcb
  closed_descriptors "xcb on Xvfb"
}

platforms() {
  # Every platform Qt has here, one that is missing and one that does not
  # exist, without a display: it draws, or it says why; it never aborts.
  local plugins
  plugins=$(ls "$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /nonexistent)/platforms" \
    2>/dev/null | sed -n 's/^libq\(.*\)\.so$/\1/p')
  printf '1+2\n' >terms
  # The plugins that Zelkor never picks itself leak on their own (libinput,
  # xkbcommon); what is checked here is how the program ends.
  $sanitized && export ASAN_OPTIONS=detect_leaks=0
  for platform in $plugins wayland keine; do
    for call in picture worksheet window; do
      case $call in
        picture) QT_QPA_PLATFORM=$platform timeout 20 "$zelkor" --inorder 1 --picture p.png >out 2>err ;;
        worksheet) QT_QPA_PLATFORM=$platform timeout 20 "$zelkor" --inorder - --worksheet p.pdf <terms >out 2>err ;;
        window) QT_QPA_PLATFORM=$platform timeout 3 "$zelkor" >out 2>err ;;
      esac
      status=$?
      local what="QT_QPA_PLATFORM=$platform, $call"
      if [[ $status == 1 ]]; then
        [[ $(grep -c . err) -ge 2 ]] && ok || fail "$what: Qt's lines are missing: $(cat err)"
        case $call in
          window) tail -n 2 err | head -n 1 | grep -q '^zelkor: Das Fenster lässt sich nicht öffnen' ;;
          *) tail -n 1 err | grep -q '^zelkor: Qt kann die Plattform „'"$platform"'“ nicht starten' ;;
        esac && ok || fail "$what: not the German line last: $(cat err)"
      elif [[ $status == 0 && $call != window ]] || [[ $status == 124 && $call == window ]]; then
        ok  # the platform started: the file was written, or the window stayed open
      else
        fail "$what: status $status: $(tail -n 3 err)"
      fi
    done
  done
  if compgen -G 'core*' >/dev/null; then fail "a core dump"; fi
}

# The peak memory of a call in KiB, as the kernel counted it.
peak() {
  python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=open("err", "w"))
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$@"
}

memory() {
  if $sanitized; then
    echo "the sanitizers' shadow memory leaves no memory limit to check"
    exit 77
  fi
  # 400 MB of address space: Qt's libraries take most; a program that held
  # its input would die.
  local limit=400000
  (ulimit -v $limit; timeout 3 "$zelkor" --inorder - --print value </dev/zero >out 2>err)
  status=$?
  expect 124 "/dev/zero: still reading after 3 s, in bounded memory"
  err_has "Zeile 1 ist länger als 255 Zeichen" "/dev/zero"
  grep -q bad_alloc err && fail "/dev/zero: out of memory"

  { head -c 100000000 /dev/zero | tr '\0' 1; printf '\n7\n'; } >long
  (ulimit -v $limit; timeout 60 "$zelkor" --inorder - --print value <long >out 2>err)
  status=$?
  expect 0 "a line of 100 MB"
  [[ $(cat out) == $'1\n7' ]] && ok || fail "a line of 100 MB printed $(head -c 100 out)"
  err_has "Zeile 1 ist länger als 255 Zeichen; der Rest der Zeile wurde nicht gelesen." "100 MB"
  local kib
  kib=$(peak "$zelkor" --inorder - --print value <long)
  [[ $kib -lt 102400 ]] && ok || fail "a line of 100 MB took $kib KiB"

  # The largest term a pupil can type, a tree of 255 nodes: a sheet that
  # kept its trees would take more than 250 MB.
  local largest
  largest=$(awk 'BEGIN { s = "1"; for (i = 1; i < 128; i++) s = s "+1"; print s }')
  awk -v s="$largest" 'BEGIN { for (i = 0; i < 20000; i++) print s }' >terms
  kib=$( (ulimit -v $limit; peak "$zelkor" --inorder - --worksheet blatt.pdf <terms))
  [[ $kib -lt 102400 ]] && ok || fail "a worksheet of 20 000 terms took $kib KiB: $(cat err)"
  if command -v pdfinfo >/dev/null; then
    # Every exercise is there, the last on the last page, which is numbered.
    local pages last
    pages=$(pdfinfo blatt.pdf | sed -n 's/^Pages: *//p')
    last=$(pdftotext -f "$pages" -l "$pages" blatt.pdf -)
    [[ $last == *"Aufgabe 20000"* && $last == *"Seite $pages von $pages"* ]] && ok ||
      fail "the last of $pages pages: $(tr '\n' ' ' <<<"$last" | head -c 200)"
  fi
}

controls() {
  # One item is one line, and no control character reaches the terminal.
  local term=$'12\n3\r4\e5\x7f'
  run --postorder "$term" --print preorder,inorder,postorder,value
  expect 0 "controls, --print"
  [[ $(wc -l <out) == 4 ]] && ok || fail "controls: $(wc -l <out) lines for 4 items"
  LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' out && fail "controls: a control character printed"
  [[ $(sed -n 2p out) == '1␊2␍3␛4␡5' ]] && ok || fail "controls: $(sed -n 2p out)"
  run --postorder "$term" --steps
  expect 0 "controls, --steps"
  LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' out && fail "controls: a control character in --steps"
  run --postorder "$term" --steps-json
  expect 0 "controls, --steps-json"
  LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f]' out && fail "controls: a raw control character in JSON"
  python3 -c 'import json, sys
for line in open("out", encoding="utf-8"): json.loads(line)' && ok || fail "controls: no JSON"
  printf '12\0003\e\n' >terms
  run --postorder - --print inorder <terms
  [[ $(cat out) == '1␀2␛3' ]] && ok || fail "controls from standard input: $(cat out)"
}

case $group in
  files) files ;;
  names) names ;;
  descriptors) descriptors ;;
  descriptors-x) descriptors_x ;;
  descriptors-on-x) descriptors_on_x ;;
  platforms) platforms ;;
  memory) memory ;;
  controls) controls ;;
  *)
    echo "unknown group $group" >&2
    exit 2
    ;;
esac

echo "$group: $checked checks passed, $failures failed"
[[ $failures == 0 ]]
