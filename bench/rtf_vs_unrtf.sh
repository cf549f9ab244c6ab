#!/usr/bin/env bash
# Times our RTF reader (pluvarin_rtf_count, a whole process) against `unrtf --text` on a
# generated ~20 MB RTF file of Spanish text with fonts, sizes, colours, bold and accents.
# Usage: bench/rtf_vs_unrtf.sh [BUILD_DIR] [MEGABYTES] [RUNS]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
megabytes="${2:-20}"
runs="${3:-5}"
tool="$build/bench/pluvarin_rtf_count"
[[ -x "$tool" ]] || cmake --build "$build" --target pluvarin_rtf_count -j2
command -v unrtf >/dev/null || { echo "unrtf is not installed" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
file="$work/apuntes.rtf"

python3 - "$file" "$megabytes" <<'PY'
import random, sys
path, megabytes = sys.argv[1], int(sys.argv[2])
random.seed(7)
words = ("la fotos\\'edntesis es el proceso por el cual las plantas transforman energ\\'eda "
         "lum\\'ednica en qu\\'edmica c\\'e9lula cloroplasto ox\\'edgeno di\\'f3xido carbono "
         "agua az\\'facar ra\\'edz tallo hoja ni\\'f1o a\\'f1o espa\\'f1ol \\'bfqu\\'e9? "
         "\\'a1s\\'ed! tambi\\'e9n adem\\'e1s seg\\'fan qu\\'edmico f\\'edsica biolog\\'eda "
         "historia geograf\\'eda matem\\'e1ticas lenguaje").split()
head = ("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\froman\\fcharset0 Times New Roman;}{\\f2\\fmodern\\fcharset0 Courier New;}}"
        "{\\colortbl;\\red0\\green0\\blue0;\\red200\\green0\\blue0;\\red0\\green90\\blue160;}\n")
limit = megabytes * 1000 * 1000
with open(path, "w", encoding="ascii") as out:
    out.write(head)
    size = len(head)
    while size < limit:
        parts = ["\\pard\\plain\\f%d\\fs%d " % (random.randrange(3), random.choice((20, 22, 24, 28)))]
        for _ in range(random.randrange(20, 80)):
            word = random.choice(words)
            roll = random.random()
            if roll < 0.05:
                word = "{\\b %s}" % word
            elif roll < 0.08:
                word = "{\\cf%d %s}" % (random.randrange(1, 4), word)
            elif roll < 0.10:
                word = "{\\i\\fs32 %s}" % word
            parts.append(word)
        line = " ".join(parts) + "\\par\n"
        out.write(line)
        size += len(line)
    out.write("}\n")
PY

# Median wall time in milliseconds of a command run $runs times.
median_ms() {
    local times=()
    for _ in $(seq "$runs"); do
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        times+=($(((end - start) / 1000000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}

echo "file: $(du -h "$file" | cut -f1) RTF, $runs runs each"
unrtf_ms=$(median_ms unrtf --text "$file")
ours_ms=$(median_ms "$tool" "$file")
echo "unrtf --text:        ${unrtf_ms} ms"
echo "pluvarin_rtf_count:  ${ours_ms} ms"
awk -v o="$ours_ms" -v u="$unrtf_ms" 'BEGIN {printf "ratio (ours / unrtf): %.3f\n", o / u}'
