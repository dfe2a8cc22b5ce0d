#!/usr/bin/env bash
# Starts the client under Xvfb in a temporary installation whose login service
# is the stand-in service on 127.0.0.1, logs in through the login form and
# takes PNG screenshots of the login form and of the character list.
# Usage: scripts/screenshots.sh [build directory] [output directory]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-$build/screenshots}")

cmake --build "$build" --target client client_files assetgenerator loginservicetestserver dravo_clientdriver
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# Waits until the file holds the text; gives up after 60 seconds.
wait_for() {
    for _ in $(seq 600); do
        grep -q -- "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    echo "screenshots.sh: '$2' did not appear in $1" >&2
    cat "$1" >&2
    return 1
}

screenshot() {
    # The window needs a moment to draw what it was just told.
    sleep 1
    xwd -root -silent -display ":$display" | xwdtopnm 2>/dev/null | pnmtopng > "$out/$1"
    echo "$out/$1"
}

mkdir -p "$work/bin" "$work/conf" "$out"
cp "$build/bin/client" "$build/bin/graphics_resources.rcc" "$build/bin/client.en.qm" "$work/bin/"
"$build/tools/assetgenerator/assetgenerator" "$work"

"$build/tools/loginservicetestserver/loginservicetestserver" > "$work/service.txt" &
pids+=($!)
wait_for "$work/service.txt" "http"
printf '[URLS]\nloginWebService=%s\n' "$(head -n1 "$work/service.txt")" > "$work/conf/config.ini"
# The software scene graph draws the same on every machine.
printf '{"clientOptionsVersion": 8, "options": {"rendererIndex": 3}}\n' > "$work/conf/clientoptions.json"

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3> "$work/display" 2>/dev/null &
pids+=($!)
wait_for "$work/display" "[0-9]"
display=$(head -n1 "$work/display")

DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
    LD_PRELOAD="$build/lib/libdravo_clientdriver.so" \
    DRAVO_DRIVER_EMAIL="player@example.org" DRAVO_DRIVER_PASSWORD="correct horse" \
    DRAVO_DRIVER_LOGIN_DELAY_MS=3000 \
    "$work/bin/client" > "$work/client.log" 2>&1 &
pids+=($!)

wait_for "$work/client.log" "DRIVER login form shown"
screenshot login-form.png
wait_for "$work/client.log" "DRIVER characters: "
screenshot character-list.png
