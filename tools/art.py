"""Shared drawing helpers of the resource generators.

Every picture is written as SVG text and rendered with rsvg-convert, so the
artwork stays vector-sharp at any size. One palette and a few shapes keep the
families in one style: flat, rounded, bright colours with soft shading and no
hard outlines (the same look as the emoji stickers).
"""
import math
import os
import random
import subprocess
import tempfile

from PIL import Image

TOOLS = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.normpath(os.path.join(TOOLS, "..", "resources"))

# The application's palette (a subset of the 29 stroke colours) plus a few tints.
RED = "#e74c3c"
DARK_RED = "#c0392b"
ORANGE = "#e67e22"
AMBER = "#f39c12"
YELLOW = "#f1c40f"
GREEN = "#2ecc71"
DARK_GREEN = "#27ae60"
TURQUOISE = "#1abc9c"
BLUE = "#3498db"
DARK_BLUE = "#2980b9"
NAVY = "#34495e"
MIDNIGHT = "#2c3e50"
PURPLE = "#9b59b6"
PINK = "#f88fa0"
ROSE = "#f13c6e"
BROWN = "#836953"
SAND = "#c1a282"
CREAM = "#ffdcb2"
WHITE = "#ffffff"
CLOUD = "#ecf0f1"
SILVER = "#bdc3c7"
GREY = "#95a5a6"
SHADOW = "#000000"

# Cover colour N (1 ... 10) of a book: (main, dark, light) of its family.
COVER_COLORS = {
    1: ("#e74c3c", "#b03a2e", "#fadbd8"),   # red
    2: ("#e67e22", "#b9651b", "#fae5d3"),   # orange
    3: ("#f1c40f", "#c29d0b", "#fcf3cf"),   # yellow
    4: ("#2ecc71", "#239b56", "#d5f5e3"),   # green
    5: ("#1abc9c", "#148f77", "#d1f2eb"),   # turquoise
    6: ("#3498db", "#2471a3", "#d6eaf8"),   # blue
    7: ("#34495e", "#1f2d3a", "#d6dbdf"),   # navy
    8: ("#9b59b6", "#76448a", "#ebdef0"),   # purple
    9: ("#f88fa0", "#d9677a", "#fde3e8"),   # pink
    10: ("#836953", "#5f4b3a", "#ede3da"),  # brown
}


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" '
            f'xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
            f'<defs>{defs}</defs>{body}</svg>')


def render(svg_text, out_png, width=None, height=None, quantize=False):
    """Renders SVG text to a PNG file; quantize shrinks big flat pictures."""
    os.makedirs(os.path.dirname(out_png), exist_ok=True)
    args = ["rsvg-convert", "-f", "png", "-o", out_png]
    if width:
        args += ["-w", str(width)]
    if height:
        args += ["-h", str(height)]
    subprocess.run(args, input=svg_text.encode(), check=True)
    if quantize:
        shrink(out_png)


def render_file(svg_path, out_png, width, height=None):
    os.makedirs(os.path.dirname(out_png), exist_ok=True)
    args = ["rsvg-convert", "-f", "png", "-o", out_png, "-w", str(width),
            "-h", str(height or width), svg_path]
    subprocess.run(args, check=True)


def shrink(png):
    """Palette-quantises a PNG in place (pngquant keeps alpha and dithers)."""
    subprocess.run(["pngquant", "--force", "--skip-if-larger", "--speed", "1",
                    "--quality", "70-95", "--strip", "--output", png, png], check=False)


def thumbnail(src, dst, long_side):
    """Writes the "_th" thumbnail of a picture, scaled to long_side pixels."""
    with Image.open(src) as img:
        img = img.convert("RGBA")
        scale = long_side / max(img.size)
        size = (max(1, round(img.width * scale)), max(1, round(img.height * scale)))
        img.resize(size, Image.LANCZOS).save(dst, optimize=True)


def th_name(path):
    stem, ext = os.path.splitext(path)
    return stem + "_th" + ext


def shadow_filter(fid="shadow", dy=4, blur=4, opacity=0.25):
    return (f'<filter id="{fid}" x="-20%" y="-20%" width="140%" height="150%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/>'
            f'<feOffset dx="0" dy="{dy}" result="blurred"/>'
            f'<feComponentTransfer><feFuncA type="linear" slope="{opacity}"/></feComponentTransfer>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def linear(gid, top, bottom, x2=0, y2=1):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            f'</linearGradient>')


def radial(gid, inner, outer, cx=0.5, cy=0.5, r=0.5):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">'
            f'<stop offset="0" stop-color="{inner}"/><stop offset="1" stop-color="{outer}"/>'
            f'</radialGradient>')


def star_points(cx, cy, outer, inner, points=5, rotation=-90):
    pts = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(rotation + i * 180 / points)
        pts.append(f"{cx + radius * math.cos(angle):.1f},{cy + radius * math.sin(angle):.1f}")
    return " ".join(pts)


def star(cx, cy, r, fill, inner_ratio=0.5, rotation=-90, extra=""):
    return (f'<polygon points="{star_points(cx, cy, r, r * inner_ratio, 5, rotation)}" '
            f'fill="{fill}" stroke="{fill}" stroke-width="{r * 0.18:.1f}" '
            f'stroke-linejoin="round" {extra}/>')


def cloud(cx, cy, w, fill=WHITE, opacity=1.0):
    """A puffy cloud w wide, centred on (cx, cy)."""
    h = w * 0.45
    parts = [
        (cx - w * 0.28, cy + h * 0.05, w * 0.20),
        (cx - w * 0.05, cy - h * 0.18, w * 0.26),
        (cx + w * 0.22, cy, w * 0.20),
    ]
    body = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}"/>' for x, y, r in parts)
    body += (f'<rect x="{cx - w * 0.45:.1f}" y="{cy:.1f}" width="{w * 0.9:.1f}" '
             f'height="{h * 0.45:.1f}" rx="{h * 0.22:.1f}"/>')
    return f'<g fill="{fill}" opacity="{opacity}">{body}</g>'


def hill_path(width, height, base_y, amplitude, waves, phase=0.0, seed=None):
    """A closed path of rolling hills from base_y down to the bottom edge."""
    steps = 48
    pts = []
    for i in range(steps + 1):
        x = width * i / steps
        y = base_y - amplitude * math.sin(phase + waves * math.pi * i / steps) ** 2
        pts.append(f"{x:.1f},{y:.1f}")
    return f'M0,{height} L{" L".join(pts)} L{width},{height} Z'


def rounded_tree(x, ground, h, crown=GREEN, trunk=BROWN, shade=DARK_GREEN):
    tw = h * 0.12
    r = h * 0.32
    return (f'<rect x="{x - tw / 2:.1f}" y="{ground - h * 0.5:.1f}" width="{tw:.1f}" '
            f'height="{h * 0.5:.1f}" rx="{tw / 3:.1f}" fill="{trunk}"/>'
            f'<circle cx="{x:.1f}" cy="{ground - h + r:.1f}" r="{r:.1f}" fill="{crown}"/>'
            f'<circle cx="{x + r * 0.3:.1f}" cy="{ground - h + r * 1.25:.1f}" r="{r * 0.62:.1f}" '
            f'fill="{shade}" opacity="0.35"/>')


def pine_tree(x, ground, h, fill=DARK_GREEN, trunk=BROWN, snow=None):
    w = h * 0.5
    body = (f'<rect x="{x - h * 0.05:.1f}" y="{ground - h * 0.2:.1f}" width="{h * 0.1:.1f}" '
            f'height="{h * 0.2:.1f}" fill="{trunk}"/>')
    for i, (top, bottom, half) in enumerate([(0.0, 0.45, 0.6), (0.22, 0.68, 0.8), (0.42, 0.85, 1.0)]):
        y0 = ground - h + top * h
        y1 = ground - h + bottom * h
        body += (f'<path d="M{x:.1f},{y0:.1f} L{x + w * half / 2 + w * 0.05:.1f},{y1:.1f} '
                 f'L{x - w * half / 2 - w * 0.05:.1f},{y1:.1f} Z" fill="{fill}" '
                 f'stroke="{fill}" stroke-width="{h * 0.04:.1f}" stroke-linejoin="round"/>')
        if snow and i == 0:
            body += (f'<path d="M{x:.1f},{y0:.1f} L{x + w * 0.14:.1f},{y0 + h * 0.12:.1f} '
                     f'L{x - w * 0.14:.1f},{y0 + h * 0.12:.1f} Z" fill="{snow}" '
                     f'stroke="{snow}" stroke-width="{h * 0.03:.1f}" stroke-linejoin="round"/>')
    return body


def flower(x, y, r, petal, centre=YELLOW):
    petals = "".join(
        f'<circle cx="{x + r * math.cos(a):.1f}" cy="{y + r * math.sin(a):.1f}" r="{r * 0.7:.1f}"/>'
        for a in (i * math.pi * 2 / 5 for i in range(5)))
    return (f'<g fill="{petal}">{petals}</g>'
            f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r * 0.55:.1f}" fill="{centre}"/>')


def sun(cx, cy, r, fill=YELLOW, rays=AMBER):
    ray = "".join(
        f'<rect x="{cx - r * 0.09:.1f}" y="{cy - r * 1.55:.1f}" width="{r * 0.18:.1f}" '
        f'height="{r * 0.38:.1f}" rx="{r * 0.09:.1f}" transform="rotate({i * 30} {cx} {cy})"/>'
        for i in range(12))
    return (f'<g fill="{rays}" opacity="0.9">{ray}</g>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"/>'
            f'<circle cx="{cx - r * 0.25:.1f}" cy="{cy - r * 0.25:.1f}" r="{r * 0.45:.1f}" '
            f'fill="#fff" opacity="0.25"/>')


def scatter(rng, count, width, height, fn, margin=0):
    return "".join(fn(rng.uniform(margin, width - margin), rng.uniform(margin, height - margin), i)
                   for i in range(count))


def rng(seed):
    return random.Random(seed)
