#!/usr/bin/env bash
# Installs the dependencies, builds the client and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh -B build
# build/ is the installation's base directory. Without the game's own asset
# files there, a synthetic asset set lets the client start.
if [ ! -f build/assets/catalog-content.json ]; then
    build/tools/assetgenerator/assetgenerator build
fi
exec build/bin/client "$@"
