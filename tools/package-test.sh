#!/usr/bin/env bash
# Builds the Debian package from ./build and checks what a user would get:
# its name and control fields, its file list, the desktop entry and the
# metainfo, the icons, the same files from `cmake --install`, and that the
# installed tool starts. Run after tools/build.sh; tools/test.sh calls it.
set -uo pipefail
cd "$(dirname "$0")/.."

passed=0
failed=0
# check NAME COMMAND...: runs the command and counts the result.
check() {
  local name=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
    echo "ok      $name"
  else
    failed=$((failed + 1))
    echo "FAILED  $name"
  fi
}
finish() {
  echo "package: $passed passed, $failed failed"
  exit $((failed > 0))
}

version=$(sed -n 's/^project(Orvo VERSION \([0-9][0-9.]*\).*/\1/p' CMakeLists.txt)
if [ -z "$version" ]; then
  echo "no version in project(Orvo VERSION ...) of CMakeLists.txt"
  failed=1
  finish
fi
arch=$(dpkg --print-architecture)
deb=build/orvo_${version}_${arch}.deb
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

rm -f "$deb"
# CPack checks the build once more before it installs; let that check run
# in parallel too.
jobs=$(nproc)
if [ "$jobs" -gt 8 ]; then jobs=8; fi
if ! CMAKE_BUILD_PARALLEL_LEVEL=$jobs cmake --build build --target package >"$scratch/package.log" 2>&1; then
  cat "$scratch/package.log"
  failed=1
  finish
fi
check "the package is $deb" test -f "$deb"
[ -f "$deb" ] || finish

field() { dpkg-deb --field "$deb" "$1"; }
check "its version is the project's ($version)" test "$(field Version)" = "$version"
check "it is package orvo for $arch" test "$(field Package) $(field Architecture)" = "orvo $arch"
depends=$(field Depends)
has_all() {
  local text=$1 word
  shift
  for word in "$@"; do
    grep -qw -- "$word" <<<"$text" || { echo "        missing: $word"; return 1; }
  done
}
check "its dependencies name the Qt 6 runtime" \
  has_all "$depends" libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6 libqt6printsupport6
check "its description explains the dialout group" has_all "$(field Description)" dialout usermod

# Every file the package holds, and nothing else.
app_id=$(sed -n 's/^ORVO_APP_ID:STRING=//p' build/CMakeCache.txt)
expected=(
  usr/bin/orvo
  usr/bin/orvoctl
  usr/bin/regsim
  usr/share/applications/orvo.desktop
  usr/share/icons/hicolor/scalable/apps/orvo.svg
  usr/share/metainfo/$app_id.metainfo.xml
)
sizes=(16 32 48 64 128 256)
for s in "${sizes[@]}"; do expected+=("usr/share/icons/hicolor/${s}x${s}/apps/orvo.png"); done
printf '%s\n' "${expected[@]}" | sort >"$scratch/expected"
dpkg-deb --contents "$deb" >"$scratch/contents"
awk '$6 !~ /\/$/ { sub(/^\.\//, "", $6); print $6 }' "$scratch/contents" | sort >"$scratch/files"
check "it holds exactly the expected files" diff -u "$scratch/expected" "$scratch/files"
check "every entry belongs to root" test -z "$(awk '$2 != "root/root"' "$scratch/contents")"

root=$scratch/root
dpkg-deb --extract "$deb" "$root"

# Prints the validator's complaints and fails on any, hints included.
silent_ok() {
  local out
  out=$("$@" 2>&1) && [ -z "$out" ] || { echo "$out" | sed 's/^/        /'; return 1; }
}
desktop=$root/usr/share/applications/orvo.desktop
check "desktop-file-validate accepts the desktop entry" silent_ok desktop-file-validate "$desktop"
entry() { sed -n "s/^$1=//p" "$desktop"; }
check "the entry starts the installed binary" test -x "$root/usr/bin/$(entry Exec)"
icons_installed() {
  local name=$1 s
  [ -f "$root/usr/share/icons/hicolor/scalable/apps/$name.svg" ] || return 1
  for s in "${sizes[@]}"; do
    [ -f "$root/usr/share/icons/hicolor/${s}x${s}/apps/$name.png" ] || return 1
  done
}
check "the entry's icon is installed at every size" icons_installed "$(entry Icon)"
png_size_ok() {
  local s png
  for s in "${sizes[@]}"; do
    png=$root/usr/share/icons/hicolor/${s}x${s}/apps/orvo.png
    file "$png" | grep -q "PNG image data, $s x $s," || { echo "        ${s}x${s}: $(file -b "$png")"; return 1; }
  done
}
check "each PNG icon has its folder's size" png_size_ok

metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
# Prints the command's output only when it fails.
quiet() {
  local out
  out=$("$@" 2>&1) || { echo "$out" | sed 's/^/        /'; return 1; }
}
check "appstreamcli validates the metainfo" quiet appstreamcli validate --no-net "$metainfo"
check "the metainfo's release is the project's version" \
  grep -q "<release version=\"$version\"" "$metainfo"
check "the metainfo launches the installed desktop entry" \
  grep -q '<launchable type="desktop-id">orvo.desktop</launchable>' "$metainfo"

# The tool has no options: it must still be running, showing its window,
# when timeout ends it (exit 124); anything else is a crash or a refusal.
starts_offscreen() {
  local rc
  QT_QPA_PLATFORM=offscreen timeout 5 "$1" >"$scratch/run.log" 2>&1
  rc=$?
  [ "$rc" -eq 124 ] || { echo "        exit $rc"; sed 's/^/        /' "$scratch/run.log"; return 1; }
}
check "the installed orvo starts offscreen and keeps running" starts_offscreen "$root/usr/bin/orvo"
check "the installed regsim runs" silent_ok bash -c '"$1" --help >/dev/null' _ "$root/usr/bin/regsim"
check "the installed orvoctl runs" silent_ok bash -c '"$1" --help >/dev/null' _ "$root/usr/bin/orvoctl"

# `cmake --install` puts the same files under its prefix.
prefix=$scratch/prefix
cmake --install build --prefix "$prefix" >"$scratch/install.log" 2>&1 || cat "$scratch/install.log"
(cd "$prefix" && find . -type f -printf 'usr/%P\n' | sort) >"$scratch/installed"
check "cmake --install gives the package's files" diff -u "$scratch/files" "$scratch/installed"

finish
