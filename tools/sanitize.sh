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

# Every report, also one from a child such as regsim, is written to
# reports/ and fails the run.
reports="$root/build-asan/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
source tools/sanitizer-env.sh "log_path=$reports/report:log_exe_name=1"

cd build-asan
status=0
ctest --output-on-failure -j"$jobs" || status=1

if compgen -G "$reports/report*" >/dev/null; then
  echo "Sanitizer reports:" >&2
  cat "$reports"/report* >&2
  status=1
fi
exit $status
