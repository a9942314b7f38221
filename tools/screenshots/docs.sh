#!/usr/bin/env bash
# Regenerates the pictures under docs/ from the current build, so that they
# show the shipped data and the current look: the README's main window, the
# main window in every motif (800x600, 1280x1024), the BAC assistant in every
# motif, and the contact sheet of the painted pictures.
# Usage: tools/screenshots/docs.sh [build dir]
# Needs xvfb, xdotool, imagemagick and a full build (the program, DATA/, PIC/).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$root/build}")
docs=$root/docs
shots=$docs/screenshots

"$root/tools/screenshots/motifs.sh" "$build" "$shots"
"$root/tools/screenshots/motifs.sh" "$build" "$shots" dialogs
cp "$shots/motif1-800x600.png" "$docs/main-window.png"

cmake --build "$build" --target contact-sheet >/dev/null
# The sheet at 1200 pixels wide is enough to judge the look and keeps the file small.
convert "$build/contact-sheet.png" -resize 1200x "$docs/contact-sheet.png"

# Screenshots are stored with a palette: a quarter of the size, no visible loss.
for f in "$docs/main-window.png" "$docs/contact-sheet.png" "$shots"/motif*.png "$shots"/dialog-motif*.png; do
  convert "$f" -colors 256 "PNG8:$f"
done
echo "docs/ pictures regenerated from $build"
