"""The painting's pictures and sounds: the colour ring and its frame, swatch,
glow and close button, the fireworks rocket, the colour drop, the particles'
spark and the shake-to-paint help pop-up; silent sounds under the painting's
sound names.

make_art.py merges pictures(base) into its own list, base being make_art
itself (its canvas, disc and rect), and SOUNDS into its sounds.
"""
import math

RING = "Pintaluma/pallate_selection_screen/"
PAINTER = "Pintaluma/painter/"
POPUP = PAINTER + "shakeToPaintPopup/"
SOUND = "Pintaluma/sounds/painter/"

WHITE = (255, 255, 255, 255)
INK = (40, 30, 60, 255)

# The ring's six sectors, counter-clockwise from the right (+x), each a flat
# colour so a touch inside one reads exactly it.
RING_COLOURS = [(230, 40, 40), (250, 200, 30), (60, 180, 70), (40, 190, 220), (50, 80, 210), (200, 60, 190)]
RING_SIZE = 160
RING_INNER, RING_OUTER, RING_FAINT = 40, 72, 78


def colour_ring(base):
    # Opaque sectors between the inner and outer radius; a faint band
    # (alpha 80) outside them; transparent in the middle and beyond.
    p = base.canvas(RING_SIZE, RING_SIZE)
    c = RING_SIZE / 2
    for y in range(RING_SIZE):
        for x in range(RING_SIZE):
            dx, dy = x + 0.5 - c, c - (y + 0.5)
            d = math.hypot(dx, dy)
            sector = int((math.degrees(math.atan2(dy, dx)) % 360) // 60)
            r, g, b = RING_COLOURS[sector]
            if RING_INNER <= d < RING_OUTER:
                p[y][x] = (r, g, b, 255)
            elif RING_OUTER <= d < RING_FAINT:
                p[y][x] = (r, g, b, 80)
    return p


def ring_frame(base):
    p = base.canvas(176, 176)
    base.disc(p, 88, 88, 87, (90, 60, 40, 255))
    base.disc(p, 88, 88, 81, (0, 0, 0, 0))
    return p


def swatch(base):
    p = base.canvas(64, 64)
    base.disc(p, 32, 32, 31, WHITE)
    return p


def circle_effect(base):
    p = base.canvas(96, 96)
    for y in range(96):
        for x in range(96):
            d = math.hypot(x + 0.5 - 48, y + 0.5 - 48)
            if 34 <= d < 46:
                p[y][x] = (255, 255, 255, int(120 * (1 - abs(d - 40) / 6)))
    return p


def close_button(base):
    p = base.canvas(40, 40)
    base.disc(p, 20, 20, 19, (200, 60, 60, 255))
    for i in range(20):
        base.rect(p, 10 + i, 10 + i, 12 + i, 12 + i, WHITE)
        base.rect(p, 28 - i, 10 + i, 30 - i, 12 + i, WHITE)
    return p


def rocket(base):
    # White, so the tint is the rocket's colour.
    p = base.canvas(16, 40)
    base.rect(p, 4, 8, 12, 34, WHITE)
    for y in range(8):
        base.rect(p, 8 - y // 2, y, 8 + (y + 1) // 2, y + 1, WHITE)
    base.rect(p, 0, 28, 4, 38, (220, 220, 220, 255))
    base.rect(p, 12, 28, 16, 38, (220, 220, 220, 255))
    return p


def drop(base):
    p = base.canvas(24, 32)
    base.disc(p, 12, 20, 11, WHITE)
    for y in range(12):
        half = y * 9 // 12
        base.rect(p, 12 - half, y, 12 + half + 1, y + 1, WHITE)
    return p


def spark(base):
    p = base.canvas(32, 32)
    for y in range(32):
        for x in range(32):
            d = math.hypot(x + 0.5 - 16, y + 0.5 - 16) / 16
            if d < 1:
                p[y][x] = (255, 255, 255, int(255 * (1 - d) ** 2))
    return p


def banner(base):
    # "Shake to paint": a sign with three wavy lines for the words.
    p = base.canvas(240, 64)
    base.rect(p, 0, 0, 240, 64, (250, 120, 40, 255))
    base.rect(p, 4, 4, 236, 60, (255, 230, 150, 255))
    for i, x0 in enumerate((20, 90, 160)):
        for x in range(x0, x0 + 60):
            y = 32 + int(6 * math.sin((x - x0) / 6.0 + i))
            base.rect(p, x, y - 3, x + 1, y + 3, INK)
    return p


def hand(base, mirrored):
    p = base.canvas(64, 80)
    skin = (250, 205, 165, 255)
    base.disc(p, 32, 50, 24, skin)
    for i, x in enumerate((14, 26, 38, 50)):
        base.rect(p, x - 4, 8 + abs(i - 1) * 4, x + 4, 44, skin)
    base.rect(p, 26, 70, 38, 80, skin)
    return [list(reversed(row)) for row in p] if mirrored else p


def fingers(base, mirrored):
    # The motion lines beside a shaking hand.
    p = base.canvas(32, 64)
    for i, y in enumerate((12, 32, 52)):
        base.rect(p, 4 + (i % 2) * 6, y - 2, 28, y + 2, INK)
    return [list(reversed(row)) for row in p] if mirrored else p


def pictures(base):
    """Every painting picture: file name inside content/ to drawing."""
    return {
        RING + "color_ring.png": lambda: colour_ring(base),
        RING + "ring_frame.png": lambda: ring_frame(base),
        RING + "current_color.png": lambda: swatch(base),
        RING + "circle_effect.png": lambda: circle_effect(base),
        RING + "close.png": lambda: close_button(base),
        PAINTER + "fireworks_rocket.png": lambda: rocket(base),
        PAINTER + "drop.png": lambda: drop(base),
        "Pintaluma/fire.png": lambda: spark(base),
        POPUP + "shake_to_paint.png": lambda: banner(base),
        POPUP + "hand_left.png": lambda: hand(base, False),
        POPUP + "hand_right.png": lambda: hand(base, True),
        POPUP + "fingers_left.png": lambda: fingers(base, False),
        POPUP + "fingers_right.png": lambda: fingers(base, True),
    }


SOUNDS = [SOUND + name + ".mp3" for name in (
    "color_bar_up", "color_bar_down", "brush_select", "drop_color", "drop_anim_0", "drop_anim_1", "drop_anim_2",
    "drop_anim_3", "drop_anim_4", "firework_shoot", "firework_boom", "shake_to_paint")] + [
    SOUND + "ColorNames/fireworks.mp3"]
