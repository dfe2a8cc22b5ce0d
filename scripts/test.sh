#!/usr/bin/env bash
# Installs the dependencies, builds everything, the benchmarks included, and
# runs every test and each benchmark once. Extra arguments go to CMake.
#   scripts/test.sh [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
source scripts/ci-options.sh
scripts/build.sh -B build "${ci_options[@]}" "$@"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600
