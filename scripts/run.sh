#!/usr/bin/env bash
# Installs the dependencies, builds the client and starts it.
#
#   scripts/run.sh [client arguments...]
#   scripts/run.sh --scripted-world [client arguments...]
#
# With --scripted-world the client plays without an account on a real world:
# the stand-in login service (e-mail "player@example.org", password "correct
# horse") with its news, calendar and survey and the scripted game world, the
# village of the world file tools/gameservertestserver/worlds/village.json, are
# started on 127.0.0.1, the configuration in build/conf names them (the web
# services' addresses and the world's RSA key), and both end with the client.
# Pick "Mira Stonehand" on the world "Aurelia".
set -euo pipefail
cd "$(dirname "$0")/.."

scripted_world=false
if [ "${1:-}" = "--scripted-world" ]; then
    scripted_world=true
    shift
fi

# The client draws its window with OpenGL on a desktop: without one, Qt would
# abort after the whole build. Say what to do instead, before building.
if [ "${QT_QPA_PLATFORM:-}" = offscreen ] ||
    { [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; }; then
    cat >&2 <<'EOF'
run.sh: there is no display to show the client's window on (DISPLAY and
WAYLAND_DISPLAY are not set, or QT_QPA_PLATFORM is "offscreen").
Start run.sh in a terminal of a graphical desktop, or from another machine
through "ssh -X" so that the window opens on that machine's screen.
Without any screen, scripts/screenshots.sh and scripts/gallery.sh play the
demonstration under a virtual X server (Xvfb) and save pictures of it.
EOF
    exit 1
fi

scripts/install-deps.sh
# Only what this script starts, in the configuration CI builds and tests
# (scripts/ci-options.sh), so that scripts/test.sh finds the same build.
source scripts/ci-options.sh
targets=(client client_files assetgenerator)
if [ "$scripted_world" = true ]; then
    targets+=(gameworldserver loginservicetestserver)
fi
scripts/build.sh -B build "${ci_options[@]}" --target "${targets[@]}"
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

# Prints line $2 of the file that server $3 (a process id) writes, once it is
# there; gives up when the server ends first or after 30 seconds.
line_of() {
    for _ in $(seq 300); do
        [ -s "$1" ] && [ "$(wc -l < "$1")" -ge "$2" ] && sed -n "$2p" "$1" && return 0
        if ! kill -0 "$3" 2>/dev/null; then
            echo "run.sh: a server of the demonstration ended before it started (its message is above);" \
                "only one demonstration runs on a machine at a time" >&2
            return 1
        fi
        sleep 0.1
    done
    echo "run.sh: $1 stayed empty" >&2
    return 1
}

# The demonstration account's world "Aurelia" is 127.0.0.1:7172.
build/tools/gameworldserver/gameworldserver --port 7172 > "$work/world.txt" &
pids+=($!)
modulus=$(line_of "$work/world.txt" 1 $!)
build/tools/loginservicetestserver/loginservicetestserver --survey > "$work/service.txt" &
pids+=($!)
service=$(line_of "$work/service.txt" 1 $!)
news=$(line_of "$work/service.txt" 2 $!)
hints=$(line_of "$work/service.txt" 3 $!)

mkdir -p build/conf
[ -f build/conf/config.ini ] || cp conf/config.ini build/conf/config.ini
# The four keys this run needs, set in place, the rest of the file kept.
python3 - build/conf/config.ini "$service" "$news" "$hints" "$modulus" <<'EOF'
import configparser, sys
path, service, news, hints, modulus = sys.argv[1:]
config = configparser.RawConfigParser()
config.optionxform = str
config.read(path)
for section in ("URLS", "NETWORK"):
    if not config.has_section(section):
        config.add_section(section)
config.set("URLS", "loginWebService", service)
config.set("URLS", "clientWebService", news)
config.set("URLS", "hintsUrl", hints)
config.set("NETWORK", "gameserverPublicKeyModulus", modulus)
with open(path, "w") as file:
    config.write(file, space_around_delimiters=False)
EOF
build/bin/client "$@"
