#!/bin/sh
# Writes OUTPUT, the Debian changelog of PACKAGE made from CHANGELOG.md,
# compressed the way Debian ships it (gzip -9n: no name, no time stamp).
# Each version there is a heading "## VERSION (YYYY-MM-DD)" followed by items
# "- text" with continuation lines indented by two spaces; text before the
# first heading is the file's own introduction and is left out. Anything
# else, a bad date, or a newest version other than VERSION is an error, so a
# release cannot be packaged with a changelog that does not name it.
# Usage: debian-changelog.sh CHANGELOG.md PACKAGE VERSION "Name <address>" OUTPUT
set -eu
if [ $# -ne 5 ]; then
  echo "usage: $0 CHANGELOG.md PACKAGE VERSION MAINTAINER OUTPUT" >&2
  exit 2
fi
in=$1 package=$2 version=$3 maintainer=$4 out=$5
[ -r "$in" ] || { echo "$in: cannot read" >&2; exit 1; }
text=$out.text
trap 'rm -f "$text" "$out.tmp"' EXIT

LC_ALL=C awk -v package="$package" -v version="$version" -v maintainer="$maintainer" -v file="$in" '
function fail(msg) {
  printf "%s:%d: %s\n", file, NR, msg > "/dev/stderr"
  failed = 1
  exit 1
}
function finish_entry() {
  if (!open) return
  if (!items) fail("version " current " lists no change")
  printf "\n -- %s  %s\n", maintainer, stamp
  open = 0
}
/^## / {
  if (!match($0, /^## [0-9][0-9A-Za-z.+~]* \([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\)$/))
    fail("a version heading is \"## VERSION (YYYY-MM-DD)\"")
  finish_entry()
  current = $2
  date = substr($3, 2, 10)
  if (entries == 0 && current != version)
    fail("the newest version is " current ", the project is at " version ": add its entry")
  if (current in seen) fail("version " current " is listed twice")
  seen[current] = 1
  # date checks the day exists; -R gives the form the Debian changelog needs.
  cmd = "date -u -R -d " date " 2>/dev/null"
  stamp = ""
  cmd | getline stamp
  close(cmd)
  if (stamp == "") fail("no such day: " date)
  if (entries > 0) print ""
  printf "%s (%s) unstable; urgency=medium\n\n", package, current
  entries++
  open = 1
  items = 0
  next
}
!entries { next }
/^$/ { next }
/^- / { print "  * " substr($0, 3); items++; next }
/^  [^ ]/ && items { print "    " substr($0, 3); next }
{ fail("inside a version, a line is an item \"- text\" or its continuation \"  text\"") }
END {
  if (failed) exit 1
  if (!entries) { printf "%s: no version heading \"## VERSION (YYYY-MM-DD)\"\n", file > "/dev/stderr"; exit 1 }
  finish_entry()
}
' "$in" >"$text"
gzip -9n -c "$text" >"$out.tmp"
mv "$out.tmp" "$out"
