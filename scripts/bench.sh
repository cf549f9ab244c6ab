#!/usr/bin/env bash
# Builds the release configuration and runs every benchmark: the Google
# Benchmark cases (extra arguments are passed on, e.g. --benchmark_filter=LoadRtf),
# the start-up timings and the comparison with unrtf.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --bench
scripts/build.sh release
export QT_QPA_PLATFORM=offscreen
build/release/bench/pluvarin_bench "$@"
if [[ $# -eq 0 ]]; then
    [[ -x bench/startup/run.sh ]] && bench/startup/run.sh build/release
    [[ -x bench/rtf_vs_unrtf.sh ]] && bench/rtf_vs_unrtf.sh build/release
    [[ -x bench/library_search_vs_grep.sh ]] && bench/library_search_vs_grep.sh build/release
fi
exit 0
