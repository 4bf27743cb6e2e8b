#!/usr/bin/env bash
# Builds the Debian package (tools/package.sh, into ./build-pkg) and checks
# what a user would get: its name and control fields, its file list, the
# desktop entry and the metainfo, the icons, the licence, the changelog and
# the manual pages, the programs' hardening, lintian's verdict, the same
# files from `cmake --install`, and that the installed tool starts.
# tools/test.sh calls it.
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
deb=build-pkg/orvo_${version}_${arch}.deb
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

rm -f "$deb"
if ! bash tools/package.sh >"$scratch/package.log" 2>&1; then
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
app_id=$(sed -n 's/^ORVO_APP_ID:STRING=//p' build-pkg/CMakeCache.txt)
expected=(
  usr/bin/orvo
  usr/bin/orvoctl
  usr/bin/regsim
  usr/share/doc/orvo/changelog.gz
  usr/share/doc/orvo/copyright
  usr/share/man/man1/orvo.1.gz
  usr/share/man/man1/orvoctl.1.gz
  usr/share/man/man1/regsim.1.gz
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

check "the metainfo states the licence and the developer" \
  has_all "$(grep -E '<(project|metadata)_license>|<developer_name>' "$metainfo")" \
  '<project_license>MIT' '<metadata_license>CC0-1.0' '<developer_name>Orvo developers'

# The licence: Debian's machine-readable copyright file, holding LICENSE.
copyright=$root/usr/share/doc/orvo/copyright
licence_is_LICENSE() {
  # The text after "License: Expat" on its own line, indentation and the
  # lone full stops of empty lines undone.
  # The text follows the stand-alone paragraph "License: Expat" (the one
  # after an empty line), not the Files paragraph's field.
  awk 'found && /^ / { sub(/^ /, ""); if ($0 == ".") $0 = ""; print; next }
       found { exit } /^License: Expat$/ && prev == "" { found = 1 } { prev = $0 }' "$copyright" >"$scratch/licence"
  diff -u LICENSE "$scratch/licence"
}
check "the copyright file is machine-readable and names MIT (Expat)" \
  has_all "$(head -1 "$copyright"; grep -E '^(Files|License|Copyright):' "$copyright")" \
  copyright-format/1.0 'Files: \*' 'License: Expat' 'Copyright: 2026 Orvo developers'
check "the copyright file holds LICENSE word for word" licence_is_LICENSE

# The changelog, made from CHANGELOG.md, signed by the package's maintainer.
changelog_is_the_packages() {
  gzip -dc "$root/usr/share/doc/orvo/changelog.gz" >"$scratch/changelog" || return 1
  local got want
  got=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)/$(dpkg-parsechangelog -l "$scratch/changelog" -S Maintainer)
  want=$version/$(field Maintainer)
  [ "$got" = "$want" ] || { echo "        changelog $got, package $want"; return 1; }
}
check "the changelog's newest entry is this version, by the maintainer" changelog_is_the_packages
# The generator refuses a CHANGELOG.md it cannot turn into a true changelog,
# writing nothing.
refuses_changelog() {
  local name=$1 text=$2
  printf '%b' "$text" >"$scratch/$name.md"
  if sh packaging/debian-changelog.sh "$scratch/$name.md" orvo 1.0 "A <a@example.org>" "$scratch/$name.gz" 2>"$scratch/$name.err"; then
    echo "        taken: $name"
    return 1
  fi
  [ ! -e "$scratch/$name.gz" ] || { echo "        $name: wrote a changelog"; return 1; }
  [ -s "$scratch/$name.err" ] || { echo "        $name: no reason given"; return 1; }
}
refusals=(
  "newest-not-the-version|## 0.9 (2026-01-05)\n\n- a change\n"
  "no-such-day|## 1.0 (2026-02-30)\n\n- a change\n"
  "no-change|## 1.0 (2026-01-05)\n\n## 0.9 (2026-01-04)\n\n- a change\n"
  "free-text|## 1.0 (2026-01-05)\n\nA change.\n"
  "version-twice|## 1.0 (2026-01-05)\n\n- a change\n\n## 1.0 (2026-01-04)\n\n- b\n"
  "no-version|# Changelog\n\nNothing yet.\n"
)
for r in "${refusals[@]}"; do
  check "the changelog generator refuses: ${r%%|*}" refuses_changelog "${r%%|*}" "${r#*|}"
done

# Manual pages: one for every program, without a warning from man, found
# by man once installed.
programs=()
for p in "$root"/usr/bin/*; do programs+=("$(basename "$p")"); done
man_pages_ok() {
  local p page out
  for p in "${programs[@]}"; do
    page=$root/usr/share/man/man1/$p.1.gz
    [ -f "$page" ] || { echo "        no page for $p"; return 1; }
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$out" ] || { echo "$out" | sed "s/^/        $p: /"; return 1; }
    out=$(LC_ALL=C.UTF-8 man -M "$root/usr/share/man" -P cat "$p" 2>&1) || { echo "        man $p: $out"; return 1; }
    grep -qE "^ *$p +- " <<<"$out" || { echo "        man $p has no NAME line"; return 1; }
  done
}
check "every program has a manual page that man reads without a warning" man_pages_ok
# A page made from a program's --help holds every word of it, so the options
# and their texts (Cyrillic included) are all there. The headings help2man
# turns into sections of their own (USAGE, OPTIONS, ENVIRONMENT) are not
# words of the page.
help_pages_ok() {
  local p page
  for p in "${programs[@]}"; do
    page=$root/usr/share/man/man1/$p.1.gz
    [[ $(gzip -dc "$page" | sed -n 1p) == *'generated by help2man'* ]] || continue
    "$root/usr/bin/$p" --help | grep -vE '^(Usage|Options|Environment):' | tr -s ' \t' '\n\n' | sort -u >"$scratch/help.words"
    LC_ALL=C.UTF-8 MANWIDTH=1000 man -E UTF-8 -l "$page" 2>/dev/null | col -b | tr -s ' \t' '\n\n' | sort -u >"$scratch/page.words"
    comm -23 "$scratch/help.words" "$scratch/page.words" >"$scratch/missing"
    [ ! -s "$scratch/missing" ] || { echo "        $p's page lacks: $(tr '\n' ' ' <"$scratch/missing")"; return 1; }
  done
}
check "pages made from --help hold all of it" help_pages_ok
check "orvo's page covers the serial ports, dialout, DEMO and its files" \
  has_all "$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -E UTF-8 -l "$root/usr/share/man/man1/orvo.1.gz" 2>/dev/null | col -b)" \
  'SERIAL PORTS' dialout usermod DEMO FILES ART_serial.CSV /run/lock 'OPTIONS'

# Hardening: every program is a PIE with full RELRO (BIND_NOW), has the
# stack protector, and carries no .comment; the build took the
# distribution's fortify flag, and a program that calls libc functions with
# checked variants calls the checked ones.
# orvo's one such call, read() of a timerfd into its 8-byte counter, has its
# size proven at compile time, so the checked headers keep the plain read().
fortify_proven_at_compile_time=" orvo "
hardened() {
  local p=$1 f=$root/usr/bin/$1 dyn syms
  # Read once each and searched as text: grep -q at the end of a pipe would
  # cut readelf off, which pipefail counts as a failure.
  dyn=$(readelf -dW "$f")
  syms=$(readelf --dyn-syms -W "$f")
  grep -q 'Type: *DYN' <<<"$(readelf -hW "$f")" || { echo "        $p: not position-independent"; return 1; }
  grep -qE 'FLAGS_1.*\bPIE\b' <<<"$dyn" || { echo "        $p: no PIE flag"; return 1; }
  grep -qE '\(FLAGS\).*BIND_NOW|FLAGS_1.*\bNOW\b' <<<"$dyn" || { echo "        $p: no BIND_NOW"; return 1; }
  grep -q GNU_RELRO <<<"$(readelf -lW "$f")" || { echo "        $p: no RELRO"; return 1; }
  grep -q ' __stack_chk_fail@' <<<"$syms" || { echo "        $p: no stack protector"; return 1; }
  ! grep -qF ' .comment ' <<<"$(readelf -SW "$f")" || { echo "        $p: has a .comment section"; return 1; }
  [[ $fortify_proven_at_compile_time == *" $p "* ]] ||
    grep -qE ' __[a-z0-9_]+_chk@' <<<"$syms" || { echo "        $p: no fortified call"; return 1; }
}
cxxflags=$(sed -n 's/^CMAKE_CXX_FLAGS:STRING=//p' build-pkg/CMakeCache.txt)
ldflags=$(sed -n 's/^CMAKE_EXE_LINKER_FLAGS:STRING=//p' build-pkg/CMakeCache.txt)
check "the package was built with the distribution's hardening flags" \
  has_all "$cxxflags $ldflags" -D_FORTIFY_SOURCE=2 -fstack-protector-strong -z,relro -z,now
for p in "${programs[@]}"; do
  check "$p is hardened: PIE, full RELRO, stack protector, fortified, no .comment" hardened "$p"
done

# Lintian, Debian's package checker: no error and no warning; an
# informational or pedantic tag fails unless it is accepted here, with the
# reason it is.
accepted_tags=(
  # See fortify_proven_at_compile_time above: lintian finds no checked call
  # because the compiler proved the one candidate safe.
  "hardening-no-fortify-functions [usr/bin/orvo]"
)
lintian_clean() {
  local lint out tags t a ok=0
  lint=$(mktemp -d)
  cp "$deb" "$lint/"
  # Lintian should not run as root; when this runs as root it runs as nobody.
  local as_user=()
  if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody "$lint"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  out=$(cd "$lint" && HOME=$lint TMPDIR=$lint "${as_user[@]}" \
        lintian --info --display-info --pedantic --fail-on none "$lint/$(basename "$deb")" 2>&1)
  local rc=$?
  rm -rf "$lint"
  if [ $rc -ne 0 ]; then echo "$out" | sed 's/^/        /'; return 1; fi
  # Tag lines; lintian's "N:" lines are the explanations that follow them.
  tags=$(grep -E '^[EWIPXO]: ' <<<"$out")
  while IFS= read -r t; do
    [ -n "$t" ] || continue
    case $t in
      [IP]:*)
        for a in "${accepted_tags[@]}"; do
          [ "$t" = "${t:0:1}: orvo: $a" ] && continue 2
        done ;;
    esac
    echo "        $t"
    # The explanation lintian gives with the tag.
    awk -v t="$t" '$0 == t { on = 1; next } on && !/^N:/ { exit } on' <<<"$out" | sed 's/^/        /'
    ok=1
  done <<<"$tags"
  return $ok
}
check "lintian reports nothing but the accepted tags" lintian_clean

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
cmake --install build-pkg --prefix "$prefix" >"$scratch/install.log" 2>&1 || cat "$scratch/install.log"
(cd "$prefix" && find . -type f -printf 'usr/%P\n' | sort) >"$scratch/installed"
check "cmake --install gives the package's files" diff -u "$scratch/files" "$scratch/installed"

finish
