#!/usr/bin/python3
"""Draws the nine onboarding animations ("Tutorial 01 - Create Author" ...
"Tutorial 09 - Share") as looping animated GIFs of 600 x 450 pixels.

Each is a little illustrated screen in the app's style in which a touch (a
soft ring) shows the step. Frames are SVG rendered with rsvg-convert; ffmpeg
packs them into a GIF with one shared palette.
"""
import base64
import math
import os
import re
import subprocess
import tempfile

from art import *  # noqa: F401,F403
from draw_controls import GLYPHS, book_shape, round_button

W, H = 600, 450
FPS = 10
FRAMES = 30
OUT = os.path.join(RESOURCES, "tutorial")
STICKERS = os.path.join(RESOURCES, "Stickers")
BACK = os.path.join(RESOURCES, "Back")
FONT = "font-family=\"Lato\" font-weight=\"bold\""


def ease(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def phase(t, start, end):
    return ease((t - start) / (end - start))


def embed(png_path, x, y, w, h, extra=""):
    with open(png_path, "rb") as f:
        data = base64.b64encode(f.read()).decode()
    return (f'<image x="{x}" y="{y}" width="{w}" height="{h}" preserveAspectRatio="xMidYMid meet" '
            f'xlink:href="data:image/png;base64,{data}" {extra}/>')


def nested(svg_text, x, y, size):
    """Places one of our own button pictures (an SVG document) at (x, y)."""
    head, rest = svg_text.split(">", 1)
    head = re.sub(r'width="[^"]*" height="[^"]*"', f'x="{x}" y="{y}" width="{size}" height="{size}"', head, 1)
    return head + ">" + rest


def screen(content, title=None):
    """The device: a white rounded screen on a soft blue ground."""
    head = (f'<text x="{W / 2}" y="62" text-anchor="middle" {FONT} font-size="26" fill="{NAVY}">{title}</text>'
            if title else "")
    return (f'<rect width="{W}" height="{H}" fill="#dff1fb"/>'
            f'<rect x="24" y="24" width="{W - 48}" height="{H - 48}" rx="28" fill="#fff"/>'
            + head + content)


def touch(x, y, pressed):
    """The finger: a ring that shrinks and fills while pressing."""
    r = 22 if pressed else 28
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#2c3e50" opacity="{0.35 if pressed else 0.18}"/>'
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#2c3e50" stroke-opacity="0.6" stroke-width="4"/>')


def move(t, points):
    """Position along a list of (time, x, y) key points."""
    for (t0, x0, y0), (t1, x1, y1) in zip(points, points[1:]):
        if t <= t1:
            k = phase(t, t0, t1) if t1 > t0 else 1
            return x0 + (x1 - x0) * k, y0 + (y1 - y0) * k
    return points[-1][1:]


def pop(t, start, duration=0.12):
    """Scale of an element popping in at start: overshoots a little, settles at 1."""
    k = (t - start) / duration
    if k <= 0:
        return 0.0
    if k >= 1:
        return 1.0
    return math.sin(k * math.pi * 0.75) / math.sin(math.pi * 0.75) if k < 0.66 else 1 + 0.1 * (1 - k) / 0.34


def scaled(body, cx, cy, s):
    return f'<g transform="translate({cx} {cy}) scale({s:.3f}) translate({-cx} {-cy})">{body}</g>' if s > 0 else ""


def portrait(cx, cy, r, fill):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"/>'
            f'<circle cx="{cx}" cy="{cy - r * 0.2}" r="{r * 0.38}" fill="#fff"/>'
            f'<path d="M{cx - r * 0.62},{cy + r * 0.72} C{cx - r * 0.6},{cy + r * 0.1} {cx + r * 0.6},{cy + r * 0.1} '
            f'{cx + r * 0.62},{cy + r * 0.72} Z" fill="#fff"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{YELLOW}" stroke-width="5"/>')


def create_author(t):
    tiles = ""
    for i, (x, color, name) in enumerate(((130, BLUE, "Mia"), (300, PINK, "Leo"))):
        tiles += portrait(x, 190, 62, color)
        tiles += f'<text x="{x}" y="290" text-anchor="middle" {FONT} font-size="24" fill="{NAVY}">{name}</text>'
    s = pop(t, 0.45)
    new = portrait(470, 190, 62, GREEN) + (
        f'<text x="470" y="290" text-anchor="middle" {FONT} font-size="24" fill="{NAVY}">'
        f'{"Sam"[:max(0, min(3, int((t - 0.55) * 20)))]}</text>')
    plus = nested(round_button("plus", GREEN, 120), 410, 130, 120)
    body = tiles + (scaled(new, 470, 190, s) if t >= 0.45 else plus)
    x, y = move(t, [(0, 520, 400), (0.3, 470, 195), (0.45, 470, 195), (0.6, 540, 400), (1, 540, 400)])
    return screen(body, "Authors") + touch(x, y, 0.3 < t < 0.45)


def book_tile(main, dark, light, x, y, size, sticker):
    """A book as the library shows it: its cover picture inside the frame."""
    window = (x + size * 100 / 550, y + size * 70 / 550, size * 380 / 550, size * 370 / 550)
    cover = (f'<rect x="{window[0]:.0f}" y="{window[1]:.0f}" width="{window[2]:.0f}" height="{window[3]:.0f}" fill="{light}"/>'
             + embed(os.path.join(STICKERS, sticker[0], sticker[1] + "_th.png"),
                     window[0] + window[2] * 0.15, window[1] + window[3] * 0.15, window[2] * 0.7, window[3] * 0.7))
    return cover + nested(book_shape(main, dark, light), x, y, size)


def create_book(t):
    colors = [COVER_COLORS[n][0] for n in (1, 3, 4, 6, 8)]
    chosen = min(4, int(t * 5))
    main, dark, light = COVER_COLORS[(1, 3, 4, 6, 8)[chosen]]
    body = book_tile(main, dark, light, 70, 100, 220, ("Fantasy", "Unicorn"))
    body += (f'<text x="420" y="130" text-anchor="middle" {FONT} font-size="26" fill="{NAVY}">My Book</text>'
             f'<rect x="330" y="150" width="180" height="4" rx="2" fill="{SILVER}"/>')
    for i, c in enumerate(colors):
        x = 330 + (i % 3) * 64
        y = 200 + (i // 3) * 64
        body += f'<rect x="{x}" y="{y}" width="52" height="52" rx="10" fill="{c}"/>'
        if i == chosen:
            body += f'<path d="M{x + 14},{y + 27} L{x + 23},{y + 36} L{x + 39},{y + 17}" stroke="#fff" stroke-width="6" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
    k = (t * 5) % 1
    x = 356 + (chosen % 3) * 64
    y = 226 + (chosen // 3) * 64
    return screen(body, "Create a Book") + touch(x, y, k < 0.4)


def drawing(t):
    path = "M110,300 C160,140 240,140 270,240 S380,340 420,200 S500,120 520,180"
    length = 700
    drawn = phase(t, 0.05, 0.7) * length
    body = (f'<rect x="40" y="40" width="70" height="370" rx="16" fill="{CLOUD}"/>'
            + nested(round_button("brush", ORANGE, 120), 45, 60, 60)
            + nested(round_button("undo", BLUE, 120), 45, 130, 60)
            + f'<path d="{path}" stroke="{RED}" stroke-width="16" fill="none" stroke-linecap="round" '
              f'stroke-dasharray="{drawn:.0f} {length}"/>')
    if t > 0.75:
        erased = phase(t, 0.75, 0.95)
        ex = 110 + erased * 160
        body += f'<rect x="100" y="60" width="{ex - 100:.0f}" height="360" fill="#fff"/>'
        x, y = ex, 250
    else:
        x, y = point_on(t)
    return screen(body) + touch(x, y, 0.05 < t < 0.7 or t > 0.75)


def point_on(t):
    k = phase(t, 0.05, 0.7)
    xs = [110, 190, 270, 345, 420, 470, 520]
    ys = [300, 180, 240, 290, 200, 150, 180]
    pos = k * (len(xs) - 1)
    i = min(int(pos), len(xs) - 2)
    f = pos - i
    return xs[i] + (xs[i + 1] - xs[i]) * f, ys[i] + (ys[i + 1] - ys[i]) * f


def backgrounds(t):
    names = ["01_sunny_meadow", "04_starry_night", "02_beach"]
    index = min(2, int(t * 3))
    body = embed(os.path.join(BACK, names[index] + "_th.png"), 60, 60, 330, 330)
    for i, name in enumerate(names):
        y = 70 + i * 108
        body += embed(os.path.join(BACK, name + "_th.png"), 420, y, 120, 96)
        if i == index:
            body += f'<rect x="420" y="{y + 8}" width="120" height="80" rx="6" fill="none" stroke="{ORANGE}" stroke-width="6"/>'
    return screen(body) + touch(480, 118 + index * 108, (t * 3) % 1 < 0.35)


def stickers(t):
    picks = [("Animals", "Lion", 170, 200), ("Nature", "Sunflower", 330, 280),
             ("Weather & Sky", "Rainbow", 420, 140), ("Vehicles", "Rocket", 250, 330)]
    body = f'<rect x="60" y="60" width="{W - 120}" height="{H - 120}" rx="12" fill="#eaf8e6"/>'
    finger = (520, 400)
    for i, (cat, name, x, y) in enumerate(picks):
        start = 0.1 + i * 0.2
        s = pop(t, start)
        body += scaled(embed(os.path.join(STICKERS, cat, name + "_th.png"), x - 60, y - 60, 120, 120), x, y, s)
        if start - 0.06 <= t < start + 0.1:
            finger = (x, y)
    return screen(body) + touch(*finger, True)


def text_tool(t):
    words = "Once upon a time..."
    shown = words[:max(0, min(len(words), int(phase(t, 0.1, 0.8) * len(words) + 0.5)))]
    caret = "|" if int(t * 8) % 2 == 0 and len(shown) < len(words) else ""
    body = (f'<rect x="60" y="60" width="{W - 120}" height="{H - 120}" rx="12" fill="#fdf2e9"/>'
            + nested(round_button("text", PINK, 120), 70, 70, 70)
            + f'<text x="{W / 2}" y="250" text-anchor="middle" {FONT} font-size="44" fill="{PURPLE}">'
              f'{shown}{caret}</text>')
    return screen(body)


def audio(t):
    body = nested(round_button("record", RED, 120), 240, 80, 120)
    count = 3 - int(phase(t, 0.1, 0.5) * 3)
    if t < 0.5:
        body += f'<text x="{W / 2}" y="330" text-anchor="middle" {FONT} font-size="90" fill="{RED}">{max(count, 1)}</text>'
    else:
        for i in range(15):
            h = 20 + 60 * abs(math.sin(t * 20 + i * 0.9)) * (0.5 + 0.5 * math.sin(i * 0.7))
            body += f'<rect x="{135 + i * 22}" y="{290 - h / 2:.0f}" width="12" height="{h:.0f}" rx="6" fill="{ROSE}"/>'
    return screen(body) + touch(300, 140, t < 0.15)


def pages(t):
    body = ""
    slide = phase(t, 0.35, 0.6)
    colors = [BLUE, GREEN, ORANGE]
    for i, color in enumerate(colors):
        x = 60 + i * 125
        body += (f'<rect x="{x + 4}" y="154" width="110" height="150" rx="8" fill="#c9ccd0"/>'
                 f'<rect x="{x}" y="150" width="110" height="150" rx="8" fill="#fff" stroke="{SILVER}" stroke-width="3"/>'
                 f'<circle cx="{x + 55}" cy="210" r="30" fill="{color}"/>'
                 f'<text x="{x + 55}" y="335" text-anchor="middle" {FONT} font-size="20" fill="{NAVY}">{i + 1}</text>')
    if t > 0.35:
        x = 435 + (1 - slide) * 120
        body += (f'<g opacity="{slide:.2f}"><rect x="{x}" y="150" width="110" height="150" rx="8" fill="#fff" '
                 f'stroke="{ORANGE}" stroke-width="4"/>'
                 f'<text x="{x + 55}" y="335" text-anchor="middle" {FONT} font-size="20" fill="{NAVY}">4</text></g>')
    body += nested(round_button("plus", GREEN, 120), 480, 360, 60) if t <= 0.35 else ""
    return screen(body, "Page Manager") + touch(510, 390, 0.2 < t < 0.35)


def share(t):
    main, dark, light = COVER_COLORS[6]
    body = book_tile(main, dark, light, 50, 140, 160, ("Animals", "Penguin"))
    body += f'<path d="M240,225 H300 M285,205 L305,225 L285,245" stroke="{GREY}" stroke-width="10" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
    items = [("Movie", "play", RED), ("PDF", "book", BLUE), ("Pictures", "picture", GREEN)]
    for i, (label, glyph_name, color) in enumerate(items):
        s = pop(t, 0.2 + i * 0.2)
        y = 80 + i * 110
        item = (nested(round_button(glyph_name, color, 120), 330, y, 90)
                + f'<text x="440" y="{y + 55}" {FONT} font-size="26" fill="{NAVY}">{label}</text>')
        body += scaled(item, 375, y + 45, s)
    return screen(body)


ANIMATIONS = [
    ("Tutorial 01 - Create Author", create_author), ("Tutorial 02 - Create Book", create_book),
    ("Tutorial 03 - Drawing", drawing), ("Tutorial 04 - Backgrounds", backgrounds),
    ("Tutorial 05 - Stickers", stickers), ("Tutorial 06 - Text", text_tool),
    ("Tutorial 07 - Audio", audio), ("Tutorial 08 - Pages", pages), ("Tutorial 09 - Share", share),
]


def make_gif(name, scene):
    with tempfile.TemporaryDirectory() as work:
        for i in range(FRAMES):
            render(svg(W, H, scene(i / FRAMES)), os.path.join(work, f"f{i:03d}.png"))
        palette = "split[a][b];[a]palettegen=max_colors=128:stats_mode=full[p];[b][p]paletteuse=dither=none"
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-framerate", str(FPS),
                        "-i", os.path.join(work, "f%03d.png"), "-vf", palette, "-loop", "0",
                        os.path.join(OUT, name + ".gif")], check=True)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, scene in ANIMATIONS:
        make_gif(name, scene)


if __name__ == "__main__":
    main()
