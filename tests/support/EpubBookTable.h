#pragma once

#include "export/ExportResult.h"
#include "support/ExportFixtures.h"

#include <memory>
#include <vector>

class StoryBook;

namespace fwtest {

// One book of the e-book export's table, exported; the file is a copy out of
// the export folder, which the next export empties.
struct EpubTableBook {
    const char *what;
    std::shared_ptr<StoryBook> book;
    ExportResult result;
    QString file;
    int unreadableNarrationPage = -1;
};

// The books the e-book export is checked on: one page, pages with and without
// narration, a photo and a text item, titles with characters special to XML
// and file names, Arabic and emoji, an author whose portrait is missing, an
// empty book and a narration that cannot be read; on request a 60-page book.
class EpubBookTable : public ExportStore
{
protected:
    enum class Length { Short, WithSixtyPages };
    std::vector<EpubTableBook> exportTable(Length length);

private:
    std::shared_ptr<StoryBook> bookWithPhotoAndText();
    std::shared_ptr<StoryBook> bookWithBrokenNarration();
};

} // namespace fwtest
