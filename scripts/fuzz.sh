#!/usr/bin/env bash
# Builds the fuzz targets with clang and the sanitizers in build-fuzz and runs
# the server-message fuzzer for the given number of seconds (default 60),
# starting from the checked-in seed corpus. Debug, so that assertions of the
# generated message code are live as well.
#   scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build_dir=build-fuzz
# Build steps run sanitized tools (the graphics generator) on Qt's offscreen
# platform, whose own small leaks are not ours: leak checks stay for the fuzzer.
ASAN_OPTIONS=detect_leaks=0 scripts/build.sh -B "$build_dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DDRAVO_BUILD_TESTS=OFF -DDRAVO_BUILD_FUZZERS=ON

corpus="$build_dir/fuzz/corpus"
seeds="$build_dir/fuzz/seeds"
"$build_dir/fuzz/fuzz_corpus_generator" "$seeds"
mkdir -p "$corpus"
# Findings (crash-*, leak-*) are written to the build directory.
"$build_dir/fuzz/fuzz_server_messages" -max_total_time="$seconds" -max_len=4096 \
    -artifact_prefix="$build_dir/fuzz/" "$corpus" "$seeds"
