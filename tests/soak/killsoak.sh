#!/usr/bin/env bash
# Kills the real reader with SIGKILL at random moments and checks what that
# leaves: tests/soak/killsoak.sh [--kills N] [--build DIR] [--seed S]
#
# Each round starts the reader on Xvfb (under openbox when it is there) with
# the next book of a shelf of every kind, with and without Keep Book Folders,
# and kills it at a random moment: while the book opens, right after Ctrl+B
# (a bookmark's Add), during the close that saves the settings (Ctrl+Q), or
# while the strip is made and kept in the thumbnail cache. The next round's
# start must remove the workspace the killed one left; after every round the
# checks below run, and the end prints the figures:
#   kills, leftovers (workspaces still there after the next start: must be 0),
#   unreadable (settings, bookmark and state files that do not parse whole: must be 0),
#   books changed (must be 0), failed starts (the next start showed no page: must be 0).
# The short form (the default, 12 kills) runs in CI; the long form
# (--kills 1000) by hand. Exit status 1 when a figure that must be 0 is not.
set -uo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
KILLS=12
BUILD=$ROOT/build
SEED=$$
while (($#)); do
  case "$1" in
    --kills) KILLS=$2; shift 2 ;;
    --build) BUILD=$2; shift 2 ;;
    --seed) SEED=$2; shift 2 ;;
    *) echo "usage: $0 [--kills N] [--build DIR] [--seed S]" >&2; exit 2 ;;
  esac
done
READER=$BUILD/bin/vumo-reader
for tool in Xvfb xdotool python3 7zz; do
  command -v "$tool" >/dev/null || { echo "killsoak: $tool is missing" >&2; exit 2; }
done
[ -x "$READER" ] || { echo "killsoak: no $READER (build it first)" >&2; exit 2; }
RANDOM=$SEED

WORK=$(mktemp -d)
HOME_DIR=$WORK/home
TMP_DIR=$WORK/tmp
SHELF=$WORK/shelf
mkdir -p "$HOME_DIR" "$TMP_DIR" "$SHELF"
DISPLAY_NUMBER=$((90 + RANDOM % 9))
Xvfb ":$DISPLAY_NUMBER" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
WM=
cleanup() {
  pkill -KILL -f "$READER" 2>/dev/null
  [ -n "$WM" ] && kill "$WM" 2>/dev/null
  kill "$XVFB" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
export DISPLAY=":$DISPLAY_NUMBER"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
if command -v openbox >/dev/null; then
  HOME=$HOME_DIR openbox >/dev/null 2>&1 &
  WM=$!
fi

# The shelf: a book of each kind the machine can write here, pages of real
# JPEGs from the test data, plus the project's own-format seeds.
PICTURES=$ROOT/tests/data/external/jpeg-decoder/reftest
find "$PICTURES" -maxdepth 1 -name '*.jpg' -size +2k -size -200k | sort | head -n 6 > "$WORK/pages.txt"
[ -s "$WORK/pages.txt" ] || { echo "killsoak: no test pictures in $PICTURES" >&2; exit 2; }
python3 - "$SHELF" "$WORK/pages.txt" <<'PY'
import os, sys, zipfile
shelf, listing = sys.argv[1], sys.argv[2]
pages = [p.strip() for p in open(listing) if p.strip()]
with zipfile.ZipFile(os.path.join(shelf, 'book.cbz'), 'w', zipfile.ZIP_DEFLATED) as z:
    for i in range(40):
        z.write(pages[i % len(pages)], 'Hero/p%02d.jpg' % i)
os.makedirs(os.path.join(shelf, 'src/Hero'), exist_ok=True)
for i in range(40):
    with open(pages[i % len(pages)], 'rb') as f, open(os.path.join(shelf, 'src/Hero/p%02d.jpg' % i), 'wb') as o:
        o.write(f.read())
PY
(cd "$SHELF/src" && 7zz a -mx1 "$SHELF/book.cb7" Hero >/dev/null)
mkdir -p "$SHELF/folder" && cp "$SHELF"/src/Hero/*.jpg "$SHELF/folder/"
rm -rf "$SHELF/src"
# Small books of the other kinds: the fuzz seeds that hold pages.
cp "$ROOT/fuzz/corpus/cbv/pages" "$SHELF/book.cbv"
cp "$ROOT/fuzz/corpus/ilib/raw-list" "$SHELF/book.ilib"
cp "$ROOT/fuzz/corpus/wes/one-volume" "$SHELF/book.wes"
cp "$ROOT/fuzz/corpus/rar/rar4" "$SHELF/book4.cbr"
cp "$ROOT/fuzz/corpus/rar/rar5" "$SHELF/book5.cbr"
cp "$ROOT/fuzz/corpus/cab/pages" "$SHELF/book.cbc"
mapfile -t BOOKS < <(ls "$SHELF"/book.* | sort)
BOOKS+=("$SHELF/folder")
( cd "$SHELF" && find . -type f -print0 | sort -z | xargs -0 sha256sum ) > "$WORK/shelf.sums"

# Qt's runtime folder would otherwise go into TMPDIR, beside the workspaces.
mkdir -m 700 "$WORK/runtime"
export HOME=$HOME_DIR TMPDIR=$TMP_DIR XDG_RUNTIME_DIR=$WORK/runtime
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME XDG_CACHE_HOME
settings_file() { find "$HOME_DIR/.config" -type f -name '*.ini' 2>/dev/null | head -n 1; }

# Sets Keep Book Folders in the settings file, as the menu would.
keep_folders() {
  local file
  file=$(settings_file)
  [ -n "$file" ] || return 0
  python3 - "$file" "$1" <<'PY'
import sys
path, on = sys.argv[1], sys.argv[2]
data = open(path, 'rb').read().decode('latin-1')
lines = data.split('\r\n')
out, section, done = [], None, False
for line in lines:
    if line.startswith('[') and line.endswith(']'):
        if section == 'Reading' and not done:
            out.append('KeepBookFolders=' + on); done = True
        section = line[1:-1]
    if section == 'Reading' and line.startswith('KeepBookFolders='):
        line = 'KeepBookFolders=' + on; done = True
    out.append(line)
if not done:
    if section != 'Reading':
        out += ['[Reading]']
    out.append('KeepBookFolders=' + on)
text = '\r\n'.join(out)
if not text.endswith('\r\n'):
    text += '\r\n'
open(path + '.soak', 'wb').write(text.encode('latin-1'))
import os; os.replace(path + '.soak', path)
PY
}

# Every settings, bookmark and state file must parse whole: an ini file is
# lines of [section], key=value, comments or nothing, each ended by CRLF; a
# JSON file is one JSON value. Cache files are not read (a damaged one is
# only a miss). Prints the unreadable ones.
unreadable_files() {
  find "$HOME_DIR/.config" "$HOME_DIR/.local" -type f 2>/dev/null | python3 -c '
import json, sys
for path in sys.stdin.read().split("\n"):
    if not path:
        continue
    data = open(path, "rb").read()
    head = data.lstrip()[:1]
    try:
        if head in (b"[", b"{") and not path.endswith((".ini", ".vbm", ".bmk")):
            try:
                json.loads(data.decode("utf-8"))
                continue
            except ValueError:
                pass
        if data and not data.endswith(b"\r\n"):
            raise ValueError("not ended by CRLF")
        for line in data.split(b"\r\n")[:-1]:
            if line and not (line.startswith((b"[", b";", b"#")) or b"=" in line):
                raise ValueError("a line that is no ini line")
    except ValueError as e:
        print(path, e)
'
}

workspaces() { find "$TMP_DIR" -mindepth 1 -maxdepth 1 -type d | wc -l; }

# Starts the reader on `book` and waits (at most 20 s) for its first page;
# prints "painted" or "not painted".
start_reader() {
  : > "$WORK/announce"
  VUMO_ANNOUNCE_FIRST_PAINT=1 "$READER" "$1" 2>"$WORK/announce" &
  READER_PID=$!
}
wait_for_page() {
  for _ in $(seq 200); do
    grep -q 'first-page-painted' "$WORK/announce" 2>/dev/null && return 0
    kill -0 "$READER_PID" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

kills=0 leftovers=0 unreadable=0 failed_starts=0
for ((round = 0; round < KILLS; ++round)); do
  book=${BOOKS[$((round % ${#BOOKS[@]}))]}
  keep_folders $(( (round / ${#BOOKS[@]}) % 2 ))
  start_reader "$book"
  moment=$((RANDOM % 4))
  case $moment in
    0) sleep "0.$(printf '%03d' $((RANDOM % 1000)))" ;;                  # while it opens
    1) wait_for_page; xdotool key --clearmodifiers ctrl+b 2>/dev/null
       sleep "0.0$((RANDOM % 10))" ;;                                    # a bookmark's Add
    2) wait_for_page; xdotool key --clearmodifiers ctrl+q 2>/dev/null
       sleep "0.0$((RANDOM % 10))" ;;                                    # the close's save
    3) wait_for_page; sleep "0.$((RANDOM % 5))" ;;                       # the strip and its cache
  esac
  kill -KILL "$READER_PID" 2>/dev/null
  wait "$READER_PID" 2>/dev/null
  ((++kills))
  # The next start removes what the killed reader left, and opens the book
  # of many pages normally.
  start_reader "$SHELF/book.cbz"
  if ! wait_for_page; then
    ((++failed_starts))
    echo "round $round: the next start showed no page" >&2
  fi
  if (( $(workspaces) > 1 )); then
    ((++leftovers))
    echo "round $round: $(( $(workspaces) - 1 )) workspace(s) left after the next start: $(ls -la "$TMP_DIR" | tail -n +2 | tr "\n" " ")" >&2
  fi
  xdotool key --clearmodifiers ctrl+q 2>/dev/null
  for _ in $(seq 50); do kill -0 "$READER_PID" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$READER_PID" 2>/dev/null
  wait "$READER_PID" 2>/dev/null
  bad=$(unreadable_files)
  if [ -n "$bad" ]; then
    unreadable=$((unreadable + $(printf '%s\n' "$bad" | wc -l)))
    printf 'round %s: unreadable %s\n' "$round" "$bad" >&2
  fi
done
changed=$( (cd "$SHELF" && sha256sum --quiet -c "$WORK/shelf.sums" 2>/dev/null) | wc -l)
files=$(find "$HOME_DIR/.config" "$HOME_DIR/.local" -type f 2>/dev/null | wc -l)
echo "kills $kills, leftovers $leftovers, unreadable $unreadable (of $files files checked each round)," \
  "books changed $changed, failed starts $failed_starts"
(( leftovers == 0 && unreadable == 0 && changed == 0 && failed_starts == 0 ))
