"""The eating contest's pictures and silent sounds: the kitchen table, the
plate and the two stacks, the hot dog and the cake in their bitten steps,
the opponent (body, eyes, mouth and hand in their frames), the timer dial,
the two progress bars with their icons, the tutorial's pop-up, hand and
hint, the start pop-up and the count-down digits, and the particles'
crumb and star.

make_art.py merges pictures(base) into its own list, base being make_art
itself (its canvas, disc and rect), and writes SOUNDS as silence.
"""
from art.pet_screen import ellipse

GAME = "miniGames/eating/"
IMAGES = GAME + "images/"
UI = IMAGES + "UI/"
ITEMS = IMAGES + "items/"
OPPONENT = IMAGES + "opponent/"
TUTORIAL = IMAGES + "tutorial/"
START = IMAGES + "startlevelpopup/"

WHITE = (255, 255, 255, 255)
DARK = (50, 35, 30, 255)
BUN = (225, 160, 80, 255)
SAUSAGE = (190, 60, 40, 255)
MUSTARD = (250, 210, 40, 255)
CAKE = (250, 200, 210, 255)
CREAM = (255, 245, 235, 255)
SKIN = (130, 190, 120, 255)
PLAYER = (60, 170, 230, 255)
RIVAL = (230, 90, 60, 255)

SOUNDS = [GAME + "sounds/" + name + ".mp3" for name in (
    ["eating_contest_music", "fill_up_bar", "clock_1_sec", "pop_up", "general_button1", "pick_up_hotdog",
     "countdown_1", "countdown_2", "countdown_3", "player_bite", "opponent_bite", "win_level", "lose_level"]
    + ["eating_narration_start_%d" % i for i in range(3)] + ["eating_narration_success_%d" % i for i in range(3)])]


def background(base):
    # An eighth of the window: a wall above a long table.
    p = base.canvas(96, 128, (250, 225, 170, 255))
    for y in range(0, 52, 8):
        base.rect(p, 0, y, 96, y + 4, (245, 210, 150, 255))
    base.rect(p, 0, 52, 96, 128, (170, 110, 60, 255))
    base.rect(p, 0, 52, 96, 55, (120, 75, 40, 255))
    return p


def plate(base):
    p = base.canvas(200, 80)
    ellipse(p, 100, 40, 99, 39, (170, 170, 180, 255))
    ellipse(p, 100, 40, 92, 34, WHITE)
    ellipse(p, 100, 40, 60, 20, (235, 235, 240, 255))
    return p


def hot_dog(base, bites):
    """Whole, then a third shorter after each bite."""
    def draw():
        p = base.canvas(110, 50)
        right = 108 - bites * 30
        base.rect(p, 4, 12, right, 42, BUN)
        ellipse(p, 6, 27, 5, 15, BUN)
        base.rect(p, 2, 20, right + 2, 32, SAUSAGE)
        for x in range(10, right - 6, 12):
            base.rect(p, x, 24, x + 6, 28, MUSTARD)
        for y in range(12, 42, 6):  # the bitten edge
            base.disc(p, right, y + 3, 3, (0, 0, 0, 0))
        return p
    return draw


def cake(base, bites):
    def draw():
        p = base.canvas(80, 70)
        right = 76 - bites * 36
        base.rect(p, 4, 20, right, 66, CAKE)
        base.rect(p, 4, 12, right, 22, CREAM)
        base.rect(p, 4, 40, right, 44, (200, 80, 100, 255))
        if bites == 0:
            base.disc(p, 40, 10, 8, (220, 30, 50, 255))
        return p
    return draw


def stack(base):
    # Three hot dogs on a board.
    p = base.canvas(130, 110)
    base.rect(p, 0, 90, 130, 110, (120, 75, 40, 255))
    for top in (56, 32, 8):
        base.rect(p, 10, top, 120, top + 30, BUN)
        base.rect(p, 6, top + 9, 124, top + 21, SAUSAGE)
    return p


def body(base):
    p = base.canvas(200, 240)
    ellipse(p, 100, 150, 95, 88, SKIN)
    ellipse(p, 100, 160, 60, 55, (170, 215, 160, 255))  # belly
    base.disc(p, 40, 40, 22, SKIN)  # ears
    base.disc(p, 160, 40, 22, SKIN)
    ellipse(p, 100, 80, 80, 66, SKIN)  # head
    return p


def eyes(base, open_):
    def draw():
        p = base.canvas(100, 40)
        for cx in (25, 75):
            if open_:
                base.disc(p, cx, 20, 17, WHITE)
                base.disc(p, cx + 3, 22, 8, DARK)
            else:
                base.rect(p, cx - 16, 18, cx + 16, 23, DARK)
        return p
    return draw


def mouth(base, shape):
    def draw():
        p = base.canvas(80, 40)
        if shape == "open":
            ellipse(p, 40, 20, 30, 18, (120, 20, 30, 255))
            ellipse(p, 40, 28, 18, 8, (230, 90, 110, 255))
        elif shape == "closed":
            base.rect(p, 10, 17, 70, 23, DARK)
        elif shape == "end":
            ellipse(p, 40, 22, 30, 12, DARK)
            ellipse(p, 40, 16, 30, 10, (0, 0, 0, 0))
        else:
            ellipse(p, 40, 16, 30, 12, DARK)
            ellipse(p, 40, 10, 30, 10, (0, 0, 0, 0))
        return p
    return draw


def hand(base, fingers):
    """The opponent's hand: a paw with fingers spread (grabbing), curled
    (holding) or raised (eating)."""
    def draw():
        p = base.canvas(70, 70)
        base.disc(p, 35, 42, 24, SKIN)
        for i in range(4):
            x = 14 + i * 14
            if fingers == "spread":
                base.disc(p, x, 14, 7, SKIN)
            elif fingers == "curled":
                base.disc(p, x, 26, 7, (110, 170, 100, 255))
            elif fingers == "raised":
                base.rect(p, x - 4, 4, x + 4, 26, SKIN)
            else:
                base.disc(p, x, 22, 6, SKIN)
        return p
    return draw


def timer_frame(base):
    p = base.canvas(96, 96)
    base.disc(p, 48, 48, 47, DARK)
    base.disc(p, 48, 48, 42, WHITE)
    return p


def timer_fill(base):
    p = base.canvas(80, 80)
    base.disc(p, 40, 40, 39, (90, 200, 110, 255))
    return p


def bar(base, colour, width=294, height=22):
    def draw():
        p = base.canvas(width, height, colour)
        base.rect(p, 0, 0, width, 5, tuple(min(255, c + 60) for c in colour[:3]) + (255,))
        return p
    return draw


def bar_empty(base):
    p = base.canvas(300, 28, DARK)
    base.rect(p, 3, 3, 297, 25, (200, 190, 180, 255))
    return p


def icon(base, colour):
    def draw():
        p = base.canvas(40, 40)
        base.disc(p, 20, 20, 19, DARK)
        base.disc(p, 20, 20, 16, colour)
        base.disc(p, 14, 16, 3, WHITE)
        base.disc(p, 26, 16, 3, WHITE)
        return p
    return draw


def panel(base, colour):
    def draw():
        p = base.canvas(300, 200, DARK)
        base.rect(p, 5, 5, 295, 195, CREAM)
        base.rect(p, 5, 5, 295, 40, colour)
        return p
    return draw


def tutorial_panel(base):
    # The pop-up shows the idea: an arrow from a hot dog to a plate.
    p = panel(base, PLAYER)()
    base.rect(p, 30, 100, 110, 130, BUN)
    base.rect(p, 26, 108, 114, 122, SAUSAGE)
    base.rect(p, 125, 112, 175, 118, DARK)
    for x in range(175, 190):
        half = 190 - x
        base.rect(p, x, 115 - half, x + 1, 115 + half, DARK)
    ellipse(p, 240, 125, 45, 18, (170, 170, 180, 255))
    ellipse(p, 240, 125, 40, 14, WHITE)
    return p


def pointing_hand(base):
    p = base.canvas(60, 84)
    base.rect(p, 22, 0, 36, 44, (250, 210, 170, 255))
    base.disc(p, 30, 58, 24, (250, 210, 170, 255))
    base.rect(p, 22, 0, 36, 3, DARK)
    return p


def tap_hint(base):
    p = base.canvas(160, 50, (250, 130, 40, 255))
    base.rect(p, 4, 4, 156, 46, (255, 190, 90, 255))
    for x in (30, 60, 90, 120):  # dots of a tap
        base.disc(p, x + 5, 25, 8, WHITE)
    return p


def go_button(base):
    p = base.canvas(120, 60, (30, 110, 50, 255))
    base.rect(p, 4, 4, 116, 56, (80, 190, 90, 255))
    for x in range(48, 76):
        half = (76 - x) * 16 // 28
        base.rect(p, x, 30 - half, x + 1, 30 + half + 1, WHITE)
    return p


# Digits of the count-down, drawn with blocks on a 3 x 5 grid.
DIGITS = {1: ["010", "110", "010", "010", "111"], 2: ["111", "001", "111", "100", "111"],
          3: ["111", "001", "111", "001", "111"]}


def count(base, digit):
    def draw():
        p = base.canvas(96, 96)
        base.disc(p, 48, 48, 47, DARK)
        base.disc(p, 48, 48, 42, MUSTARD)
        for row, bits in enumerate(DIGITS[digit]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    base.rect(p, 30 + col * 12, 18 + row * 12, 42 + col * 12, 30 + row * 12, DARK)
        return p
    return draw


def crumb(base):
    p = base.canvas(12, 12)
    base.disc(p, 6, 6, 5, BUN)
    return p


def pictures(base):
    """Every picture of the eating contest: file name inside content/ to drawing."""
    return {
        IMAGES + "background.png": lambda: background(base),
        IMAGES + "plate.png": lambda: plate(base),
        IMAGES + "stack.png": lambda: stack(base),
        ITEMS + "hotdog0.png": hot_dog(base, 0),
        ITEMS + "hotdog1.png": hot_dog(base, 1),
        ITEMS + "hotdog2.png": hot_dog(base, 2),
        ITEMS + "cake0.png": cake(base, 0),
        ITEMS + "cake1.png": cake(base, 1),
        OPPONENT + "body.png": lambda: body(base),
        OPPONENT + "eyesOpen.png": eyes(base, True),
        OPPONENT + "eyesClosed.png": eyes(base, False),
        OPPONENT + "mouthNormal.png": mouth(base, "normal"),
        OPPONENT + "mouthOpen.png": mouth(base, "open"),
        OPPONENT + "mouthClosed.png": mouth(base, "closed"),
        OPPONENT + "mouthEnd.png": mouth(base, "end"),
        OPPONENT + "handNormal.png": hand(base, "normal"),
        OPPONENT + "handGrabbing.png": hand(base, "spread"),
        OPPONENT + "handHolding1.png": hand(base, "curled"),
        OPPONENT + "handHolding2.png": hand(base, "curled"),
        OPPONENT + "handEating.png": hand(base, "raised"),
        UI + "timer.png": lambda: timer_frame(base),
        UI + "timerFill.png": lambda: timer_fill(base),
        UI + "barEmpty.png": lambda: bar_empty(base),
        UI + "barPlayer.png": bar(base, PLAYER),
        UI + "barOpponent.png": bar(base, RIVAL),
        UI + "iconPlayer.png": icon(base, PLAYER),
        UI + "iconOpponent.png": icon(base, RIVAL),
        TUTORIAL + "popup.png": lambda: tutorial_panel(base),
        TUTORIAL + "hand.png": lambda: pointing_hand(base),
        TUTORIAL + "tapToEat.png": lambda: tap_hint(base),
        START + "panel.png": panel(base, MUSTARD),
        START + "go.png": lambda: go_button(base),
        START + "countToStart1.png": count(base, 1),
        START + "countToStart2.png": count(base, 2),
        START + "countToStart3.png": count(base, 3),
        GAME + "particles/crumb.png": lambda: crumb(base),
        GAME + "particles/star.png": base.particle,
    }
