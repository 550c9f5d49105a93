#pragma once

#include <QList>
#include <QString>

#include <memory>

#include "store/StoryLine.h"

class StoryImage;

// The persisted fields of a page, as its file holds them: what the page file
// reads and writes. The lists share their data with the page.
struct PageContent {
    QString title;
    QList<StoryLine> lines;
    QList<std::shared_ptr<StoryImage>> images;
    int penStyle = 0;
    int penWidth = 0;
    int bgColor = 0;
    QString bgImage;
};
