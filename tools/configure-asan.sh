#!/usr/bin/env bash
# Configures ./build-asan: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, as the sanitizer stage (tools/sanitize.sh) and
# the long fuzz runs (tools/fuzz.sh) both build it.
set -euo pipefail
cd "$(dirname "$0")/.."

flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# Coverage for the fuzz targets in every library they drive; the plain
# tests only carry the counters.
flags="$flags -fsanitize=fuzzer-no-link"

cmake -S . -B build-asan \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DORVO_BENCH=OFF >/dev/null
