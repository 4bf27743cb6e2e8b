#!/usr/bin/env bash
# Installs what is missing, builds Orvo and runs every test; then builds the
# tests again under the sanitizers and runs them there with the fuzz targets'
# short runs (tools/sanitize.sh).
set -euo pipefail
here="$(dirname "$0")"
bash "$here/deps.sh"
bash "$here/build.sh"
(cd "$here/../build" && ctest --output-on-failure -j"$(nproc)")
bash "$here/sanitize.sh"
