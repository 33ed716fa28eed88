#!/usr/bin/env bash
# scripts/wine-test beside a stand-in for wine-run: a program that Wine lost as it started
# runs again, a failure of the program's own does not, and three lost starts end the test.
set -uo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$src/scripts/wine-test" "$work/"
# The stand-in counts its runs and fails the first FAIL_RUNS of them as told.
cat >"$work/wine-run" <<'STUB'
#!/bin/sh
runs=$(($(cat "$COUNT" 2>/dev/null || echo 0) + 1))
echo "$runs" >"$COUNT"
if [ "$runs" -le "$FAIL_RUNS" ]; then
  [ "$FAIL_AS" = wine ] && { echo "wine client error:0: recvmsg: Connection reset by peer" >&2; exit 1; }
  echo "the program's own failure" >&2
  exit 3
fi
echo "ran with $*"
STUB
chmod +x "$work/wine-run"

failed=0
# case: FAIL_RUNS FAIL_AS expected-status expected-runs
check() {
  rm -f "$work/count"
  out=$(COUNT=$work/count FAIL_RUNS=$1 FAIL_AS=$2 "$work/wine-test" prefix program.exe a 2>"$work/err")
  status=$?
  runs=$(cat "$work/count")
  if [[ $status -ne $3 || $runs -ne $4 ]]; then
    echo "failing $1 run(s) as $2: status $status after $runs run(s), expected $3 after $4"
    cat "$work/err"
    failed=1
  fi
  if [[ $3 -eq 0 && $out != "ran with prefix program.exe a" ]]; then
    echo "failing $1 run(s) as $2: the program's output was \"$out\""
    failed=1
  fi
}
check 0 wine 0 1
check 1 wine 0 2
check 2 wine 0 3
check 3 wine 1 3
check 1 program 3 1
exit $failed
