#!/usr/bin/env bash
# Builds the Debian package of Pluvarin from the release build:
# build/release/package/pluvarin_<version>_<arch>.deb. Install it with
#   sudo apt install ./build/release/package/pluvarin_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release
rm -f build/release/package/pluvarin_*.deb
(cd build/release && cpack -G DEB)
ls build/release/package/pluvarin_*.deb
