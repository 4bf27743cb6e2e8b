#!/usr/bin/env bash
# Installs what is missing, builds the two programs (not the tests and
# benchmarks, which tools/test.sh builds) and starts the tool.
set -euo pipefail
here="$(dirname "$0")"
bash "$here/deps.sh"
bash "$here/build.sh" orvo regsim
exec "$here/../build/orvo" "$@"
