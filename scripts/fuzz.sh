#!/usr/bin/env bash
# Builds the fuzz targets with clang, optimised and with the address and
# undefined-behaviour sanitizers, in build-fuzz and runs one of them from its
# checked-in seed corpus in parallel jobs that share one corpus. Findings
# (crash-*, leak-*, timeout-*) are written to build-fuzz/fuzz/.
#   scripts/fuzz.sh [-j jobs] [-n runs] [seconds] [server|client|worldmap|sessiondump|exportcode|packet|packedstream|assetfile|webreply|playerfile]
#     -j jobs   fuzzing processes at once (default: the number of cores)
#     -n runs   stop after this many executions of all jobs together
#     seconds   stop after this time (default 60; 0 for no time limit)
#     server    the server-message translator (the default)
#     client    the client-message writer and the recorded client-message reader
#     worldmap  translated world-map messages applied to a world map, whose
#               invariants are checked as they are applied
#     sessiondump  a session dump arriving in pieces, read by the loader's scan
#               and replay pipelines
#     exportcode  a skill-wheel export code, read as a preset's code is
#     packet    one connection's bytes through the packet road below the
#               translator: framing, sequence order and copies, XTEA, the
#               inner length and inflating
#     packedstream  an ".lzma" asset file through the packed-stream container
#               and its LZMA and lzip decoders
#     assetfile an unpacked asset file, its reader chosen by the first byte:
#               the catalogs, appearances, static data, static map data,
#               map, sounds or a sprite sheet
#     webreply  a web-service reply or its cache file, its reader chosen by
#               the first byte: the common reply path, login, account
#               creation, start-screen hints, boosted creature, online
#               numbers, tutorial hints, news and events
#     playerfile  a file the client keeps of its player, its reader chosen by
#               the first byte: the options, config.ini, a part of a
#               character's configuration, a minimap tile or the markers, the
#               crash annotations, a settings backup, or pasted outfit data
# The last line gives the executions per second of all jobs together and per
# job; libFuzzer's own status lines in fork mode give one job's rate.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    echo "usage: $0 [-j jobs] [-n runs] [seconds] [server|client|worldmap|sessiondump|exportcode|packet|packedstream|assetfile|webreply|playerfile]" >&2
    exit 2
}

jobs=$(nproc)
runs=-1
while getopts "j:n:" option; do
    case "$option" in
        j) jobs=$OPTARG ;;
        n) runs=$OPTARG ;;
        *) usage ;;
    esac
done
shift $((OPTIND - 1))
seconds=${1:-60}
target=${2:-server}

# Every target runs fastest without the entropic schedule, whose per-feature
# bookkeeping can cost more than the run itself: with it the client target
# runs at a third of the speed, the server target at a tenth and the world-map
# target at three quarters.
case "$target" in
    server|client|worldmap|sessiondump|exportcode|packet|packedstream|assetfile|webreply|playerfile) schedule=(-entropic=0) ;;
    *) usage ;;
esac

build_dir=build-fuzz
# Optimised, yet with the assertions of the generated message code live
# (no NDEBUG). Build steps run sanitized tools (the graphics generator) on
# Qt's offscreen platform, whose own small leaks are not ours: leak checks
# stay for the fuzzer.
ASAN_OPTIONS=detect_leaks=0 cmake -S . -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" \
    -DDRAVO_BUILD_TESTS=OFF -DDRAVO_BUILD_FUZZERS=ON
ASAN_OPTIONS=detect_leaks=0 cmake --build "$build_dir" --parallel "$(nproc)" \
    --target fuzz_corpus_generator "fuzz_${target}_messages"

# The server target keeps the directories it has always used.
suffix=""
[ "$target" != server ] && suffix="-$target"
# A full map that describes every field with a few things runs to several
# kilobytes, as a server's do; 8 KB leaves room for one and the messages
# after it. (The world-map seeds describe fewer fields and stay under 2 KB.)
# Chains of full maps, which each cost as much as a seed and reach nothing
# new, the target itself cuts after the second.
max_len=4096
[ "$target" = worldmap ] && max_len=8192
# The options file as the client writes it runs to about 9 KB.
[ "$target" = playerfile ] && max_len=16384
corpus="$build_dir/fuzz/corpus$suffix"
seeds="$build_dir/fuzz/seeds$suffix"
"$build_dir/fuzz/fuzz_corpus_generator" "$seeds" "$target"
mkdir -p "$corpus"

# Most of a run is spent allocating: a smaller quarantine (still far more
# than one input frees) and no filling of fresh memory save a fifth of it.
# No stack is recorded at each allocation and release: those stacks only fill
# the "allocated by" and "freed by" lines of a report, the finding itself is
# found and reported all the same, and running its file again with the
# default options prints them. Memory freed and out of quarantine is kept
# rather than handed back to the system every five seconds, which only made
# the next maps fault and clear the same pages again: 40 % fewer page faults
# over the same inputs; the quarantine and every check stay as they are.
# Settings of the caller come last and win.
export ASAN_OPTIONS="quarantine_size_mb=16:max_malloc_fill_size=0:malloc_context_size=0\
:allocator_release_to_os_interval_ms=-1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
# The undefined-behaviour checks only print their report and go on; in fork
# mode the jobs' output is not kept, so a report would be lost. Stopping at
# the first makes it a crash with its input saved.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

# Fork mode: the jobs fuzz parts of the corpus and the main process merges
# what they find; a finding in any job ends the run.
log="$build_dir/fuzz/${target}.log"
status=0
"$build_dir/fuzz/fuzz_${target}_messages" -fork="$jobs" -runs="$runs" -max_total_time="$seconds" \
    -max_len="$max_len" "${schedule[@]}" -artifact_prefix="$build_dir/fuzz/${suffix#-}${suffix:+-}" \
    "$corpus" "$seeds" 2>&1 | tee "$log" || status=$?

# The fork-mode status lines ("#<runs>: cov: ... time: <seconds>s job: ...")
# count the executions of all jobs, but their exec/s is the last job's.
awk -v jobs="$jobs" '
    /^#[0-9]+: cov:/ {
        runs = substr($1, 2) + 0
        for (i = 1; i < NF; ++i)
            if ($i == "time:") seconds = $(i + 1) + 0
    }
    END {
        if (seconds > 0)
            printf "all jobs: %d executions in %d s, %d exec/s, %d exec/s per job\n", runs, seconds,
                runs / seconds, runs / seconds / jobs
    }' "$log"
exit "$status"
