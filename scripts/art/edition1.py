"""The first edition's own pictures on the pet screen: the diaper (clean,
dirty, its flies), the pet's shirt and pants, the bought shirts as worn, the kitchen's wipe and its
box, the diaper view (the changing mat and the clean diaper tool), the
diaper button, the level-up dialog's cards, the sprites' empty
placeholder, the bathroom's tools and lather, the dress-up clothes and the
side panel's board, and the playground tutorial's stork.

make_art.py merges pictures(base) into its own list, base being make_art
itself (its canvas, disc, rect and round_button).
"""
from art.pet_screen import ellipse, polygon

PET = "ccb/CCBs/babyTimelines/"
TOOLS = "ccb/CCBs/Tools/"
ROOMS = "ccb/CCBs/Scenes/rooms/"
MAIN = "ccb/CCBs/UI/main/"
LEVEL_UP = "ccb/CCBs/UI/dialogs/levelUp/"
EMPTY = "ccb/ccbResources/ui/dialogs/profile/empty.png"
TUTORIAL = "ccb/CCBs/tutorial/"

WHITE = (255, 255, 255, 255)
DARK = (40, 30, 50, 255)
DIAPER = (245, 248, 255, 255)
DIAPER_EDGE = (150, 170, 210, 255)
BROWN = (130, 85, 40, 255)


def diaper_shape(base, fill, edge, stains=False):
    """A diaper seen from the front, 64 x 36: a band at the waist, the
    sides narrowing to the legs, a tab on each side."""
    def draw():
        p = base.canvas(64, 36)
        outline = [(2, 2), (62, 2), (56, 20), (40, 34), (24, 34), (8, 20)]
        polygon(p, outline, edge)
        polygon(p, [(5, 4), (59, 4), (54, 19), (39, 31), (25, 31), (10, 19)], fill)
        base.rect(p, 4, 4, 60, 8, edge)  # the waist band
        base.rect(p, 2, 8, 8, 14, edge)  # the tabs
        base.rect(p, 56, 8, 62, 14, edge)
        if stains:
            for cx, cy, r in ((24, 18, 6), (38, 22, 7), (30, 27, 4), (44, 14, 4)):
                base.disc(p, cx, cy, r, BROWN)
        return p
    return draw


def fly(base):
    """A fly, 16 x 12: two pale wings over a dark body."""
    p = base.canvas(16, 12)
    ellipse(p, 5, 4, 4, 3, (220, 230, 240, 200))
    ellipse(p, 11, 4, 4, 3, (220, 230, 240, 200))
    ellipse(p, 8, 7, 3, 4, DARK)
    return p


def shirt(base):
    """The pet's shirt, 72 x 44: short sleeves, a yellow body with a stripe."""
    p = base.canvas(72, 44)
    colour = (250, 200, 60, 255)
    polygon(p, [(14, 2), (58, 2), (70, 14), (60, 22), (56, 18), (56, 42), (16, 42), (16, 18), (12, 22), (2, 14)],
            colour)
    base.rect(p, 16, 24, 56, 30, (230, 120, 60, 255))
    ellipse(p, 36, 2, 10, 5, (0, 0, 0, 0))  # the neck
    return p


def worn_shirt(base, colour, pattern):
    """A bought shirt as the pet wears it, 72 x 44: the pet's shirt's cut in
    the shirt's colour, with its stripes or dots."""
    def draw():
        p = base.canvas(72, 44)
        polygon(p, [(14, 2), (58, 2), (70, 14), (60, 22), (56, 18), (56, 42), (16, 42), (16, 18), (12, 22), (2, 14)],
                colour)
        if pattern == "stripes":
            for y in (12, 24, 36):
                base.rect(p, 16, y, 56, y + 5, WHITE)
        elif pattern == "dots":
            for cx, cy in ((26, 14), (44, 18), (30, 30), (48, 34), (22, 38)):
                base.disc(p, cx, cy, 3, WHITE)
        ellipse(p, 36, 2, 10, 5, (0, 0, 0, 0))  # the neck
        return p
    return draw


def pants(base):
    """The pet's pants, 64 x 36: two blue legs under a belt."""
    p = base.canvas(64, 36)
    colour = (70, 110, 200, 255)
    polygon(p, [(4, 2), (60, 2), (62, 34), (38, 34), (32, 18), (26, 34), (2, 34)], colour)
    base.rect(p, 4, 2, 60, 7, (40, 70, 150, 255))
    return p


def wipe(base):
    """A wet wipe, 48 x 40: a white folded sheet with a blue edge."""
    p = base.canvas(48, 40)
    polygon(p, [(4, 8), (44, 2), (46, 32), (6, 38)], (190, 215, 240, 255))
    polygon(p, [(7, 10), (42, 5), (43, 30), (9, 35)], WHITE)
    base.rect(p, 12, 18, 38, 20, (200, 220, 240, 255))
    return p


def wipe_box(base):
    """The wipes' box, 72 x 44: a blue box with an opening on top."""
    p = base.canvas(72, 44)
    base.rect(p, 2, 8, 70, 42, (60, 140, 210, 255))
    base.rect(p, 2, 8, 70, 12, (40, 100, 170, 255))
    ellipse(p, 36, 10, 16, 4, (30, 60, 110, 255))
    base.rect(p, 10, 22, 62, 26, (140, 200, 240, 255))
    return p


def changing_mat(base):
    """The diaper view's background, 96 x 128 shown at 8: a soft green
    wall, a wooden changing table and its striped mat."""
    p = base.canvas(96, 128, (210, 240, 215, 255))
    for y in range(0, 80, 8):
        base.rect(p, 0, y, 96, y + 1, (190, 225, 200, 255))
    base.rect(p, 0, 90, 96, 128, (170, 120, 80, 255))
    base.rect(p, 6, 80, 90, 92, (240, 250, 255, 255))  # the mat
    for x in range(10, 90, 8):
        base.rect(p, x, 82, x + 4, 90, (180, 220, 250, 255))
    return p


def diaper_button(base):
    def mark(p):
        diaper = diaper_shape(base, DIAPER, DIAPER_EDGE)()
        for y, row in enumerate(diaper):
            for x, colour in enumerate(row):
                if colour[3]:
                    p[30 + y][16 + x] = colour
    return base.round_button((120, 190, 230, 255), (40, 100, 150, 255), mark)


def card(base, face):
    """A tool's card in the level-up dialog, 120 x 120: a rounded square."""
    def draw():
        p = base.canvas(120, 120)
        base.disc(p, 16, 16, 14, DARK)
        base.disc(p, 104, 16, 14, DARK)
        base.disc(p, 16, 104, 14, DARK)
        base.disc(p, 104, 104, 14, DARK)
        base.rect(p, 2, 16, 118, 104, DARK)
        base.rect(p, 16, 2, 104, 118, DARK)
        base.rect(p, 6, 16, 114, 104, face)
        base.rect(p, 16, 6, 104, 114, face)
        for cx, cy in ((16, 16), (104, 16), (16, 104), (104, 104)):
            base.disc(p, cx, cy, 10, face)
        return p
    return draw


# The capitals of the pet's name in the profile, 5 x 7 like the digits; the
# small letters are the capitals in small caps (rows 1 and 4 dropped, the
# five left at the foot of the cell).
CAPITALS = {
    "A": [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "B": ["#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "],
    "C": [" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "],
    "D": ["#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "],
    "E": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    "F": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "],
    "G": [" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"],
    "H": ["#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "I": [" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "J": ["  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "],
    "K": ["#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"],
    "L": ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    "M": ["#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"],
    "N": ["#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"],
    "O": [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "P": ["#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "],
    "Q": [" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"],
    "R": ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    "S": [" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "],
    "T": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    "U": ["#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "V": ["#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "],
    "W": ["#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"],
    "X": ["#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"],
    "Y": ["#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "],
    "Z": ["#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"],
    "-": ["     ", "     ", "     ", "#####", "     ", "     ", "     "],
}


def letters():
    """The name font's glyphs: the capitals, their small caps and a dash."""
    glyphs = dict(CAPITALS)
    for capital, rows in CAPITALS.items():
        if capital.isalpha():
            glyphs[capital.lower()] = ["     ", "     "] + [rows[i] for i in (0, 2, 3, 5, 6)]
    return glyphs


# ---- The bathroom's tools, the dress-up clothes, the side panel, the stork ----

def shampoo(base):
    """A shampoo bottle, 40 x 64: a pink body, a white cap, a bubble label."""
    p = base.canvas(40, 64)
    base.rect(p, 14, 2, 26, 12, WHITE)
    base.rect(p, 6, 12, 34, 62, (235, 110, 160, 255))
    base.disc(p, 20, 36, 8, (255, 230, 245, 255))
    return p


def water_tap(base):
    """A water tap, 64 x 56: a chrome spout and handle, a blue drop."""
    p = base.canvas(64, 56)
    metal = (170, 180, 195, 255)
    base.rect(p, 4, 10, 44, 22, metal)
    base.rect(p, 34, 10, 46, 36, metal)
    base.rect(p, 14, 2, 30, 10, (120, 130, 150, 255))
    ellipse(p, 40, 46, 5, 7, (80, 160, 240, 255))
    return p


def towel(base):
    """A folded towel, 64 x 48: blue with two white stripes."""
    p = base.canvas(64, 48)
    base.rect(p, 2, 6, 62, 44, (90, 150, 220, 255))
    for y in (14, 32):
        base.rect(p, 2, y, 62, y + 4, WHITE)
    return p


def fan(base):
    """A hair dryer, 64 x 56: an orange body and handle, a nozzle."""
    p = base.canvas(64, 56)
    orange = (245, 150, 50, 255)
    base.disc(p, 24, 20, 18, orange)
    base.rect(p, 36, 12, 62, 28, orange)
    base.rect(p, 16, 30, 30, 54, (200, 110, 30, 255))
    base.disc(p, 24, 20, 8, (255, 220, 170, 255))
    return p


def duck(base):
    """A rubber duck, 60 x 52: yellow body and head, an orange beak, an eye."""
    p = base.canvas(60, 52)
    yellow = (250, 215, 40, 255)
    ellipse(p, 28, 36, 26, 14, yellow)
    base.disc(p, 40, 16, 13, yellow)
    polygon(p, [(50, 14), (59, 18), (50, 22)], (240, 120, 30, 255))
    base.disc(p, 43, 12, 2, DARK)
    return p


def lather(base):
    """Soap lather over the pet, 120 x 80: white bubbles."""
    p = base.canvas(120, 80)
    for cx, cy, r in ((20, 40, 14), (44, 26, 16), (70, 30, 18), (96, 44, 15), (58, 56, 14), (32, 60, 10)):
        base.disc(p, cx, cy, r, (250, 250, 255, 235))
        base.disc(p, cx - r // 3, cy - r // 3, max(2, r // 4), WHITE)
    return p


def drops(base):
    """A wet pet, 140 x 120: blue water drops."""
    p = base.canvas(140, 120)
    for cx, cy in ((20, 30), (60, 14), (104, 26), (126, 70), (36, 84), (80, 100), (70, 56), (12, 104)):
        ellipse(p, cx, cy, 5, 8, (80, 160, 240, 220))
        polygon(p, [(cx - 4, cy - 4), (cx, cy - 14), (cx + 4, cy - 4)], (80, 160, 240, 220))
    return p


def shirt_icon(base, colour, pattern):
    """A small shirt, 64 x 52, with stripes or dots."""
    def draw():
        p = base.canvas(64, 52)
        polygon(p, [(14, 2), (50, 2), (62, 14), (52, 22), (48, 18), (48, 50), (16, 50), (16, 18), (12, 22), (2, 14)],
                colour)
        if pattern == "stripes":
            for y in (16, 28, 40):
                base.rect(p, 16, y, 48, y + 5, WHITE)
        elif pattern == "dots":
            for cx, cy in ((24, 18), (40, 22), (28, 34), (42, 40), (22, 44)):
                base.disc(p, cx, cy, 3, WHITE)
        return p
    return draw


def hat_icon(base, colour, band):
    """A small hat, 64 x 44: a crown, a brim and a band."""
    def draw():
        p = base.canvas(64, 44)
        ellipse(p, 32, 36, 30, 7, colour)
        ellipse(p, 32, 22, 18, 16, colour)
        base.rect(p, 14, 26, 50, 32, band)
        return p
    return draw


def side_panel(base):
    """The side panel's board, 160 x 640: wood with a lighter edge."""
    p = base.canvas(160, 640)
    base.rect(p, 0, 0, 160, 640, (190, 140, 90, 255))
    base.rect(p, 8, 8, 152, 632, (220, 175, 120, 255))
    return p


def stork(base):
    """The stork, 200 x 220: a white body, a long orange beak, black wing tips, a bundle."""
    p = base.canvas(200, 220)
    ellipse(p, 100, 120, 60, 40, WHITE)
    base.disc(p, 150, 60, 22, WHITE)
    base.rect(p, 138, 70, 150, 110, WHITE)
    polygon(p, [(168, 54), (198, 64), (168, 68)], (240, 140, 40, 255))
    base.disc(p, 156, 54, 3, DARK)
    polygon(p, [(40, 110), (80, 96), (70, 140)], DARK)
    base.rect(p, 80, 158, 86, 216, (240, 140, 40, 255))
    base.rect(p, 110, 158, 116, 216, (240, 140, 40, 255))
    base.disc(p, 60, 176, 22, (250, 210, 220, 255))
    return p


def board(base):
    """The stork's speech board, 360 x 170: cream with a dark edge."""
    p = base.canvas(360, 170)
    base.rect(p, 0, 0, 360, 170, DARK)
    base.rect(p, 4, 4, 356, 166, (255, 250, 235, 255))
    return p


def ok_button(base):
    """The stork's OK button, 96 x 48: green with a white tick."""
    p = base.canvas(96, 48)
    base.rect(p, 0, 0, 96, 48, (40, 120, 60, 255))
    base.rect(p, 3, 3, 93, 45, (80, 190, 100, 255))
    polygon(p, [(30, 24), (40, 34), (66, 10), (70, 14), (40, 42), (26, 28)], WHITE)
    return p


def pictures(base):
    """Every picture of the first edition's own: file name inside content/ to drawing."""
    return {
        PET + "diaper.png": diaper_shape(base, DIAPER, DIAPER_EDGE),
        PET + "dirtyDiaper.png": diaper_shape(base, (200, 170, 120, 255), (120, 90, 50, 255), stains=True),
        PET + "fly.png": lambda: fly(base),
        PET + "shirt.png": lambda: shirt(base),
        PET + "pants.png": lambda: pants(base),
        PET + "wornShirtStripes.png": worn_shirt(base, (230, 90, 90, 255), "stripes"),
        PET + "wornShirtDots.png": worn_shirt(base, (90, 170, 110, 255), "dots"),
        TOOLS + "wipe.png": lambda: wipe(base),
        TOOLS + "wipeBox.png": lambda: wipe_box(base),
        TOOLS + "cleanDiaper.png": diaper_shape(base, DIAPER, (120, 190, 150, 255)),
        ROOMS + "diaperBackground.png": lambda: changing_mat(base),
        MAIN + "diaper.png": diaper_button(base),
        LEVEL_UP + "card.png": card(base, (255, 252, 245, 255)),
        LEVEL_UP + "cardVs4.png": card(base, (215, 235, 250, 255)),
        LEVEL_UP + "cardVs5.png": card(base, (235, 220, 250, 255)),
        EMPTY: lambda: base.canvas(1, 1),
        TOOLS + "shampoo.png": lambda: shampoo(base),
        TOOLS + "waterTap.png": lambda: water_tap(base),
        TOOLS + "towel.png": lambda: towel(base),
        TOOLS + "fan.png": lambda: fan(base),
        TOOLS + "rubberDuck.png": lambda: duck(base),
        TOOLS + "shirts.png": shirt_icon(base, (90, 150, 220, 255), ""),
        TOOLS + "hats.png": hat_icon(base, (120, 80, 160, 255), (250, 215, 40, 255)),
        TOOLS + "shirtStripes.png": shirt_icon(base, (230, 90, 90, 255), "stripes"),
        TOOLS + "shirtDots.png": shirt_icon(base, (90, 170, 110, 255), "dots"),
        TOOLS + "hatSun.png": hat_icon(base, (245, 220, 140, 255), (230, 90, 90, 255)),
        TOOLS + "hatWool.png": hat_icon(base, (90, 120, 200, 255), WHITE),
        ROOMS + "soapy.png": lambda: lather(base),
        ROOMS + "wet.png": lambda: drops(base),
        MAIN + "sidePanel.png": lambda: side_panel(base),
        TUTORIAL + "playgroundStork.png": lambda: stork(base),
        TUTORIAL + "board.png": lambda: board(base),
        TUTORIAL + "okButton.png": lambda: ok_button(base),
    }
