#!/usr/bin/env python3
"""The project's own pictures, font and sounds: small flat shapes written as
PNG files, a bitmap font (a .fnt text file and its page), and silent WAV
sounds, with the standard library only (zlib, struct, wave), so any machine
with Python 3 can make them again.

    scripts/make_art.py [--out DIR]    # default: content/ (the second edition's in DIR/edition2/)
    scripts/make_art.py --check        # fails when content/ differs from what it makes

Every picture is listed in PICTURES below (a file name inside the output
folder and a drawing function). Running the script twice writes the same
bytes.
"""
import argparse
import io
import math
import os
import struct
import sys
import wave
import zlib
from art import balloons

from art import catching, character, conveyor, developer, dialogs, eating, edition1, edition2, minigames, paint, pet_screen, serving, slicing, tutorial1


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
    # Points left: a positive wind blows from the fan on the right.
    p = canvas(48, 24)
    rect(p, 14, 9, 46, 15, (255, 255, 255, 255))
    for x in range(2, 14):
        half = x - 2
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


# The cover, the intro and the store (drawn at half the window's 768 x 1024
# points where they fill it, and shown at scale 2).
def cover_background():
    p = canvas(384, 512)
    for y in range(512):
        shade = (250 - y // 8, 200 - y // 10, 120 + y // 6, 255) if y < 360 else (120, 190 - (y - 360) // 6, 90, 255)
        for x in range(384):
            p[y][x] = shade
    disc(p, 192, 150, 80, (255, 240, 170, 255))  # the sun behind the name
    disc(p, 192, 150, 70, (250, 170, 200, 255))  # the pet's head
    disc(p, 165, 135, 12, (255, 255, 255, 255))
    disc(p, 219, 135, 12, (255, 255, 255, 255))
    disc(p, 167, 137, 6, (40, 30, 60, 255))
    disc(p, 221, 137, 6, (40, 30, 60, 255))
    rect(p, 172, 175, 212, 181, (160, 60, 90, 255))  # the smile
    return p


def round_button(face, edge, mark):
    def draw():
        p = canvas(96, 96)
        disc(p, 48, 48, 47, edge)
        disc(p, 48, 48, 42, face)
        mark(p)
        return p
    return draw


WHITE = (255, 255, 255, 255)


def play_mark(p):
    for x in range(36, 68):
        half = (68 - x) * 18 // 32
        rect(p, x, 48 - half, x + 1, 48 + half + 1, WHITE)


def question_mark(p):
    rect(p, 38, 26, 58, 32, WHITE)
    rect(p, 54, 26, 60, 48, WHITE)
    rect(p, 44, 44, 58, 50, WHITE)
    rect(p, 44, 44, 50, 58, WHITE)
    rect(p, 44, 64, 50, 70, WHITE)


def film_mark(p):
    rect(p, 28, 32, 68, 64, WHITE)
    for x in (31, 43, 55):
        rect(p, x, 35, x + 8, 40, (60, 60, 60, 255))
        rect(p, x, 56, x + 8, 61, (60, 60, 60, 255))


def info_mark(p):
    rect(p, 44, 42, 52, 72, WHITE)
    rect(p, 44, 26, 52, 34, WHITE)


def coin_mark(p):
    disc(p, 48, 48, 20, (250, 200, 40, 255))
    disc(p, 48, 48, 14, (255, 225, 110, 255))


def grid_mark(p):
    for gx in (32, 52):
        for gy in (32, 52):
            rect(p, gx, gy, gx + 14, gy + 14, WHITE)


def cross_mark(p):
    for i in range(30):
        rect(p, 33 + i, 33 + i, 37 + i, 37 + i, WHITE)
        rect(p, 59 - i, 33 + i, 63 - i, 37 + i, WHITE)


def intro_background():
    p = canvas(384, 512, (30, 20, 50, 255))
    for x in range(0, 384, 32):
        rect(p, x + 8, 20, x + 24, 36, (200, 200, 210, 255))  # film holes
        rect(p, x + 8, 476, x + 24, 492, (200, 200, 210, 255))
    rect(p, 0, 56, 384, 456, (120, 180, 240, 255))
    rect(p, 0, 360, 384, 456, (110, 190, 90, 255))
    return p


def egg():
    p = canvas(96, 128)
    for y in range(128):
        for x in range(96):
            if ((x + 0.5 - 48) / 44) ** 2 + ((y + 0.5 - 68) / 58) ** 2 <= 1:
                p[y][x] = (250, 240, 220, 255)
    disc(p, 36, 60, 8, (250, 170, 200, 255))
    disc(p, 60, 84, 10, (250, 170, 200, 255))
    return p


def store_panel():
    p = canvas(320, 400)
    rect(p, 0, 0, 320, 400, (90, 50, 30, 255))
    rect(p, 6, 6, 314, 394, (250, 230, 190, 255))
    rect(p, 6, 6, 314, 60, (230, 120, 60, 255))
    return p


def pack_button():
    p = canvas(260, 64)
    rect(p, 0, 0, 260, 64, (40, 120, 60, 255))
    rect(p, 4, 4, 256, 60, (90, 190, 100, 255))
    disc(p, 32, 32, 20, (250, 200, 40, 255))
    return p


COVER = "ccb/CCBs/UI/cover/"
INTRO = "ccb/CCBs/UI/intro/"
STORE = "ccb/CCBs/UI/dialogs/InApp/"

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
    "particles/particle.png": particle,
    COVER + "background.png": cover_background,
    COVER + "start.png": round_button((60, 180, 80, 255), (20, 90, 40, 255), play_mark),
    COVER + "tutorial.png": round_button((60, 120, 220, 255), (20, 50, 120, 255), question_mark),
    COVER + "intro.png": round_button((150, 80, 200, 255), (70, 30, 100, 255), film_mark),
    COVER + "info.png": round_button((40, 170, 200, 255), (20, 80, 110, 255), info_mark),
    COVER + "store.png": round_button((230, 120, 40, 255), (120, 60, 20, 255), coin_mark),
    COVER + "moreApps.png": round_button((220, 60, 120, 255), (110, 30, 60, 255), grid_mark),
    INTRO + "background.png": intro_background,
    INTRO + "egg.png": egg,
    INTRO + "skip.png": round_button((200, 60, 60, 255), (100, 20, 20, 255), play_mark),
    STORE + "panel.png": store_panel,
    STORE + "pack.png": pack_button,
    STORE + "close.png": round_button((200, 60, 60, 255), (100, 20, 20, 255), cross_mark),
}


PICTURES.update(balloons.pictures(sys.modules[__name__]))
PICTURES.update(pet_screen.pictures(sys.modules[__name__]))
PICTURES.update(minigames.pictures(sys.modules[__name__]))
PICTURES.update(dialogs.pictures(sys.modules[__name__]))
PICTURES.update(character.pictures(sys.modules[__name__]))
PICTURES.update(edition1.pictures(sys.modules[__name__]))
PICTURES.update(paint.pictures(sys.modules[__name__]))
PICTURES.update(developer.pictures(sys.modules[__name__]))
PICTURES.update(eating.pictures(sys.modules[__name__]))
PICTURES.update(conveyor.pictures(sys.modules[__name__]))
PICTURES.update(serving.pictures(sys.modules[__name__]))
PICTURES.update(catching.pictures(sys.modules[__name__]))
PICTURES.update(slicing.pictures(sys.modules[__name__]))
PICTURES.update(tutorial1.pictures(sys.modules[__name__]))


# A 5 x 7 font of the characters the games show, one string of five
# columns per row, "#" for ink.
GLYPHS = {
    "0": [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "1": ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "2": [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    "3": ["#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "],
    "4": ["   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "],
    "5": ["#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "],
    "6": ["  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "],
    "7": ["#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "],
    "8": [" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "],
    "9": [" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "],
    ",": ["     ", "     ", "     ", "     ", "  ## ", "   # ", "  #  "],
    ".": ["     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "],
    " ": ["     ", "     ", "     ", "     ", "     ", "     ", "     "],
}
FONT_SCALE = 4  # pixels per font dot


def font(out, name, glyphs=GLYPHS):
    """Writes name.fnt and name.png: white glyphs with a dark edge."""
    cell_w, cell_h = 5 * FONT_SCALE + 4, 7 * FONT_SCALE + 4
    chars = list(glyphs)
    width, height = cell_w * len(chars), cell_h
    p = canvas(width, height)
    lines = ["info face=\"%s\" size=%d" % (name, cell_h), "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1"
             % (cell_h, cell_h - 2, width, height), "page id=0 file=\"%s.png\"" % name, "chars count=%d" % len(chars)]
    for index, char in enumerate(chars):
        x0 = index * cell_w
        for row, bits in enumerate(glyphs[char]):
            for col, bit in enumerate(bits):
                if bit != "#":
                    continue
                gx, gy = x0 + 2 + col * FONT_SCALE, 2 + row * FONT_SCALE
                rect(p, gx - 2, gy - 2, gx + FONT_SCALE + 2, gy + FONT_SCALE + 2, (40, 30, 20, 255))
        for row, bits in enumerate(glyphs[char]):
            for col, bit in enumerate(bits):
                if bit == "#":
                    gx, gy = x0 + 2 + col * FONT_SCALE, 2 + row * FONT_SCALE
                    rect(p, gx, gy, gx + FONT_SCALE, gy + FONT_SCALE, (255, 255, 255, 255))
        lines.append("char id=%d x=%d y=0 width=%d height=%d xoffset=0 yoffset=0 xadvance=%d page=0 chnl=15"
                     % (ord(char), x0, cell_w, cell_h, cell_w - 2))
    write(os.path.join(out, name + ".png"), png_bytes(width, height, p))
    write(os.path.join(out, name + ".fnt"), ("\n".join(lines) + "\n").encode())


def silence(path, seconds=0.1, rate=8000):
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(1)
        out.setframerate(rate)
        out.writeframes(b"\x80" * int(seconds * rate))
    write(path, buffer.getvalue())


CHECK = None  # when set, the files that differ are listed here instead of written


def write(path, data):
    if CHECK is not None:
        try:
            with open(path, "rb") as existing:
                same = existing.read() == data
        except OSError:
            same = False
        if not same:
            CHECK.append(path)
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


SOUNDS = ["sounds/toss/music.wav", "sounds/toss/throw.wav", "sounds/toss/noThrow.wav", "sounds/toss/hit.wav",
          "sounds/toss/directHit.wav", "sounds/toss/miss.wav", "sounds/toss/fan.wav"] + character.SOUNDS + paint.SOUNDS \
    + conveyor.SOUNDS
SOUNDS += eating.SOUNDS
SOUNDS += serving.SOUNDS
SOUNDS += catching.SOUNDS
SOUNDS += slicing.SOUNDS


def write_pictures(out, pictures):
    for name, draw in pictures.items():
        pixels = draw()
        write(os.path.join(out, name), png_bytes(len(pixels[0]), len(pixels), pixels))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "content"))
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    global CHECK
    if args.check:
        CHECK = []
    write_pictures(args.out, PICTURES)
    font(os.path.join(args.out, "fonts"), "gameDigits")
    font(os.path.join(args.out, "fonts"), "petDigits", dict(GLYPHS, **pet_screen.EXTRA_GLYPHS))
    font(os.path.join(args.out, "fonts"), "petLetters", dict(GLYPHS, **edition1.letters()))
    font(os.path.join(args.out, conveyor.FONT_DIR), conveyor.FONT)
    font(os.path.join(args.out, slicing.GAME), "slicingFont", dict(GLYPHS, **slicing.GLYPHS))
    for name in SOUNDS:
        silence(os.path.join(args.out, name))
    for name, data in list(balloons.files(sys.modules[__name__]).items()) + list(
            paint.files(sys.modules[__name__]).items()):
        write(os.path.join(args.out, name), data)
    # The second edition's folder is a whole asset root of its own.
    second_out = os.path.join(args.out, "edition2")
    second = dict((name, PICTURES[name]) for name in edition2.SHARED)
    second.update(edition2.pictures(sys.modules[__name__]))
    write_pictures(second_out, second)
    font(os.path.join(second_out, "fonts"), "gameDigits")
    font(os.path.join(second_out, "fonts"), "petDigits", dict(GLYPHS, **pet_screen.EXTRA_GLYPHS))
    font(os.path.join(second_out, "fonts"), "petLetters", dict(GLYPHS, **edition1.letters()))
    for name in character.SOUNDS:
        silence(os.path.join(second_out, name))
    # The launcher's "balloons" (the conveyor-belt tap game) plays in the
    # second edition's playground too.
    write_pictures(second_out, conveyor.pictures(sys.modules[__name__]))
    font(os.path.join(second_out, conveyor.FONT_DIR), conveyor.FONT)
    for name in conveyor.SOUNDS:
        silence(os.path.join(second_out, name))
    if CHECK:
        print("make_art: not what the generator makes (run scripts/make_art.py):\n  " + "\n  ".join(CHECK))
        return 1
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
