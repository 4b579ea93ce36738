"""The slicing game's pictures and sounds: the fruit (whole and in halves),
the nut and its kernel, the bomb and its halves, the clock and the ice
item, the blade's stroke, the lives' heart, the points bar, the freeze
cube, the tutorial hints; the letters its font adds to the digits; silent
sounds under the game's sound names.

make_art.py merges pictures(base) into its own list, base being make_art
itself (its canvas, disc and rect), GLYPHS into the game's font and SOUNDS
into its sounds.
"""
import math

GAME = "miniGames/slicing/"
SOUND = "miniGames/slicing/sounds/"

WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)

# The letters the level and combo labels need, 5 x 7 like the digits.
GLYPHS = {
    "L": ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    "e": ["     ", "     ", " ### ", "#   #", "#####", "#    ", " ### "],
    "v": ["     ", "     ", "#   #", "#   #", "#   #", " # # ", "  #  "],
    "l": [" ##  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "x": ["     ", "     ", "#   #", " # # ", "  #  ", " # # ", "#   #"],
}


def fruit(base, body, shine, size=100):
    p = base.canvas(size, size)
    c = size // 2
    base.disc(p, c, c + 4, c - 6, body)
    base.disc(p, c - c // 3, c - c // 6, c // 6, shine)
    base.rect(p, c - 2, 2, c + 2, 14, (90, 60, 30, 255))  # stem
    return p


def half(whole, left):
    # The left or right half of a whole picture, its cut edge lighter.
    width = len(whole[0]) // 2
    p = [row[:width] if left else row[width:] for row in whole]
    p = [list(row) for row in p]
    edge = width - 1 if left else 0
    for y, row in enumerate(p):
        if row[edge][3] > 0:
            for dx in range(4):
                x = edge - dx if left else edge + dx
                row[x] = (250, 240, 200, 255)
    return p


def apple(base):
    return fruit(base, (220, 40, 40, 255), (255, 170, 160, 255))


def gold_apple(base):
    return fruit(base, (240, 190, 30, 255), (255, 240, 170, 255))


def nut_shell(base):
    p = base.canvas(100, 100)
    base.disc(p, 50, 50, 44, (120, 80, 40, 255))
    for y in range(14, 88, 12):
        base.rect(p, 20, y, 80, y + 3, (90, 60, 30, 255))
    return p


def kernel(base):
    p = base.canvas(60, 60)
    base.disc(p, 30, 30, 26, (240, 220, 170, 255))
    base.disc(p, 22, 22, 6, (255, 245, 220, 255))
    return p


def bomb(base):
    p = base.canvas(100, 100)
    base.disc(p, 50, 56, 40, (30, 30, 40, 255))
    base.disc(p, 36, 42, 8, (110, 110, 130, 255))
    base.rect(p, 46, 6, 54, 18, (150, 120, 80, 255))  # fuse
    base.disc(p, 50, 6, 5, (255, 200, 40, 255))
    return p


def clock(base):
    p = base.canvas(100, 100)
    base.disc(p, 50, 50, 44, (40, 120, 220, 255))
    base.disc(p, 50, 50, 36, WHITE)
    base.rect(p, 48, 22, 52, 52, (30, 30, 40, 255))
    base.rect(p, 48, 48, 72, 52, (30, 30, 40, 255))
    return p


def ice(base):
    p = base.canvas(100, 100)
    base.rect(p, 12, 12, 88, 88, (150, 220, 250, 255))
    base.rect(p, 20, 20, 44, 44, (235, 250, 255, 255))
    return p


def freeze_cube(base):
    p = base.canvas(120, 120)
    base.rect(p, 0, 0, 120, 120, (160, 220, 255, 150))
    base.rect(p, 6, 6, 114, 114, (200, 240, 255, 110))
    base.rect(p, 14, 14, 40, 40, (255, 255, 255, 170))
    return p


def blade(base):
    # A soft white stroke: opaque in the middle row, fading to the edges.
    p = base.canvas(16, 16)
    for y in range(16):
        a = int(255 * max(0.0, 1 - abs(y - 7.5) / 8))
        for x in range(16):
            p[y][x] = (255, 255, 255, a)
    return p


def heart(base):
    p = base.canvas(48, 48)
    base.disc(p, 15, 17, 12, (230, 40, 80, 255))
    base.disc(p, 33, 17, 12, (230, 40, 80, 255))
    for y in range(17, 44):
        w = int((44 - y) * 26 / 27)
        base.rect(p, 24 - w, y, 24 + w, y + 1, (230, 40, 80, 255))
    return p


def bar_back(base):
    p = base.canvas(400, 32, (40, 30, 60, 255))
    base.rect(p, 3, 3, 397, 29, (90, 80, 110, 255))
    return p


def bar_fill(base):
    return base.canvas(392, 24, (90, 210, 90, 255))


def background(base):
    # A dusk sky, stretched over the window.
    p = base.canvas(96, 128)
    for y in range(128):
        t = y / 127
        colour = (int(30 + 60 * t), int(40 + 80 * t), int(90 + 90 * t), 255)
        base.rect(p, 0, y, 96, y + 1, colour)
    return p


def hint(base, colour):
    # A swipe arrow across the hint's width.
    p = base.canvas(240, 60)
    base.rect(p, 10, 24, 200, 36, colour)
    for x in range(200, 236):
        h = int((236 - x) * 26 / 36)
        base.rect(p, x, 30 - h, x + 1, 30 + h, colour)
    return p


def spark(base):
    p = base.canvas(16, 16)
    for y in range(16):
        for x in range(16):
            d = math.hypot(x - 7.5, y - 7.5)
            if d < 8:
                p[y][x] = (255, 255, 255, int(255 * (1 - d / 8)))
    return p


def pictures(base):
    """Every slicing picture: file name inside content/ to drawing."""
    return {
        GAME + "background.png": lambda: background(base),
        GAME + "apple.png": lambda: apple(base),
        GAME + "appleLeft.png": lambda: half(apple(base), True),
        GAME + "appleRight.png": lambda: half(apple(base), False),
        GAME + "goldApple.png": lambda: gold_apple(base),
        GAME + "goldAppleLeft.png": lambda: half(gold_apple(base), True),
        GAME + "goldAppleRight.png": lambda: half(gold_apple(base), False),
        GAME + "nut.png": lambda: nut_shell(base),
        GAME + "kernel.png": lambda: kernel(base),
        GAME + "bomb.png": lambda: bomb(base),
        GAME + "bombLeft.png": lambda: half(bomb(base), True),
        GAME + "bombRight.png": lambda: half(bomb(base), False),
        GAME + "clock.png": lambda: clock(base),
        GAME + "clockLeft.png": lambda: half(clock(base), True),
        GAME + "clockRight.png": lambda: half(clock(base), False),
        GAME + "ice.png": lambda: ice(base),
        GAME + "iceLeft.png": lambda: half(ice(base), True),
        GAME + "iceRight.png": lambda: half(ice(base), False),
        GAME + "freezeCube.png": lambda: freeze_cube(base),
        GAME + "blade.png": lambda: blade(base),
        GAME + "heart.png": lambda: heart(base),
        GAME + "barBack.png": lambda: bar_back(base),
        GAME + "barFill.png": lambda: bar_fill(base),
        GAME + "hintItem.png": lambda: hint(base, (255, 255, 255, 230)),
        GAME + "hintBomb.png": lambda: hint(base, (255, 90, 60, 230)),
        GAME + "spark.png": lambda: spark(base),
    }


SOUNDS = [SOUND + name + ".wav" for name in (
    "swipe1", "swipe2", "appear", "slice", "beat", "bomb", "combo")]
