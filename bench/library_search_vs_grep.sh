#!/usr/bin/env bash
# Times `pluvarin --buscar WORD FOLDER` on an indexed, unchanged library of 10,000
# generated notes (bench/make_library.py) against `grep -rilF WORD FOLDER/Resumenes`,
# both as whole processes, in alternating runs, and prints the medians. grep cannot
# ignore accents, so it finds only the notes that spell the word as typed. Also
# prints the peak memory of the first search, which indexes the whole library,
# against that of a search on the indexed library.
# Usage: bench/library_search_vs_grep.sh [BUILD_DIR] [RUNS]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
runs="${2:-7}"
program="$build/bin/pluvarin"
word="murcielago"
[[ -x "$program" ]] || cmake --build "$build" --target pluvarin -j2

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
library="$work/biblioteca"
python3 "$root/bench/make_library.py" "$library"
export XDG_CACHE_HOME="$work/cache"

peak_kb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }
indexing_kb="$(peak_kb "$program" --buscar "$word" "$library")"
searching_kb="$(peak_kb "$program" --buscar "$word" "$library")"
echo "peak memory: indexing the whole library $((indexing_kb / 1024)) MiB," \
    "searching the indexed library $((searching_kb / 1024)) MiB," \
    "difference $(((indexing_kb - searching_kb) / 1024)) MiB"

milliseconds() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null || true
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
ours=()
greps=()
for ((i = 0; i < runs; i++)); do
    ours+=("$(milliseconds "$program" --buscar "$word" "$library")")
    greps+=("$(milliseconds grep -rilF "$word" "$library/Resumenes")")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
ours_ms="$(median "${ours[@]}")"
grep_ms="$(median "${greps[@]}")"
echo "found: pluvarin $("$program" --buscar "$word" "$library" | wc -l) notes," \
    "grep $(grep -rilF "$word" "$library/Resumenes" | wc -l) notes"
echo "pluvarin --buscar: median ${ours_ms} ms of ${runs} runs (${ours[*]})"
echo "grep -rilF: median ${grep_ms} ms of ${runs} runs (${greps[*]})"
awk -v o="$ours_ms" -v g="$grep_ms" 'BEGIN {printf "ratio (pluvarin / grep): %.3f\n", o / g}'
