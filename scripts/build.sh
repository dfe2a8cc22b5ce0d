#!/usr/bin/env bash
# Configures and builds the client with Ninja. Extra arguments go to CMake.
#   scripts/build.sh [-B <build-dir>] [cmake options...]
# CMAKE_BUILD_PARALLEL_LEVEL caps the jobs on a shared machine (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build
if [ "${1:-}" = "-B" ]; then
    build_dir=$2
    shift 2
fi

cmake -S . -B "$build_dir" -G Ninja "$@"
cmake --build "$build_dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
