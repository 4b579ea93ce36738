#!/usr/bin/env python3
"""The project's own pictures: small flat shapes written as PNG files with
the standard library only (zlib and struct), so any machine with Python 3
can make them again.

    scripts/make_art.py [--out DIR]    # default: content/

Every picture is listed in PICTURES below (a file name inside the output
folder and a drawing function). Running the script twice writes the same
bytes.
"""
import argparse
import math
import os
import struct
import zlib


def png_bytes(width, height, pixels):
    """pixels: rows top to bottom of (r, g, b, a) tuples."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # no filter
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def canvas(width, height, colour=(0, 0, 0, 0)):
    return [[colour for _ in range(width)] for _ in range(height)]


def disc(pixels, cx, cy, radius, colour):
    for y, row in enumerate(pixels):
        for x in range(len(row)):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius * radius:
                row[x] = colour


def rect(pixels, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(len(pixels), y1)):
        for x in range(max(0, x0), min(len(pixels[0]), x1)):
            pixels[y][x] = colour


def ball():
    p = canvas(48, 48)
    disc(p, 24, 24, 23, (200, 40, 40, 255))
    disc(p, 24, 24, 19, (240, 80, 60, 255))
    disc(p, 17, 16, 6, (255, 200, 190, 255))  # shine
    return p


def target(outer, inner):
    def draw():
        p = canvas(96, 96)
        disc(p, 48, 48, 47, outer)
        disc(p, 48, 48, 34, (255, 255, 255, 255))
        disc(p, 48, 48, 20, inner)
        return p
    return draw


def background():
    p = canvas(96, 128)
    for y in range(128):
        shade = (120 + y // 2, 190 + y // 4, 250, 255) if y < 64 else (90, 170 - (y - 64) // 2, 70, 255)
        for x in range(96):
            p[y][x] = shade
    return p


def small_ball():
    p = canvas(24, 24)
    disc(p, 12, 12, 11, (200, 40, 40, 255))
    disc(p, 12, 12, 8, (240, 80, 60, 255))
    return p


def fan():
    p = canvas(64, 64)
    rect(p, 28, 40, 36, 64, (90, 90, 100, 255))  # stand
    disc(p, 32, 28, 27, (70, 70, 80, 255))
    disc(p, 32, 28, 24, (210, 220, 230, 255))
    return p


def fan_blades():
    p = canvas(48, 48)
    for angle in (0, 120, 240):
        a = math.radians(angle)
        cx, cy = 24 + 12 * math.cos(a), 24 + 12 * math.sin(a)
        disc(p, cx, cy, 9, (60, 120, 200, 255))
    disc(p, 24, 24, 5, (40, 40, 50, 255))
    return p


def arrow():
    p = canvas(48, 24)
    rect(p, 2, 9, 34, 15, (255, 255, 255, 255))
    for x in range(34, 46):
        half = (46 - x) * 12 // 12
        rect(p, x, 12 - half, x + 1, 12 + half, (255, 255, 255, 255))
    return p


def bar_frame():
    p = canvas(200, 28)
    rect(p, 0, 0, 200, 28, (60, 40, 20, 255))
    rect(p, 3, 3, 197, 25, (120, 100, 80, 255))
    return p


def bar_fill():
    p = canvas(194, 22)
    rect(p, 0, 0, 194, 22, (250, 200, 40, 255))
    rect(p, 0, 0, 194, 5, (255, 235, 140, 255))
    return p


def back_button():
    p = canvas(64, 64)
    disc(p, 32, 32, 31, (40, 40, 40, 255))
    disc(p, 32, 32, 27, (230, 90, 60, 255))
    for x in range(16, 30):
        half = (x - 16) * 12 // 14
        rect(p, x, 32 - half, x + 1, 32 + half + 1, (255, 255, 255, 255))
    rect(p, 30, 27, 48, 37, (255, 255, 255, 255))
    return p


def hand():
    p = canvas(40, 56)
    rect(p, 14, 0, 24, 30, (250, 210, 170, 255))
    disc(p, 20, 38, 17, (250, 210, 170, 255))
    return p


def particle():
    p = canvas(16, 16)
    for y in range(16):
        for x in range(16):
            d = math.hypot(x + 0.5 - 8, y + 0.5 - 8) / 8
            if d < 1:
                p[y][x] = (255, 255, 255, int(255 * (1 - d) ** 1.5))
    return p


TOSS = "ccb/CCBs/Scenes/Playground/toss/"

PICTURES = {
    TOSS + "ball.png": ball,
    TOSS + "smallBall.png": small_ball,
    TOSS + "targetGold.png": target((230, 170, 20, 255), (230, 40, 40, 255)),
    TOSS + "targetBlue.png": target((40, 90, 200, 255), (40, 160, 230, 255)),
    TOSS + "targetGreen.png": target((40, 150, 60, 255), (120, 210, 90, 255)),
    TOSS + "background.png": background,
    TOSS + "fan.png": fan,
    TOSS + "fanBlades.png": fan_blades,
    TOSS + "arrow.png": arrow,
    TOSS + "barFrame.png": bar_frame,
    TOSS + "barFill.png": bar_fill,
    TOSS + "back.png": back_button,
    TOSS + "hand.png": hand,
    TOSS + "particle.png": particle,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "content"))
    args = parser.parse_args()
    for name, draw in PICTURES.items():
        pixels = draw()
        path = os.path.join(args.out, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(png_bytes(len(pixels[0]), len(pixels), pixels))


if __name__ == "__main__":
    main()
