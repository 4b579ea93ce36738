"""The conveyor-belt tap game's pictures and sounds: the board (background,
belt tile, the belt's two covers), the clock and progress bar, the life
icon, the level picture (and the level digits, written by make_art.py as
the font FONT in FONT_DIR), the welcome pop-up, the tutorial's caption and
hand, the bomb and its splash, and the tap objects: toys that each tap
wraps a little more, from an open box to a gift with a bow.

make_art.py merges pictures(base) into its own list, base being make_art
itself (its canvas, disc, rect and round buttons), and writes SOUNDS as
silence.
"""
import math

GAME = "miniGames/conveyor/"
FONT_DIR = "ccb/ccbResources/backgrounds/Playground/TargetBall/fonts/"
FONT = "miniGamesLevelNumbers"

WHITE = (255, 255, 255, 255)
DARK = (50, 40, 60, 255)

SOUNDS = ["sounds/conveyor/" + name + ".wav" for name in (
    "bombThread", "popup", "belt", "progress", "tap1", "tap2", "tap3", "tap4", "tap5", "bomb", "tapMissed",
    "noTime", "success", "buttonClicked", "music")]

# The objects' colours, by the taps they need (1 to 5).
TOY_COLOURS = [(230, 60, 70, 255), (240, 150, 40, 255), (60, 120, 220, 255), (150, 80, 200, 255),
               (40, 160, 90, 255)]


def background(base):
    """The playroom behind the belt, 768 x 1024: a wall in two bands and a
    floor line."""
    p = base.canvas(768, 1024, (250, 236, 200, 255))
    base.rect(p, 0, 0, 768, 300, (235, 214, 170, 255))
    base.rect(p, 0, 860, 768, 1024, (200, 170, 130, 255))
    base.rect(p, 0, 852, 768, 860, (150, 110, 80, 255))
    return p


def belt(base):
    """One tile of the belt, 72 x 100 (a little narrower than the toys, so
    they ride on its line): grey rubber with a dark slat and the two side
    rails."""
    p = base.canvas(72, 100, (110, 110, 120, 255))
    base.rect(p, 0, 0, 72, 10, (70, 70, 80, 255))
    base.rect(p, 0, 0, 8, 100, (60, 60, 70, 255))
    base.rect(p, 64, 0, 72, 100, (60, 60, 70, 255))
    return p


def cover(base):
    """A belt end's cover, 140 x 70: a steel plate with two bolts."""
    p = base.canvas(140, 70, (90, 100, 115, 255))
    base.rect(p, 4, 4, 136, 66, (150, 160, 175, 255))
    base.disc(p, 20, 35, 8, (90, 100, 115, 255))
    base.disc(p, 120, 35, 8, (90, 100, 115, 255))
    return p


def dial(base, size, colour):
    p = base.canvas(size, size)
    base.disc(p, size / 2, size / 2, size / 2 - 1, colour)
    return p


def ring(base):
    """The clock's frame, 110 x 110: a ring with a knob on top, open inside."""
    p = base.canvas(110, 110)
    base.disc(p, 55, 58, 53, (80, 60, 40, 255))
    base.disc(p, 55, 58, 46, (0, 0, 0, 0))
    base.rect(p, 47, 0, 63, 8, (80, 60, 40, 255))
    return p


def bar(base, width, height, colour):
    return base.canvas(width, height, colour)


def bar_frame(base):
    """The progress bar's frame, 236 x 40, open inside."""
    p = base.canvas(236, 40, (80, 60, 40, 255))
    base.rect(p, 6, 6, 230, 34, (0, 0, 0, 0))
    return p


def heart(base):
    """A life, 40 x 36."""
    p = base.canvas(40, 36)
    red = (220, 40, 60, 255)
    base.disc(p, 11, 11, 10, red)
    base.disc(p, 29, 11, 10, red)
    for y in range(12, 36):
        half = 19 - (y - 12) * 19 // 23
        base.rect(p, 20 - half, y, 20 + half, y + 1, red)
    return p


LETTERS = {
    "L": ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    "E": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    "V": ["#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "],
}


def word(base, text, scale, ink, edge):
    """text in the 5 x 7 letters above, scale pixels a dot, with an edge."""
    cell = 6 * scale
    p = base.canvas(cell * len(text) + 4, 7 * scale + 4)
    for pass_, colour, grow in ((0, edge, 2), (1, ink, 0)):
        for index, char in enumerate(text):
            for row, bits in enumerate(LETTERS[char]):
                for col, bit in enumerate(bits):
                    if bit == "#":
                        x, y = 2 + index * cell + col * scale, 2 + row * scale
                        base.rect(p, x - grow, y - grow, x + scale + grow, y + scale + grow, colour)
    return p


def panel(base):
    """The welcome's card, 520 x 420: cream with a brown frame."""
    p = base.canvas(520, 420, (120, 80, 50, 255))
    base.rect(p, 10, 10, 510, 410, (255, 244, 214, 255))
    return p


def welcome_text(base):
    """Under the toys: three taps, three dots growing."""
    p = base.canvas(300, 60)
    for i in range(3):
        base.disc(p, 50 + i * 100, 30, 10 + i * 6, (120, 80, 50, 255))
    return p


def caption(base):
    """The tutorial's caption, 120 x 44: a yellow bubble with three dots."""
    p = base.canvas(120, 44)
    base.rect(p, 10, 0, 110, 44, (255, 220, 60, 255))
    base.disc(p, 10, 22, 21, (255, 220, 60, 255))
    base.disc(p, 110, 22, 21, (255, 220, 60, 255))
    for i in range(3):
        base.disc(p, 36 + i * 24, 22, 6, DARK)
    return p


def toy(base, colour, stage, stages):
    """A toy being wrapped, 80 x 80: stage 0 an open box, each further stage
    adds paper and ribbon, the last a gift with a bow."""
    def draw():
        p = base.canvas(80, 80)
        base.rect(p, 8, 24, 72, 76, (170, 120, 70, 255))  # the box
        if stage == 0:
            base.rect(p, 14, 30, 66, 70, (120, 80, 40, 255))  # open: the inside
            base.disc(p, 40, 28, 14, colour)                 # the toy looking out
            return p
        # Paper covers the box from the bottom up, a share a stage.
        top = 76 - (52 * stage) // (stages - 1)
        base.rect(p, 8, top, 72, 76, colour)
        base.rect(p, 34, top, 46, 76, WHITE)
        if stage == stages - 1:
            base.rect(p, 4, 18, 76, 28, colour)               # the lid
            base.rect(p, 8, 44, 72, 54, WHITE)                # the ribbon round
            base.disc(p, 30, 12, 10, WHITE)                   # the bow
            base.disc(p, 50, 12, 10, WHITE)
            base.disc(p, 40, 16, 5, colour)
        return p
    return draw


def bomb(base):
    """A bomb, 80 x 84 (wider than the belt, so it rides on its line): a
    black ball with a shine and a fuse."""
    p = base.canvas(80, 84)
    base.disc(p, 40, 50, 32, (30, 30, 40, 255))
    base.disc(p, 30, 40, 7, (110, 110, 130, 255))
    base.rect(p, 34, 10, 46, 20, (90, 90, 100, 255))
    base.rect(p, 38, 2, 42, 12, (200, 150, 60, 255))
    return p


def splash(base):
    """The bomb's blast, 72 x 72: an orange star round a yellow heart."""
    p = base.canvas(72, 72)
    for i in range(8):
        for r in range(4, 34):
            a = i * math.pi / 4
            x, y = int(36 + r * math.cos(a)), int(36 + r * math.sin(a))
            base.rect(p, x - 3, y - 3, x + 4, y + 4, (240, 120, 30, 255))
    base.disc(p, 36, 36, 16, (255, 220, 60, 255))
    return p


def pictures(base):
    """Every picture of the conveyor-belt game: file name inside content/ to drawing."""
    found = {
        GAME + "background.png": lambda: background(base),
        GAME + "belt.png": lambda: belt(base),
        GAME + "coverTop.png": lambda: cover(base),
        GAME + "coverBottom.png": lambda: cover(base),
        GAME + "timerLiquid.png": lambda: dial(base, 96, (90, 180, 240, 255)),
        GAME + "timerBackground.png": lambda: dial(base, 100, (40, 50, 70, 255)),
        GAME + "timerImage.png": lambda: ring(base),
        GAME + "progressLiquid.png": lambda: bar(base, 224, 28, (80, 200, 90, 255)),
        GAME + "progressBackground.png": lambda: bar(base, 228, 32, (40, 50, 70, 255)),
        GAME + "progressImage.png": lambda: bar_frame(base),
        GAME + "life.png": lambda: heart(base),
        GAME + "welcomeBackground.png": lambda: panel(base),
        GAME + "welcomeText.png": lambda: welcome_text(base),
        GAME + "okButton.png": base.round_button((60, 180, 80, 255), (20, 90, 40, 255), base.play_mark),
        GAME + "closeButton.png": base.round_button((200, 60, 60, 255), (100, 20, 20, 255), base.cross_mark),
        GAME + "tapCaption.png": lambda: caption(base),
        GAME + "hand.png": base.hand,
        GAME + "bomb.png": lambda: bomb(base),
        GAME + "bombSplash.png": lambda: splash(base),
        FONT_DIR + "level.png": lambda: word(base, "LEVEL", 4, WHITE, DARK),
    }
    found[GAME + "welcomeImage.png"] = toy(base, TOY_COLOURS[0], 1, 2)
    for taps, colour in enumerate(TOY_COLOURS, start=1):
        for stage in range(taps + 1):
            found[GAME + "toy%d_%d.png" % (taps, stage)] = toy(base, colour, stage, taps + 1)
    return found
