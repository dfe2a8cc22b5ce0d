#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all (not part of CI).
#   scripts/bench.sh [benchmark filter regex]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh -B build-bench -DCMAKE_BUILD_TYPE=Release -DDRAVO_BUILD_TESTS=OFF -DDRAVO_BUILD_BENCHMARKS=ON
# Like the tests, the benchmarks need no display: a machine without one runs
# them on Qt's offscreen platform unless the caller chose another.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# Only the executables: moc's bench_*_autogen directories match the pattern too.
for benchmark in build-bench/bench/bench_*; do
    [ -f "$benchmark" ] && [ -x "$benchmark" ] || continue
    "$benchmark" --benchmark_filter="${1:-.}"
done
