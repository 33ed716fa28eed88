#!/usr/bin/env bash
# Checks that the escapers' vector code keeps its instruction sets apart: AVX (VEX-encoded
# or ymm/zmm) instructions appear only in the functions compiled for AVX2, so that the
# SSE2 path runs on any x86-64. Checks the build's own object and, when a clang is given,
# the same source compiled by clang without -mavx2 (the fuzz builds use clang).
#   kernel_isa_check.sh <object> <repository root> [clang++]
set -euo pipefail
object=$1 root=$2 clang=${3:-}

check() {
  objdump -d --no-show-raw-insn -C "$1" | awk -v what="$2" '
    /^[0-9a-f]+ <.*>:$/ { fn = $0; avx_allowed = (fn ~ /avx2/); next }
    /^ +[0-9a-f]+:\t/ {
      insn = $0
      sub(/^ +[0-9a-f]+:\t/, "", insn)
      if (!avx_allowed && (insn ~ /^v/ || insn ~ /%[yz]mm/)) {
        print what ": AVX instruction outside the AVX2 kernels in " fn ": " insn
        bad = 1
      }
      if (avx_allowed && insn ~ /%[yz]mm/) avx_seen = 1
    }
    END {
      if (!avx_seen) { print what ": no AVX2 kernel found"; bad = 1 }
      exit bad
    }'
}

check "$object" "build object"
if [ -n "$clang" ]; then
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  "$clang" -std=c++20 -O2 -Wall -Wextra -Werror -I "$root" -c "$root/qovi_core/src/shared/escape.cpp" -o "$tmp/escape.o"
  check "$tmp/escape.o" "clang object"
fi
echo "kernel instruction sets: ok"
