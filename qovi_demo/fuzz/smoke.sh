#!/usr/bin/env bash
# Builds the JSON reader's fuzz target with clang-14 and runs it for a few seconds on a
# copy of the seed corpus.  Usage: smoke.sh <repo root> <build dir> [seconds]
set -euo pipefail
root=$(cd "$1" && pwd)
build=$2
seconds=${3:-5}

for tool in clang++-14 cmake; do
  command -v "$tool" >/dev/null || { echo "smoke.sh: $tool is missing (scripts/setup installs it)" >&2; exit 1; }
done
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

mkdir -p "$build"
build_log="$build/build.log"
if ! { cmake -S "$root/qovi_demo/fuzz" -B "$build" "${generator[@]}" \
         -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQOVI_ROOT="$root" &&
       cmake --build "$build"; } >"$build_log" 2>&1; then
  tail -n 60 "$build_log" >&2
  exit 1
fi

# libFuzzer adds what it finds to its first corpus folder: give it a scratch copy.
work="$build/corpus-run"
rm -rf "$work"
mkdir -p "$work"
cp "$root"/qovi_demo/fuzz/corpus/* "$work"/
log="$build/fuzz.log"
if "$build/json_reader_fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
    -artifact_prefix="$build/" "$work" >"$log" 2>&1; then
  tail -n 2 "$log"
else
  tail -n 60 "$log" >&2
  exit 1
fi
