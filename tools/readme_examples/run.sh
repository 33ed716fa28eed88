#!/usr/bin/env bash
# Runs the README's examples as a reader would, from a fresh install prefix:
#   run.sh SOURCE_DIR BUILD_DIR WORK_DIR [NODE] [CLANG]
# The tree in BUILD_DIR is installed into WORK_DIR/prefix; every code block that follows a
# line "<!-- example: NAME -->" in the README is written to WORK_DIR/NAME; the blocks named
# *.sh are then run there in README order, with PREFIX set, and their output is checked.
# The whole page that page.sh writes is parsed as a browser would (tools/html_check) and
# opened in Chromium (page.e2e.mjs) with NODE (default: node on PATH); then the package's
# version, its headers and its dependency paths are checked. The README's C++ projects are
# built with the compiler CMake picks (GCC here), then once more with CLANG (default
# clang++-19) in a copy of their folders: what they write must be the same bytes.
set -euo pipefail
# The compilers' and binutils' messages are read below: in their own words, whatever the
# user's language.
export LC_ALL=C
src=$1
build=$2
work=$3
node=${4:-node}
clang=${5:-clang++-19}
command -v "$clang" >/dev/null || { echo "$clang is not installed (scripts/setup installs it)"; exit 1; }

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
  bash -euo pipefail "$script" >"$script.out" 2>"$script.err" ||
    { echo "$script failed:"; cat "$script.err"; fail=1; return; }
  out=$(<"$script.out")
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
    page.sh)  # writes page.html, checked below
      expect "$name" ;;
    *.sh)
      echo "no expectations for $name"
      fail=1 ;;
  esac
done < <(grep '\.sh$' examples.list)

for needed in hello.sh c_demo.sh python_demo.sh page.sh; do
  grep -qx "$needed" examples.list || { echo "the README has no example $needed"; fail=1; }
done

# The whole page: no parse error and no element it did not write; then, in Chromium, the
# card's looks and the menu's keyboard behaviour.
if [[ -s page.html ]]; then
  "$node" "$src/tools/html_check/check.mjs" --unique-ids page.html || fail=1
  "$node" "$src/tools/readme_examples/page.e2e.mjs" "$work/page.html" || fail=1
else
  echo "page.sh wrote no page.html"
  fail=1
fi

# The package: found at its own version only (the README's page asks for 0.1), without the
# tests' headers, and naming no library path of the machine that built it.
mkdir -p version_probe
printf '%s\n' 'cmake_minimum_required(VERSION 3.25)' 'project(version_probe LANGUAGES NONE)' \
  'find_package(Qovi 0.2 REQUIRED)' >version_probe/CMakeLists.txt
if cmake -S version_probe -B version_probe/build -DCMAKE_PREFIX_PATH="$PREFIX" >version_probe.log 2>&1 ||
  ! grep -q 'QoviConfig.cmake, version: 0.1.0' version_probe.log; then
  echo "find_package(Qovi 0.2) did not refuse the package for its version:"
  cat version_probe.log
  fail=1
fi
test_headers=$(find "$PREFIX/include" -name '*_test_support.hpp')
if [[ -n $test_headers ]]; then
  echo "the tests' headers are installed: $test_headers"
  fail=1
fi
if grep -nF -e /usr/ -e "$build" "$PREFIX"/lib/cmake/Qovi/QoviTargets*.cmake; then
  echo "the package names paths of the machine that built it (above)"
  fail=1
fi

# The C++ projects (the scripts that configure one) again with clang, in a copy of the
# examples without their builds; then each script's last line, which runs its program, in
# both folders: the same standard output and the same pages.
mkdir -p clang
while IFS= read -r name; do
  mkdir -p "clang/$(dirname "$name")"
  cp "$name" "clang/$name"
done <examples.list
while IFS= read -r script; do
  grep -q '^cmake -S' "$script" || continue
  (cd clang && CXX=$clang bash -euo pipefail "$script" >"$script.out" 2>"$script.err") ||
    { echo "$script failed with $clang:"; cat "clang/$script.err"; fail=1; continue; }
  run=$(tail -n 1 "$script")
  bash -euo pipefail -c "$run" >"$script.program" && (cd clang && bash -euo pipefail -c "$run" >"$script.program") ||
    { echo "$script: its program failed"; fail=1; continue; }
  cmp -s "$script.program" "clang/$script.program" || { echo "$script: clang's program wrote other bytes"; fail=1; }
done < <(grep '\.sh$' examples.list)
for page in clang/*.html; do
  [[ -e $page ]] || continue
  cmp -s "$page" "${page#clang/}" || { echo "${page#clang/}: clang's program wrote other bytes"; fail=1; }
done
exit $fail
