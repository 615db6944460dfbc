#!/bin/sh
# Makes the image files of the decoder tests with standard tools (Debian: imagemagick, ffmpeg, netpbm,
# libjpeg-turbo-progs, python3) from the small source images below, which also hold the pixels the
# tests expect. JPEG is lossy: its expected pixels are what djpeg decodes from the same files.
# Run in this folder; the results are committed, so the tests need none of these tools.
set -eu
convert=/usr/bin/convert
ffmpeg="ffmpeg -loglevel error -y"

python3 - <<'PY'
import struct

def w5(v):
    # A 5-bit channel widened to 8 bits: every colour survives the 16-bit BMP unchanged.
    return ((v & 31) << 3) | ((v & 31) >> 2)

def pam(name, width, height, depth, maxval, tupltype, samples):
    head = 'P7\nWIDTH %d\nHEIGHT %d\nDEPTH %d\nMAXVAL %d\nTUPLTYPE %s\nENDHDR\n' % (width, height, depth, maxval, tupltype)
    fmt = '>%dH' % len(samples) if maxval > 255 else '%dB' % len(samples)
    open(name, 'wb').write(head.encode() + struct.pack(fmt, *samples))

# 5 x 4, twenty distinct colours (so ImageMagick writes 8-bit palettes), odd width (row padding).
rgb = [c for y in range(4) for x in range(5) for c in (w5(x * 7 + y * 3), w5(x * 5 + y * 11 + 3), w5(x * 13 + y * 2 + 9))]
open('rgb5x4.ppm', 'wb').write(b'P6\n5 4\n255\n' + bytes(rgb))
open('grey5x4.pgm', 'wb').write(b'P5\n5 4\n255\n' + bytes(x * 50 + y * 3 for y in range(4) for x in range(5)))
pam('rgba4x3.pam', 4, 3, 4, 255, 'RGB_ALPHA', [
    0xFF, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x80, 0x00, 0x00, 0xFF, 0x00, 0x12, 0x34, 0x56, 0x01,
    0x80, 0x80, 0x80, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40, 0xAB, 0xCD, 0xEF, 0xC0,
    0x10, 0x20, 0x30, 0xFF, 0x40, 0x50, 0x60, 0x20, 0x70, 0x80, 0x90, 0xFF, 0xA0, 0xB0, 0xC0, 0x90])
pam('ga3x2.pam', 3, 2, 2, 255, 'GRAYSCALE_ALPHA', [0x00, 0xFF, 0x40, 0x80, 0x80, 0x00, 0xC0, 0x10, 0xFF, 0xFF, 0x21, 0xEE])
# 16-bit samples whose low bytes would round the high byte up: the decoder must keep the high byte.
pam('rgb16_3x2.pam', 3, 2, 3, 65535, 'RGB', [
    0x12AB, 0xFFFF, 0x0080, 0x80FF, 0x7F01, 0x00FF, 0xFE80, 0x0000, 0x5A5A,
    0x0101, 0xC3A7, 0x8181, 0xFFFF, 0x0001, 0x7FFF, 0x3C96, 0x96C3, 0xC33C])
open('bw9x2.pgm', 'wb').write(b'P5\n9 2\n255\n' + bytes([0, 255, 255, 0, 0, 255, 0, 255, 255, 255, 0, 0, 255, 0, 255, 255, 0, 0]))
# A smooth 16 x 8 picture for JPEG, in colour and in grey.
photo = [c for y in range(8) for x in range(16) for c in (x * 16, y * 32, (x * 8 + y * 16) % 256)]
open('photo16x8.ppm', 'wb').write(b'P6\n16 8\n255\n' + bytes(photo))
open('photo16x8.pgm', 'wb').write(b'P5\n16 8\n255\n' + bytes((x * 12 + y * 9) % 256 for y in range(8) for x in range(16)))
PY

nodates="-define png:exclude-chunks=date,tIME,tEXt,zTXt,iTXt"
nogamma="-define png:exclude-chunks=gAMA,cHRM,sRGB,iCCP,bKGD,date,tIME,tEXt,zTXt,iTXt"

# BMP, all uncompressed.
$convert rgb5x4.ppm -type Palette -compress none BMP3:bmp8.bmp
$convert rgb5x4.ppm -type Palette -compress none BMP:bmp8_v5.bmp
# ffmpeg's default conversion to 5 bits a channel dithers; these flags truncate.
$ffmpeg -i rgb5x4.ppm -sws_flags neighbor+accurate_rnd+full_chroma_int+bitexact -pix_fmt rgb555le bmp16.bmp
$convert rgb5x4.ppm -compress none BMP3:bmp24.bmp
$convert rgb5x4.ppm -compress none BMP:bmp24_v5.bmp
$ffmpeg -i rgb5x4.ppm -pix_fmt bgra bmp32.bmp
# No common tool writes top-down rows: turn bmp24.bmp's rows around and negate its height.
python3 - <<'PY'
import struct
d = bytearray(open('bmp24.bmp', 'rb').read())
offset, = struct.unpack_from('<I', d, 10)
width, height = struct.unpack_from('<ii', d, 18)
row = (width * 3 + 3) // 4 * 4
rows = [bytes(d[offset + i * row:offset + (i + 1) * row]) for i in range(height)]
d[offset:offset + row * height] = b''.join(reversed(rows))
struct.pack_into('<i', d, 22, -height)
open('bmp24_topdown.bmp', 'wb').write(bytes(d))
PY

# TGA, uncompressed. ImageMagick 6 writes its rows top first under a bottom-left origin, so the
# bottom-origin files come from netpbm (with an ID field) and the top-origin one from ffmpeg.
ppmtotga -rgb -norle rgb5x4.ppm > tga24_bottom.tga
$ffmpeg -i rgb5x4.ppm -pix_fmt bgr24 tga24_top.tga
pamtotga -norle rgba4x3.pam > tga32.tga
ppmtotga -cmap -norle rgb5x4.ppm > tga8_mapped.tga 2>/dev/null
ppmtotga -mono -norle grey5x4.pgm > tga8_grey.tga

# PNG.
$convert rgba4x3.pam $nodates png_palette_trns.png
$convert rgba4x3.pam $nogamma png_palette_trns_nogamma.png
$convert rgba4x3.pam $nodates PNG32:png_rgba.png
$convert ga3x2.pam $nodates -define png:color-type=4 png_grey_alpha.png
$convert rgb16_3x2.pam $nodates -define png:bit-depth=16 -define png:color-type=2 png_rgb16.png
$convert rgb16_3x2.pam $nogamma -define png:bit-depth=16 -define png:color-type=2 png_rgb16_nogamma.png
$convert rgb5x4.ppm $nodates -interlace PNG png_interlaced.png
$convert bw9x2.pgm $nodates -define png:bit-depth=1 -define png:color-type=0 png_grey1.png

# JPEG, and what djpeg makes of each file; the truncated file stops inside the scan.
cjpeg -quality 90 -outfile jpeg_color.jpg photo16x8.ppm
cjpeg -quality 90 -grayscale -outfile jpeg_grey.jpg photo16x8.pgm
python3 - <<'PY'
d = open('jpeg_color.jpg', 'rb').read()
scan = d.index(b'\xff\xda')
open('jpeg_truncated.jpg', 'wb').write(d[:scan + (len(d) - scan) // 2])
PY
djpeg -pnm -outfile jpeg_color.ppm jpeg_color.jpg
djpeg -pnm -outfile jpeg_grey.pgm jpeg_grey.jpg
djpeg -pnm -outfile jpeg_truncated.ppm jpeg_truncated.jpg 2>/dev/null
