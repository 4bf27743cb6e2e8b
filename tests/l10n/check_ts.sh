#!/usr/bin/env bash
# Every text a program's sources hand to tr() has its translation in the
# program's .ts file: lupdate run over the sources into a copy of the file
# finds no text without one, and none the sources no longer have.
#   check_ts.sh LUPDATE SOURCE_FOLDER TS_FILE [LUPDATE_OPTION...]
set -euo pipefail
lupdate=$1 sources=$2 ts=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/copy.ts"
"$lupdate" -silent -locations none "$@" "$sources" -ts "$work/copy.ts"
if grep -n -B3 'type="unfinished"\|type="vanished"\|type="obsolete"' "$work/copy.ts"; then
  echo "$ts: the texts above have no translation, or are no longer in $sources (run lupdate, then translate)"
  exit 1
fi
echo "$ts: every text translated"
