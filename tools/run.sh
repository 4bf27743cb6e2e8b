#!/usr/bin/env bash
# Installs what is missing, builds Orvo and starts it.
set -euo pipefail
here="$(dirname "$0")"
bash "$here/deps.sh"
bash "$here/build.sh"
exec "$here/../build/orvo" "$@"
