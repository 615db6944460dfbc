#!/usr/bin/env bash
# Fuzzes the readers of outside data with libFuzzer under ASan and UBSan.
#   scripts/fuzz.sh [SECONDS] [TARGET...]  builds the targets with clang (build-fuzz/) and runs each for
#                                          SECONDS (600 by default), at most FUZZ_JOBS (2) at a time
#   scripts/fuzz.sh seeds                  writes the seed corpora tests/fuzz/corpus/ anew with the
#                                          project's own writers (normal build)
# A target is named by its reader: tests/fuzz/<Reader>Fuzz.cpp is the target <Reader> (all of them when
# none is named). Each run grows its own corpus in build-fuzz/corpus/TARGET and reads the committed
# seeds of tests/fuzz/corpus/TARGET beside it;
# findings (crash-*, leak-*, timeout-*, oom-*) land in build-fuzz/findings/TARGET (emptied when the
# target runs again), the log in build-fuzz/logs/TARGET.log. A finding is minimised (the target binary
# with -minimize_crash=1) and, once mended, added to tests/fuzz/corpus/TARGET, which the test command
# replays.
set -euo pipefail

fail() { echo "fuzz: $*" >&2; exit 1; }

top="$(cd "$(dirname "$0")/.." && pwd)"
all_targets="$(cd "$top/tests/fuzz" && ls -- *Fuzz.cpp | sed 's/Fuzz\.cpp$//' | tr '\n' ' ')"

if [ "${1:-}" = "seeds" ]; then
  dir="$("$top/scripts/setup.sh" normal | tail -n 1)"
  "$dir/tests/fuzz/fuzz_seed_writer" "$top/tests/fuzz/corpus" || fail "writing the seeds failed"
  echo "fuzz: seeds written to tests/fuzz/corpus"
  exit 0
fi

seconds=600
if [ -n "${1:-}" ] && [ "$1" -eq "$1" ] 2>/dev/null; then
  seconds="$1"
  shift
fi
targets="${*:-$all_targets}"
for t in $targets; do
  case " $all_targets " in *" $t "*) ;; *) fail "unknown target '$t' (one of: $all_targets)" ;; esac
done

# clang and its libFuzzer runtime, only for this script.
"$top/scripts/install-missing.sh" clang libclang-rt-dev || fail "clang could not be installed"

build="$top/build-fuzz"
export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=1
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DVELTRA_SANITIZE=ON -DVELTRA_FUZZ=ON -DVELTRA_BENCH=OFF >&2 \
  || fail "cmake configure of $build failed"
binaries=""
for t in $targets; do binaries="$binaries fuzz_$t"; done
# shellcheck disable=SC2086
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-3}" --target $binaries >&2 \
  || fail "build of the fuzz targets failed"

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp"

run_one() {
  local t="$1" rc=0
  mkdir -p "$build/corpus/$t" "$build/logs"
  rm -rf "$build/findings/$t"
  mkdir -p "$build/findings/$t"
  # An input that takes 10 s is a hang; 2 GB of memory for one input is more than any file justifies.
  "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/findings/$t/" -print_final_stats=1 \
    "$build/corpus/$t" "$top/tests/fuzz/corpus/$t" > "$build/logs/$t.log" 2>&1 || rc=$?
  echo "$rc" > "$build/logs/$t.rc"
}

jobs="${FUZZ_JOBS:-2}"
for t in $targets; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  echo "fuzz: running $t for $seconds s" >&2
  run_one "$t" &
done
wait

failed=""
for t in $targets; do
  # Slow units (slow-unit-*) are reported in the log but are no finding: big images take their time.
  if [ "$(cat "$build/logs/$t.rc")" = "0" ] && [ -z "$(ls "$build/findings/$t" | grep -v '^slow-unit-')" ]; then
    echo "fuzz: $t: no finding ($(grep -a -m1 -o 'stat::number_of_executed_units: [0-9]*' "$build/logs/$t.log" || true))"
  else
    echo "fuzz: $t: FINDING, see $build/logs/$t.log and $build/findings/$t/"
    failed="$failed $t"
  fi
done
[ -z "$failed" ] || fail "findings in:$failed"
