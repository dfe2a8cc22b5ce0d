#!/usr/bin/env bash
# Builds everything (client, tests, benchmarks) with clang in build-clang, with
# our warnings turned into errors, so that code GCC accepts without a warning
# is checked against clang's warnings too. CI builds with GCC only.
#   scripts/clang-warnings.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
    -DDRAVO_BUILD_TESTS=ON -DDRAVO_BUILD_BENCHMARKS=ON -DDRAVO_UNITY_BUILD=ON -DDRAVO_DEBUG_INFO=OFF \
    -DDRAVO_WARNINGS_AS_ERRORS=ON
