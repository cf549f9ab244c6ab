#!/usr/bin/env bash
# dpkg-shlibdeps for the Debian package, without the modules the program can
# live without: their libraries are recommended, not depended on, so the
# package installs on a machine without them and the program starts there.
# CPack calls this in place of dpkg-shlibdeps with the package's ELF files.
set -euo pipefail
args=()
for arg in "$@"; do
    case "$arg" in
    */pluvarin_speech.so) ;;
    *) args+=("$arg") ;;
    esac
done
exec dpkg-shlibdeps "${args[@]}"
