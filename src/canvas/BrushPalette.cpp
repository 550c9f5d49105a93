/*
 * Maps palette, width and background indexes to colours, names, design widths, file paths and
 * pencil stamps. Colours and widths come from constant tables, with range checks that return
 * transparent, a fallback name or 0. The background list and the stamp cache are function-local
 * statics built from resources on their first call. backgroundFile accepts either a file address
 * or a background index, and resolves an index through the same list that imageNameForIndex uses.
 */
#include "canvas/BrushPalette.h"

#include "canvas/BackgroundList.h"
#include "canvas/StampCache.h"
#include "shell/Resources.h"
#include "store/StoryPage.h"

#include <QUrl>

#include <array>

namespace {
struct PaletteColor
{
    QRgb rgb;
    // QT_TRANSLATE_NOOP marks the text for the "BrushPalette" context; colorName translates it
    // later with tr in that same context.
    const char *name;
};

constexpr PaletteColor paletteColors[] = {
    {qRgb(255, 255, 255), QT_TRANSLATE_NOOP("BrushPalette", "White")},
    {qRgb(0, 0, 0), QT_TRANSLATE_NOOP("BrushPalette", "Black")},
    {qRgb(127, 140, 141), QT_TRANSLATE_NOOP("BrushPalette", "Dark grey")},
    {qRgb(149, 165, 166), QT_TRANSLATE_NOOP("BrushPalette", "Grey")},
    {qRgb(189, 195, 199), QT_TRANSLATE_NOOP("BrushPalette", "Light grey")},
    {qRgb(236, 240, 241), QT_TRANSLATE_NOOP("BrushPalette", "Pale grey")},
    {qRgb(192, 57, 43), QT_TRANSLATE_NOOP("BrushPalette", "Dark red")},
    {qRgb(231, 76, 60), QT_TRANSLATE_NOOP("BrushPalette", "Red")},
    {qRgb(211, 84, 0), QT_TRANSLATE_NOOP("BrushPalette", "Rust")},
    {qRgb(230, 126, 34), QT_TRANSLATE_NOOP("BrushPalette", "Orange")},
    {qRgb(243, 156, 18), QT_TRANSLATE_NOOP("BrushPalette", "Amber")},
    {qRgb(241, 196, 15), QT_TRANSLATE_NOOP("BrushPalette", "Yellow")},
    {qRgb(142, 68, 173), QT_TRANSLATE_NOOP("BrushPalette", "Purple")},
    {qRgb(155, 89, 182), QT_TRANSLATE_NOOP("BrushPalette", "Violet")},
    {qRgb(44, 62, 80), QT_TRANSLATE_NOOP("BrushPalette", "Navy")},
    {qRgb(52, 73, 94), QT_TRANSLATE_NOOP("BrushPalette", "Slate blue")},
    {qRgb(41, 128, 185), QT_TRANSLATE_NOOP("BrushPalette", "Dark blue")},
    {qRgb(52, 152, 219), QT_TRANSLATE_NOOP("BrushPalette", "Blue")},
    {qRgb(39, 174, 96), QT_TRANSLATE_NOOP("BrushPalette", "Dark green")},
    {qRgb(46, 204, 113), QT_TRANSLATE_NOOP("BrushPalette", "Green")},
    {qRgb(22, 160, 133), QT_TRANSLATE_NOOP("BrushPalette", "Dark teal")},
    {qRgb(26, 188, 156), QT_TRANSLATE_NOOP("BrushPalette", "Teal")},
    {qRgb(255, 220, 178), QT_TRANSLATE_NOOP("BrushPalette", "Peach")},
    {qRgb(131, 105, 83), QT_TRANSLATE_NOOP("BrushPalette", "Brown")},
    {qRgb(54, 35, 18), QT_TRANSLATE_NOOP("BrushPalette", "Dark brown")},
    {qRgb(193, 162, 130), QT_TRANSLATE_NOOP("BrushPalette", "Tan")},
    {qRgb(255, 200, 196), QT_TRANSLATE_NOOP("BrushPalette", "Light pink")},
    {qRgb(248, 143, 160), QT_TRANSLATE_NOOP("BrushPalette", "Pink")},
    {qRgb(241, 60, 110), QT_TRANSLATE_NOOP("BrushPalette", "Raspberry")},
};
// The table length must equal colorCount, or the build fails.
static_assert(std::size(paletteColors) == BrushPalette::colorCount);

constexpr int whiteIndex = 0;

bool inPalette(int index)
{
    return index >= 0 && index < BrushPalette::colorCount;
}

// Pencil stamp side, brush and marker line width, eraser line width.
struct DesignWidths
{
    int pencil;
    int brush;
    int eraser;
};
// Row i belongs to width index i. Row 0 and the eraser entries for indexes 3 and 4 are 0, which
// callers read as "no width".
constexpr std::array<DesignWidths, 5> designWidths = {{
    {0, 0, 0},
    {8, 8, 50},
    {16, 16, 100},
    {24, 24, 0},
    {60, 60, 0},
}};

DesignWidths widthsFor(int widthIndex)
{
    // An index outside the table gives the same zeros as row 0.
    if (widthIndex < 0 || widthIndex >= int(designWidths.size()))
        return {0, 0, 0};
    return designWidths[size_t(widthIndex)];
}

const BackgroundList &backgrounds()
{
    // Built once, on the first call.
    static const BackgroundList list(Resources::backgroundsFolder());
    return list;
}

StampCache &stamps()
{
    // The stamp cache starts from the "pencil_0" picture and serves tinted stamps from then on.
    static StampCache cache{QImage(Resources::picturePath(QStringLiteral("pencil_0")))};
    return cache;
}
} // namespace

QColor BrushPalette::colorForIndex(int index)
{
    if (!inPalette(index))
        return QColor(Qt::transparent);
    return QColor::fromRgb(paletteColors[size_t(index)].rgb);
}

QList<QColor> BrushPalette::colors()
{
    QList<QColor> colors;
    for (const PaletteColor &color : paletteColors)
        colors.append(QColor::fromRgb(color.rgb));
    return colors;
}

QString BrushPalette::colorName(int index)
{
    // For example, index 30 gives "Colour 30".
    if (!inPalette(index))
        return tr("Colour %1").arg(index);
    return tr(paletteColors[size_t(index)].name);
}

bool BrushPalette::takesDarkCheckMark(int index)
{
    // Only index 0, white, takes the dark mark.
    return index == whiteIndex;
}

int BrushPalette::pencilStampSide(int widthIndex)
{
    return widthsFor(widthIndex).pencil;
}

int BrushPalette::brushLineWidth(int widthIndex)
{
    return widthsFor(widthIndex).brush;
}

int BrushPalette::eraserLineWidth(int widthIndex)
{
    return widthsFor(widthIndex).eraser;
}

QString BrushPalette::imageNameForIndex(int index)
{
    return backgrounds().pathForIndex(index);
}

QString BrushPalette::backgroundFile(const QString &reference)
{
    if (reference.isEmpty())
        return {};
    // A reference that is not an index is read as an address; an address that is not a local file
    // gives "".
    if (!StoryPage::isBackgroundIndex(reference)) {
        const QUrl address(reference);
        return address.isLocalFile() ? address.toLocalFile() : QString();
    }
    // For example, "3" gives the path of entry 3.
    return imageNameForIndex(reference.toInt());
}

int BrushPalette::backgroundImageCount()
{
    return backgrounds().count();
}

QImage BrushPalette::getPencilImageForWidth(int width, int color)
{
    return stamps().stamp(width, color);
}
