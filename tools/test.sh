#!/usr/bin/env bash
# Installs what is missing, builds Orvo, runs every test, then builds the
# Debian package and checks it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bash "$here/deps.sh"
bash "$here/build.sh"
(cd "$here/../build" && ctest --output-on-failure -j"$(nproc)")
bash "$here/package-test.sh"
