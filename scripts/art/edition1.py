"""The first edition's own pictures on the pet screen: the diaper (clean,
dirty, its flies), the pet's shirt and pants, the kitchen's wipe and its
box, the diaper view (the changing mat and the clean diaper tool), the
diaper button, the level-up dialog's cards and the sprites' empty
placeholder.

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


def pictures(base):
    """Every picture of the first edition's own: file name inside content/ to drawing."""
    return {
        PET + "diaper.png": diaper_shape(base, DIAPER, DIAPER_EDGE),
        PET + "dirtyDiaper.png": diaper_shape(base, (200, 170, 120, 255), (120, 90, 50, 255), stains=True),
        PET + "fly.png": lambda: fly(base),
        PET + "shirt.png": lambda: shirt(base),
        PET + "pants.png": lambda: pants(base),
        TOOLS + "wipe.png": lambda: wipe(base),
        TOOLS + "wipeBox.png": lambda: wipe_box(base),
        TOOLS + "cleanDiaper.png": diaper_shape(base, DIAPER, (120, 190, 150, 255)),
        ROOMS + "diaperBackground.png": lambda: changing_mat(base),
        MAIN + "diaper.png": diaper_button(base),
        LEVEL_UP + "card.png": card(base, (255, 252, 245, 255)),
        LEVEL_UP + "cardVs4.png": card(base, (215, 235, 250, 255)),
        LEVEL_UP + "cardVs5.png": card(base, (235, 220, 250, 255)),
        EMPTY: lambda: base.canvas(1, 1),
    }
