#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all (not part of CI).
#   scripts/bench.sh [benchmark filter regex]
# Ends with the figures that are held to a goal: each one's median over its
# iterations, its range and the goal (the counters <name>, <name>_min,
# <name>_max and <name>_goal_at_most of a benchmark), and the figures shown
# beside them (<name>_beside_goal: the times a ratio compares).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh -B build-bench -DCMAKE_BUILD_TYPE=Release -DDRAVO_BUILD_TESTS=OFF -DDRAVO_BUILD_BENCHMARKS=ON
# Like the tests, the benchmarks need no display: a machine without one runs
# them on Qt's offscreen platform unless the caller chose another.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
output=$(mktemp)
trap 'rm -f "$output"' EXIT
# Only the executables: moc's bench_*_autogen directories match the pattern too.
for benchmark in build-bench/bench/bench_*; do
    [ -f "$benchmark" ] && [ -x "$benchmark" ] || continue
    "$benchmark" --benchmark_filter="${1:-.}" | tee -a "$output"
done

# One line a goal: "<benchmark>: <name> <median> [<min>-<max>] (goal <= <goal>)",
# and one a figure beside them: "<benchmark>: <name> <median> [<min>-<max>]".
echo
echo "Figures held to a goal, and the times beside them (median [range] over the iterations):"
while read -r line; do
    benchmark=${line%% *}
    value() {
        local pattern=" $1=" rest
        rest=${line#*"$pattern"}
        echo "${rest%% *}"
    }
    for field in $line; do
        case $field in
        *_goal_at_most=*)
            name=${field%_goal_at_most=*}
            printf '%s: %s %s [%s-%s] (goal <= %s)\n' "$benchmark" "$name" "$(value "$name")" \
                "$(value "${name}_min")" "$(value "${name}_max")" "$(value "${name}_goal_at_most")"
            ;;
        *_beside_goal=*)
            name=${field%_beside_goal=*}
            printf '%s: %s %s [%s-%s]\n' "$benchmark" "$name" "$(value "$name")" \
                "$(value "${name}_min")" "$(value "${name}_max")"
            ;;
        esac
    done
done < <(grep -E '_goal_at_most=|_beside_goal=' "$output" || true)
