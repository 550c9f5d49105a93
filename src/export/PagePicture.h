#pragma once

#include <QImage>

class StoryPage;

// The page as the child sees it on the canvas (background colour and
// picture, items below the drawing, strokes, items above the drawing), no
// item selected, covering the page area at pixelsPerPoint pixels per point.
QImage renderPagePicture(StoryPage &page, qreal pixelsPerPoint);
