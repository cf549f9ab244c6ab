#!/usr/bin/env bash
# Installs what is missing, checks that the C++ sources are formatted
# (.clang-format), then builds and runs every test twice: in the release build
# and in the AddressSanitizer + UndefinedBehaviorSanitizer build.
# GUI tests run headless (offscreen). Any failure or sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
export QT_QPA_PLATFORM=offscreen

# The speech service and the sound player need a sound server to play into.
# The tests get one of their own, with a sink that plays into nothing at the
# pace of real sound, in a runtime folder of their own, so that they neither
# depend on the desktop's sound nor make any.
runtime_dir=$(mktemp -d /tmp/pluvarin-test-runtime.XXXXXX)
chmod 700 "$runtime_dir"
stop_sound_server() {
    XDG_RUNTIME_DIR="$runtime_dir" pactl exit >/dev/null 2>&1 || true
    pkill -f "speech-dispatcher.*$runtime_dir" >/dev/null 2>&1 || true
    rm -rf "$runtime_dir"
}
trap stop_sound_server EXIT
export XDG_RUNTIME_DIR="$runtime_dir"
unset PULSE_SERVER
if ! pulseaudio --daemonize=yes --exit-idle-time=-1 --disallow-exit=no -n \
    --load=module-native-protocol-unix --load=module-null-sink \
    --log-target=file:"$runtime_dir/pulseaudio.log" >/dev/null 2>&1; then
    echo "warning: no sound server for the tests; the test of the real voice will be skipped" >&2
fi

echo "== format"
find src tests bench fuzz -name '*.cpp' -o -name '*.h' | sort |
    xargs clang-format --dry-run --Werror
for preset in release sanitize; do
    echo "== $preset build"
    scripts/build.sh "$preset"
    echo "== $preset tests"
    ctest --preset "$preset" -j "$(nproc)"
done
