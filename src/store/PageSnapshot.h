#pragma once

#include "store/ItemState.h"
#include "store/StoryLine.h"

#include <QList>
#include <QString>

// One step of a page's undo history: the page as it was at that moment.
// Strokes share their point data with the page and with other snapshots, so
// a step costs a list of handles, not a copy of every point.
struct PageSnapshot {
    QString title;
    QList<StoryLine> lines;
    QList<ItemState> images;
    int penStyle = 0;
    int penWidth = 0;
    int bgColor = 0;
    QString bgImage;
};
