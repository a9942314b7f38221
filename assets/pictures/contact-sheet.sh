#!/usr/bin/env bash
# Paints every picture into a scratch folder and puts an overview of them
# (the seven motifs as mock windows, interface pictures, photos) into one PNG.
# usage: assets/pictures/contact-sheet.sh [build dir] [output.png]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
out=${2:-$build/contact-sheet.png}
cmake --build "$build" --target tarvo_pictures tarvo_contact_sheet >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$build/assets/pictures/tarvo_pictures" --source "$root/data" \
  --data "$work/DATA" --pic "$work/PIC"
"$build/assets/pictures/tarvo_contact_sheet" "$work/DATA" "$work/PIC" "$out"
echo "$out"
