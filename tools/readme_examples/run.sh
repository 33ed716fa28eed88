#!/usr/bin/env bash
# Runs the README's examples as a reader would, from a fresh install prefix:
#   run.sh SOURCE_DIR BUILD_DIR WORK_DIR
# The tree in BUILD_DIR is installed into WORK_DIR/prefix; every code block that follows a
# line "<!-- example: NAME -->" in the README is written to WORK_DIR/NAME; the blocks named
# *.sh are then run there in README order, with PREFIX set, and their output is checked.
set -euo pipefail
src=$1
build=$2
work=$3

rm -rf "$work"
mkdir -p "$work"
awk -v out="$work" '
  /^<!-- example: [^ ]+ -->$/ { name = $3; next }
  name != "" && !inside && /^```/ { inside = 1; file = out "/" name; system("mkdir -p \"$(dirname \"" file "\")\""); printf "" > file; next }
  inside && /^```$/ { inside = 0; close(file); print name >> (out "/examples.list"); name = ""; next }
  inside { print >> file }
' "$src/README.md"

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"
export PREFIX="$work/prefix"
cd "$work"

fail=0
expect() {  # expect SCRIPT TEXT...: the script's standard output holds every TEXT
  local script=$1 out
  shift
  out=$(bash -euo pipefail "$script" 2>"$script.err") || { echo "$script failed:"; cat "$script.err"; fail=1; return; }
  for text in "$@"; do
    if [[ $out != *"$text"* ]]; then
      echo "$script: output lacks: $text"
      fail=1
    fi
  done
}

while IFS= read -r name; do
  case $name in
    hello.sh)  # a button and a dialog, texts escaped
      expect "$name" '<button type="button"' '<div data-dialog-root="" data-state="closed">' \
        'Save &lt;draft&gt;' 'Delete this file?' ;;
    c_demo.sh)  # the built-in product grid, then the one read from JSON
      expect "$name" '<!DOCTYPE html>' 'Trail' ;;
    python_demo.sh)
      expect "$name" '<!DOCTYPE html>' 'Trail' ;;
    *.sh)
      echo "no expectations for $name"
      fail=1 ;;
  esac
done < <(grep '\.sh$' examples.list)

for needed in hello.sh c_demo.sh python_demo.sh; do
  grep -qx "$needed" examples.list || { echo "the README has no example $needed"; fail=1; }
done
exit $fail
