#pragma once

#include <QList>
#include <QString>

// The names of the sticker catalogue's categories and stickers (its folder
// and file names) as the child reads them, in the program's language.
namespace StickerCatalogNames {

// Every name the catalogue has, as the translations know them.
const QList<const char *> &known();
// The name in the program's language; the name itself without a translation.
QString shown(const QString &name);

} // namespace StickerCatalogNames
