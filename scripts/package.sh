#!/usr/bin/env bash
# Builds the Debian package of GZR in build-package/ with Debian's own
# compiler and linker flags (hardening included) and prints the package's
# path on the last line.
#   scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

scripts/install-deps.sh >&2
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_FLAGS="$CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" >&2
cmake --build build-package -j"$jobs" >&2
rm -f build-package/gzr_*.deb
(cd build-package && cpack -G DEB >&2)
ls "$PWD"/build-package/gzr_*.deb
