#!/usr/bin/env bash
# The JSON reader's fuzz target, built with clang-14 in a folder of its own and run for a
# few seconds on a copy of the seed corpus. Two steps, two tests, so that the test run names
# the long one while it lasts:
#   smoke.sh compile <repo root> <build dir>            builds the target (minutes at first)
#   smoke.sh run <repo root> <build dir> [seconds]      runs it (5 seconds by default)
set -euo pipefail
usage="usage: smoke.sh compile|run <repo root> <build dir> [seconds]"
[ $# -ge 3 ] || { echo "$usage" >&2; exit 2; }
step=$1
root=$(cd "$2" && pwd)
build=$3
seconds=${4:-5}

compile() {
  for tool in clang++-14 cmake; do
    command -v "$tool" >/dev/null || { echo "smoke.sh: $tool is missing (scripts/setup installs it)" >&2; exit 1; }
  done
  local generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  echo "smoke.sh: compiling the JSON reader's fuzz target with clang++-14 in $build (a few minutes the first time)"
  mkdir -p "$build"
  local build_log="$build/build.log"
  if ! { cmake -S "$root/qovi_demo/fuzz" -B "$build" "${generator[@]}" \
           -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQOVI_ROOT="$root" &&
         cmake --build "$build"; } >"$build_log" 2>&1; then
    tail -n 60 "$build_log" >&2
    exit 1
  fi
}

run() {
  [ -x "$build/json_reader_fuzz" ] || { echo "smoke.sh: no fuzz target in $build (run the compile step first)" >&2; exit 1; }
  echo "smoke.sh: fuzzing the JSON reader for $seconds seconds"
  # libFuzzer adds what it finds to its first corpus folder: give it a scratch copy.
  local work="$build/corpus-run"
  rm -rf "$work"
  mkdir -p "$work"
  cp "$root"/qovi_demo/fuzz/corpus/* "$work"/
  local log="$build/fuzz.log"
  if "$build/json_reader_fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
      -artifact_prefix="$build/" "$work" >"$log" 2>&1; then
    tail -n 2 "$log"
  else
    tail -n 60 "$log" >&2
    exit 1
  fi
}

case "$step" in
  compile) compile ;;
  run) run ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
