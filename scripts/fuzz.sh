#!/usr/bin/env bash
# Builds the RTF fuzzer with the "fuzz" preset and runs it for SECONDS (default 600).
# New inputs go to a scratch corpus in the build folder; the seeds and the regression
# inputs kept in fuzz/corpus/ are read but never written. Crashes land in build/fuzz/findings/.
set -euo pipefail

seconds="${1:-600}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/fuzz"
work="$build/corpus-work"
findings="$build/findings"

"$root/scripts/install-deps.sh" --fuzz
cmake --preset fuzz -S "$root" >/dev/null
cmake --build "$build" --target rtf_fuzzer -j2
mkdir -p "$work" "$findings"

# scripts/fuzz.sh SECONDS word_picker: the word picker's fuzzer instead, seeded from fuzz/word_corpus/.
if [[ "${2:-}" == "word_picker" ]]; then
    cmake --build "$build" --target word_picker_fuzzer -j2
    mkdir -p "$build/word-corpus-work"
    exec "$build/fuzz/word_picker_fuzzer" "$build/word-corpus-work" "$root/fuzz/word_corpus" \
        -timeout=10 -rss_limit_mb=2048 -max_total_time="$seconds" \
        -artifact_prefix="$findings/" -print_final_stats=1
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
exec "$build/fuzz/rtf_fuzzer" "$work" "$root/fuzz/corpus" \
    -timeout=10 -rss_limit_mb=2048 -max_total_time="$seconds" \
    -dict="$root/fuzz/rtf.dict" \
    -artifact_prefix="$findings/" -print_final_stats=1
