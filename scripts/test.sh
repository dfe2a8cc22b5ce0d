#!/usr/bin/env bash
# Installs the dependencies, builds everything, the benchmarks included, and
# runs every test and each benchmark once. Extra arguments go to CMake.
#   scripts/test.sh [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
# On the two cores CI may have, the build is most of the run: the modules
# and the test programs compile as unity builds, so their headers are read once per batch,
# and without debug information, which no test reads. A warning in our own
# code fails the build.
scripts/build.sh -B build -DDRAVO_BUILD_TESTS=ON -DDRAVO_BUILD_BENCHMARKS=ON -DDRAVO_UNITY_BUILD=ON \
    -DDRAVO_DEBUG_INFO=OFF -DDRAVO_WARNINGS_AS_ERRORS=ON "$@"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600
