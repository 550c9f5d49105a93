#pragma once

#include "store/PageContent.h"

class StoryPage;

// Pages of any size made through the page file itself, for the tests and the
// benchmarks: what a page holds is written to its "data.plist" in the form
// the page saves it, and read back the way the application reads it.
namespace fwtest {

// The page's persisted fields as they are now; change some and store them.
PageContent contentOf(const StoryPage &page);
// Replaces the page's file with content. A page read from the folder
// afterwards shows it; the page object itself is left as it was. False when
// the file could not be written.
bool writePageFile(const StoryPage &page, const PageContent &content);
// writePageFile, then the page reads its file again. Its undo history is
// left as it was.
bool storePageContent(StoryPage &page, const PageContent &content);

} // namespace fwtest
