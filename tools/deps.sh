#!/usr/bin/env bash
# Installs the Debian packages Orvo needs to build, run and test, when any is
# missing. Quick when everything is there already.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-serialport-dev libgl-dev
  # lrelease and its CMake functions: the Serbian texts of Qt's dialogs and of orvoctl.
  qt6-l10n-tools qt6-tools-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation2 poppler-utils
  # The time zones: the tests run a second time in Europe/Belgrade.
  tzdata
  xvfb x11-utils
  librsvg2-bin dpkg-dev file desktop-file-utils appstream
  # Manual pages made from the programs' --help, read back with man, and
  # Debian's package checker.
  help2man man-db lintian
  # The bridge of the test of orvoctl with a register on the network.
  socat
  # The sanitizer stage and the fuzz targets: clang with the runtimes of
  # AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer.
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
