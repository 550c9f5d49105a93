#!/usr/bin/python3
"""Draws the book backdrops of the movie, PDF and picture exports.

For every cover colour N (1 ... 10): "bg_N_front" behind the cover page,
"bg_N" behind every other page and "bg_N_back" as the closing back page,
16:9 at 2048 x 1152 pixels, all in the colour family of cover N.
"""
import math
import os

from art import *  # noqa: F401,F403

W, H = 2048, 1152
OUT = os.path.join(RESOURCES, "images")


def confetti(seed, light, dark, count, keep_centre_clear=True):
    r = rng(seed)
    out = ""
    for i in range(count):
        x, y = r.uniform(0, W), r.uniform(0, H)
        if keep_centre_clear and abs(x - W / 2) < W * 0.36 and abs(y - H / 2) < H * 0.36:
            continue
        color = r.choice([light, "#ffffff", dark])
        kind = i % 3
        size = r.uniform(14, 34)
        if kind == 0:
            out += star(x, y, size, color, 0.45, rotation=r.uniform(0, 72), extra='opacity="0.55"')
        elif kind == 1:
            out += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{size * 0.6:.0f}" fill="{color}" opacity="0.5"/>'
        else:
            out += (f'<rect x="{x:.0f}" y="{y:.0f}" width="{size * 1.6:.0f}" height="{size * 0.6:.0f}" '
                    f'rx="{size * 0.3:.0f}" fill="{color}" opacity="0.5" '
                    f'transform="rotate({r.uniform(0, 180):.0f} {x:.0f} {y:.0f})"/>')
    return out


def front(n, main, dark, light):
    defs = radial("glow", light, main, r=0.75)
    body = f'<rect width="{W}" height="{H}" fill="url(#glow)"/>'
    body += confetti(n * 11, light, dark, 120)
    body += (f'<path d="M0,{H - 120} C{W * 0.3},{H - 200} {W * 0.7},{H - 40} {W},{H - 140} L{W},{H} L0,{H} Z" '
             f'fill="{dark}" opacity="0.35"/>')
    return svg(W, H, body, defs)


def page(n, main, dark, light):
    defs = (linear("wash", main, dark)
            + f'<pattern id="dots" width="64" height="64" patternUnits="userSpaceOnUse">'
              f'<circle cx="16" cy="16" r="6" fill="{light}" opacity="0.22"/>'
              f'<circle cx="48" cy="48" r="6" fill="{light}" opacity="0.22"/></pattern>')
    body = (f'<rect width="{W}" height="{H}" fill="url(#wash)"/>'
            f'<rect width="{W}" height="{H}" fill="url(#dots)"/>')
    return svg(W, H, body, defs)


def back(n, main, dark, light):
    defs = radial("glow", light, main, r=0.8)
    body = f'<rect width="{W}" height="{H}" fill="url(#glow)"/>'
    body += confetti(n * 13 + 5, light, dark, 160, keep_centre_clear=False)
    cx, cy = W / 2, H / 2
    body += f'<circle cx="{cx}" cy="{cy}" r="260" fill="#fff" opacity="0.9"/>'
    body += (f'<g transform="translate({cx} {cy + 30})">'
             f'<path d="M0,-60 C-60,-100 -130,-100 -180,-80 V110 C-130,90 -60,90 0,130 '
             f'C60,90 130,90 180,110 V-80 C130,-100 60,-100 0,-60 Z" fill="{main}"/>'
             f'<path d="M0,-60 V130" stroke="{dark}" stroke-width="10"/>'
             f'</g>')
    body += star(cx, cy - 120, 70, YELLOW, 0.5)
    return svg(W, H, body, defs)


def main():
    for n, colors in COVER_COLORS.items():
        render(front(n, *colors), os.path.join(OUT, f"bg_{n}_front.png"), quantize=True)
        render(page(n, *colors), os.path.join(OUT, f"bg_{n}.png"), quantize=True)
        render(back(n, *colors), os.path.join(OUT, f"bg_{n}_back.png"), quantize=True)


if __name__ == "__main__":
    main()
