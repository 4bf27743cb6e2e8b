#!/usr/bin/env bash
# Runs the unit and window tests of build/ again in a time zone with summer
# time (Europe/Belgrade unless a zone is given): the register's clock is
# this computer's wall-clock time, which a run in UTC alone cannot check.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
zone="${1:-Europe/Belgrade}"
# Without the zone's data the C library falls back to UTC without a word:
# then this stage would check nothing.
if [ ! -f "/usr/share/zoneinfo/$zone" ] ||
   [ "$(TZ="$zone" date -d 2025-01-15T12:00Z +%z)" = "$(TZ="$zone" date -d 2025-07-15T12:00Z +%z)" ]; then
  echo "test-zone.sh: no summer time in zone $zone (tzdata missing?)" >&2
  exit 1
fi
echo "Unit and window tests in TZ=$zone"
cd "$here/../build"
TZ="$zone" ctest --output-on-failure -j"$(nproc)" -L '^(unit|window)$'
