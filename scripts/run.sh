#!/usr/bin/env bash
# Installs the dependencies, builds the client and starts it.
#
#   scripts/run.sh [client arguments...]
#   scripts/run.sh --scripted-world [client arguments...]
#
# With --scripted-world the client plays without an account on a real world:
# the stand-in login service (e-mail "player@example.org", password "correct
# horse") and the scripted game world, the village of the world file
# tools/gameservertestserver/worlds/village.json, are started on 127.0.0.1,
# the configuration in build/conf names them (the login service's address and
# the world's RSA key), and both end with the client. Pick "Mira Stonehand" on
# the world "Aurelia".
set -euo pipefail
cd "$(dirname "$0")/.."

scripted_world=false
if [ "${1:-}" = "--scripted-world" ]; then
    scripted_world=true
    shift
fi

scripts/install-deps.sh
scripts/build.sh -B build
# build/ is the installation's base directory. Without the game's own asset
# files there, a synthetic asset set of pictures a person can read lets the
# client start; it is written again when the generator has changed since.
generator=build/tools/assetgenerator/assetgenerator
if [ ! -f build/assets/catalog-content.json ] || [ "$generator" -nt build/assets/catalog-content.json ]; then
    "$generator" --readable build
fi
if [ "$scripted_world" = false ]; then
    exec build/bin/client "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# Waits until the file has a first line; gives up after 30 seconds.
first_line() {
    for _ in $(seq 300); do
        [ -s "$1" ] && head -n1 "$1" && return 0
        sleep 0.1
    done
    echo "run.sh: $1 stayed empty" >&2
    return 1
}

# The demonstration account's world "Aurelia" is 127.0.0.1:7172.
build/tools/gameworldserver/gameworldserver --port 7172 > "$work/world.txt" &
pids+=($!)
modulus=$(first_line "$work/world.txt")
build/tools/loginservicetestserver/loginservicetestserver > "$work/service.txt" &
pids+=($!)
service=$(first_line "$work/service.txt")

mkdir -p build/conf
[ -f build/conf/config.ini ] || cp conf/config.ini build/conf/config.ini
# The two keys this run needs, set in place, the rest of the file kept.
python3 - build/conf/config.ini "$service" "$modulus" <<'EOF'
import configparser, sys
path, service, modulus = sys.argv[1:]
config = configparser.RawConfigParser()
config.optionxform = str
config.read(path)
for section in ("URLS", "NETWORK"):
    if not config.has_section(section):
        config.add_section(section)
config.set("URLS", "loginWebService", service)
config.set("NETWORK", "gameserverPublicKeyModulus", modulus)
with open(path, "w") as file:
    config.write(file, space_around_delimiters=False)
EOF
build/bin/client "$@"
