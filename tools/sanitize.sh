#!/usr/bin/env bash
# Builds the tests a second time with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer into ./build-asan and runs the whole suite
# there, the fuzz targets' short runs included. Any sanitizer report fails
# the run. Needs clang with libFuzzer (tools/deps.sh installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
jobs="${ORVO_JOBS:-$(nproc)}"

bash tools/configure-asan.sh
cmake --build build-asan -j"$jobs"

# Leaks are looked for at every exit; the suppressions cover only what the
# platform libraries keep at start-up. Every report, also one from a child
# such as regsim, is written to reports/ and fails the run.
reports="$root/build-asan/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
common="log_path=$reports/report:log_exe_name=1"
export ASAN_OPTIONS="$common:detect_leaks=1:abort_on_error=1:check_initialization_order=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="$common:print_stacktrace=1:halt_on_error=1"

cd build-asan
status=0
ctest --output-on-failure -j"$jobs" || status=1

if compgen -G "$reports/report*" >/dev/null; then
  echo "Sanitizer reports:" >&2
  cat "$reports"/report* >&2
  status=1
fi
exit $status
