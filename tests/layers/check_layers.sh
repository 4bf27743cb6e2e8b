#!/usr/bin/env bash
# Checks that the layers link only what they may:
#  - regsim's dynamic section names no Qt Gui and no Qt Widgets library,
#    and orvoctl's no Qt Widgets library;
#  - no file of the Qt Core layers includes a Qt header from outside Qt Core
#    (the serial layer may add Qt SerialPort).
# Usage: check_layers.sh <regsim binary> <source root> <QtCore include dir> <QtSerialPort include dir> <orvoctl binary>
set -euo pipefail
regsim="$1" src="$2/src" core_inc="$3" serial_inc="$4" orvoctl="$5"
fail=0

needed="$(readelf -d "$regsim" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')"
if [ -z "$needed" ]; then
  echo "regsim: no dynamic section read from $regsim"; exit 1
fi
if grep -E 'libQt6(Gui|Widgets|OpenGL|PrintSupport)' <<<"$needed"; then
  echo "regsim links a Qt library beyond Core (above)"; fail=1
fi

ctl_needed="$(readelf -d "$orvoctl" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')"
if [ -z "$ctl_needed" ]; then
  echo "orvoctl: no dynamic section read from $orvoctl"; exit 1
fi
if grep -E 'libQt6(Widgets|PrintSupport|OpenGLWidgets)' <<<"$ctl_needed"; then
  echo "orvoctl links Qt Widgets (above)"; fail=1
fi

# Every <Q...> header a layer includes must be one of its allowed modules'.
check_dir() {
  local dir="$1"; shift
  local f h
  while IFS= read -r line; do
    f="${line%%:*}"
    h="$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<\(Q[A-Za-z/]*\)>.*/\1/p' <<<"${line#*:}")"
    [ -n "$h" ] || continue
    local found=0 inc
    for inc in "$@"; do
      if [ -e "$inc/${h#*/}" ] || [ -e "$inc/../$h" ]; then found=1; fi
    done
    if [ "$found" -eq 0 ]; then
      echo "$f includes <$h>, which is not a header of ${dir##*/}'s Qt modules"; fail=1
    fi
  done < <(grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$src/$dir" || true)
}
for d in link params catalogue exchange profile sim session; do check_dir "$d" "$core_inc"; done
check_dir serial "$core_inc" "$serial_inc"

if [ "$fail" -eq 0 ]; then
  echo "layers: regsim needs $(tr '\n' ' ' <<<"$needed")"
  echo "layers: orvoctl needs $(tr '\n' ' ' <<<"$ctl_needed")"
  echo "layers: the core, simulator, session and serial folders include Qt Core (and Qt SerialPort) headers only"
fi
exit "$fail"
