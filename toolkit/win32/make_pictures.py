#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Turns the program's XPM pictures into the formats a Windows resource
script takes, so that both platforms draw from the same sources.

    make_pictures.py bmp PICTURE.xpm OUTPUT.bmp
    make_pictures.py ico OUTPUT.ico PICTURE.xpm [PICTURE.xpm ...]
    make_pictures.py png-ico OUTPUT.ico PICTURE.png [PICTURE.png ...]

A bitmap keeps the picture's own palette of at most 16 colours; an icon
holds one image per XPM, each opaque, as the pictures have no transparent
colour, or one per PNG as it is, 32 bits with alpha (which Windows reads in
an icon since Vista)."""

import re
import struct
import sys


def read_xpm(path):
    """(width, height, palette as (r, g, b) tuples, rows of palette indices)."""
    with open(path, encoding="ascii") as source:
        strings = re.findall(r'"([^"]*)"', source.read())
    width, height, count, per_pixel = (int(v) for v in strings[0].split()[:4])
    palette, index = [], {}
    for line in strings[1:1 + count]:
        key, rest = line[:per_pixel], line[per_pixel:].split()
        value = rest[rest.index("c") + 1]
        if not value.startswith("#") or len(value) != 7:
            raise SystemExit(f"{path}: colour {value!r} is not #RRGGBB")
        index[key] = len(palette)
        palette.append(tuple(int(value[i:i + 2], 16) for i in (1, 3, 5)))
    rows = [[index[row[c:c + per_pixel]] for c in range(0, width * per_pixel, per_pixel)]
            for row in strings[1 + count:1 + count + height]]
    return width, height, palette, rows


def info_header(width, height, bits, colours):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, 0, 0, 0, colours, 0)


def dib_4bit(width, height, palette, rows):
    """A bottom-up 4-bit DIB: header, palette and pixels, rows padded to
    four bytes."""
    if len(palette) > 16:
        raise SystemExit("more than 16 colours")
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    colours += b"\0" * (4 * (16 - len(palette)))
    stride = (width * 4 + 31) // 32 * 4
    pixels = b""
    for row in reversed(rows):
        packed = bytes((row[c] << 4) | (row[c + 1] if c + 1 < width else 0)
                       for c in range(0, width, 2))
        pixels += packed.ljust(stride, b"\0")
    return info_header(width, height, 4, 16) + colours, pixels


def write_bmp(xpm, output):
    header, pixels = dib_4bit(*read_xpm(xpm))
    offset = 14 + len(header)
    with open(output, "wb") as out:
        out.write(b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset))
        out.write(header + pixels)


def icon_image(xpm):
    """One icon image: a 4-bit DIB of twice the height (the picture and its
    mask), with a mask that hides nothing."""
    width, height, palette, rows = read_xpm(xpm)
    header, pixels = dib_4bit(width, height, palette, rows)
    header = info_header(width, 2 * height, 4, 16) + header[40:]
    mask_stride = (width + 31) // 32 * 4
    return width, height, header + pixels + b"\0" * (mask_stride * height)


def png_image(path):
    """One icon image: the PNG file as it is, with its size from its header."""
    with open(path, "rb") as source:
        data = source.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise SystemExit(f"{path}: not a PNG picture")
    width, height = struct.unpack(">II", data[16:24])
    return width, height, data


def write_ico(output, images, colours, bits):
    """An icon file of the images, (width, height, data) each; a size of 256
    is written as 0."""
    offset = 6 + 16 * len(images)
    directory, data = b"", b""
    for width, height, image in images:
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, colours, 0, 1, bits,
                                 len(image), offset + len(data))
        data += image
    with open(output, "wb") as out:
        out.write(struct.pack("<HHH", 0, 1, len(images)) + directory + data)


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "bmp":
        write_bmp(sys.argv[2], sys.argv[3])
    elif len(sys.argv) >= 4 and sys.argv[1] == "ico":
        write_ico(sys.argv[2], [icon_image(xpm) for xpm in sys.argv[3:]], 16, 4)
    elif len(sys.argv) >= 4 and sys.argv[1] == "png-ico":
        write_ico(sys.argv[2], [png_image(png) for png in sys.argv[3:]], 0, 32)
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main()
