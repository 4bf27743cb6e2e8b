#!/usr/bin/env bash
# Fuzzes for a long time: tools/fuzz.sh SECONDS [TARGET...]
#
# Builds the fuzz targets of the sanitizer stage in ./build-asan when needed
# (configured by tools/configure-asan.sh, as for tools/sanitize.sh), then runs each target
# (all of them when none is named: receive, decoders, ...) for SECONDS with
# a corpus folder of its own, seeded from tests/fuzz/corpus/<name>, and
# reports the inputs run and every failure found.
#
#   ORVO_FUZZ_DIR       where the corpora, logs and failing inputs go
#                       (default ~/fuzz; a folder per target)
#   ORVO_FUZZ_WORKERS   worker processes per target (default 2)
#   ORVO_FUZZ_PARALLEL  targets run at the same time (default 3)
#   ORVO_JOBS           parallel jobs of the build (default: all cores)
#
# Each target runs from a copy of its binary taken before the first run
# starts, so a rebuild meanwhile changes no run. A failing input stays as crash-*, leak-*, timeout-* or
# oom-* in the target's folder; run the binary on it alone to replay it,
# and add it to the seed corpus once the fault is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

if [[ $# -lt 1 || ! "$1" =~ ^[0-9]+$ ]]; then
  echo "usage: tools/fuzz.sh SECONDS [TARGET...]" >&2
  exit 2
fi
seconds="$1"
shift
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  for f in tests/fuzz/fuzz_*.cpp; do
    n="$(basename "$f" .cpp)"
    targets+=("${n#fuzz_}")
  done
fi
for t in "${targets[@]}"; do
  if [[ ! -f "tests/fuzz/fuzz_$t.cpp" ]]; then
    echo "no fuzz target '$t' (tests/fuzz/fuzz_$t.cpp)" >&2
    exit 2
  fi
done

out="${ORVO_FUZZ_DIR:-$HOME/fuzz}"
workers="${ORVO_FUZZ_WORKERS:-2}"
parallel="${ORVO_FUZZ_PARALLEL:-3}"
jobs="${ORVO_JOBS:-$(nproc)}"

[[ -f build-asan/CMakeCache.txt ]] || bash tools/configure-asan.sh
cmake --build build-asan -j"$jobs" --target "${targets[@]/#/fuzz_}" >/dev/null

source tools/sanitizer-env.sh ""  # no log path: each run keeps its own log
export QT_QPA_PLATFORM=offscreen

# Every target's folder gets its binary's copy now, before any run starts.
for t in "${targets[@]}"; do
  mkdir -p "$out/$t/corpus"
  cp build-asan/tests/fuzz/"fuzz_$t" "$out/$t/"
done

# One target: its folder holds the binary's copy, the corpus, the log and
# any failing input.
run() {
  local t="$1" dir="$out/$1"
  rm -f "$dir/log"
  touch "$dir/.started"
  (cd "$dir" && "./fuzz_$t" -fork="$workers" -max_total_time="$seconds" -timeout=25 \
      -print_final_stats=1 -artifact_prefix="$dir/" corpus "$root/tests/fuzz/corpus/$t" >log 2>&1) || true
}

echo "fuzzing ${targets[*]} for $seconds s each, $workers workers each, $parallel at a time, in $out"
running=0
for t in "${targets[@]}"; do
  run "$t" &
  running=$((running + 1))
  if [[ $running -ge $parallel ]]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

status=0
printf '%-12s %14s %8s  %s\n' target inputs corpus failures
for t in "${targets[@]}"; do
  dir="$out/$t"
  # The last progress line of the fork's log counts the inputs of all workers.
  inputs="$(grep -aoE '^#[0-9]+' "$dir/log" | tail -1 | tr -d '#')"
  corpus="$(find "$dir/corpus" -type f | wc -l)"
  # Only what this run found: earlier failures may still lie there.
  failures="$(cd "$dir" && find . -maxdepth 1 -newer .started \( -name 'crash-*' -o -name 'leak-*' \
      -o -name 'timeout-*' -o -name 'oom-*' \) -printf '%f ' || true)"
  printf '%-12s %14s %8s  %s\n' "$t" "${inputs:-?}" "$corpus" "${failures:-none}"
  if [[ -n "$failures" ]]; then
    status=1
    grep -a -m1 -E 'oracle failed|ERROR: (Address|Leak|libFuzzer)|runtime error' "$dir/log" | sed 's/^/    /' || true
  fi
done
exit $status
