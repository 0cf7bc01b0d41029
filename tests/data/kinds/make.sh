#!/usr/bin/env bash
# Makes the picture files of this folder again with Debian 12's own tools
# (imagemagick, webp, gifsicle, libavif-bin, libjxl-tools, python3 for the
# byte patches).
# Every good file shows the same 16 x 12 picture: pixel (x, y) is red x*16,
# green y*20, blue 200. The broken ones are cut or patched copies of them.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

python3 - "$tmp/src.ppm" <<'PY'
import sys
w, h = 16, 12
with open(sys.argv[1], "wb") as f:
    f.write(b"P6\n%d %d\n255\n" % (w, h))
    for y in range(h):
        for x in range(w):
            f.write(bytes((x * 16, y * 20, 200)))
PY
convert "$tmp/src.ppm" "$tmp/src.png"
# The same picture with its left half transparent (alpha 0).
convert "$tmp/src.ppm" -alpha on -region 8x12+0+0 -alpha transparent +region "$tmp/alpha.png"

convert "$tmp/src.ppm" -quality 95 -sampling-factor 1x1 page.jpeg
convert "$tmp/src.ppm" -quality 95 -sampling-factor 1x1 jpg:page.jpe
cwebp -quiet -lossless "$tmp/src.ppm" -o page.webp
cwebp -quiet -q 90 "$tmp/src.ppm" -o lossy.webp
cwebp -quiet -lossless "$tmp/alpha.png" -o alpha.webp
convert "$tmp/src.ppm" page.gif
convert "$tmp/src.ppm" -interlace GIF interlaced.gif
# Two frames: the picture, then a red one; the first is shown.
convert -size 16x12 xc:red "$tmp/red.gif"
gifsicle --delay 10 --loop page.gif "$tmp/red.gif" > anim.gif
gif2webp -quiet anim.gif -o anim.webp
convert "$tmp/alpha.png" alpha.gif
convert "$tmp/src.ppm" BMP3:page.bmp
convert "$tmp/alpha.png" -define bmp:format=bmp4 BMP:alpha32.bmp
convert "$tmp/src.ppm" -compress lzw page.tif
convert "$tmp/src.ppm" -compress zip page.tiff
convert "$tmp/alpha.png" -compress none alpha.tiff
avifenc -l "$tmp/src.png" page.avif >/dev/null
# JPEG XL from the PPM (which cjxl takes as sRGB): lossless (modular), lossy
# (VarDCT), lossy with the samples declared linear light (shown right only
# when the decoder is asked for sRGB), alpha, the animation of anim.gif, and
# a 16-bit grey picture: grey (8x + 10y) * 257 + 100, which rounds to 8x + 10y.
cjxl -d 0 "$tmp/src.ppm" page.jxl 2>/dev/null
cjxl -d 0.1 "$tmp/src.ppm" lossy.jxl 2>/dev/null
cjxl -d 0.1 -x color_space=RGB_D65_SRG_Rel_Lin "$tmp/src.ppm" linear.jxl 2>/dev/null
cjxl -d 0 "$tmp/alpha.png" alpha.jxl 2>/dev/null
cjxl -d 0 anim.gif anim.jxl 2>/dev/null
python3 - "$tmp/grey16.pgm" <<'PY'
import sys
w, h = 16, 12
with open(sys.argv[1], "wb") as f:
    f.write(b"P5\n%d %d\n65535\n" % (w, h))
    for y in range(h):
        for x in range(w):
            f.write(((x * 8 + y * 10) * 257 + 100).to_bytes(2, "big"))
PY
cjxl -d 0 "$tmp/grey16.pgm" grey16.jxl 2>/dev/null
# Genuine, not forged: 8193 x 8192 grey pixels (one column past the reader's
# limit), lossy and all one shade, so the file stays small.
python3 - "$tmp/big.pgm" <<'PY'
import sys
w, h = 8193, 8192
with open(sys.argv[1], "wb") as f:
    f.write(b"P5\n%d %d\n255\n" % (w, h))
    f.write(bytes([200]) * (w * h))
PY
cjxl -d 8 -e 3 "$tmp/big.pgm" over-limit.jxl 2>/dev/null

# Broken: each good file cut after a third of its bytes, and one of each kind
# whose header claims 100000 x 100000 pixels (far past the reader's limit).
for f in page.jpeg page.webp page.gif page.bmp page.tif page.avif page.jxl; do
  n=$(( $(stat -c %s "$f") / 3 ))
  head -c "$n" "$f" > "cut-${f%.*}.${f##*.}"
done
python3 - <<'PY'
import struct

def patch(src, dst, edits):
    data = bytearray(open(src, "rb").read())
    for at, value in edits(data):
        data[at:at + len(value)] = value
    open(dst, "wb").write(data)

big = 100000
# GIF: the logical screen and the first image descriptor.
def gif(d):
    at = d.index(b"\x2c")
    return [(6, struct.pack("<HH", 65535, 65535)),
            (at + 5, struct.pack("<HH", 65535, 65535))]
patch("page.gif", "huge.gif", gif)
# BMP: biWidth and biHeight.
patch("page.bmp", "huge.bmp", lambda d: [(18, struct.pack("<ii", big, big))])
# TIFF (little-endian): the ImageWidth and ImageLength entries of the first IFD.
def tiff(d):
    ifd = struct.unpack_from("<I", d, 4)[0]
    n = struct.unpack_from("<H", d, ifd)[0]
    edits = []
    for i in range(n):
        e = ifd + 2 + 12 * i
        tag, typ = struct.unpack_from("<HH", d, e)
        if tag in (256, 257):
            edits.append((e + 2, struct.pack("<HII", 4, 1, big)))
    return edits
patch("page.tif", "huge.tif", tiff)
# WebP (lossless): the 14-bit width and height after the VP8L signature byte.
def webp(d):
    at = d.index(b"VP8L") + 8
    bits = (16383) | (16383 << 14) | (d[at + 4] >> 4 << 28)
    return [(at + 1, struct.pack("<I", bits))]
patch("page.webp", "huge.webp", webp)
# AVIF: the ispe (image spatial extent) property.
def avif(d):
    at = d.index(b"ispe") + 8
    return [(at, struct.pack(">II", big, big))]
patch("page.avif", "huge.avif", avif)
PY

# Genuine, not forged: a lossless WebP of 8193 x 8192 pixels (one column past
# the reader's limit) that decodes, all of the colour blue 200. Written bit by
# bit: no transforms and one symbol in each prefix code, so no pixel takes a
# bit and the file stays a few bytes long.
python3 - <<'PY'
import struct

bits, count = 0, 0
def put(value, n):
    global bits, count
    bits |= value << count
    count += n

put(0x2f, 8)                      # the lossless signature
put(8193 - 1, 14)
put(8192 - 1, 14)
put(0, 1)                         # no alpha
put(0, 3)                         # version 0
put(0, 1)                         # no transform
put(0, 1)                         # no colour cache
put(0, 1)                         # one group of prefix codes
for symbol in (0, 0, 200, 255):   # green, red, blue, alpha
    put(1, 1); put(0, 1); put(1, 1); put(symbol, 8)
put(1, 1); put(0, 1); put(0, 1); put(0, 1)   # distance: the one symbol 0
data = bits.to_bytes((count + 7) // 8, "little")
if len(data) % 2:
    data += b"\0"
chunk = b"VP8L" + struct.pack("<I", len(data)) + data
open("over-limit.webp", "wb").write(b"RIFF" + struct.pack("<I", 4 + len(chunk)) + b"WEBP" + chunk)
PY
