#!/usr/bin/python3
"""Draws the named control pictures and toolbar icons into resources/images.

Pictures are drawn at two pixels per point (the resource module gives them a
device pixel ratio of 2). Round buttons share one look: a bright disc with a
darker lip below and a white glyph; glyphs are drawn on a 100 x 100 grid.
"""
import math
import os

from art import *  # noqa: F401,F403

OUT = os.path.join(RESOURCES, "images")

# White glyphs on a 100 x 100 grid, stroked with round ends.
GLYPHS = {
    "plus": '<path d="M50,24 V76 M24,50 H76"/>',
    "cross": '<path d="M30,30 L70,70 M70,30 L30,70"/>',
    "check": '<path d="M26,52 L43,69 L75,33"/>',
    "arrow_right": '<path d="M24,50 H74 M52,28 L74,50 L52,72"/>',
    "arrow_left": '<path d="M76,50 H26 M48,28 L26,50 L48,72"/>',
    "undo": '<path d="M32,40 H60 A18,18 0 0 1 60,76 H40 M44,26 L30,40 L44,54"/>',
    "redo": '<path d="M68,40 H40 A18,18 0 0 0 40,76 H60 M56,26 L70,40 L56,54"/>',
    "play": '<path d="M38,28 L72,50 L38,72 Z" fill="#fff"/>',
    "stop": '<rect x="32" y="32" width="36" height="36" rx="6" fill="#fff"/>',
    "record": '<rect x="40" y="20" width="20" height="38" rx="10" fill="#fff"/>'
              '<path d="M30,46 A20,20 0 0 0 70,46 M50,66 V80 M38,80 H62"/>',
    "trash": '<path d="M28,32 H72 M42,32 V24 H58 V32 M34,32 L38,78 H62 L66,32 M46,44 V66 M54,44 V66"/>',
    "pages": '<rect x="34" y="22" width="36" height="46" rx="5"/><path d="M28,34 V78 H60"/>',
    "sticker": '<circle cx="50" cy="50" r="26"/><circle cx="41" cy="44" r="3" fill="#fff"/>'
               '<circle cx="59" cy="44" r="3" fill="#fff"/><path d="M38,58 Q50,68 62,58"/>',
    "picture": '<rect x="22" y="28" width="56" height="44" rx="6"/>'
               '<path d="M26,68 L44,48 L56,60 L62,54 L76,68" stroke-width="7"/><circle cx="62" cy="40" r="5" fill="#fff"/>',
    "camera": '<path d="M22,38 H36 L42,28 H58 L64,38 H78 V72 H22 Z"/><circle cx="50" cy="54" r="10"/>',
    "text": '<path d="M28,30 V26 H72 V30 M50,26 V76 M40,76 H60"/>',
    "brush": '<path d="M70,22 L46,56"/><path d="M44,54 C32,56 30,66 24,78 C38,76 50,72 50,62 Z" fill="#fff"/>',
    "back": '<path d="M58,26 L34,50 L58,74"/>',
    "close": '<path d="M32,32 L68,68 M68,32 L32,68"/>',
    "share": '<path d="M50,60 V22 M36,36 L50,22 L64,36 M34,46 H28 V78 H72 V46 H66"/>',
    "book": '<path d="M50,32 C40,26 30,26 22,28 V72 C30,70 40,70 50,76 C60,70 70,70 78,72 V28 C70,26 60,26 50,32 Z M50,32 V76"/>',
    "read": '<path d="M38,28 L72,50 L38,72 Z" fill="#fff"/>',
    "gear": '<circle cx="50" cy="50" r="13"/><path d="M50,20 V30 M50,70 V80 M20,50 H30 M70,50 H80 '
            'M29,29 L36,36 M64,64 L71,71 M71,29 L64,36 M36,64 L29,71"/>',
    "person_plus": '<circle cx="42" cy="38" r="13"/><path d="M20,78 C20,60 64,60 64,78"/><path d="M74,34 V58 M62,46 H86"/>',
    "book_plus": '<path d="M26,24 H58 V78 H26 Z M34,24 V78"/><path d="M74,40 V64 M62,52 H86"/>',
    "pencil": '<path d="M30,70 L34,56 L64,26 L74,36 L44,66 Z M58,32 L68,42" stroke-linejoin="round"/>',
    "mirror": '<path d="M50,20 V80" stroke-dasharray="6 8"/><path d="M40,32 L20,64 H40 Z M60,32 L80,64 H60 Z" fill="#fff"/>',
    "duplicate": '<rect x="22" y="22" width="38" height="38" rx="6"/><rect x="40" y="40" width="38" height="38" rx="6" fill="#fff"/>',
    "sparkle": '<path d="M50,20 L56,44 L80,50 L56,56 L50,80 L44,56 L20,50 L44,44 Z" fill="#fff" stroke-linejoin="round"/>',
}

# Round toolbar and action buttons: name -> (glyph, colour).
ROUND_BUTTONS = {
    "plus": ("plus", GREEN), "arrow_right": ("arrow_right", ORANGE), "arrow_left": ("arrow_left", ORANGE),
    "btn_back": ("back", ORANGE), "btn_done": ("check", GREEN), "btn_close": ("close", GREY),
    "btn_pages": ("pages", BLUE), "btn_stickers": ("sticker", PURPLE), "btn_background": ("picture", TURQUOISE),
    "btn_record": ("record", RED), "btn_play": ("play", GREEN), "btn_stop": ("stop", RED),
    "btn_removerecording": ("trash", GREY), "btn_undo": ("undo", BLUE), "btn_redo": ("redo", BLUE),
    "btn_camera": ("camera", NAVY), "btn_gallery": ("picture", PURPLE), "btn_text": ("text", PINK),
    "btn_deleteall": ("trash", RED), "btn_read": ("read", GREEN), "btn_share": ("share", BLUE),
    "btn_editbook": ("pencil", ORANGE), "btn_grownups": ("gear", NAVY), "btn_addauthor": ("person_plus", GREEN),
    "btn_addbook": ("book_plus", GREEN), "btn_addpage": ("plus", GREEN), "btn_tutorial": ("sparkle", AMBER),
}

# The small buttons on a selected page item, 40 points.
ITEM_BUTTONS = {
    "btn_removeitem": ("cross", RED), "btn_edit": ("pencil", BLUE), "flip": ("mirror", GREEN),
    "duplicateYellow": ("duplicate", AMBER),
}


def glyph(name, scale, dx=0, dy=0, color="#fff", width=9):
    return (f'<g transform="translate({dx} {dy}) scale({scale})" fill="none" stroke="{color}" '
            f'stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round">{GLYPHS[name]}</g>')


def round_button(glyph_name, color, size, ring=False):
    """A disc with a darker lip and a white glyph, size x size pixels."""
    r = size * 0.44
    c = size / 2
    lip = size * 0.035
    ring_svg = (f'<circle cx="{c}" cy="{c - lip}" r="{r}" fill="none" stroke="#fff" stroke-width="{size * 0.05}"/>'
                if ring else "")
    body = (f'<circle cx="{c}" cy="{c + lip}" r="{r}" fill="{color}"/>'
            f'<circle cx="{c}" cy="{c + lip}" r="{r}" fill="#000" opacity="0.22"/>'
            f'<circle cx="{c}" cy="{c - lip}" r="{r}" fill="{color}"/>'
            f'<ellipse cx="{c}" cy="{c - r * 0.45}" rx="{r * 0.7}" ry="{r * 0.38}" fill="#fff" opacity="0.18"/>'
            f'{ring_svg}'
            + glyph(glyph_name, r * 1.25 / 100, c - r * 0.625, c - lip - r * 0.625))
    return svg(size, size, body)


def tool_picture(kind, size=160):
    """The brush tools as little illustrations lying diagonally."""
    s = size / 160
    parts = {
        "pencil": ('<rect x="-16" y="-60" width="32" height="100" fill="#f1c40f"/>'
                   '<rect x="-16" y="-60" width="11" height="100" fill="#f39c12"/>'
                   '<rect x="-16" y="-74" width="32" height="16" rx="4" fill="#f88fa0"/>'
                   '<rect x="-16" y="-60" width="32" height="6" fill="#bdc3c7"/>'
                   '<path d="M-16,40 L16,40 L0,72 Z" fill="#ffdcb2"/><path d="M-6,60 L6,60 L0,72 Z" fill="#2c3e50"/>'),
        "brush": ('<rect x="-9" y="-78" width="18" height="86" rx="9" fill="#e67e22"/>'
                  '<rect x="-13" y="6" width="26" height="22" fill="#bdc3c7"/>'
                  '<path d="M-14,28 C-20,48 -8,66 0,76 C8,66 20,48 14,28 Z" fill="#e74c3c"/>'),
        "marker": ('<rect x="-20" y="-70" width="40" height="96" rx="10" fill="#3498db"/>'
                   '<rect x="-20" y="-34" width="40" height="14" fill="#fff" opacity="0.8"/>'
                   '<path d="M-14,26 H14 L8,50 H-8 Z" fill="#ecf0f1"/><path d="M-8,50 H8 L4,70 H-4 Z" fill="#2980b9"/>'),
        "eraser": ('<rect x="-30" y="-52" width="60" height="104" rx="14" fill="#f88fa0"/>'
                   '<rect x="-30" y="-52" width="60" height="46" rx="14" fill="#3498db"/>'
                   '<rect x="-30" y="-20" width="60" height="14" fill="#3498db"/>'
                   '<rect x="-22" y="22" width="44" height="22" rx="8" fill="#fff" opacity="0.3"/>'),
    }
    body = (f'<g transform="translate({80 * s} {86 * s}) scale({s}) rotate(40)" filter="url(#shadow)">'
            f'{parts[kind]}</g>')
    return svg(size, size, body, shadow_filter(dy=3, blur=3, opacity=0.25))


def shapes_picture(style, size=160, color=BLUE):
    """Shape tool icons: (outline or filled) line, rectangle, ellipse, triangle, or all three."""
    stroke = f'stroke="{color}" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"'
    shapes = {
        "line": f'<path d="M34,126 L126,34" {stroke} fill="none"/>',
        "rectangle": f'<rect x="30" y="42" width="100" height="76" rx="6" {stroke} fill="none"/>',
        "rectangle_filled": f'<rect x="30" y="42" width="100" height="76" rx="6" {stroke} fill="{color}"/>',
        "ellipse": f'<ellipse cx="80" cy="80" rx="52" ry="40" {stroke} fill="none"/>',
        "ellipse_filled": f'<ellipse cx="80" cy="80" rx="52" ry="40" {stroke} fill="{color}"/>',
        "triangle": f'<path d="M80,30 L130,122 L30,122 Z" {stroke} fill="none"/>',
        "triangle_filled": f'<path d="M80,30 L130,122 L30,122 Z" {stroke} fill="{color}"/>',
        "all": ('<rect x="22" y="70" width="62" height="62" rx="10" fill="#3498db"/>'
                '<circle cx="106" cy="106" r="32" fill="#2ecc71"/>'
                '<path d="M80,20 L116,80 L44,80 Z" fill="#f1c40f" stroke="#f1c40f" stroke-width="10" stroke-linejoin="round"/>'),
    }
    return svg(size, size, f'<g transform="scale({size / 160})">{shapes[style]}</g>')


def width_dot(index, size=120):
    """Brush width buttons: a white dot with a soft shadow, as wide as the stroke."""
    radius = {1: 8, 2: 14, 3: 20, 4: 34}[index] * size / 120
    body = (f'<circle cx="{size / 2}" cy="{size / 2}" r="{radius}" fill="#fff" filter="url(#shadow)"/>')
    return svg(size, size, body, shadow_filter(dy=2, blur=2, opacity=0.35))


def check_mark(color, size):
    shade = "#000" if color == "#fff" else "#fff"
    return svg(size, size,
               f'<g transform="scale({size / 100})" fill="none" stroke-linecap="round" stroke-linejoin="round">'
               f'<path d="M24,54 L42,72 L78,32" stroke="{shade}" stroke-opacity="0.25" stroke-width="16" transform="translate(0 3)"/>'
               f'<path d="M24,52 L42,70 L78,30" stroke="{color}" stroke-width="13"/></g>')


def text_field(fill, border, size=60):
    return svg(size, size, f'<rect x="1.5" y="1.5" width="{size - 3}" height="{size - 3}" rx="14" '
                           f'fill="{fill}" stroke="{border}" stroke-width="3"/>')


def frame(size, radius, width, color="#fff", inner_shadow=True):
    """A stretchable frame: a rounded ring with a transparent middle."""
    inset = width / 2
    shade = (f'<rect x="{width}" y="{width}" width="{size - 2 * width}" height="{size - 2 * width}" '
             f'rx="{max(radius - width, 2)}" fill="none" stroke="#000" stroke-opacity="0.12" stroke-width="3"/>'
             if inner_shadow else "")
    return svg(size, size, shade + f'<rect x="{inset}" y="{inset}" width="{size - width}" height="{size - width}" '
                                   f'rx="{radius}" fill="none" stroke="{color}" stroke-width="{width}"/>')


def author_overlay(size=326):
    c = size / 2
    return svg(size, size,
               f'<circle cx="{c}" cy="{c}" r="{c - 10}" fill="none" stroke="#fff" stroke-width="14"/>'
               f'<circle cx="{c}" cy="{c}" r="{c - 3}" fill="none" stroke="{YELLOW}" stroke-width="6"/>'
               f'<circle cx="{c}" cy="{c}" r="{c - 17}" fill="none" stroke="#000" stroke-opacity="0.1" stroke-width="3"/>')


def anonymous_author(size=632):
    s = size / 100
    return svg(size, size, f'<g transform="scale({s})">'
               f'<rect width="100" height="100" fill="{linear_fill("anon")}"/>'
               f'<circle cx="50" cy="40" r="18" fill="#fff"/>'
               f'<path d="M16,100 C16,70 84,70 84,100 Z" fill="#fff"/>'
               f'<circle cx="44" cy="38" r="2.4" fill="{NAVY}"/><circle cx="56" cy="38" r="2.4" fill="{NAVY}"/>'
               f'<path d="M43,46 Q50,52 57,46" stroke="{NAVY}" stroke-width="2.4" fill="none" stroke-linecap="round"/>'
               f'</g>', linear("anon", "#a3d8f4", "#5dade2"))


def linear_fill(gid):
    return f"url(#{gid})"


def add_photo(size=400):
    c = size / 2
    return svg(size, size,
               f'<circle cx="{c}" cy="{c}" r="{c - 8}" fill="#eaf6fd" stroke="{BLUE}" stroke-width="10" stroke-dasharray="28 18"/>'
               + glyph("camera", size * 0.5 / 100, c - size * 0.25, c - size * 0.3, BLUE, 8)
               + f'<circle cx="{c + size * 0.2}" cy="{c + size * 0.2}" r="{size * 0.12}" fill="{GREEN}"/>'
               + glyph("plus", size * 0.17 / 100, c + size * 0.2 - size * 0.085, c + size * 0.2 - size * 0.085, "#fff", 14))


def book_shape(main, dark, light, width=550, height=540, window=True):
    """A book tile: a cover in the cover colour with a spine and page edges.

    With window, the cover's middle is cut out so the book's cover picture
    shows through the frame.
    """
    cover = f'M40,20 H{width - 40} A20,20 0 0 1 {width - 20},40 V{height - 60} A20,20 0 0 1 {width - 40},{height - 40} H40 Z'
    hole = (f' M100,70 V{height - 100} H{width - 70} V70 Z' if window else "")
    pages = (f'<rect x="52" y="{height - 52}" width="{width - 84}" height="30" rx="10" fill="#fff" stroke="{SILVER}" stroke-width="3"/>'
             f'<path d="M60,{height - 40} H{width - 40} M60,{height - 30} H{width - 40}" stroke="{SILVER}" stroke-width="2"/>')
    return svg(width, height,
               pages
               + f'<path d="{cover}{hole}" fill="{main}" fill-rule="evenodd"/>'
               + f'<rect x="40" y="20" width="44" height="{height - 60}" fill="{dark}"/>'
               + f'<path d="M62,30 V{height - 50}" stroke="{light}" stroke-width="4" stroke-dasharray="12 10" opacity="0.8"/>'
               + (f'<rect x="100" y="70" width="{width - 170}" height="{height - 170}" fill="none" stroke="{dark}" stroke-width="6"/>'
                  if window else ""))


def add_book(size=440):
    main, dark, light = COVER_COLORS[6]
    book = book_shape("#dfe6e9", "#b2bec3", "#fff", 440, 440, window=False)
    inner = book[book.index(">", book.index("<defs>")) + 1:]
    inner = inner[inner.index("</defs>") + 7:-6]
    return svg(size, size, inner
               + f'<circle cx="235" cy="200" r="90" fill="{GREEN}"/>'
               + glyph("plus", 1.4, 165, 130, "#fff", 12))


def subtitle_bar(width=128, height=120):
    """White rounded bar with a soft shadow below (cap insets 6/12/21/12 points)."""
    return svg(width, height,
               f'<rect x="6" y="10" width="{width - 12}" height="{height - 30}" rx="20" fill="#fff" filter="url(#shadow)"/>',
               shadow_filter(dy=8, blur=6, opacity=0.3))


def camera_roll(size=120):
    return svg(size, size, f'<g transform="scale({size / 100})">'
               f'<rect x="10" y="18" width="80" height="64" rx="12" fill="{BLUE}"/>'
               f'<path d="M16,76 L40,48 L56,64 L66,54 L84,76 Z" fill="{GREEN}"/>'
               f'<circle cx="70" cy="36" r="7" fill="{YELLOW}"/>'
               f'<circle cx="74" cy="74" r="18" fill="{ORANGE}" stroke="#fff" stroke-width="4"/>'
               f'<path d="M74,64 V82 M66,75 L74,83 L82,75" stroke="#fff" stroke-width="5" fill="none" '
               f'stroke-linecap="round" stroke-linejoin="round"/></g>')


def clear_button(size=38):
    c = size / 2
    return svg(size, size, f'<circle cx="{c}" cy="{c}" r="{c - 2}" fill="{GREY}"/>'
               + glyph("cross", size * 0.7 / 100, c - size * 0.35, c - size * 0.35, "#fff", 14))


def pencil_texture(path, size=128, seed=7):
    """The pencil stamp: dark graphite grains, dense in the middle and thinning
    out to a soft edge, on a transparent ground."""
    from PIL import Image
    r = rng(seed)
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    px = img.load()
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - c, y - c) / (size / 2)
            if d >= 1:
                continue
            density = (1 - d) ** 0.7
            if r.random() < 0.35 + 0.6 * density:
                px[x, y] = (40, 40, 40, int(255 * density * r.uniform(0.45, 1.0)))
    img.save(path, optimize=True)


APP_ICON_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)


def app_icon():
    """The application icon: an open book under a star on a sunny tile."""
    return svg(512, 512,
               '<rect x="16" y="16" width="480" height="480" rx="110" fill="url(#tile)"/>'
               '<ellipse cx="256" cy="150" rx="170" ry="90" fill="#fff" opacity="0.18"/>'
               '<g transform="translate(256 300)">'
               '<path d="M0,-60 C-60,-100 -130,-100 -180,-80 V110 C-130,90 -60,90 0,130 '
               'C60,90 130,90 180,110 V-80 C130,-100 60,-100 0,-60 Z" fill="#fff"/>'
               '<path d="M0,-60 C-60,-100 -130,-100 -180,-80 V-60 C-130,-80 -60,-80 0,-40 Z" fill="#d6eaf8"/>'
               '<path d="M0,-60 V130" stroke="#3498db" stroke-width="12" stroke-linecap="round"/>'
               '<path d="M-150,-30 C-110,-44 -60,-40 -30,-20 M-150,10 C-110,-4 -60,0 -30,20 '
               'M150,-30 C110,-44 60,-40 30,-20 M150,10 C110,-4 60,0 30,20" stroke="#aed6f1" '
               'stroke-width="10" fill="none" stroke-linecap="round"/></g>'
               + star(256, 150, 78, YELLOW, 0.5).replace('/>', ' stroke-opacity="1"/>')
               + '<circle cx="236" cy="134" r="14" fill="#fff" opacity="0.5"/>',
               linear("tile", "#ff9f43", "#ee5a24"))


def write(name, text):
    render(text, os.path.join(OUT, name if name.endswith(".png") else name + ".png"))


def main():
    for name, (g, color) in ROUND_BUTTONS.items():
        write(name, round_button(g, color, 120))
    for name, (g, color) in ITEM_BUTTONS.items():
        write(name, round_button(g, color, 80, ring=True))
    for tool in ("pencil", "brush", "marker", "eraser"):
        write("btn_" + tool, tool_picture(tool))
    write("tool_shapes", shapes_picture("all"))
    for style in ("line", "rectangle", "rectangle_filled", "ellipse", "ellipse_filled",
                  "triangle", "triangle_filled"):
        write("shape_" + style, shapes_picture(style))
    for index in range(1, 5):
        write(f"brush_width_{index}", width_dot(index))
    write("color_check", check_mark("#fff", 80))
    write("color_check_black", check_mark(MIDNIGHT, 80))
    write("color_check_small", check_mark("#fff", 48))
    write("color_check_black_small", check_mark(MIDNIGHT, 48))
    write("tf_bg", text_field("#fff", SILVER))
    write("tf_bg_disabled", text_field(CLOUD, "#dfe4e6"))
    write("tf_clearbtn", clear_button())
    write("imgbtn_overlay", frame(160, 20, 8))
    write("page_overlay", frame(160, 12, 4, color="#fff"))
    write("author_overlay", author_overlay())
    write("user_anoymous", anonymous_author())
    write("btn_addphoto.png", add_photo())
    write("book_avatar.png", add_book())
    for n, (main_color, dark, light) in COVER_COLORS.items():
        write(f"book_overlay{n:02d}.png", book_shape(main_color, dark, light))
    write("movie-subtitle-bg", subtitle_bar())
    write("save_to_camera_roll", camera_roll())
    pencil_texture(os.path.join(OUT, "pencil_0.png"))
    icons = os.path.join(RESOURCES, "icons")
    os.makedirs(icons, exist_ok=True)
    icon = app_icon()
    with open(os.path.join(icons, "fablewick.svg"), "w") as f:
        f.write(icon)
    for size in APP_ICON_SIZES:
        render(icon, os.path.join(icons, f"fablewick-{size}.png"), size, size)


if __name__ == "__main__":
    main()
