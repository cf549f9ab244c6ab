#!/usr/bin/env bash
# Installs what is missing, builds Pluvarin and starts it on the demo library.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    cat >&2 <<'MSG'
There is no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
Run the program inside a virtual X server instead:

    xvfb-run -s "-screen 0 1280x1024x24" scripts/run.sh
MSG
    exit 1
fi
exec build/release/bin/pluvarin
