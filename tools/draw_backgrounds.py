#!/usr/bin/python3
"""Draws the page background pictures of "Back/" and their "_th" thumbnails.

Sixteen landscape scenes for a 2048 x 1356-pixel page, plus "empty.png" (no
picture: fully transparent) with its thumbnail. File names sort in the order
the tools panel should show them.
"""
import math
import os

from art import *  # noqa: F401,F403  (palette and shape helpers)

W, H = 2048, 1356
OUT = os.path.join(RESOURCES, "Back")
THUMB_LONG_SIDE = 240


def sky(top, bottom, gid="sky"):
    return linear(gid, top, bottom), f'<rect width="{W}" height="{H}" fill="url(#{gid})"/>'


def hills(layers):
    """layers: (fill, base_y, amplitude, waves, phase)."""
    return "".join(f'<path d="{hill_path(W, H, y, a, n, p)}" fill="{f}"/>' for f, y, a, n, p in layers)


def sunny_meadow():
    defs, body = sky("#7fd3ff", "#d6f1ff")
    r = rng(1)
    body += sun(1700, 260, 130)
    body += cloud(420, 250, 420) + cloud(1150, 180, 300, opacity=0.9)
    body += hills([("#7ed957", 900, 160, 2, 0.4), ("#4cc35e", 1050, 120, 3, 1.3),
                   ("#2eae52", 1200, 80, 2, 2.0)])
    body += rounded_tree(300, 960, 330) + rounded_tree(1800, 1000, 280)
    for i in range(26):
        body += flower(r.uniform(60, W - 60), r.uniform(1150, H - 40), r.uniform(14, 22),
                       r.choice([RED, PINK, WHITE, PURPLE, ORANGE]))
    return defs, body


def beach():
    defs, body = sky("#5ec8f8", "#c9efff")
    defs += linear("sea", "#2bb3e6", "#137fc1")
    body += sun(360, 250, 120) + cloud(1300, 220, 380) + cloud(1800, 330, 250, opacity=0.85)
    body += f'<rect y="760" width="{W}" height="600" fill="url(#sea)"/>'
    for i in range(7):
        y = 800 + i * 45
        body += (f'<path d="{wave_line(y, 60, 14, i * 0.7)}" stroke="#fff" stroke-width="6" '
                 f'fill="none" opacity="0.35" stroke-linecap="round"/>')
    body += f'<path d="M0,1080 C500,1000 1200,1040 {W},960 L{W},{H} L0,{H} Z" fill="#f7dc9c"/>'
    body += f'<path d="M0,1160 C600,1100 1300,1140 {W},1080 L{W},{H} L0,{H} Z" fill="#f2cf80"/>'
    body += palm(1600, 1120, 620)
    body += ('<g transform="translate(420 1180)"><ellipse rx="120" ry="26" fill="#000" opacity="0.12" cy="40"/>'
             '<path d="M-110,30 A110,110 0 0 1 110,30 Z" fill="#e74c3c"/>'
             '<path d="M-40,30 A110,110 0 0 1 40,-80 A110,110 0 0 1 40,30 Z" fill="#fff"/></g>')
    body += star(900, 1240, 34, ORANGE, 0.45)
    return defs, body


def wave_line(y, wavelength, amp, phase):
    pts = " ".join(f"{x},{y + amp * math.sin(phase + x * 2 * math.pi / wavelength):.1f}"
                   for x in range(0, W + 20, 20))
    return "M" + pts.replace(" ", " L")


def palm(x, ground, h):
    trunk = (f'<path d="M{x - 24},{ground} C{x - 10},{ground - h * 0.5} {x + 60},{ground - h * 0.8} '
             f'{x + 90},{ground - h} L{x + 120},{ground - h + 10} C{x + 90},{ground - h * 0.75} '
             f'{x + 40},{ground - h * 0.45} {x + 34},{ground} Z" fill="#a0704a"/>')
    tx, ty = x + 105, ground - h
    leaves = ""
    for angle in (-170, -130, -60, -20, 20, 200):
        leaves += (f'<path d="M0,0 C90,-70 220,-60 300,30 C200,-10 100,0 0,0 Z" fill="#27ae60" '
                   f'transform="translate({tx} {ty}) rotate({angle})"/>')
    coconuts = "".join(f'<circle cx="{tx + dx}" cy="{ty + 30}" r="22" fill="#6e4b2a"/>' for dx in (-25, 18))
    return trunk + leaves + coconuts


def under_the_sea():
    defs = linear("water", "#3fc1e8", "#0d4f8b") + linear("ray", "#ffffff", "#ffffff00")
    body = f'<rect width="{W}" height="{H}" fill="url(#water)"/>'
    for i, x in enumerate((300, 800, 1300, 1750)):
        body += (f'<path d="M{x},0 L{x + 160},0 L{x + 420},{H} L{x + 140},{H} Z" '
                 f'fill="#fff" opacity="0.07"/>')
    body += f'<path d="M0,1180 C400,1120 900,1200 1400,1150 C1700,1120 1900,1140 {W},1130 L{W},{H} L0,{H} Z" fill="#f3d58e"/>'
    r = rng(3)
    for x in (150, 330, 1550, 1820, 1950):
        body += seaweed(x, 1200, r.uniform(300, 480), r.choice([GREEN, DARK_GREEN, TURQUOISE]))
    body += (f'<ellipse cx="700" cy="1210" rx="170" ry="90" fill="#7f8c8d"/>'
             f'<ellipse cx="860" cy="1230" rx="110" ry="60" fill="#95a5a6"/>')
    for cx, cy, rr in ((1100, 1240, 40), (1160, 1255, 28)):
        body += star(cx, cy, rr, ROSE if rr > 30 else ORANGE, 0.5)
    for i in range(30):
        x, y, rad = r.uniform(0, W), r.uniform(80, 1100), r.uniform(8, 26)
        body += (f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{rad:.0f}" fill="#fff" opacity="0.18" '
                 f'stroke="#fff" stroke-opacity="0.5" stroke-width="3"/>')
    body += fish(520, 520, 1.0, ORANGE) + fish(1400, 760, 0.8, YELLOW, flip=True)
    return defs, body


def seaweed(x, ground, h, fill):
    return (f'<path d="M{x - 30},{ground} C{x - 110},{ground - h * 0.3} {x + 40},{ground - h * 0.6} '
            f'{x - 10},{ground - h} C{x + 110},{ground - h * 0.6} {x - 10},{ground - h * 0.3} '
            f'{x + 50},{ground} Z" fill="{fill}"/>')


def fish(x, y, s, fill, flip=False):
    t = f"translate({x} {y}) scale({-s if flip else s} {s})"
    return (f'<g transform="{t}"><path d="M-90,0 L-150,-50 L-150,50 Z" fill="{fill}"/>'
            f'<ellipse rx="110" ry="70" fill="{fill}"/><circle cx="55" cy="-15" r="14" fill="#fff"/>'
            f'<circle cx="58" cy="-15" r="7" fill="#2c3e50"/>'
            f'<path d="M-10,-65 C10,-40 10,40 -10,65" stroke="#fff" stroke-width="8" fill="none" opacity="0.5"/></g>')


def starry_night():
    defs, body = sky("#1b2a4a", "#3c4f84")
    r = rng(4)
    for i in range(90):
        body += star(r.uniform(0, W), r.uniform(0, 900), r.uniform(5, 14), "#fff7c2", 0.45,
                     extra=f'opacity="{r.uniform(0.5, 1):.2f}"')
    defs += ('<mask id="crescent"><circle cx="1600" cy="280" r="140" fill="#fff"/>'
             '<circle cx="1665" cy="235" r="128" fill="#000"/></mask>')
    body += '<circle cx="1600" cy="280" r="140" fill="#fef9d7" mask="url(#crescent)"/>'
    body += hills([("#2a3f66", 980, 150, 2, 0.6), ("#1d2f4f", 1120, 110, 3, 1.9)])
    for x in (250, 520, 1750):
        body += pine_tree(x, 1200, 320, fill="#14263e", trunk="#14263e")
    body += ('<g transform="translate(1000 1090)"><rect x="-110" y="-120" width="220" height="150" fill="#8e5a3b"/>'
             '<path d="M-140,-110 L0,-220 L140,-110 Z" fill="#c0392b"/>'
             '<rect x="-70" y="-80" width="55" height="55" rx="6" fill="#f9e27d"/>'
             '<rect x="20" y="-80" width="55" height="110" rx="8" fill="#5d3a24"/></g>')
    return defs, body


def forest():
    defs, body = sky("#a8e6cf", "#e8fff4")
    body += sun(1750, 230, 100) + cloud(500, 200, 320, opacity=0.9)
    body += hills([("#8fd19e", 760, 120, 2, 0.3), ("#5cb96f", 900, 90, 3, 1.1)])
    r = rng(5)
    for i in range(14):
        body += pine_tree(r.uniform(0, W), r.uniform(880, 960), r.uniform(260, 380), fill="#3f9f5a")
    body += f'<rect y="1060" width="{W}" height="{H - 1060}" fill="#46a35a"/>'
    for i in range(9):
        x = 120 + i * 230 + r.uniform(-40, 40)
        body += (rounded_tree(x, r.uniform(1150, 1250), r.uniform(380, 480), crown="#27ae60")
                 if i % 2 else pine_tree(x, r.uniform(1180, 1260), r.uniform(480, 560), fill="#1e8449"))
    body += mushroom(1000, 1300, 1.0) + mushroom(1120, 1320, 0.7)
    return defs, body


def mushroom(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s})"><rect x="-22" y="-70" width="44" height="70" rx="14" fill="#fdf2e9"/>'
            f'<path d="M-80,-60 A80,70 0 0 1 80,-60 Z" fill="#e74c3c"/>'
            f'<circle cx="-35" cy="-95" r="12" fill="#fff"/><circle cx="25" cy="-110" r="9" fill="#fff"/>'
            f'<circle cx="45" cy="-78" r="8" fill="#fff"/></g>')


def snowy_mountains():
    defs, body = sky("#8ecdf7", "#eaf7ff")
    body += cloud(1500, 200, 360)
    for cx, top, half, fill in ((500, 260, 700, "#7f8fa6"), (1450, 180, 800, "#6c7a94"),
                                (1000, 420, 600, "#95a5bd")):
        body += f'<path d="M{cx - half},1000 L{cx},{top} L{cx + half},1000 Z" fill="{fill}"/>'
        cap = (1000 - top) * 0.28
        body += (f'<path d="M{cx - half * cap / (1000 - top):.0f},{top + cap:.0f} L{cx},{top} '
                 f'L{cx + half * cap / (1000 - top):.0f},{top + cap:.0f} '
                 f'L{cx + 40},{top + cap - 40:.0f} L{cx - 10},{top + cap + 20:.0f} '
                 f'L{cx - 60},{top + cap - 30:.0f} Z" fill="#fff"/>')
    body += hills([("#f4f9fd", 1000, 80, 2, 0.5), ("#ffffff", 1150, 60, 3, 1.4)])
    r = rng(6)
    for i in range(8):
        body += pine_tree(r.uniform(50, W - 50), r.uniform(1050, 1200), r.uniform(220, 320),
                          fill="#1e8449", snow="#ffffff")
    return defs, body


def desert():
    defs, body = sky("#ffd27f", "#fff2d0")
    body += sun(1650, 300, 150, fill="#ffef9a", rays="#ffc04d")
    body += hills([("#f5c16c", 900, 130, 2, 0.8), ("#eaa94f", 1060, 110, 2, 2.2),
                   ("#e0963c", 1220, 70, 3, 0.2)])
    body += cactus(420, 1150, 1.0) + cactus(1350, 1060, 0.7) + cactus(1850, 1260, 0.8)
    body += ('<g fill="#b9772f" opacity="0.7"><ellipse cx="900" cy="1280" rx="40" ry="16"/>'
             '<ellipse cx="1600" cy="1180" rx="30" ry="12"/></g>')
    return defs, body


def cactus(x, ground, s):
    return (f'<g transform="translate({x} {ground}) scale({s})" fill="#27ae60">'
            f'<rect x="-45" y="-420" width="90" height="420" rx="45"/>'
            f'<path d="M-45,-200 L-120,-200 A30,30 0 0 1 -150,-230 L-150,-320 A30,30 0 0 1 -90,-320 '
            f'L-90,-250 L-45,-250 Z"/>'
            f'<path d="M45,-260 L120,-260 A30,30 0 0 0 150,-290 L150,-360 A30,30 0 0 0 90,-360 '
            f'L90,-310 L45,-310 Z"/>'
            f'<rect x="-15" y="-400" width="12" height="380" rx="6" fill="#2ecc71" opacity="0.6"/>'
            f'<circle cx="0" cy="-425" r="22" fill="#f13c6e"/></g>')


def city():
    defs, body = sky("#74b9ff", "#dff1ff")
    body += cloud(400, 200, 300) + cloud(1500, 160, 360, opacity=0.9)
    r = rng(8)
    x = -20
    colors = ["#e17055", "#fdcb6e", "#6c5ce7", "#00b894", "#e84393", "#0984e3", "#fab1a0"]
    while x < W:
        bw, bh = r.uniform(200, 300), r.uniform(380, 760)
        c = r.choice(colors)
        top = 1100 - bh
        body += f'<rect x="{x:.0f}" y="{top:.0f}" width="{bw:.0f}" height="{bh:.0f}" rx="14" fill="{c}"/>'
        for wy in range(int(top) + 50, 1040, 110):
            for wx in range(int(x) + 30, int(x + bw) - 60, 80):
                body += f'<rect x="{wx}" y="{wy}" width="46" height="60" rx="8" fill="#fffbe6" opacity="0.9"/>'
        x += bw + r.uniform(10, 30)
    body += f'<rect y="1100" width="{W}" height="{H - 1100}" fill="#636e72"/>'
    body += f'<rect y="1090" width="{W}" height="40" fill="#b2bec3"/>'
    body += "".join(f'<rect x="{i * 260 + 40}" y="1240" width="150" height="20" rx="10" fill="#fff"/>'
                    for i in range(8))
    return defs, body


def farm():
    defs, body = sky("#81d4fa", "#e1f5fe")
    body += sun(300, 230, 110) + cloud(1200, 210, 340)
    body += hills([("#9ccc65", 860, 110, 2, 0.9), ("#7cb342", 1000, 70, 2, 2.3)])
    body += ('<g transform="translate(1350 1050)">'
             '<rect x="-260" y="-330" width="520" height="330" fill="#c0392b"/>'
             '<path d="M-300,-320 L0,-520 L300,-320 Z" fill="#922b21"/>'
             '<rect x="-90" y="-200" width="180" height="200" fill="#fdfefe"/>'
             '<path d="M-90,-200 L90,0 M90,-200 L-90,0" stroke="#c0392b" stroke-width="18"/>'
             '<rect x="-60" y="-420" width="120" height="80" fill="#fdfefe"/></g>')
    fence = "".join(f'<rect x="{x}" y="1080" width="26" height="150" rx="6"/>' for x in range(0, 1000, 110))
    body += (f'<g fill="#d7a86e">{fence}<rect x="0" y="1110" width="1000" height="22" rx="8"/>'
             f'<rect x="0" y="1170" width="1000" height="22" rx="8"/></g>')
    body += f'<rect y="1230" width="{W}" height="{H - 1230}" fill="#8bc34a"/>'
    body += rounded_tree(1850, 1100, 360, crown="#43a047")
    r = rng(9)
    for i in range(14):
        body += flower(r.uniform(40, W - 40), r.uniform(1260, H - 30), 14, r.choice([YELLOW, WHITE, PINK]))
    return defs, body


def outer_space():
    defs = linear("space", "#1a1040", "#3b1d6e") + radial("planet", "#ffb347", "#e8590c")
    body = f'<rect width="{W}" height="{H}" fill="url(#space)"/>'
    r = rng(10)
    for i in range(160):
        body += (f'<circle cx="{r.uniform(0, W):.0f}" cy="{r.uniform(0, H):.0f}" '
                 f'r="{r.uniform(1.5, 5):.1f}" fill="#fff" opacity="{r.uniform(0.4, 1):.2f}"/>')
    for i in range(10):
        body += star(r.uniform(0, W), r.uniform(0, H), r.uniform(12, 22), "#fff59d", 0.45)
    body += ('<g transform="translate(1500 420)"><circle r="210" fill="url(#planet)"/>'
             '<ellipse rx="330" ry="70" fill="none" stroke="#ffe0b2" stroke-width="26" transform="rotate(-15)"/>'
             '<circle cx="-60" cy="-50" r="40" fill="#fff" opacity="0.15"/></g>')
    body += ('<g transform="translate(420 900)"><circle r="150" fill="#4fc3f7"/>'
             '<path d="M-120,-60 C-60,-90 -20,-20 40,-60 C80,-90 120,-40 140,-10 C80,40 20,0 -40,50 C-80,80 -130,40 -140,10 Z" fill="#66bb6a"/></g>')
    body += ('<g transform="translate(1050 1000) rotate(35)"><path d="M0,-170 C60,-110 60,60 40,100 L-40,100 C-60,60 -60,-110 0,-170 Z" fill="#ecf0f1"/>'
             '<circle cy="-40" r="30" fill="#3498db" stroke="#95a5a6" stroke-width="10"/>'
             '<path d="M-40,40 L-90,120 L-40,100 Z M40,40 L90,120 L40,100 Z" fill="#e74c3c"/>'
             '<path d="M-30,100 L0,190 L30,100 Z" fill="#f39c12"/></g>')
    return defs, body


def castle():
    defs, body = sky("#b39ddb", "#fce4ec")
    body += cloud(350, 220, 320) + cloud(1700, 260, 280)
    body += hills([("#81c784", 1000, 200, 1, 0.0), ("#66bb6a", 1160, 70, 3, 1.0)])
    c = "#eceff1"
    d = "#cfd8dc"
    body += f'<g transform="translate(1024 860)">'
    body += f'<rect x="-300" y="-300" width="600" height="300" fill="{c}"/>'
    for tx in (-380, 300):
        body += (f'<rect x="{tx}" y="-460" width="140" height="460" fill="{d}"/>'
                 f'<path d="M{tx - 20},-460 L{tx + 70},-620 L{tx + 160},-460 Z" fill="#8e44ad"/>'
                 f'<path d="M{tx + 70},-620 L{tx + 70},-700 L{tx + 130},-680 L{tx + 70},-660" fill="#e74c3c" stroke="#7f8c8d" stroke-width="6"/>')
    body += (f'<rect x="-90" y="-520" width="180" height="220" fill="{c}"/>'
             f'<path d="M-110,-520 L0,-690 L110,-520 Z" fill="#9b59b6"/>'
             f'<path d="M-80,0 L-80,-130 A80,80 0 0 1 80,-130 L80,0 Z" fill="#8d6e63"/>')
    body += "".join(f'<rect x="{x}" y="-340" width="60" height="40" fill="{c}"/>' for x in range(-300, 300, 100))
    body += "".join(f'<rect x="{x}" y="-220" width="40" height="70" rx="20" fill="#5c6bc0"/>' for x in (-220, 180))
    body += '</g>'
    body += f'<path d="M940,{H} C980,1150 1000,1000 1024,870 C1048,1000 1068,1150 1108,{H} Z" fill="#d7ccc8"/>'
    return defs, body


def jungle():
    defs, body = sky("#b2ebf2", "#e0f7fa")
    body += f'<rect y="700" width="{W}" height="{H - 700}" fill="#388e3c"/>'
    r = rng(12)
    for i in range(26):
        x, y = r.uniform(-100, W + 100), r.uniform(600, H)
        body += (f'<path d="M0,0 C120,-160 360,-160 480,0 C360,120 120,120 0,0 Z" '
                 f'fill="{r.choice(["#2e7d32", "#43a047", "#66bb6a", "#1b5e20"])}" '
                 f'transform="translate({x:.0f} {y:.0f}) rotate({r.uniform(-160, 20):.0f}) scale({r.uniform(0.6, 1.2):.2f})"/>')
    for x in (200, 900, 1600):
        body += (f'<path d="M{x},0 C{x + 60},200 {x - 60},400 {x + 20},{r.uniform(550, 750):.0f}" '
                 f'stroke="#558b2f" stroke-width="18" fill="none" stroke-linecap="round"/>')
    for i in range(7):
        body += flower(r.uniform(80, W - 80), r.uniform(900, H - 60), 26, r.choice([ROSE, ORANGE, PURPLE]))
    body += ('<g transform="translate(1250 520)"><ellipse rx="70" ry="50" fill="#1565c0"/>'
             '<path d="M40,-10 L120,-30 L70,20 Z" fill="#ffca28"/><circle cx="30" cy="-20" r="10" fill="#fff"/>'
             '<path d="M-60,0 L-170,60 L-60,40 Z" fill="#e53935"/></g>')
    return defs, body


def sunset():
    defs = linear("dusk", "#6a3093", "#ffb56b")
    body = f'<rect width="{W}" height="{H}" fill="url(#dusk)"/>'
    body += f'<circle cx="1024" cy="880" r="260" fill="#ffd36b"/><circle cx="1024" cy="880" r="330" fill="#ffd36b" opacity="0.25"/>'
    body += hills([("#a0416e", 860, 120, 2, 0.4), ("#6d2e5d", 1000, 100, 3, 1.6), ("#42204a", 1150, 70, 2, 2.6)])
    for x, y in ((600, 400), (680, 440), (1400, 330)):
        body += f'<path d="M{x - 40},{y} Q{x - 20},{y - 25} {x},{y} Q{x + 20},{y - 25} {x + 40},{y}" stroke="#42204a" stroke-width="8" fill="none" stroke-linecap="round"/>'
    return defs, body


def rainbow():
    defs, body = sky("#6ec6ff", "#e3f6ff")
    colors = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE]
    for i, c in enumerate(colors):
        rad = 900 - i * 70
        body += (f'<path d="M{1024 - rad},1100 A{rad},{rad} 0 0 1 {1024 + rad},1100" stroke="{c}" '
                 f'stroke-width="72" fill="none"/>')
    body += cloud(190, 1020, 520) + cloud(1860, 1020, 520)
    body += hills([("#9be15d", 1100, 60, 2, 0.8), ("#6fcf57", 1220, 50, 3, 1.9)])
    r = rng(14)
    for i in range(18):
        body += flower(r.uniform(40, W - 40), r.uniform(1230, H - 30), 16, r.choice([PINK, WHITE, YELLOW]))
    return defs, body


def winter_village():
    defs, body = sky("#9fc5e8", "#e8f1fb")
    body += hills([("#ffffff", 900, 100, 2, 0.2), ("#f3f8fc", 1100, 60, 3, 1.4)])
    for x, c, s in ((420, "#e74c3c", 1.0), (900, "#3498db", 0.8), (1400, "#f1c40f", 1.1), (1820, "#9b59b6", 0.75)):
        body += (f'<g transform="translate({x} 1080) scale({s})"><rect x="-150" y="-220" width="300" height="220" fill="{c}"/>'
                 f'<path d="M-190,-210 L0,-380 L190,-210 Z" fill="#fff"/>'
                 f'<path d="M-190,-210 L0,-380 L190,-210 L170,-190 L0,-340 L-170,-190 Z" fill="#dfe6e9"/>'
                 f'<rect x="-95" y="-150" width="70" height="70" rx="8" fill="#ffeaa7"/>'
                 f'<rect x="35" y="-120" width="70" height="120" rx="10" fill="#6d4c41"/>'
                 f'<rect x="70" y="-360" width="50" height="90" fill="#b0bec5"/></g>')
    r = rng(15)
    for i in range(6):
        body += pine_tree(r.uniform(0, W), r.uniform(1150, 1300), 260, fill="#2e7d32", snow="#fff")
    for i in range(110):
        body += f'<circle cx="{r.uniform(0, W):.0f}" cy="{r.uniform(0, H):.0f}" r="{r.uniform(4, 11):.1f}" fill="#fff" opacity="0.9"/>'
    body += ('<g transform="translate(1150 1250)"><circle r="70" fill="#fff"/><circle cy="-100" r="50" fill="#fff"/>'
             '<circle cx="-16" cy="-110" r="7" fill="#2c3e50"/><circle cx="16" cy="-110" r="7" fill="#2c3e50"/>'
             '<path d="M0,-96 L40,-88 L0,-82 Z" fill="#e67e22"/></g>')
    return defs, body


def cozy_room():
    defs = linear("wall", "#ffe7c7", "#ffd9a8")
    body = f'<rect width="{W}" height="{H}" fill="url(#wall)"/>'
    body += "".join(f'<rect x="{x}" y="0" width="60" height="1040" fill="#fff" opacity="0.25"/>' for x in range(40, W, 160))
    body += f'<rect y="1040" width="{W}" height="{H - 1040}" fill="#c08b5c"/>'
    body += "".join(f'<rect x="0" y="{y}" width="{W}" height="6" fill="#a9744a"/>' for y in (1110, 1190, 1270))
    body += ('<g transform="translate(620 200)"><rect width="560" height="460" rx="20" fill="#fff"/>'
             '<rect x="30" y="30" width="500" height="400" rx="10" fill="#8fd3ff"/>'
             '<circle cx="400" cy="130" r="50" fill="#f1c40f"/>'
             '<rect x="272" y="30" width="16" height="400" fill="#fff"/><rect x="30" y="222" width="500" height="16" fill="#fff"/>'
             '<path d="M30,430 C150,330 300,360 530,300 L530,430 Z" fill="#7ed957"/></g>')
    body += ('<g transform="translate(1500 420)"><rect x="-10" width="420" height="24" rx="8" fill="#8d6e63"/>'
             '<rect x="20" y="-120" width="50" height="120" fill="#e74c3c"/><rect x="75" y="-140" width="40" height="140" fill="#3498db"/>'
             '<rect x="120" y="-110" width="55" height="110" fill="#2ecc71"/><rect x="180" y="-130" width="35" height="130" fill="#f1c40f"/>'
             '<circle cx="320" cy="-50" r="50" fill="#ff7675"/><circle cx="320" cy="-50" r="30" fill="#fab1a0"/></g>')
    body += '<ellipse cx="1024" cy="1230" rx="760" ry="90" fill="#9b59b6"/><ellipse cx="1024" cy="1230" rx="600" ry="62" fill="#b07cc6"/>'
    body += ('<g transform="translate(300 1040)"><rect x="-120" y="-260" width="240" height="260" rx="16" fill="#e67e22"/>'
             '<rect x="-100" y="-130" width="200" height="110" rx="10" fill="#d35400"/>'
             '<circle cy="-75" r="16" fill="#f1c40f"/></g>')
    return defs, body


SCENES = [
    ("01_sunny_meadow", sunny_meadow), ("02_beach", beach), ("03_under_the_sea", under_the_sea),
    ("04_starry_night", starry_night), ("05_forest", forest), ("06_snowy_mountains", snowy_mountains),
    ("07_desert", desert), ("08_city", city), ("09_farm", farm), ("10_outer_space", outer_space),
    ("11_castle", castle), ("12_jungle", jungle), ("13_sunset", sunset), ("14_rainbow", rainbow),
    ("15_winter_village", winter_village), ("16_cozy_room", cozy_room),
]


def empty_thumbnail():
    """The "no picture" tile: a white page with a soft grey slashed circle."""
    s = 240
    body = (f'<rect x="8" y="8" width="{s - 16}" height="{s - 16}" rx="24" fill="#fff" stroke="{SILVER}" stroke-width="6"/>'
            f'<circle cx="{s / 2}" cy="{s / 2}" r="62" fill="none" stroke="{GREY}" stroke-width="14"/>'
            f'<path d="M{s / 2 - 44},{s / 2 + 44} L{s / 2 + 44},{s / 2 - 44}" stroke="{GREY}" stroke-width="14" stroke-linecap="round"/>')
    return svg(s, s, body)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, scene in SCENES:
        defs, body = scene()
        path = os.path.join(OUT, name + ".png")
        render(svg(W, H, body, defs), path, quantize=True)
        thumbnail(path, th_name(path), THUMB_LONG_SIDE)
    render(svg(W, H, ""), os.path.join(OUT, "empty.png"))
    render(empty_thumbnail(), os.path.join(OUT, "empty_th.png"))


if __name__ == "__main__":
    main()
