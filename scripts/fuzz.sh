#!/usr/bin/env bash
# Qovi's libFuzzer targets. Each fuzz project (a folder with a CMakeLists.txt of its own) is
# built with clang-14 in a folder of its own; a target runs on a scratch copy of its seed
# corpus, which holds every input that once broke it. Two steps, so that a test run names
# the long one while it lasts:
#   fuzz.sh compile <project folder> <build dir>                 builds the project's targets
#   fuzz.sh run <build dir> <target> <corpus folder> [seconds] [max bytes]
#                                                                runs one (5 seconds, 8192 bytes by default)
# A crash, a leak or an input slower than 10 seconds fails the run; the input is written to
# the build dir (crash-*, leak-*, timeout-*) and belongs in the corpus with its fix.
set -euo pipefail
usage="usage: fuzz.sh compile <project folder> <build dir> | run <build dir> <target> <corpus folder> [seconds] [max bytes]"
[ $# -ge 3 ] || { echo "$usage" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)

compile() {
  local project build
  project=$(cd "$1" && pwd)
  build=$2
  for tool in clang++-14 cmake; do
    command -v "$tool" >/dev/null || { echo "fuzz.sh: $tool is missing (scripts/setup installs it)" >&2; exit 1; }
  done
  local generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  echo "fuzz.sh: compiling the fuzz targets of $project with clang++-14 in $build (minutes the first time)"
  mkdir -p "$build"
  local build_log="$build/build.log"
  if ! { cmake -S "$project" -B "$build" "${generator[@]}" \
           -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
           -DQOVI_ROOT="$root" &&
         cmake --build "$build"; } >"$build_log" 2>&1; then
    tail -n 60 "$build_log" >&2
    exit 1
  fi
}

run() {
  local build=$1 target=$2 corpus seconds=${4:-5} max_len=${5:-8192}
  corpus=$(cd "$3" && pwd)
  [ -x "$build/$target" ] || { echo "fuzz.sh: no $target in $build (run the compile step first)" >&2; exit 1; }
  echo "fuzz.sh: running $target for $seconds seconds"
  # libFuzzer adds what it finds to its first corpus folder: give it a scratch copy.
  local work="$build/corpus-$target"
  rm -rf "$work"
  mkdir -p "$work"
  cp "$corpus"/* "$work"/
  local log="$build/$target.log"
  if "$build/$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
      -artifact_prefix="$build/" "$work" >"$log" 2>&1; then
    tail -n 2 "$log"
  else
    tail -n 60 "$log" >&2
    exit 1
  fi
}

case "$1" in
  compile) [ $# -eq 3 ] || { echo "$usage" >&2; exit 2; }; compile "$2" "$3" ;;
  run) [ $# -ge 4 ] || { echo "$usage" >&2; exit 2; }; run "${@:2}" ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
