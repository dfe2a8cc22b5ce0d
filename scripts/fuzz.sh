#!/usr/bin/env bash
# Builds the fuzz targets with clang and the sanitizers in build-fuzz and runs
# one of them for the given number of seconds (default 60), starting from its
# checked-in seed corpus. Debug, so that assertions of the generated message
# code are live as well.
#   scripts/fuzz.sh [seconds] [server|client|worldmap]
#     server    the server-message translator (the default)
#     client    the client-message writer and the recorded client-message reader
#     worldmap  translated world-map messages applied to a world map, whose
#               invariants are checked after each message
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
target=${2:-server}
case "$target" in
    server|client|worldmap) ;;
    *) echo "usage: $0 [seconds] [server|client|worldmap]" >&2; exit 2 ;;
esac
build_dir=build-fuzz
# Build steps run sanitized tools (the graphics generator) on Qt's offscreen
# platform, whose own small leaks are not ours: leak checks stay for the fuzzer.
ASAN_OPTIONS=detect_leaks=0 scripts/build.sh -B "$build_dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DDRAVO_BUILD_TESTS=OFF -DDRAVO_BUILD_FUZZERS=ON

# The server target keeps the directories it has always used.
suffix=""
extra_options=()
max_len=4096
if [ "$target" != server ]; then
    suffix="-$target"
fi
if [ "$target" = worldmap ]; then
    # A full map description with a few things per field runs to several
    # kilobytes; shorter inputs would only cut the seeds.
    max_len=32768
fi
if [ "$target" = client ]; then
    # Each client input runs through most of the protocol library, and the
    # entropic schedule's per-feature bookkeeping then costs a hundred times
    # the run itself.
    extra_options=(-entropic=0)
fi
corpus="$build_dir/fuzz/corpus$suffix"
seeds="$build_dir/fuzz/seeds$suffix"
"$build_dir/fuzz/fuzz_corpus_generator" "$seeds" "$target"
mkdir -p "$corpus"
# Findings (crash-*, leak-*) are written to the build directory.
"$build_dir/fuzz/fuzz_${target}_messages" -max_total_time="$seconds" -max_len="$max_len" "${extra_options[@]}" \
    -artifact_prefix="$build_dir/fuzz/${suffix#-}${suffix:+-}" "$corpus" "$seeds"
