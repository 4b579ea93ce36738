"""The present-catching game's pictures and silent sounds: the winter field
with its gift sack on the horizon, the present (whole and opened after a
catch), the bomb, the two cannons (red and blue, one picture per opponent
type), the burst of a catch, the progress bar with its present icon, the
timer dial in its calm and alarm frames, the tutorial's hand and "tap"
prompt, the welcome pop-up and the particles' spark.

make_art.py merges pictures(base) into its own list, base being make_art
itself (its canvas, disc and rect), and writes SOUNDS as silence. The timer,
the bar's frame, the "tap" prompt and the hand are the eating contest's
drawings.
"""
from art import eating
from art.pet_screen import ellipse

GAME = "miniGames/catching/"
IMAGES = GAME + "images/"
UI = IMAGES + "UI/"

WHITE = (255, 255, 255, 255)
DARK = (40, 30, 45, 255)
PAPER = (220, 40, 60, 255)
RIBBON = (255, 215, 60, 255)
STEEL = (70, 75, 90, 255)
WOOD = (120, 75, 40, 255)

SOUNDS = [GAME + "sounds/" + name + ".wav" for name in (
    ["click", "alarm", "score_up", "score_down", "hit_background", "fireworks", "tutorial_end", "cannon_shot", "hit",
     "bomb_hit"] + ["narration_start_%d" % i for i in range(3)] + ["narration_success_%d" % i for i in range(3)])]


def background(base):
    # An eighth of the window: a night-blue sky over a snowy field.
    p = base.canvas(96, 128, (60, 80, 150, 255))
    for y in range(0, 56, 7):
        base.rect(p, 0, y, 96, y + 3, (70, 92, 165, 255))
    base.rect(p, 0, 56, 96, 128, (235, 240, 250, 255))
    base.rect(p, 0, 56, 96, 58, (200, 210, 230, 255))
    for x, y in ((10, 8), (40, 20), (75, 12), (88, 34), (24, 40)):
        base.disc(p, x, y, 1, WHITE)
    return p


def present(base, opened):
    def draw():
        p = base.canvas(80, 80)
        top = 30 if opened else 22
        base.rect(p, 8, top, 72, 76, PAPER)
        base.rect(p, 36, top, 44, 76, RIBBON)
        if opened:  # the lid lifted, a star coming out
            base.rect(p, 4, 6, 76, 18, PAPER)
            base.rect(p, 36, 6, 44, 18, RIBBON)
            base.disc(p, 40, 24, 7, WHITE)
        else:
            base.rect(p, 4, 12, 76, 24, (235, 60, 80, 255))
            base.rect(p, 8, 48, 72, 54, RIBBON)
            base.disc(p, 32, 10, 7, RIBBON)
            base.disc(p, 48, 10, 7, RIBBON)
        return p
    return draw


def bomb(base):
    p = base.canvas(80, 80)
    base.disc(p, 40, 46, 30, DARK)
    base.disc(p, 30, 36, 6, (110, 100, 120, 255))
    base.rect(p, 36, 8, 44, 18, STEEL)
    base.disc(p, 40, 6, 5, (255, 160, 40, 255))
    return p


def cannon(base, colour):
    """A cannon pointing up: a barrel on a wooden carriage."""
    def draw():
        p = base.canvas(90, 130)
        base.rect(p, 28, 4, 62, 90, colour)
        base.rect(p, 24, 0, 66, 10, STEEL)
        base.rect(p, 34, 14, 40, 84, tuple(min(255, c + 60) for c in colour[:3]) + (255,))
        base.rect(p, 10, 86, 80, 104, WOOD)
        base.disc(p, 22, 112, 16, STEEL)
        base.disc(p, 68, 112, 16, STEEL)
        base.disc(p, 22, 112, 6, WOOD)
        base.disc(p, 68, 112, 6, WOOD)
        return p
    return draw


def sack(base):
    p = base.canvas(120, 100)
    ellipse(p, 60, 62, 56, 36, (150, 95, 50, 255))
    base.rect(p, 44, 14, 76, 30, (150, 95, 50, 255))
    base.rect(p, 40, 28, 80, 34, RIBBON)
    for cx, colour in ((40, PAPER), (62, (60, 160, 90, 255)), (82, (70, 120, 220, 255))):
        base.rect(p, cx - 10, 2, cx + 10, 18, colour)
    return p


def burst(base):
    p = base.canvas(120, 120)
    for r, colour in ((58, (255, 230, 120, 120)), (40, (255, 240, 160, 200)), (22, WHITE)):
        base.disc(p, 60, 60, r, colour)
    return p


def present_icon(base):
    p = base.canvas(48, 48)
    base.disc(p, 24, 24, 23, DARK)
    base.rect(p, 10, 16, 38, 38, PAPER)
    base.rect(p, 21, 16, 27, 38, RIBBON)
    base.rect(p, 8, 12, 40, 18, (235, 60, 80, 255))
    return p


def alarm_frame(base):
    p = eating.timer_frame(base)
    base.disc(p, 48, 48, 47, (200, 20, 30, 255))
    base.disc(p, 48, 48, 42, (255, 220, 220, 255))
    return p


def hand(base):
    """The eating contest's pointing hand with a dark edge, to show on snow."""
    p = base.canvas(64, 88)
    base.rect(p, 22, 0, 42, 48, DARK)
    base.disc(p, 32, 60, 27, DARK)
    inner = eating.pointing_hand(base)
    for y, row in enumerate(inner):
        for x, colour in enumerate(row):
            if colour[3]:
                p[y + 2][x + 2] = colour
    return p


def welcome(base):
    p = eating.panel(base, PAPER)()
    base.rect(p, 110, 80, 190, 160, PAPER)
    base.rect(p, 145, 80, 155, 160, RIBBON)
    return p


def spark(base):
    p = base.canvas(16, 16)
    base.disc(p, 8, 8, 7, WHITE)
    return p


def pictures(base):
    """Every picture of the catching game: file name inside content/ to drawing."""
    return {
        IMAGES + "background.png": lambda: background(base),
        IMAGES + "present.png": present(base, False),
        IMAGES + "presentOpened.png": present(base, True),
        IMAGES + "bomb.png": lambda: bomb(base),
        IMAGES + "cannonRed.png": cannon(base, (200, 50, 50, 255)),
        IMAGES + "cannonBlue.png": cannon(base, (50, 90, 210, 255)),
        IMAGES + "sack.png": lambda: sack(base),
        IMAGES + "burst.png": lambda: burst(base),
        UI + "barEmpty.png": lambda: eating.bar_empty(base),
        UI + "barFill.png": eating.bar(base, (90, 200, 110, 255)),
        UI + "icon.png": lambda: present_icon(base),
        UI + "timer.png": lambda: eating.timer_frame(base),
        UI + "timerAlarm.png": lambda: alarm_frame(base),
        UI + "timerFill.png": lambda: eating.timer_fill(base),
        UI + "hand.png": lambda: hand(base),
        UI + "tap.png": lambda: eating.tap_hint(base),
        UI + "welcome.png": lambda: welcome(base),
        GAME + "particles/spark.png": lambda: spark(base),
    }
