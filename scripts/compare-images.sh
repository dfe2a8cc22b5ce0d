#!/usr/bin/env bash
# Compares two directories of PNG screenshots pixel by pixel, such as two runs
# of scripts/gallery.sh before and after a change that should not be seen.
# Names each picture that differs (with its largest difference of one colour
# channel) or that only one directory has; exits 1 when there is any.
# Usage: scripts/compare-images.sh <before directory> <after directory>
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 <before directory> <after directory>" >&2; exit 2; }
before=$1
after=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

same=0
faults=0
for image in "$before"/*.png; do
    name=$(basename "$image")
    if [ ! -f "$after/$name" ]; then
        echo "only before: $name"
        faults=$((faults + 1))
        continue
    fi
    pngtopnm "$image" > "$work/before.pnm"
    pngtopnm "$after/$name" > "$work/after.pnm"
    if cmp -s "$work/before.pnm" "$work/after.pnm"; then
        same=$((same + 1))
        continue
    fi
    if [ "$(pamfile < "$work/before.pnm")" != "$(pamfile < "$work/after.pnm")" ]; then
        echo "differs: $name (another size)"
    else
        echo "differs: $name (largest difference $(pamarith -difference "$work/before.pnm" "$work/after.pnm" \
            | pamsumm -max -brief) of 255)"
    fi
    faults=$((faults + 1))
done
for image in "$after"/*.png; do
    [ -f "$before/$(basename "$image")" ] || { echo "only after: $(basename "$image")"; faults=$((faults + 1)); }
done
echo "$same the same, $faults differing or missing"
[ "$faults" -eq 0 ]
