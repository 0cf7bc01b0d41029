#!/usr/bin/env bash
# The reader under Wayland: a headless weston (no screen, no input), then
#  1. the real program, vumo-reader BOOK with QT_QPA_PLATFORM=wayland, until
#     it announces its first page painted (VUMO_ANNOUNCE_FIRST_PAINT);
#  2. wayland-reader, the real main window in a Qt Test program: page keys
#     (delivered in the process: a headless compositor has no seat), fullscreen
#     on and off through the compositor, close.
# Fails on a missing paint, a test failure, or any warning of Qt's Wayland
# plugin.   tests/wayland/waylandrun.sh [BUILD_DIR]   (default build)
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(readlink -f "${1:-$repo/build}")
bin=$build/bin
fail() { echo "waylandrun: $*" >&2; exit 1; }
command -v weston >/dev/null || fail "weston is not installed"
for program in vumo-reader wayland-reader; do
  [ -x "$bin/$program" ] || fail "no $bin/$program (build it first)"
done

work=$(mktemp -d)
weston_pid="" reader=""
cleanup() {
  [ -n "$reader" ] && kill -KILL "$reader" 2>/dev/null
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A private runtime folder holds the compositor's socket; every program
# below gets its own home and XDG folders there.
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=vumo-wayland-$$
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
  --width=1280 --height=800 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not start: $(cat "$work/weston.log")"

env_for() {   # env_for NAME: the environment of one program's run
  local home=$work/home-$1
  mkdir -p "$home/tmp"
  echo HOME="$home" TMPDIR="$home/tmp" XDG_CONFIG_HOME="$home/config" \
    XDG_STATE_HOME="$home/state" XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data" \
    WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland
}
# Warnings and errors of Qt's Wayland plugin and of the Wayland library.
wayland_faults() {
  grep -iE '^(qt\.qpa\.wayland|wl_|.*wayland.*(error|fail|could not|cannot))' "$1" || true
}

# 1. The real program with a book, until its first page is painted.
mkdir -p "$work/book/Hero"
cp "$repo/tests/data/external/libjpeg-turbo/testorig.jpg" "$work/book/Hero/p1.jpg"
cp "$repo/tests/data/external/libjpeg-turbo/testimgint.jpg" "$work/book/Hero/p2.jpg"
(cd "$work/book" && 7zz a -tzip -bso0 -bsp0 Hero.cbz Hero)
env -u DISPLAY $(env_for reader) VUMO_ANNOUNCE_FIRST_PAINT=1 \
  "$bin/vumo-reader" "$work/book/Hero.cbz" 2>"$work/reader.err" &
reader=$!
for _ in $(seq 300); do
  grep -q '^first-page-painted' "$work/reader.err" 2>/dev/null && break
  kill -0 "$reader" 2>/dev/null || break
  sleep 0.1
done
grep -q '^first-page-painted' "$work/reader.err" \
  || fail "vumo-reader painted no page under Wayland: $(cat "$work/reader.err")"
kill -0 "$reader" 2>/dev/null || fail "vumo-reader ended: $(cat "$work/reader.err")"
kill -KILL "$reader"; wait "$reader" 2>/dev/null || true
reader=""
faults=$(wayland_faults "$work/reader.err")
[ -z "$faults" ] || fail "vumo-reader under Wayland: $faults"
echo "waylandrun: vumo-reader painted its first page under Wayland"

# 2. The main window: keys, fullscreen, close.
env -u DISPLAY $(env_for window) "$bin/wayland-reader" >"$work/window.out" 2>&1 \
  || fail "wayland-reader failed: $(cat "$work/window.out")"
faults=$(wayland_faults "$work/window.out")
[ -z "$faults" ] || fail "wayland-reader under Wayland: $faults"
grep -E '^(PASS|Totals)' "$work/window.out"
echo "waylandrun: ok"
