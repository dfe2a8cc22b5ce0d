#!/usr/bin/env bash
# Builds the fuzz targets with clang, optimised and with the address and
# undefined-behaviour sanitizers, in build-fuzz and runs one or several of
# them from their generated seed corpus, each in parallel jobs that share one
# corpus. Several targets run at once, each with its own jobs and its log in
# build-fuzz/fuzz/<target>.log. Findings (crash-*, leak-*, timeout-*) are
# written to build-fuzz/fuzz/.
#   scripts/fuzz.sh [-j jobs] [-n runs] [seconds] [target...]
#     -j jobs   fuzzing processes at once of each target (default: the number
#               of cores)
#     -n runs   stop a target after this many executions of its jobs together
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
#     markup    markup of the game server or a web service, read into the
#               rich text the client shows, written back and read again,
#               alone and joined in a table as an inspection joins details
#     restorejournal  the journal of a settings restore that was killed,
#               recovered as the start does over a small settings tree: a
#               file outside it changed, or one in it removed or replaced
#               whose digest the journal does not hold, is a finding
#   the files the client keeps of its player, one target a reader:
#     options   clientoptions.json, migrated from any older version
#     configini config.ini
#     characterpart  a part of a character's configuration, chosen by the
#               first byte
#     minimap   a minimap tile or the markers, chosen by the first byte
#     crashannotations  the annotations of a crash report
#     settingsbackup  a settings backup, unpacked and restored
#     pastedoutfit  outfit colours or a preset pasted from the clipboard
# The build uses the compiler launcher in CMAKE_CXX_COMPILER_LAUNCHER and as
# many compilers as CMAKE_BUILD_PARALLEL_LEVEL says (default: the number of
# cores), as a shared machine wants. A target's last line gives the
# executions per second of all its jobs together and per job; libFuzzer's own
# status lines in fork mode give one job's rate.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    echo "usage: $0 [-j jobs] [-n runs] [seconds] [server|client|worldmap|sessiondump|exportcode|packet|packedstream|assetfile|webreply|markup|restorejournal|options|configini|characterpart|minimap|crashannotations|settingsbackup|pastedoutfit]..." >&2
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
[ $# -gt 0 ] && shift
targets=("${@:-server}")

# Every target runs fastest without the entropic schedule, whose per-feature
# bookkeeping can cost more than the run itself: with it the client target
# runs at a third of the speed, the server target at a tenth and the world-map
# target at three quarters.
schedule=(-entropic=0)
for target in "${targets[@]}"; do
    case "$target" in
        server|client|worldmap|sessiondump|exportcode|packet|packedstream|assetfile|webreply|markup|restorejournal|options|configini|characterpart|minimap|crashannotations|settingsbackup|pastedoutfit) ;;
        *) usage ;;
    esac
done

build_dir=build-fuzz
# Optimised, yet with the assertions of the generated message code live
# (no NDEBUG). Build steps run sanitized tools (the graphics generator) on
# Qt's offscreen platform, whose own small leaks are not ours: leak checks
# stay for the fuzzer.
ASAN_OPTIONS=detect_leaks=0 cmake -S . -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" \
    -DDRAVO_BUILD_TESTS=OFF -DDRAVO_BUILD_FUZZERS=ON
programs=()
for target in "${targets[@]}"; do
    programs+=("fuzz_${target}_messages")
done
ASAN_OPTIONS=detect_leaks=0 cmake --build "$build_dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
    --target fuzz_corpus_generator "${programs[@]}"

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

# The player-file and web-reply targets write every input where the client
# keeps its files, below the temporary directory, and the client's saves flush
# each file to its disk: on a disk that costs milliseconds an input, in memory
# nothing. A caller's own TMPDIR wins.
[ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm

# One target's run, its log shown on $shown: its seeds generated, then fork mode, in which the jobs
# fuzz parts of the corpus and the main process merges what they find; a
# finding in any job ends the run.
fuzz_target() {
    local target=$1
    # The server target keeps the directories it has always used.
    local suffix=""
    [ "$target" != server ] && suffix="-$target"
    # A full map that describes every field with a few things runs to several
    # kilobytes, as a server's do; 8 KB leaves room for one and the messages
    # after it. (The world-map seeds describe fewer fields and stay under 2 KB.)
    # Chains of full maps, which each cost as much as a seed and reach nothing
    # new, the target itself cuts after the second.
    local max_len=4096
    [ "$target" = worldmap ] && max_len=8192
    # The options file as the client writes it runs to about 9 KB, and a
    # settings backup holds it.
    [ "$target" = options ] || [ "$target" = settingsbackup ] && max_len=16384
    local corpus="$build_dir/fuzz/corpus$suffix"
    local seeds="$build_dir/fuzz/seeds$suffix"
    "$build_dir/fuzz/fuzz_corpus_generator" "$seeds" "$target"
    mkdir -p "$corpus"
    local log="$build_dir/fuzz/${target}.log"
    local status=0
    "$build_dir/fuzz/fuzz_${target}_messages" -fork="$jobs" -runs="$runs" -max_total_time="$seconds" \
        -max_len="$max_len" "${schedule[@]}" -artifact_prefix="$build_dir/fuzz/${suffix#-}${suffix:+-}" \
        "$corpus" "$seeds" 2>&1 | tee "$log" >"$shown" || status=$?
    # The fork-mode status lines ("#<runs>: cov: ... time: <seconds>s job: ...")
    # count the executions of all jobs, but their exec/s is the last job's.
    awk -v jobs="$jobs" -v target="$target" -v status="$status" '
        /^#[0-9]+: cov:/ {
            runs = substr($1, 2) + 0
            for (i = 1; i < NF; ++i)
                if ($i == "time:") seconds = $(i + 1) + 0
        }
        END {
            if (seconds > 0)
                printf "%s: %d executions in %d s, %d exec/s, %d exec/s per job, exit status %d\n", target,
                    runs, seconds, runs / seconds, runs / seconds / jobs, status
            else
                printf "%s: no status line, exit status %d\n", target, status
        }' "$log"
    return "$status"
}

# A single target shows its log as it runs; several run side by side.
shown=/dev/null
[ "${#targets[@]}" -eq 1 ] && shown=/dev/stdout
pids=()
for target in "${targets[@]}"; do
    fuzz_target "$target" &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
    wait "$pid" || status=$?
done
exit "$status"
