#!/usr/bin/env bash
# scripts/wine-test beside a stand-in for wine-run: a program that Wine lost as it started
# runs again, a failure of the program's own does not (even when Wine's client error follows
# it), three lost starts end the test, a wineserver-like child that holds standard error open
# does not hold the test up, both streams reach the caller while the program runs, and an
# interrupt, termination or hang-up of wine-test ends the program and what it started.
set -uo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$src/scripts/wine-test" "$work/"
# The stand-in counts its runs and fails the first FAIL_RUNS of them with the output FAIL_AS
# names: `wine` Wine's client error alone, `err` the program's own failure on standard error,
# `out+wine`, `err+wine` and `wine+err` the program's failure and Wine's client error in that
# order. With LINGER it first leaves a child behind that holds standard error open, as a
# wineserver started by Wine does, and notes its pid in that file. With SEEN it writes a line
# on each stream and waits for the caller to have read them (SEEN.out and SEEN.err made).
# With HOLD it leaves a child, writes its own pid and the child's into that file, writes a
# line and sleeps ten seconds.
cat >"$work/wine-run" <<'STUB'
#!/bin/sh
runs=$(($(cat "$COUNT" 2>/dev/null || echo 0) + 1))
echo "$runs" >"$COUNT"
if [ -n "${HOLD:-}" ]; then
  sleep 10 </dev/null >/dev/null &
  echo "$$ $!" >"$HOLD.tmp"
  mv "$HOLD.tmp" "$HOLD"
  echo started
  exec sleep 10
fi
if [ -n "${LINGER:-}" ]; then
  sleep 10 </dev/null >/dev/null &
  echo $! >>"$LINGER"
fi
if [ -n "${SEEN:-}" ]; then
  echo started
  echo started >&2
  for _ in $(seq 100); do
    [ -f "$SEEN.out" ] && [ -f "$SEEN.err" ] && exit 0
    sleep 0.1
  done
  exit 4
fi
client_error() { echo "wine client error:0: recvmsg: Connection reset by peer" >&2; }
if [ "$runs" -le "$FAIL_RUNS" ]; then
  case $FAIL_AS in
    wine) client_error; exit 1 ;;
    err) echo "the program's own failure" >&2; exit 3 ;;
    out+wine) echo "[  FAILED  ] the program's own failure"; client_error; exit 1 ;;
    err+wine) echo "the program's own failure" >&2; client_error; exit 1 ;;
    wine+err) client_error; echo "the program's own failure" >&2; exit 1 ;;
  esac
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
  if [[ $2 == *err* ]] && ! grep -q "the program's own failure" "$work/err"; then
    echo "failing $1 run(s) as $2: the program's standard error did not reach the caller"
    failed=1
  fi
}
check 0 wine 0 1
check 1 wine 0 2
check 2 wine 0 3
check 3 wine 1 3
check 1 err 3 1
check 1 out+wine 1 1
check 1 err+wine 1 1
check 1 wine+err 1 1

# Children that outlive the program, holding its standard error (bounded: they sleep ten
# seconds), are still alive when wine-test has returned, after a run and after a lost start.
for fail_runs in 0 1; do
  : >"$work/lingering"
  export LINGER=$work/lingering
  check "$fail_runs" wine 0 $((fail_runs + 1))
  unset LINGER
  while read -r child; do
    # Alive: a child that has ended may stay a zombie for a while, which kill -0 would find.
    if [[ $(ps -o stat= -p "$child") == [^Z]* ]]; then
      kill "$child"
    else
      echo "failing $fail_runs run(s) with a lingering child: wine-test waited for the child to end"
      failed=1
    fi
  done <"$work/lingering"
done

# Both streams reach the caller as they are written: the stand-in ends well only once its
# first line on each has been read.
rm -f "$work/count" "$work/seen.out" "$work/seen.err"
COUNT=$work/count SEEN=$work/seen "$work/wine-test" prefix program.exe \
  > >(grep -q started && touch "$work/seen.out"; cat >/dev/null) \
  2> >(grep -q started && touch "$work/seen.err"; cat >/dev/null)
status=$?
if [[ $status -ne 0 ]]; then
  echo "the program's output did not reach the caller while it ran: status $status"
  failed=1
fi

# An interrupt of wine-test's process group, as a terminal's Ctrl+C sends, or a termination
# or hang-up of wine-test alone, ends the program and its child, and the copies of its
# streams, within a short wait, removes the scratch files and ends wine-test by the signal.
# wine-test runs as a terminal's foreground command would: in a process group of its own,
# not ignoring the interrupt (which bash's background commands ignore).
# Alive: running, not a zombie (processes left to a container's first process may stay so).
alive() { [[ $(ps -o stat= -p "$1") == [^Z]* ]]; }
# The running processes of a process group, one a line.
group() {
  ps -e -o pgid=,stat=,args= | awk -v g="$1" '$1 == g && $2 !~ /^Z/ { sub(/^ *[0-9]+ +[^ ]+ +/, ""); print }'
}
for signalled in "INT group 130" "TERM script 143" "HUP script 129"; do
  read -r signal target expected <<<"$signalled"
  rm -rf "$work/tmp" "$work/held"
  mkdir "$work/tmp"
  TMPDIR=$work/tmp COUNT=$work/count HOLD=$work/held \
    setsid env --default-signal=INT "$work/wine-test" prefix program.exe >/dev/null 2>&1 &
  script=$!
  for _ in $(seq 100); do
    [[ -f $work/held ]] && break
    sleep 0.05
  done
  read -r program child <"$work/held" || program=
  if [[ -z $program ]]; then
    echo "$signal to the $target: the program did not start"
    failed=1
    kill -s KILL -- "-$script"
    { wait "$script"; } 2>/dev/null
    continue
  fi
  if [[ $target == group ]]; then kill -s "$signal" -- "-$script"; else kill -s "$signal" "$script"; fi
  # Bash reports a background command that a signal ended: not this test's output.
  { wait "$script"; } 2>/dev/null
  status=$?
  if [[ $status -ne $expected ]]; then
    echo "$signal to the $target: wine-test ended with status $status, expected $expected"
    failed=1
  fi
  for _ in $(seq 30); do
    alive "$program" || alive "$child" || [[ -n $(group "$script") ]] || break
    sleep 0.1
  done
  for who in program child; do
    if alive "${!who}"; then
      echo "$signal to the $target: the $who ($(ps -o args= -p "${!who}")) runs on"
      kill "${!who}"
      failed=1
    fi
  done
  if [[ -n $(group "$script") ]]; then
    echo "$signal to the $target: wine-test left processes running:"
    group "$script"
    kill -- "-$script" 2>/dev/null
    failed=1
  fi
  if [[ -n $(ls -A "$work/tmp") ]]; then
    echo "$signal to the $target: wine-test left its scratch files: $(ls -A "$work/tmp")"
    failed=1
  fi
done
exit $failed
