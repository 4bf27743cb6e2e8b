#!/usr/bin/env bash
# Builds the Debian package into ./build-pkg as Debian builds its own: the
# programs alone, without tests or benchmarks, with the distribution's
# compiler and linker flags (fortified functions, stack protector, full
# RELRO with BIND_NOW; the compiler makes PIE by default). The package is
# build-pkg/orvo_<version>_<arch>.deb; tools/package-test.sh checks it.
set -euo pipefail
cd "$(dirname "$0")/.."

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)

# RelWithDebInfo as in build/, so the package runs the code the tests ran;
# its -O2 -g match the distribution's.
cmake -S . -B build-pkg \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVO_TESTS=OFF -DORVO_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null

# ORVO_JOBS=N sets the parallel jobs, as for the sanitizer stage.
jobs=${ORVO_JOBS:-$(nproc)}
if [ "$jobs" -gt 8 ]; then jobs=8; fi
# CPack builds whatever is out of date once more before it installs; that
# build runs in parallel too.
CMAKE_BUILD_PARALLEL_LEVEL=$jobs cmake --build build-pkg --target package
