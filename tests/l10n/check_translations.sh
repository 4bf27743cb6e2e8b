#!/usr/bin/env bash
# Every text the window, its dialogs and orvoctl show has its English and its
# Serbian Latin: lists each text without one and fails when there is any.
#   check_translations.sh LUPDATE CHECK_QM SOURCE_DIR ORVO_LATIN_QM QTBASE_LATIN_QM ORVOCTL_LATIN_QM
# English: the window's texts (src/) in orvo_en.ts, found by lupdate; orvoctl's
# own texts are English. Serbian Latin: every text of orvo_en.ts as lupdate
# updates it from the sources, of qtbase_sr.ts and of orvoctl_sr.ts
# as committed, in the .qm files made at build time.
set -uo pipefail
lupdate=$1 check_qm=$2 root=$3 orvo_qm=$4 qtbase_qm=$5 orvoctl_qm=$6
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
bash "$here/check_ts.sh" "$lupdate" "$root/src" "$root/src/translations/orvo_en.ts" "$work/orvo.ts" || status=1
# orvoctl's own texts: orvoctl_translations checks that its .ts holds every
# one of them, so its Latin is checked against that file.
"$check_qm" "$work/orvo.ts" "$orvo_qm" "$root/src/translations/qtbase_sr.ts" "$qtbase_qm" \
  "$root/tools/orvoctl/orvoctl_sr.ts" "$orvoctl_qm" || status=1
exit $status
