#!/usr/bin/env bash
# Every text a program's sources mark for translation (tr(), QT_TRANSLATE_NOOP,
# ORVO_TEXT) has its translation in the program's .ts file: lupdate run over
# the sources into a copy of the file finds no text without one, and none the
# sources no longer have. Each such text is listed as "context | source".
#   check_ts.sh LUPDATE SOURCE_FOLDER TS_FILE [UPDATED_COPY]
# UPDATED_COPY, when given, keeps the copy lupdate made, with the texts the
# sources have now.
set -euo pipefail
lupdate=$1 sources=$2 ts=$3 keep=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/copy.ts"
"$lupdate" -silent -locations none -tr-function-alias QT_TRANSLATE_NOOP+=ORVO_TEXT "$sources" -ts "$work/copy.ts"
[ -z "$keep" ] || cp "$work/copy.ts" "$keep"
# lupdate writes one element a line: the context's name, then each message's
# source and translation.
missing=$(awk '
  function text(line, tag) { sub(".*<" tag "[^>]*>", "", line); sub("</" tag ">.*", "", line); return line }
  /<name>/ { context = text($0, "name") }
  /<source>/ { source = text($0, "source") }
  /<translation type="(unfinished|vanished|obsolete)"/ {
    match($0, /type="[a-z]+"/)
    why = substr($0, RSTART + 6, RLENGTH - 7)
    why = why == "unfinished" ? "no translation" : "no longer in the sources"
    gsub(/&quot;/, "\"", source); gsub(/&apos;/, "'\''", source); gsub(/&lt;/, "<", source); gsub(/&gt;/, ">", source); gsub(/&amp;/, "\\&", source)
    print "  " context " | " source " (" why ")"
  }' "$work/copy.ts")
if [ -n "$missing" ]; then
  echo "$ts: $(echo "$missing" | wc -l) texts without a translation, or no longer in $sources (run lupdate, then translate):"
  echo "$missing"
  exit 1
fi
echo "$ts: every text translated"
