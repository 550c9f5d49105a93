#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QString>

// The numbers strokes, pages and tools hold instead of colours, widths and
// pictures, and what they stand for: the 29 palette colours with the names
// screen readers say for them, the design
// widths of each width index, the built-in background pictures and the
// pencil's tinted stamps. The background list and the stamps are built from
// the application's resources on first use and kept. Main thread only.
class BrushPalette
{
    Q_DECLARE_TR_FUNCTIONS(BrushPalette)
public:
    static constexpr int colorCount = 29;

    // The palette colour of an index, opaque; fully transparent outside 0 to 28.
    static QColor colorForIndex(int index);
    // Every palette colour, in index order.
    static QList<QColor> colors();
    // "White" for 0, "Black" for 1 ...; "Colour N" outside the palette.
    static QString colorName(int index);
    // A light check mark is lost on white: the mark over white is the dark one.
    static bool takesDarkCheckMark(int index);

    // Design widths in points of a width index, before contentScaleRatio;
    // 0 for an index that has none.
    static int pencilStampSide(int widthIndex);
    static int brushLineWidth(int widthIndex);
    static int eraserLineWidth(int widthIndex);

    // The file path of a background list entry ("" outside the list); entry 0
    // is "empty.png", no picture.
    static QString imageNameForIndex(int index);
    // The file a page's background reference names: a file address, or the
    // decimal index of a built-in background; "" for an empty reference.
    // Entry 0 is a clear picture: the page's colour shows through it.
    static QString backgroundFile(const QString &reference);
    static int backgroundImageCount();

    // The pencil stamp for a width index (1 to 4) and a colour index, at the
    // screen's scale; allocation-free once made.
    static QImage getPencilImageForWidth(int width, int color);
};
