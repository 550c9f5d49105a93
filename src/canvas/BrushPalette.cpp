#include "canvas/BrushPalette.h"

#include "canvas/BackgroundList.h"
#include "canvas/StampCache.h"
#include "shell/Resources.h"
#include "store/StoryPage.h"

#include <QUrl>

#include <array>

namespace {
constexpr std::array<QRgb, BrushPalette::colorCount> paletteColors = {
    qRgb(255, 255, 255), qRgb(0, 0, 0),       qRgb(127, 140, 141), qRgb(149, 165, 166), qRgb(189, 195, 199),
    qRgb(236, 240, 241), qRgb(192, 57, 43),   qRgb(231, 76, 60),   qRgb(211, 84, 0),    qRgb(230, 126, 34),
    qRgb(243, 156, 18),  qRgb(241, 196, 15),  qRgb(142, 68, 173),  qRgb(155, 89, 182),  qRgb(44, 62, 80),
    qRgb(52, 73, 94),    qRgb(41, 128, 185),  qRgb(52, 152, 219),  qRgb(39, 174, 96),   qRgb(46, 204, 113),
    qRgb(22, 160, 133),  qRgb(26, 188, 156),  qRgb(255, 220, 178), qRgb(131, 105, 83),  qRgb(54, 35, 18),
    qRgb(193, 162, 130), qRgb(255, 200, 196), qRgb(248, 143, 160), qRgb(241, 60, 110),
};

// Pencil stamp side, brush and marker line width, eraser line width.
struct DesignWidths
{
    int pencil;
    int brush;
    int eraser;
};
constexpr std::array<DesignWidths, 5> designWidths = {{
    {0, 0, 0},
    {8, 8, 50},
    {16, 16, 100},
    {24, 24, 0},
    {60, 60, 0},
}};

DesignWidths widthsFor(int widthIndex)
{
    if (widthIndex < 0 || widthIndex >= int(designWidths.size()))
        return {0, 0, 0};
    return designWidths[size_t(widthIndex)];
}

const BackgroundList &backgrounds()
{
    static const BackgroundList list(Resources::backgroundsFolder());
    return list;
}

StampCache &stamps()
{
    static StampCache cache{QImage(Resources::picturePath(QStringLiteral("pencil_0")))};
    return cache;
}
} // namespace

QColor BrushPalette::colorForIndex(int index)
{
    if (index < 0 || index >= colorCount)
        return QColor(Qt::transparent);
    return QColor::fromRgb(paletteColors[size_t(index)]);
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
    if (!StoryPage::isBackgroundIndex(reference)) {
        const QUrl address(reference);
        return address.isLocalFile() ? address.toLocalFile() : QString();
    }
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
