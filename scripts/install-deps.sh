#!/usr/bin/env bash
# Installs the Debian packages that Pluvarin needs to build, test and run,
# and only those that are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
    # toolchain
    cmake g++ make
    # Qt 6: widgets, rich text, printing, images; sound; SVG icons; Spanish dialog texts
    qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-translations-l10n
    # decoding only the shown part of the backdrop picture
    libjpeg-dev
    # Arial-compatible fonts
    fonts-liberation2
    # tests and benchmarks
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    # reading back the text of a printed PDF in the printing tests
    poppler-utils
    # running the program on a machine without a display
    xvfb xauth
)
if [[ "${1:-}" == "--bench" ]]; then
    packages+=(unrtf time)
fi
if [[ "${1:-}" == "--fuzz" ]]; then
    packages+=(clang libclang-rt-dev)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
