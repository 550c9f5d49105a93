/*
 * Maps a palette index to a translated colour name, with a numbered fallback for indices that have
 * no name.
 */
#include "editor/PaletteColorNames.h"

#include <array>

QString PaletteColorNames::nameForIndex(int index)
{
    // QT_TR_NOOP only marks the names for translation, and tr() translates them on lookup. Indices
    // 0 to 28 have names.
    static const std::array<const char *, 29> names = {
        QT_TR_NOOP("White"),      QT_TR_NOOP("Black"),      QT_TR_NOOP("Dark grey"),  QT_TR_NOOP("Grey"),
        QT_TR_NOOP("Light grey"), QT_TR_NOOP("Pale grey"),  QT_TR_NOOP("Dark red"),   QT_TR_NOOP("Red"),
        QT_TR_NOOP("Rust"),       QT_TR_NOOP("Orange"),     QT_TR_NOOP("Amber"),      QT_TR_NOOP("Yellow"),
        QT_TR_NOOP("Purple"),     QT_TR_NOOP("Violet"),     QT_TR_NOOP("Navy"),       QT_TR_NOOP("Slate blue"),
        QT_TR_NOOP("Dark blue"),  QT_TR_NOOP("Blue"),       QT_TR_NOOP("Dark green"), QT_TR_NOOP("Green"),
        QT_TR_NOOP("Dark teal"),  QT_TR_NOOP("Teal"),       QT_TR_NOOP("Peach"),      QT_TR_NOOP("Brown"),
        QT_TR_NOOP("Dark brown"), QT_TR_NOOP("Tan"),        QT_TR_NOOP("Light pink"), QT_TR_NOOP("Pink"),
        QT_TR_NOOP("Raspberry"),
    };
    // Any other index, such as -1 or 29, gets a numbered name like "Colour 29".
    if (index < 0 || index >= int(names.size()))
        return tr("Colour %1").arg(index);
    return tr(names[std::size_t(index)]);
}
