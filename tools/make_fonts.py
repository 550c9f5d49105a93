#!/usr/bin/python3
"""Collects the bundled fonts into resources/fonts and writes fonts.json.

Each font name the screens ask for (the label typefaces, the text tool's 55
names, the fonts of the exports and the tutorial) maps to one bundled file of
a similar character: Debian font packages, and OFL/Apache fonts from the npm
registry (unwrapped from WOFF to plain TrueType/OpenType, glyphs unchanged).
fonts.json records, per name, the file and the weight and slant to ask for.
"""
import json
import os
import shutil
import subprocess

from fontTools.ttLib import TTFont

from art import RESOURCES, TOOLS

OUT = os.path.join(RESOURCES, "fonts")
NPM = os.path.join(TOOLS, "node_modules", "@fontsource")
DEB = "/usr/share/fonts"


def deb(path):
    return ("deb", os.path.join(DEB, path))


def npm(package, weight=400, style="normal"):
    return ("npm", package, weight, style)


LATO = "truetype/lato/"
URW = "opentype/urw-base35/"

FONTS = {
    # Label typefaces, export and tutorial fonts.
    "Lato-Regular": deb(LATO + "Lato-Regular.ttf"),
    "Lato-Bold": deb(LATO + "Lato-Bold.ttf"),
    "Lato-Light": deb(LATO + "Lato-Light.ttf"),
    "Lato-Italic": deb(LATO + "Lato-Italic.ttf"),
    "Lato-BoldItalic": deb(LATO + "Lato-BoldItalic.ttf"),
    "Lato-LightItalic": deb(LATO + "Lato-LightItalic.ttf"),
    "Lato-Black": deb(LATO + "Lato-Black.ttf"),
    "Lato-BlackItalic": deb(LATO + "Lato-BlackItalic.ttf"),
    "Lato-Hairline": deb(LATO + "Lato-Hairline.ttf"),
    "Lato-HairlineItalic": deb(LATO + "Lato-HairlineItalic.ttf"),
    "Montserrat": npm("montserrat", 400),
    "Montserrat-Regular": npm("montserrat", 400),
    "Montserrat-Bold": npm("montserrat", 700),
    "Avenir-Heavy": deb(URW + "URWGothic-Demi.otf"),
    "HelveticaNeue-Medium": deb(URW + "NimbusSans-Regular.otf"),
    # The text tool's font list, each with a look-alike in spirit.
    "AcademyEngravedLetPlain": npm("cinzel-decorative", 400),
    "AmericanTypewriter-Bold": npm("special-elite", 400),
    "AmericanTypewriter-CondensedBold": deb("truetype/gnutypewriter/GNUTypewriter.ttf"),
    "AppleSDGothicNeo-Bold": deb("truetype/open-sans/OpenSans-Bold.ttf"),
    "Arial-BoldMT": deb("truetype/liberation2/LiberationSans-Bold.ttf"),
    "ArialRoundedMTBold": npm("varela-round", 400),
    "Avenir-Book": deb(URW + "URWGothic-Book.otf"),
    "Avenir-Black": deb(URW + "URWGothic-Demi.otf"),
    "AvenirNext-Bold": npm("nunito-sans", 700),
    "AVenirNextCondensed-Bold": npm("fira-sans-condensed", 700),
    "Baskerville-Bold": npm("libre-baskerville", 700),
    "Baskerville-SemiBoldItalic": deb("opentype/adf/BaskervaldADFStd-BoldItalic.otf"),
    "BodoniSvtyTwoITCTT-Bold": npm("bodoni-moda", 700),
    "BodoniSvtyTwoSCITCTT-Book": deb("truetype/oldstandard/OldStandard-Regular.ttf"),
    "BradleyHandITCTT-Bold": npm("kalam", 700),
    "Butterfly Kids": npm("schoolbell", 400),
    "ChalkboardSE-Bold": deb("opentype/comic-neue/ComicNeue-Bold.otf"),
    "Chalkduster": deb("truetype/cabin/CabinSketch-Bold.ttf"),
    "Cochin-BoldItalic": deb(URW + "P052-BoldItalic.otf"),
    "Copperplate-Bold": npm("cinzel", 700),
    "Courier-Bold": deb("opentype/courier-prime/Courier Prime Bold.otf"),
    "Covered By Your Grace": npm("covered-by-your-grace", 400),
    "DINCondensed-Bold": npm("barlow-condensed", 700),
    "Didot-Bold": npm("playfair-display", 700),
    "Futura-CondensedExtraBold": npm("oswald", 700),
    "Futura-Medium": deb("opentype/league-spartan/LeagueSpartan-Medium.otf"),
    "Georgia-Bold": npm("gelasio", 700),
    "GillSans-UltraBold": npm("sniglet", 800),
    "Gorditas": deb("opentype/cherrybomb/CherryBomb-Regular.otf"),
    "Helvetica": deb(URW + "NimbusSans-Regular.otf"),
    "Helvetica-Bold": deb(URW + "NimbusSans-Bold.otf"),
    "Helvetica-BoldOblique": deb(URW + "NimbusSans-BoldItalic.otf"),
    "HoeflerText-Black": deb("truetype/vollkorn/Vollkorn-Black.ttf"),
    "IowanOldStyle-Bold": deb(URW + "C059-Bold.otf"),
    "KG Already Home": npm("gochi-hand", 400),
    "KG Melonheadz": npm("chewy", 400),
    "KG Only*Hope": npm("shadows-into-light", 400),
    "KG Primary Whimsy": npm("patrick-hand", 400),
    "Menlo-Bold": deb("truetype/dejavu/DejaVuSansMono-Bold.ttf"),
    "Menlo-BoldItalic": deb("truetype/dejavu/DejaVuSansMono-BoldOblique.ttf"),
    "MarkerFelt-Thin": npm("caveat", 400),
    "MarkerFelt-Wide": npm("permanent-marker", 400),
    "Noteworthy-Bold": npm("architects-daughter", 400),
    "OlivesBold": deb("truetype/leckerli-one/LeckerliOne-Regular.ttf"),
    "Papyrus": npm("uncial-antiqua", 400),
    "PartyLetPlain": npm("pacifico", 400),
    "SavoyeLetPlain": npm("great-vibes", 400),
    "SnellRoundhand-Black": deb("opentype/dancingscript/DancingScript-Bold.otf"),
    "TimesNewRomanPSMT": deb("truetype/liberation2/LiberationSerif-Regular.ttf"),
    "TrebuchetMS": deb("opentype/cabin/Cabin-Regular.otf"),
    "Verdana-Bold": deb("truetype/dejavu/DejaVuSans-Bold.ttf"),
    "Zapfino": deb(URW + "Z003-MediumItalic.otf"),
}

# Fonts that no name maps to: every other font falls back to them for the
# characters it lacks (the application registers them by file name).
FALLBACK_FONTS = {
    "NotoColorEmoji.ttf": deb("truetype/noto/NotoColorEmoji.ttf"),  # colour bitmaps (CBDT), which Qt draws
    "NotoSansArabic-Regular.ttf": deb("truetype/noto/NotoSansArabic-Regular.ttf"),
    "NotoSansArabic-Bold.ttf": deb("truetype/noto/NotoSansArabic-Bold.ttf"),
}
FALLBACK_ROLE = {"NotoColorEmoji.ttf": "fallback for emoji in every font",
                 "NotoSansArabic-Regular.ttf": "fallback for Arabic in every font",
                 "NotoSansArabic-Bold.ttf": "fallback for Arabic in every bold font"}


def find_deb_file(path):
    """Debian has moved a few fonts between folders; look by file name too."""
    if os.path.exists(path):
        return path
    name = os.path.basename(path)
    for root, _, files in os.walk(DEB):
        if name in files:
            return os.path.join(root, name)
    raise SystemExit(f"make_fonts: {path} is missing (install its fonts-* package)")


def bring(source):
    """Copies or unwraps one source into OUT; returns the bundled file name."""
    if source[0] == "deb":
        src = find_deb_file(source[1])
        name = os.path.basename(src).replace(" ", "")
        shutil.copyfile(src, os.path.join(OUT, name))
        return name
    _, package, weight, style = source
    woff = os.path.join(NPM, package, "files", f"{package}-latin-{weight}-{style}.woff")
    if not os.path.exists(woff):
        raise SystemExit(f"make_fonts: {woff} is missing (run npm install in tools/)")
    font = TTFont(woff, recalcTimestamp=False)
    font.flavor = None
    ext = ".otf" if "CFF " in font else ".ttf"
    name = f"{package}-{weight}{'-italic' if style == 'italic' else ''}{ext}"
    font.save(os.path.join(OUT, name))
    return name


# Licence of each source package, as its copyright file states it.
DEB_LICENCES = {
    "fonts-lato": "OFL-1.1", "fonts-urw-base35": "AGPL-3 with font exception",
    "fonts-liberation2": "OFL-1.1", "fonts-dejavu-core": "Bitstream Vera licence (free, DejaVu changes public domain)",
    "fonts-dejavu-extra": "Bitstream Vera licence (free, DejaVu changes public domain)",
    "fonts-open-sans": "Apache-2.0", "fonts-comic-neue": "OFL-1.1", "fonts-cabin": "OFL-1.1",
    "fonts-cabinsketch": "OFL-1.1", "fonts-cherrybomb": "OFL-1.1", "fonts-courier-prime": "OFL-1.1",
    "fonts-dancingscript": "OFL-1.1", "fonts-vollkorn": "OFL-1.1", "fonts-oldstandard": "OFL-1.0",
    "fonts-league-spartan": "OFL-1.1",
    "fonts-adf-baskervald": "GPL-2+ with font exception", "fonts-leckerli-one": "OFL-1.1",
    "fonts-gnutypewriter": "OFL-1.1", "fonts-noto-color-emoji": "OFL-1.1", "fonts-noto-core": "OFL-1.1",
}


def deb_package(path):
    owner = subprocess.run(["dpkg", "-S", path], capture_output=True, text=True, check=True)
    return owner.stdout.split(":", 1)[0]


def origin(source):
    """(where the font comes from, its licence, its licence file) of a source."""
    if source[0] == "deb":
        package = deb_package(find_deb_file(source[1]))
        return (f"Debian package {package}", DEB_LICENCES[package],
                f"/usr/share/doc/{package}/copyright", package)
    package = source[1]
    meta = json.load(open(os.path.join(NPM, package, "package.json")))
    return (f"npm package @fontsource/{package} {meta['version']}", meta["license"],
            os.path.join(NPM, package, "LICENSE"), "fontsource-" + package)


def copy_licences(sources):
    """Every font travels with its copyright notice and licence text."""
    folder = os.path.join(OUT, "licenses")
    os.makedirs(folder, exist_ok=True)
    for source in sources:
        _, _, licence_file, key = origin(source)
        shutil.copyfile(licence_file, os.path.join(folder, key + ".txt"))


def face(path):
    font = TTFont(path)
    italic = bool(font["OS/2"].fsSelection & 1) or bool(font["head"].macStyle & 2)
    return font["OS/2"].usWeightClass, italic


def main():
    shutil.rmtree(OUT, ignore_errors=True)
    os.makedirs(OUT)
    bundled = {}
    mapping = {}
    for name, source in FONTS.items():
        if source not in bundled.values():
            file_name = bring(source)
            bundled[file_name] = source
        file_name = next(f for f, s in bundled.items() if s == source)
        weight, italic = face(os.path.join(OUT, file_name))
        mapping[name] = {"file": file_name, "weight": weight, "italic": italic}
    for source in FALLBACK_FONTS.values():
        bundled[bring(source)] = source
    copy_licences(bundled.values())
    with open(os.path.join(OUT, "fonts.json"), "w") as f:
        json.dump(mapping, f, indent=1, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main()
