# The configuration CI builds and tests, sourced by scripts/test.sh and
# scripts/run.sh so that both use one build directory without configuring it
# back and forth. On the two cores CI may have, the build is most of the run:
# the modules and the test programs compile as unity builds, so their headers
# are read once per batch, and without debug information, which no test
# reads. A warning in our own code fails the build.
# shellcheck shell=bash
ci_options=(-DDRAVO_BUILD_TESTS=ON -DDRAVO_BUILD_BENCHMARKS=ON -DDRAVO_UNITY_BUILD=ON -DDRAVO_DEBUG_INFO=OFF
    -DDRAVO_WARNINGS_AS_ERRORS=ON)
