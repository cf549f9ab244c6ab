#!/usr/bin/env bash
# Installs the Debian packages that Pluvarin needs to build, test and run,
# and only those that are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
    # toolchain, and the format check of the tests
    cmake g++ make clang-format
    # Qt 6: widgets, rich text, printing, images; sound; SVG icons; Spanish dialog texts
    qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-translations-l10n
    # the full-text index of the whole library, and snippets inflated from it
    libsqlite3-dev zlib1g-dev
    # speaking words and reading aloud: Qt Text to Speech (its CMake package needs
    # the QML development files), its engine for speech-dispatcher, and the
    # speech service with a voice that speaks Spanish
    qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
    speech-dispatcher speech-dispatcher-espeak-ng
    # Arial-compatible fonts
    fonts-liberation2
    # base forms and synonyms of looked-up words: Hunspell with the Spanish
    # dictionary, MyThes with the Spanish thesaurus
    pkgconf libhunspell-dev hunspell-es libmythes-dev mythes-es
    # tests and benchmarks
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    # reading back the text of a printed PDF in the printing tests
    poppler-utils
    # running the program on a machine without a display
    xvfb xauth
    # making the Debian package and checking it, its desktop entry and its description
    dpkg-dev file desktop-file-utils appstream lintian
)
# The tests give the speech service a sound server of their own that plays
# into nothing (scripts/test.sh), so the real voice is heard out to its end.
if [[ "${1:-}" == "--test" ]]; then
    packages+=(pulseaudio pulseaudio-utils)
fi
if [[ "${1:-}" == "--bench" ]]; then
    packages+=(unrtf time)
fi
if [[ "${1:-}" == "--fuzz" ]]; then
    packages+=(clang libclang-rt-dev)
fi
# Only for making the artwork and the word media again (scripts/make_*.py).
if [[ "${1:-}" == "--media" ]]; then
    packages+=(python3-pil librsvg2-bin espeak-ng)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "Missing Debian packages: ${missing[*]}" >&2
        echo "This script needs root or sudo to install them. As root, run:" >&2
        echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
