#!/usr/bin/env bash
# Starts the client under Xvfb in a temporary installation whose login service
# is the stand-in service on 127.0.0.1, logs in through the login form and
# takes PNG screenshots of the login form, the character list, the e-mail code
# dialog, the error dialog of a wrong password and the scripted village: the
# whole window (world.png) and its map window alone in 256 colours
# (village.png, the README's picture).
# Usage: scripts/screenshots.sh [build directory] [output directory]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-$build/screenshots}")

cmake --build "$build" --target client client_files assetgenerator loginservicetestserver gameworldserver \
    dravo_clientdriver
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
cp "$build/bin/client" "$build/bin/dravo_soundsfml.so" "$build/bin/graphics_resources.rcc" "$build/bin/client.en.qm" \
    "$work/bin/"
"$build/tools/assetgenerator/assetgenerator" --readable "$work"

# The software scene graph draws the same on every machine.
printf '{"clientOptionsVersion": 8, "options": {"rendererIndex": 3}}\n' > "$work/conf/clientoptions.json"

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3> "$work/display" 2>/dev/null &
pids+=($!)
wait_for "$work/display" "[0-9]"
display=$(head -n1 "$work/display")

# One login: the stand-in service (asking for the e-mail code when one is
# given as $3) and the client typing $1 as password after $2 milliseconds.
# The client's output goes to $work/client.log.
login() {
    # The last login's files must not be mistaken for this one's.
    rm -f "$work/service.txt" "$work/client.log"
    "$build/tools/loginservicetestserver/loginservicetestserver" ${3:+"$3"} > "$work/service.txt" &
    service=$!
    pids+=($service)
    wait_for "$work/service.txt" "http"
    printf '[URLS]\nloginWebService=%s\n' "$(head -n1 "$work/service.txt")" > "$work/conf/config.ini"
    if [ -n "${modulus:-}" ]; then
        printf '[NETWORK]\ngameserverPublicKeyModulus=%s\n' "$modulus" >> "$work/conf/config.ini"
    fi

    DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
        LD_PRELOAD="$build/lib/libdravo_clientdriver.so" \
        DRAVO_DRIVER_EMAIL="player@example.org" DRAVO_DRIVER_PASSWORD="$1" \
        DRAVO_DRIVER_LOGIN_DELAY_MS="$2" \
        DRAVO_DRIVER_COMMAND_FILE="$work/commands" \
        ${enter_world:+env DRAVO_DRIVER_ENTER_WORLD=1} "$work/bin/client" > "$work/client.log" 2>&1 &
    client=$!
    pids+=($client)
}

logout() {
    kill "$client" "$service"
    wait "$client" "$service" 2>/dev/null || true
}

login "correct horse" 3000
wait_for "$work/client.log" "DRIVER login form shown"
screenshot login-form.png
wait_for "$work/client.log" "DRIVER characters: "
screenshot character-list.png
logout

# The driver is given no code, so the dialog stays open.
login "correct horse" 0 482913
wait_for "$work/client.log" "DRIVER dialog .*TwoFactorEMailCode"
screenshot email-code-dialog.png
logout

login "wrong horse" 0
wait_for "$work/client.log" "Account name or password is not correct"
screenshot login-error-dialog.png
logout

# The demonstration account's world "Aurelia" is the scripted village on
# 127.0.0.1:7172; the driver picks its character and the map is shown.
"$build/tools/gameworldserver/gameworldserver" --port 7172 > "$work/world.txt" &
world=$!
pids+=($world)
wait_for "$work/world.txt" "[0-9a-fA-F]"
modulus=$(head -n1 "$work/world.txt")
enter_world=1
login "correct horse" 0
wait_for "$work/client.log" "DRIVER character chosen"
# The map arrives with the login; give it a few frames.
sleep 2
screenshot world.png
# The map window alone: the driver names its place in the window.
echo "rect mapWindow" >> "$work/commands"
wait_for "$work/client.log" "DRIVER done 1 rect mapWindow: [0-9]"
read -r left top width height < <(sed -n 's/.*DRIVER done 1 rect mapWindow: //p' "$work/client.log" |
    awk '{ printf "%d %d %d %d\n", $1, $2, $3, $4 }')
pngtopnm "$out/world.png" | pamcut -left "$left" -top "$top" -width "$width" -height "$height" |
    pnmquant 256 2>/dev/null | pnmtopng -compression 9 > "$out/village.png"
echo "$out/village.png"
logout
kill "$world"
