#!/usr/bin/env bash
# Compiles every C++ unit of the default build with clang 19, without generating code:
#   check.sh SOURCE_DIR WORK_DIR [CLANG]
# WORK_DIR is configured with CLANG as the C++ compiler, as `CXX=clang++-19 cmake -S ...`
# configures a user's build, so each unit gets the flags that build gives it (the package's
# Clang-only options among them). What the units need before they compile (generated
# sources and headers, the tests' precompiled header) is built there; then each C++ compile
# of the default target runs again with -fsyntax-only in place of its object, on two
# processors. Templates are instantiated as in a build; only code generation is left out,
# which is most of a build's time.
set -euo pipefail
# The compiler's messages are read below: in its own words, whatever the user's language.
export LC_ALL=C
src=$1
work=$2
clang=${3:-clang++-19}
jobs=2  # the test reserves two processors

command -v "$clang" >/dev/null || { echo "$clang is not installed (scripts/setup installs it)"; exit 1; }
clang_path=$(command -v "$clang")

mkdir -p "$work"
cmake -S "$src" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$clang_path" \
  >"$work/configure.log" 2>&1 || { tail -40 "$work/configure.log"; exit 1; }

# The C++ compiles of the default target, as ninja would run them from the folder, without
# the precompiled header's own compile (built below).
ninja -C "$work" -t commands all >"$work/commands.all"
awk -v c="$clang_path " 'index($0, c) == 1 || index($0, " " c)' "$work/commands.all" |
  grep -E ' -o [^ ]+\.o -c ' >"$work/compiles" || true
units=$(wc -l <"$work/compiles")
if [[ $units -eq 0 ]]; then
  echo "no C++ compile with $clang_path among the default target's commands"
  exit 1
fi

# What they need first, without building anything else: the files that commands of the
# build write (generated sources and headers; not the objects that a custom command joins)
# and the precompiled headers the units read.
generated=$(ninja -C "$work" -t targets rule CUSTOM_COMMAND | grep -vE '\.(o|util)$|(^|/)CMakeFiles/' || true)
headers=$(grep -oE -- '-include-pch -Xclang [^ ]+' "$work/compiles" | awk '{ print $3 }' | sed "s|^$work/||" | sort -u)
# shellcheck disable=SC2086  # file names without spaces, one word each
ninja -C "$work" -j $jobs $generated $headers >"$work/prerequisites.log" 2>&1 ||
  { tail -40 "$work/prerequisites.log"; exit 1; }

# Each compile with -fsyntax-only in place of its object and its dependency file; a source
# that several targets compile with the same flags is checked once.
sed -E -e 's/ -MD -MT [^ ]+ -MF [^ ]+//' -e 's/ -o [^ ]+\.o -c / -fsyntax-only /' "$work/compiles" |
  awk '!seen[$0]++' >"$work/plain_checks"
units=$(wc -l <"$work/plain_checks")

# The standard library's headers are parsed once for each set of flags that three units or
# more share, into a precompiled header that those units read first (the test programs read
# their own). The GCC build compiles every one of these units without it, which checks what
# each includes; here only what clang makes of the code is asked.
pch_dir=$work/std_pch
rm -rf "$pch_dir"
mkdir -p "$pch_dir"
printf '#include <%s>\n' algorithm array cstddef cstdint functional map memory optional span string \
  string_view unordered_map utility variant vector >"$pch_dir/std.hpp"
grep -v -- ' -include-pch ' "$work/plain_checks" | sed -E 's/ -fsyntax-only .*//' | sort | uniq -c |
  awk '{ n = $1; sub(/^ *[0-9]+ /, "") } n >= 3' >"$pch_dir/flag_sets"
: >"$pch_dir/builds"
: >"$pch_dir/map"
n=0
while IFS= read -r flags; do
  n=$((n + 1))
  printf '%s\t%s\n' "$flags" "$pch_dir/$n.pch" >>"$pch_dir/map"
  printf '%s -x c++-header %s -o %s\n' "$flags" "$pch_dir/std.hpp" "$pch_dir/$n.pch" >>"$pch_dir/builds"
done <"$pch_dir/flag_sets"
# shellcheck disable=SC2016  # expanded by the inner shell
tr '\n' '\0' <"$pch_dir/builds" | xargs -0 -r -P $jobs -I{} sh -c 'cd "$1" && sh -c "$2"' sh "$work" {} \
  >"$pch_dir/build.log" 2>&1 || { tail -40 "$pch_dir/build.log"; exit 1; }
awk -F '\t' 'FILENAME == ARGV[1] { pch[$1] = $2; next }
  !/ -include-pch / { at = index($0, " -fsyntax-only "); flags = substr($0, 1, at - 1)
                      if (flags in pch) $0 = flags " -include-pch " pch[flags] substr($0, at) }
  { print }' "$pch_dir/map" "$work/plain_checks" >"$work/checks"
rm -rf "$work/logs"
mkdir -p "$work/logs"
# shellcheck disable=SC2016  # expanded by the inner shell
seq "$units" | xargs -P $jobs -I{} sh -c '
  cmd=$(sed -n "$1p" "$2/checks")
  cd "$2" && sh -c "$cmd" >"$2/logs/$1.log" 2>&1 || echo "$cmd" >"$2/logs/$1.failed"' sh {} "$work"

failed=$(find "$work/logs" -name '*.failed' | wc -l)
if [[ $failed -gt 0 ]]; then
  echo "$failed of $units C++ units do not compile with $clang:"
  for f in "$work"/logs/*.failed; do
    unit=$(grep -oE '[^ ]+$' "$f")
    echo "== ${unit#"$src"/}"
    grep -E ': (fatal )?error: ' "${f%.failed}.log" | sed "s|$src/||g" | head -10
  done
  exit 1
fi
echo "$units C++ units compile with $clang"
