#pragma once

#include <QCoreApplication>
#include <QString>

// The names screen readers say for the 29 palette colours.
class PaletteColorNames
{
    Q_DECLARE_TR_FUNCTIONS(PaletteColorNames)
public:
    // "White" for 0, "Black" for 1 ...; "Colour N" outside the palette.
    static QString nameForIndex(int index);
};
