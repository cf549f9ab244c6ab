#!/usr/bin/env bash
# Installs what is missing, checks that the C++ sources are formatted
# (.clang-format), then builds and runs every test twice: in the release build
# and in the AddressSanitizer + UndefinedBehaviorSanitizer build.
# GUI tests run headless (offscreen). Any failure or sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
echo "== format"
find src tests bench fuzz -name '*.cpp' -o -name '*.h' | sort |
    xargs clang-format --dry-run --Werror
for preset in release sanitize; do
    echo "== $preset build"
    scripts/build.sh "$preset"
    echo "== $preset tests"
    ctest --preset "$preset" -j "$(nproc)"
done
