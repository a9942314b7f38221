#!/usr/bin/env bash
# Screenshots of the main window in every motif, under a virtual X server.
# Usage: tools/screenshots/motifs.sh [build dir] [output dir]
# Needs xvfb, imagemagick (import) and a built program; leaves the build's
# own OPTIONS.CFG as it was.
set -euo pipefail
build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-screenshots}")
what=${3:-main}
mkdir -p "$out"
options="$build/DATA/OPTIONS.CFG"
saved=$(mktemp)
had_options=0
[ -f "$options" ] && { cp "$options" "$saved"; had_options=1; }
restore() {
  if [ "$had_options" = 1 ]; then cp "$saved" "$options"; else rm -f "$options"; fi
  rm -f "$saved"
}
trap restore EXIT

# OPTIONS.CFG with the defaults, a motif and a window rectangle at 0,0.
write_options() {
  /usr/bin/python3 - "$options" "$1" "$2" "$3" <<'PY'
import struct, sys
path, motif, w, h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
rec = bytearray(88)
rec[0:5] = b"\x04K808"
defaults = {5: 2, 6: motif, 7: 0, 8: 1, 11: 1, 13: 12, 14: 4, 15: 1, 16: 1, 17: 1, 18: 14,
            19: 70, 20: 2, 23: 2, 27: 1, 28: 1, 29: 1, 30: 1, 31: 1, 32: 1}
for off, v in defaults.items():
    rec[off] = v
rec[35] = 5
rec[36:41] = b"Arial"
struct.pack_into("<iiiii", rec, 68, 0, 0, w, h, 1)
open(path, "wb").write(bytes(rec))
PY
}

if [ "$what" = dialogs ]; then
  for motif in 1 2 3 4 5 6 7; do
    write_options "$motif" 800 600
    HOME=$(mktemp -d) xvfb-run -a -s "-screen 0 1024x768x24" bash -c "
      '$build/Tarvo' & pid=\$!
      sleep 3
      xdotool search --sync --onlyvisible --name '^Tarvo Cocktails$' windowfocus --sync key ctrl+b
      sleep 1
      id=\$(xdotool search --name 'BAC Assistant' | head -1)
      import -window \$id '$out/dialog-motif${motif}.png'
      kill \$pid; wait \$pid" >/dev/null 2>&1
    echo "$out/dialog-motif${motif}.png"
  done
  exit 0
fi

for size in 800x600 1280x1024; do
  w=${size%x*}; h=${size#*x}
  for motif in 1 2 3 4 5 6 7; do
    write_options "$motif" "$w" "$h"
    HOME=$(mktemp -d) xvfb-run -a -s "-screen 0 ${w}x${h}x24" bash -c "
      '$build/Tarvo' & pid=\$!
      sleep 3
      import -window root '$out/motif${motif}-${size}.png'
      kill \$pid; wait \$pid" >/dev/null 2>&1
    echo "$out/motif${motif}-${size}.png"
  done
done
