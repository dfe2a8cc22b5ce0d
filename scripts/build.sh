#!/usr/bin/env bash
# Configures and builds the client with Ninja. Extra arguments go to CMake;
# after --target, only the named targets are built (default: everything).
#   scripts/build.sh [-B <build-dir>] [cmake options...] [--target <targets...>]
# CMAKE_BUILD_PARALLEL_LEVEL caps the jobs on a shared machine (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build
if [ "${1:-}" = "-B" ]; then
    build_dir=$2
    shift 2
fi
options=()
while [ $# -gt 0 ] && [ "$1" != "--target" ]; do
    options+=("$1")
    shift
done
targets=()
if [ $# -gt 0 ]; then
    shift
    targets=(--target "$@")
    [ $# -gt 0 ] || { echo "build.sh: --target names no target" >&2; exit 2; }
fi

cmake -S . -B "$build_dir" -G Ninja "${options[@]}"
cmake --build "$build_dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${targets[@]}"
