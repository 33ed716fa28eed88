#!/usr/bin/env bash
# Checks that the escapers' vector code keeps its instruction sets apart: AVX (VEX-encoded
# or ymm/zmm) instructions appear only in the functions compiled for AVX2 or AVX-512, so
# that the SSE2 path runs on any x86-64, and the AVX2 functions use no AVX-512 register
# (zmm, mask or the upper sixteen vector registers). Checks the build's own object and,
# when a clang is given, the same source compiled by clang without -mavx2 (the fuzz
# builds use clang). OBJDUMP names the objdump that reads the build's objects (the target's,
# in a cross build).
#   kernel_isa_check.sh <object> <repository root> [clang++]
set -euo pipefail
object=$1 root=$2 clang=${3:-}

check() {
  "$3" -d --no-show-raw-insn -C "$1" | awk -v what="$2" '
    /^[0-9a-f]+ <.*>:$/ {
      fn = $0
      level = (fn ~ /avx512/) ? 512 : (fn ~ /avx2/) ? 2 : 0
      next
    }
    /^ +[0-9a-f]+:\t/ {
      insn = $0
      sub(/^ +[0-9a-f]+:\t/, "", insn)
      if (level == 0 && (insn ~ /^v/ || insn ~ /%[yz]mm/)) {
        print what ": AVX instruction outside the AVX2 and AVX-512 kernels in " fn ": " insn
        bad = 1
      }
      if (level == 2 && (insn ~ /%zmm/ || insn ~ /%k[0-7]/ || insn ~ /%[xy]mm(1[6-9]|2[0-9]|3[01])/)) {
        print what ": AVX-512 instruction in an AVX2 kernel " fn ": " insn
        bad = 1
      }
      if (level == 2 && insn ~ /%ymm/) avx2_seen = 1
      if (level == 512 && insn ~ /%zmm/) avx512_seen = 1
    }
    END {
      if (!avx2_seen) { print what ": no AVX2 kernel found"; bad = 1 }
      if (!avx512_seen) { print what ": no AVX-512 kernel found"; bad = 1 }
      exit bad
    }'
}

check "$object" "build object" "${OBJDUMP:-objdump}"
if [ -n "$clang" ]; then
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  "$clang" -std=c++20 -O2 -Wall -Wextra -Werror -I "$root" -c "$root/qovi_core/src/shared/escape.cpp" -o "$tmp/escape.o"
  check "$tmp/escape.o" "clang object" objdump
fi
echo "kernel instruction sets: ok"
