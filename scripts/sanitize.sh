#!/usr/bin/env bash
# Builds the client and its tests with clang and the address and
# undefined-behaviour sanitizers in build-asan and runs the suite under ctest.
# A memory fault, a leak or undefined behaviour in our code fails the run:
# the test that shows it, and the count of reports at the end, which also
# holds what the client programs the tests start report. What Qt and the
# system libraries it loads keep to the end of the process is suppressed; each
# entry of tools/sanitizers/leak-suppressions.txt says what and why, and
# test_sanitizers checks that a leak of ours is still reported with them,
# however far its stack is unwound. The entries of
# webengine-leak-suppressions.txt are added only while stacks are unwound by
# frame pointers, the one way in which they hide nothing of ours. The benchmarks
# are left out: they count allocations by replacing malloc, as the
# sanitizers do, and an instrumented build measures nothing of ours.
#   scripts/sanitize.sh [ctest options...]    (for example -R test_appearances)
# DRAVO_SANITIZE_CMAKE_ARGS adds options to the configuration (a compiler
# launcher, for example). ASAN_OPTIONS, LSAN_OPTIONS and UBSAN_OPTIONS add to
# the options below. Qt's libraries have no frame pointers, so by default a
# leak's stack stops at the first Qt frame; to see which of our calls made
# it, run the test again alone with
#   ASAN_OPTIONS="fast_unwind_on_malloc=0 malloc_context_size=40"
# (much slower: every allocation is unwound in full; a process that showed a
# web page then also reports the block Qt WebEngine leaves). That works on the
# offscreen platform, where the suite runs, and not where Mesa's OpenGL draws
# (a client or the OpenGL tests on an X server): its shader compiler hands
# the code it makes to libgcc's unwinder, which allocates while it holds its
# lock, and unwinding that allocation in full waits for the same lock, so
# the program hangs at its first frame.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build-asan
scripts/install-deps.sh
# Build steps run sanitized tools (the graphics generator draws on Qt's
# offscreen platform); their leaks at exit are checked where their tests run.
# shellcheck disable=SC2086
ASAN_OPTIONS=detect_leaks=0 cmake -S . -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVO_SANITIZE=address,undefined -DDRAVO_BUILD_TESTS=ON \
    -DDRAVO_BUILD_BENCHMARKS=OFF -DDRAVO_UNITY_BUILD=ON -DDRAVO_DEBUG_INFO=OFF ${DRAVO_SANITIZE_CMAKE_ARGS:-}
ASAN_OPTIONS=detect_leaks=0 cmake --build "$build_dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

# Qt WebEngine's entries hide a leak of ours below its web channel when the
# stacks are unwound in full; webengine-leak-suppressions.txt says why.
suppressions=$(realpath "$build_dir")/leak-suppressions.txt
cp tools/sanitizers/leak-suppressions.txt "$suppressions"
asan_options=${ASAN_OPTIONS:-}
case " ${asan_options//:/ } " in
*" fast_unwind_on_malloc=0 "*) ;;
*) cat tools/sanitizers/webengine-leak-suppressions.txt >>"$suppressions" ;;
esac
# Every process writes its reports into a file of its own: a test program,
# a death test's child, the client a test starts.
report_dir=$(realpath "$build_dir")/sanitizer-reports
rm -rf "$report_dir"
mkdir -p "$report_dir"
status=0
# The leak check stops the program's threads and reads their stacks and
# thread-local storage, and with it the ranges this runtime noted of each
# thread's dynamic thread-local blocks (those of libraries loaded at run
# time: QML plugins, Qt WebEngine). With this C library it notes them without
# a size, so it never reads them, except that in a process running Qt
# WebEngine one note turns up overwritten, and reading it crashed the check
# in four of nine runs of the account dialog's challenge-page test ("Tracer
# caught signal 11" at the note's start). intercept_tls_get_addr=0 keeps no
# notes; the blocks are the dynamic loader's allocations, which the check
# reads as roots all the same.
# Undefined behaviour ends the program with its stack, as a memory fault does.
(cd "$build_dir" &&
    QT_QPA_PLATFORM=offscreen \
        ASAN_OPTIONS="detect_leaks=1 intercept_tls_get_addr=0 check_initialization_order=1 strict_init_order=1 log_path=$report_dir/asan ${ASAN_OPTIONS:-}" \
        LSAN_OPTIONS="suppressions=$suppressions print_suppressions=0 ${LSAN_OPTIONS:-}" \
        UBSAN_OPTIONS="halt_on_error=1 print_stacktrace=1 log_path=$report_dir/ubsan ${UBSAN_OPTIONS:-}" \
        ctest --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout 1200 "$@") ||
    status=$?

# A leak check that could not run counts too: it would have hidden any leak.
reports=$(cat "$report_dir"/* 2>/dev/null |
    grep -c -E "^(==[0-9]+==)?ERROR: (Address|Leak)Sanitizer|runtime error:|LeakSanitizer has encountered a fatal error" ||
    true)
echo "$reports sanitizer reports in $report_dir"
for report in "$report_dir"/*; do
    [ -e "$report" ] && { echo "--- $report"; head -n 40 "$report"; }
done
[ "$status" -eq 0 ] && [ "$reports" -eq 0 ]
