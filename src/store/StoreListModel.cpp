/*
 * Gives each store role, and the display role, the name roleNames reports for it.
 */
#include "store/StoreListModel.h"

QHash<int, QByteArray> StoreRole::names()
{
    return {{Qt::DisplayRole, "display"},
            {Name, "name"},
            {Title, "title"},
            {CoverColor, "coverColor"},
            {ThumbnailPath, "thumbnailPath"},
            {Subtitle, "subtitle"}};
}
