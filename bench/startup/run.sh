#!/usr/bin/env bash
# Times the program's start-up as a whole process, from process start until the
# main window is shown and idle, against a bare program with the same widgets,
# and compares their peak memory (VmHWM, through /usr/bin/time).
#
#   bench/startup/run.sh BUILD_DIR [RUNS]
#
# BUILD_DIR is a Release build with the targets pluvarin_startup_probe and
# pluvarin_startup_baseline built. Runs offscreen unless QT_QPA_PLATFORM is set.
set -euo pipefail

build=${1:?usage: run.sh BUILD_DIR [RUNS]}
runs=${2:-7}
probe="$build/bench/pluvarin_startup_probe"
baseline="$build/bench/pluvarin_startup_baseline"
demo="$build/bin"
for program in "$probe" "$baseline"; do
    [[ -x $program ]] || { echo "missing $program" >&2; exit 1; }
done
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A large library: 200 subjects of 50 topics, each topic with one short note.
large="$scratch/large"
for subject in $(seq -w 1 200); do
    mkdir -p "$large/Resumenes/Asignatura $subject/Tema "{1..50}
    for topic in {1..50}; do
        echo "1.- Apuntes del tema $topic" > "$large/Resumenes/Asignatura $subject/Tema $topic/apuntes.txt"
    done
done
cp "$demo/cuadros.jpg" "$large/" 2>/dev/null || true

# A library whose first topic holds a note of 10 MB.
big="$scratch/big"
mkdir -p "$big/Resumenes/Biología/Tema 1"
{ yes "la planta absorbe la luz del sol y produce oxígeno mediante la clorofila en los cloroplastos, además de energía para la célula" || true; } \
    | head -c 10485760 > "$big/Resumenes/Biología/Tema 1/nota10.txt"
cp "$demo/cuadros.jpg" "$big/" 2>/dev/null || true

median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

# measure NAME COMMAND...: median wall time in ms (runs timed on their own) and
# median peak memory in KB (separate runs under /usr/bin/time).
declare -A time_ms memory_kb
measure() {
    local name=$1
    shift
    local times=() memories=()
    # A first run warms the file cache and shows that the program works.
    "$@" > /dev/null 2>&1 || { echo "$name: the program failed" >&2; exit 1; }
    for _ in $(seq 1 "$runs"); do
        local start end
        start=$(date +%s%N)
        "$@" > /dev/null 2>&1
        end=$(date +%s%N)
        times+=("$(( (end - start) / 100000 ))")
        /usr/bin/time -f "%M" -o "$scratch/memory" "$@" > /dev/null 2>&1
        memories+=("$(tail -n 1 "$scratch/memory")")
    done
    # Tenths of a millisecond, shown as milliseconds.
    time_ms[$name]=$(median "${times[@]}")
    memory_kb[$name]=$(median "${memories[@]}")
    printf '%-20s %8.1f ms %10s KB\n' "$name" "$(awk -v t="${time_ms[$name]}" 'BEGIN { print t / 10 }')" \
        "${memory_kb[$name]}"
}

measure Baseline/StartUp "$baseline"
measure StartUp/demo "$probe" --program-folder "$demo"
measure StartUp/large "$probe" --program-folder "$large"
measure Baseline/Note10MB "$baseline" --open-note "$big/Resumenes/Biología/Tema 1/nota10.txt"
measure StartUp/Note10MB "$probe" --program-folder "$big" --open-note nota10.txt

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo
echo "StartUp/demo  time ratio   $(ratio "${time_ms[StartUp/demo]}" "${time_ms[Baseline/StartUp]}")  (target <= 1.5)"
echo "StartUp/large time ratio   $(ratio "${time_ms[StartUp/large]}" "${time_ms[Baseline/StartUp]}")  (target <= 2.0)"
echo "StartUp/demo  memory ratio $(ratio "${memory_kb[StartUp/demo]}" "${memory_kb[Baseline/StartUp]}")  (target <= 1.3)"
echo "StartUp/large memory ratio $(ratio "${memory_kb[StartUp/large]}" "${memory_kb[Baseline/StartUp]}")  (target <= 1.3)"
echo "Note 10 MB    memory ratio $(ratio "${memory_kb[StartUp/Note10MB]}" "${memory_kb[Baseline/Note10MB]}")  (against a bare QTextEdit)"
