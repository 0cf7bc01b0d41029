#!/usr/bin/env bash
# Makes the screenshots the AppStream metainfo lists, from the real window:
#   scripts/screenshots.sh [BUILD_DIR]   (default build; needs bin/vumo-reader)
# A book of drawn pages is made, the reader is started with it on a private X
# server (Xvfb, under openbox), its window set to 1024 x 640, and once it has
# painted its page the window is taken with ImageMagick's import. Writes
# src/resources/screenshots/reading.png (a page at its own size) and
# fitpage.png (Fit Page and Smooth Pages on).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(readlink -f "${1:-$repo/build}")
reader=$build/bin/vumo-reader
out=$repo/src/resources/screenshots
for tool in Xvfb openbox xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "screenshots: $tool is missing" >&2; exit 2; }
done
[ -x "$reader" ] || { echo "screenshots: no $reader (build it first)" >&2; exit 2; }

work=$(mktemp -d)
xvfb="" wm="" app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Pages of a comic book: panels of flat colours and shapes, drawn the same
# every time.
page() {   # page HUE FILE
  local hue=$1 file=$2
  convert -size 600x900 xc:white \
    -fill "hsl($hue,60%,70%)" -stroke black -strokewidth 6 -draw 'rectangle 30,30 570,330' \
    -fill "hsl($((hue + 40)),55%,60%)" -draw 'rectangle 30,360 290,640' \
    -fill "hsl($((hue + 80)),50%,75%)" -draw 'rectangle 310,360 570,640' \
    -fill "hsl($((hue + 120)),60%,65%)" -draw 'rectangle 30,670 570,870' \
    -fill "hsl($((hue + 200)),70%,45%)" -strokewidth 4 -draw 'circle 180,200 240,260' \
    -fill white -draw 'ellipse 420,120 110,55 0,360' \
    -fill "hsl($((hue + 20)),40%,35%)" -draw 'polygon 80,620 160,420 240,620' \
    -fill "hsl($((hue + 160)),65%,50%)" -draw 'roundrectangle 350,420 530,610 20,20' \
    -fill "hsl($((hue + 240)),60%,55%)" -draw 'circle 150,770 190,810' -draw 'circle 420,770 470,820' \
    -depth 8 "$file"
}
mkdir -p "$work/Hero"
for i in 1 2 3 4 5 6 7 8; do page $((i * 37 % 360)) "$work/Hero/page0$i.jpg"; done
(cd "$work" && 7zz a -tzip -bso0 -bsp0 "Hero 01.cbz" Hero)

display=:$((500 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
HOME=$work openbox >/dev/null 2>&1 &
wm=$!

# One run of the reader with the Reading options given; its window is taken
# once the page has painted.
shoot() {   # shoot NAME [OPTION...]
  local name=$1; shift
  local config=$work/config-$name
  local ini=$config/VumoReader${reader%/*}/vumo-reader.ini
  mkdir -p "$(dirname "$ini")"
  { echo '[Reading]'; for option in "$@"; do echo "$option=1"; done; } > "$ini"
  HOME=$work XDG_CONFIG_HOME=$config XDG_STATE_HOME=$work/state-$name \
    XDG_CACHE_HOME=$work/cache-$name XDG_DATA_HOME=$work/data-$name \
    VUMO_ANNOUNCE_FIRST_PAINT=1 QT_QPA_PLATFORM=xcb \
    "$reader" "$work/Hero 01.cbz" 2>"$work/$name.err" &
  app=$!
  local window
  window=$(timeout 30 xdotool search --sync --name 'Vumo - Reader \(Hero 01.cbz\)' | head -n 1) \
    || { echo "screenshots: no window: $(cat "$work/$name.err")" >&2; exit 1; }
  xdotool windowmove "$window" 0 0 windowsize "$window" 1024 640
  for _ in $(seq 100); do grep -q '^first-page-painted' "$work/$name.err" && break; sleep 0.1; done
  # The strip fills and the resized page settles.
  sleep 2
  import -window "$window" -depth 8 "$work/$name.png"
  convert "$work/$name.png" -strip -define png:compression-level=9 "$out/$name.png"
  kill "$app"; wait "$app" 2>/dev/null || true
  app=""
}
mkdir -p "$out"
shoot reading
shoot fitpage FitPage SmoothPages
ls -l "$out"
