#!/usr/bin/env bash
# Installs the dependencies, builds the client and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh -B build
exec build/bin/client "$@"
