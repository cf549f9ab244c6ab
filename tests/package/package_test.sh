#!/usr/bin/env bash
# Checks of the Debian package, one step per call (ctest runs each as a test):
#   build          makes the package from the build with cpack
#   contents       unpacks it: the file list and the control fields
#   desktop-files  validates the desktop entry and the AppStream description
#   run            starts the unpacked program through its link, offscreen
#   lintian        no lintian error or warning
# Set by ctest: PLUVARIN_BUILD_DIR, PLUVARIN_SOURCE_DIR, PLUVARIN_VERSION,
# PLUVARIN_PACKAGE_WORK, PLUVARIN_WINDOW_PROBE.
set -euo pipefail

step="$1"
work="$PLUVARIN_PACKAGE_WORK"
version="$PLUVARIN_VERSION"
desktop_id="org.pluvarin.Pluvarin"
deb="$work/deb/pluvarin_${version}_$(dpkg --print-architecture).deb"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Unpacks the package into a fresh temporary root, removed on exit.
unpack() {
    scratch="$(mktemp -d)"
    trap 'rm -rf "$scratch"' EXIT
    root="$scratch/root"
    [[ -f "$deb" ]] || fail "no package at $deb"
    dpkg-deb -x "$deb" "$root"
    link="$root/usr/bin/pluvarin"
    [[ -L "$link" ]] || fail "usr/bin/pluvarin is not a link"
    program_dir="$(dirname "$(readlink -f "$link")")"
    report="$scratch/report"
}

png_size() {
    # Width and height from the PNG header.
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}

step_build() {
    rm -rf "$work"
    mkdir -p "$work/deb"
    cpack --config "$PLUVARIN_BUILD_DIR/CPackConfig.cmake" -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log" >&2; fail "cpack"; }
    [[ -f "$deb" ]] || fail "cpack made no $(basename "$deb")"
    echo "made $deb"
}

step_contents() {
    unpack
    local target
    target="$(readlink "$link")"
    [[ "$target" != /* ]] || fail "the link is absolute: $target"
    [[ "$program_dir" == "$root/usr/lib/"*pluvarin ]] || fail "program folder $program_dir"
    local folder="${program_dir#"$root"/}"

    # Everything the package holds, against everything it should hold.
    local expected actual
    expected="$(
        {
            printf '%s\n' usr/bin/pluvarin "$folder/pluvarin" "$folder/pluvarin_sound.so" \
                "$folder/pluvarin_print.so" "$folder/pluvarin_speech.so" "$folder/cuadros.jpg" \
                "usr/share/applications/$desktop_id.desktop" \
                "usr/share/metainfo/$desktop_id.metainfo.xml" \
                usr/share/icons/hicolor/scalable/apps/pluvarin.svg \
                usr/share/icons/hicolor/{48x48,128x128,256x256}/apps/pluvarin.png \
                usr/share/man/man1/pluvarin.1.gz usr/share/man/es/man1/pluvarin.1.gz \
                usr/share/doc/pluvarin/copyright usr/share/doc/pluvarin/changelog.gz
            for media in Resumenes enciclopedia imagenes sonidospalabras; do
                (cd "$PLUVARIN_SOURCE_DIR/data" && find "$media" -type f) | sed "s|^|$folder/|"
            done
        } | LC_ALL=C sort
    )"
    actual="$(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)"
    diff <(echo "$expected") <(echo "$actual") || fail "file list (< missing, > unexpected)"

    # Whatever the build places beside the program (a new module or media folder) is
    # installed with it.
    local item
    for item in "$PLUVARIN_BUILD_DIR"/bin/*; do
        [[ -e "$program_dir/$(basename "$item")" ]] || fail "$(basename "$item") is not installed"
    done

    [[ -x "$program_dir/pluvarin" ]] || fail "the program is not executable"
    for size in 48 128 256; do
        [[ "$(png_size "$root/usr/share/icons/hicolor/${size}x${size}/apps/pluvarin.png")" == "${size}x${size}" ]] ||
            fail "icon of $size pixels has another size"
    done

    [[ "$(dpkg-deb -f "$deb" Package)" == pluvarin ]] || fail "package name"
    [[ "$(dpkg-deb -f "$deb" Version)" == "$version" ]] || fail "version"
    local depends
    depends="$(dpkg-deb -f "$deb" Depends)"
    # Found by dpkg-shlibdeps in the program and its modules, and declared.
    for needed in libqt6widgets6 libqt6multimedia6 libqt6printsupport6 libqt6svg6 libsqlite3-0 \
        libhunspell-1.7-0 libmythes-1.2-0 qt6-translations-l10n fonts-liberation2; do
        [[ ",$depends," == *[\ ,]"$needed"[\ ,\(]* ]] || fail "Depends lacks $needed: $depends"
    done
    # The speech module is optional: its library and the service are recommended only.
    [[ "$depends" != *texttospeech* && "$depends" != *speech-dispatcher* ]] ||
        fail "Depends names speech: $depends"
    local recommends
    recommends="$(dpkg-deb -f "$deb" Recommends)"
    for wanted in hunspell-es mythes-es libqt6texttospeech6 qt6-speech-speechd-plugin \
        speech-dispatcher speech-dispatcher-espeak-ng; do
        [[ ",$recommends," == *[\ ,]"$wanted"[\ ,\(]* ]] || fail "Recommends lacks $wanted: $recommends"
    done
    echo "package holds $(echo "$actual" | wc -l) files"
}

step_desktop_files() {
    unpack
    local entry="$root/usr/share/applications/$desktop_id.desktop"
    local metainfo="$root/usr/share/metainfo/$desktop_id.metainfo.xml"
    local report
    report="$(desktop-file-validate "$entry" 2>&1)" || fail "desktop-file-validate: $report"
    # Hints are advice (two main categories are wanted); errors and warnings fail.
    if grep -E ': (error|warning):' <<<"$report"; then fail "desktop-file-validate"; fi
    appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli validate"

    grep -qx "Icon=pluvarin" "$entry" || fail "Icon"
    grep -qx "Exec=pluvarin" "$entry" || fail "Exec"
    grep -q "<launchable type=\"desktop-id\">$desktop_id.desktop</launchable>" "$metainfo" ||
        fail "launchable"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version"
}

# Starts the program with the probe loaded; the probe's report goes to $report.
probe() {
    rm -f "$report"
    LD_PRELOAD="$PLUVARIN_WINDOW_PROBE" PLUVARIN_PROBE_REPORT="$report" timeout 120 "$@" ||
        fail "$* exited with $?"
    [[ -f "$report" ]] || fail "$*: the window was never shown"
}

expect_line() {
    grep -qxF "$1" "$report" || { cat "$report" >&2; fail "expected \"$1\""; }
}

step_run() {
    unpack
    local out status

    out="$(cd / && "$link" --version)" || fail "--version"
    [[ "$(head -1 <<<"$out")" == "pluvarin $version" ]] || fail "--version printed: $out"

    # The demo library, from another folder, through the link.
    (cd "$scratch" && probe "$link")
    expect_line "visible=true"
    expect_line "maximized=true"
    expect_line "subject=Ciencias naturales"
    expect_line "topic=Tema 1"
    expect_line "files=La célula.txt|Los seres vivos.rtf"
    expect_line "class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$desktop_id.desktop")"
    expect_line "desktop=$desktop_id"

    # A library folder of one's own, given relative to the current folder.
    mkdir -p "$scratch/home/Mis Resúmenes/Resumenes/Zoología/Tema 1" \
        "$scratch/home/Mis Resúmenes/Resumenes/Álgebra/Tema 10" \
        "$scratch/home/Mis Resúmenes/Resumenes/Álgebra/Tema 2"
    printf 'Ecuaciones\r\n' >"$scratch/home/Mis Resúmenes/Resumenes/Álgebra/Tema 2/ecuaciones.txt"
    printf 'Animales\r\n' >"$scratch/home/Mis Resúmenes/Resumenes/Zoología/Tema 1/animales.txt"
    (cd "$scratch/home" && probe "$link" "Mis Resúmenes")
    expect_line "subject=Álgebra"
    expect_line "topic=Tema 2"
    expect_line "files=ecuaciones.txt"

    # A copy of the program folder runs on its own library.
    cp -a "$program_dir" "$scratch/portable"
    mkdir -p "$scratch/portable/Resumenes/Arte/Tema 1"
    probe "$scratch/portable/pluvarin"
    expect_line "subject=Arte"

    # A folder without Resumenes/: status 1 and a message naming it.
    status=0
    out="$("$link" "$scratch/nada" 2>&1)" || status=$?
    [[ $status -eq 1 ]] || fail "missing folder gave status $status"
    grep -qF "$scratch/nada/Resumenes" <<<"$out" || fail "message does not name the folder: $out"

    # An unknown option: status 2 and the one-line usage.
    status=0
    out="$("$link" --desconocida 2>&1)" || status=$?
    [[ $status -eq 2 ]] || fail "unknown option gave status $status"
    [[ "$(tail -1 <<<"$out")" == "Uso: pluvarin "* ]] || fail "no usage line: $out"
}

step_lintian() {
    [[ -f "$deb" ]] || fail "no package at $deb"
    lintian --fail-on error,warning --display-level '>=warning' "$deb" || fail "lintian"
}

case "$step" in
build) step_build ;;
contents) step_contents ;;
desktop-files) step_desktop_files ;;
run) step_run ;;
lintian) step_lintian ;;
*) fail "unknown step $step" ;;
esac
echo "ok: $step"
