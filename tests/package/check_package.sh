#!/usr/bin/env bash
# Installs the Debian package into a throwaway root and reads with it as an
# ordinary user who cannot write to that root:
#   tests/package/check_package.sh build/vumo-reader_<version>_amd64.deb
# vumo-extract opens a book, vumo-thumbnailer makes its cover; the reader
# starts on a private X server with a book, bookmarks a page (Ctrl+B) and
# closes (Ctrl+Q). Afterwards nothing in
# the root has changed, the settings and the bookmark are in the user's XDG
# folders, and the run's workspace is gone. lintian must find no error.
set -euo pipefail
deb=$(readlink -f "$1")
repo=$(cd "$(dirname "$0")/../.." && pwd)

fail() { echo "check_package: $*" >&2; exit 1; }

work=$(mktemp -d)
xvfb=""
reader=""
cleanup() {
  [ -n "$reader" ] && kill "$reader" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"

if command -v lintian >/dev/null; then
  report=$(lintian --fail-on error "$deb" 2>&1) || fail "lintian found errors: $report"
  printf '%s\n' "$report" | grep -v 'running with root privileges' || true
fi

# libavif and libjxl are opened only when a page needs them, so
# dpkg-shlibdeps cannot see them: the package must name them itself.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libavif libjxl; do
  [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
chmod -R a-w "$root"
listing() { (cd "$root" && find . -printf '%p %y %s %m %T@\n' | sort); }
before=$(listing)

home=$work/home
books=$work/books
mkdir -p "$home/tmp" "$home/run" "$books"
chmod 700 "$home/run"
cp "$repo/tests/data/external/libjpeg-turbo/testorig.jpg" "$books/p1.jpg"
cp "$repo/tests/data/external/libjpeg-turbo/testimgint.jpg" "$books/p2.jpg"
(cd "$books" && 7zz a -tzip -bso0 -bsp0 "Hero 01.cbz" p1.jpg p2.jpg && rm p1.jpg p2.jpg)
chmod -R a+rX "$books"

# root may write anywhere: it reads as nobody instead.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R 65534:65534 "$home"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
run() {
  "${as_user[@]}" env -i HOME="$home" TMPDIR="$home/tmp" XDG_RUNTIME_DIR="$home/run" \
    PATH="$root/usr/bin:/usr/bin:/bin" \
    LANG=C.UTF-8 "$@"
}

pages=$(run vumo-extract "$books/Hero 01.cbz" "$home/out")
[ "$pages" = $'p1.jpg\np2.jpg' ] || fail "vumo-extract listed: $pages"

# The file manager's thumbnailer: its entry names the program and the book
# types, and the program makes the cover from a file:// URI.
entry=$root/usr/share/thumbnailers/vumo-reader.thumbnailer
[ -f "$entry" ] || fail "no thumbnailer entry"
grep -qx 'TryExec=vumo-thumbnailer' "$entry" || fail "the thumbnailer entry holds: $(cat "$entry")"
grep -q '^MimeType=.*application/vnd.comicbook+zip;' "$entry" || fail "the thumbnailer entry lacks the CBZ type"
run vumo-thumbnailer -s 128 "file://$(printf '%s' "$books/Hero 01.cbz" | sed 's/ /%20/g')" "$home/cover.png" \
  || fail "vumo-thumbnailer made no cover"
# The first page, testorig.jpg (227 x 149), in 128 pixels: the PNG header's size.
size=$(python3 -c "import struct,sys; d=open(sys.argv[1],'rb').read(24)
print('%dx%d' % struct.unpack('>II', d[16:24]) if d[:8] == b'\\x89PNG\\r\\n\\x1a\\n' else 'no PNG')" "$home/cover.png")
[ "$size" = 128x84 ] || fail "the cover is $size"

# Software centres find the reader by its metainfo.
metainfo=$root/usr/share/metainfo/org.example.vumo_reader.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream metainfo"
if command -v appstreamcli >/dev/null; then
  said=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "appstreamcli: $said"
fi

display=:$((100 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp -ac >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
run DISPLAY="$display" QT_QPA_PLATFORM=xcb vumo-reader "$books/Hero 01.cbz" 2>"$work/reader.err" &
reader=$!
window=$(DISPLAY=$display timeout 30 xdotool search --sync --name 'Vumo - Reader \(Hero 01.cbz\)' | head -n 1) \
  || fail "the reader's window did not show the book: $(cat "$work/reader.err")"
DISPLAY=$display xdotool windowfocus --sync "$window"
DISPLAY=$display xdotool key Right ctrl+b ctrl+q
for _ in $(seq 100); do kill -0 "$reader" 2>/dev/null || break; sleep 0.1; done
kill -0 "$reader" 2>/dev/null && fail "the reader did not close"
wait "$reader" || fail "the reader ended with status $?"
reader=""

[ "$(listing)" = "$before" ] || fail "the installed tree changed"
program=${root#/}/usr/bin
bookmark="$home/.local/share/VumoReader/$program/BMK/Hero 01.bmk"
[ -f "$bookmark" ] || fail "no bookmark in the user's data folder"
grep -q '^Index=1' "$bookmark" || fail "the bookmark holds: $(cat "$bookmark")"
[ -f "$home/.config/VumoReader/$program/vumo-reader.ini" ] || fail "no settings in the user's config folder"
[ -z "$(ls -A "$home/tmp")" ] || fail "a workspace was left behind: $(ls -A "$home/tmp")"
echo "check_package: ok"
