#!/usr/bin/env bash
# Installs what is missing, builds Orvo, runs every test, then the unit and
# window tests again in TZ=Europe/Belgrade (tools/test-zone.sh), builds the
# tests again under the sanitizers and runs them there with the fuzz targets'
# short runs (tools/sanitize.sh), then builds the Debian package and checks it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bash "$here/deps.sh"
bash "$here/build.sh"
(cd "$here/../build" && ctest --output-on-failure -j"$(nproc)")
bash "$here/test-zone.sh" Europe/Belgrade
bash "$here/sanitize.sh"
bash "$here/package-test.sh"
