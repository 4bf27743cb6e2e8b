#!/usr/bin/env bash
# Configures and builds Orvo into ./build: everything, or only the targets
# named (bash tools/build.sh orvo regsim).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
if [ $# -gt 0 ]; then targets=(--target "$@"); fi
cmake --build build -j"$(nproc)" "${targets[@]}"
