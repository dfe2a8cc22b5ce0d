#!/usr/bin/env bash
# Builds the tests of the modules that run threads (assets, sprites, minimap,
# shared, sound, session dumps, appearances, and the configuration and options
# with the settings restore's worker and the settings files' hold) with clang
# and ThreadSanitizer in build-tsan and runs them. Qt's core library is not
# instrumented: a small preloaded library makes its locks, wait conditions,
# thread-pool hand-offs and queued events visible to the sanitizer, so that
# what it reports is a race of ours. Its own test comes first (test_sanitizers,
# tests/sanitizers): races planted between two threads' event queues must be
# reported with it, and hand-overs that Qt orders must not. Prints the number
# of race reports of each test program and fails when there is any.
#   scripts/tsan.sh [gtest filter]
set -euo pipefail
cd "$(dirname "$0")/.."

modules=(sanitizers assets sprites minimap shared sound sessiondump appearances config options)
build_dir=build-tsan
scripts/install-deps.sh
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDRAVO_SANITIZE=thread -DDRAVO_BUILD_TESTS=ON
cmake --build "$build_dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target dravo_tsanqt "${modules[@]/#/test_}"

annotations=$(realpath "$build_dir/lib/libdravo_tsanqt.so")
suppressions=$(realpath tools/tsanannotations/tsan-suppressions.txt)
filter="${1:-*}"
# The sanitizer writes its reports into files of their own, one per process:
# a death test's child (the crash handler's tests) reports there as well,
# where its output to the terminal would only be shown if the test failed.
report_dir=$(realpath "$build_dir")/tsan-reports
rm -rf "$report_dir"
mkdir -p "$report_dir"
reports=0
for module in "${modules[@]}"; do
    log="$build_dir/tsan-$module.log"
    # Each test program runs in its own directory, as under ctest. Death
    # tests fork; the thread-safe style re-runs the program for them.
    (cd "$build_dir/tests/$module" &&
        QT_QPA_PLATFORM=offscreen LD_PRELOAD="$annotations" \
            TSAN_OPTIONS="halt_on_error=0 second_deadlock_stack=1 suppressions=$suppressions log_path=$report_dir/$module ${TSAN_OPTIONS:-}" \
            "./test_$module" --gtest_death_test_style=threadsafe --gtest_filter="$filter") > "$log" 2>&1 ||
        true
    found=$(cat "$report_dir/$module".* 2>/dev/null | grep -c "^WARNING: ThreadSanitizer:" || true)
    failed=$(grep -c "^\[  FAILED  \]" "$log" || true)
    echo "test_$module: $found ThreadSanitizer reports ($report_dir/$module.*), $failed failed test lines ($log)"
    reports=$((reports + found + failed))
done
[ "$reports" -eq 0 ]
