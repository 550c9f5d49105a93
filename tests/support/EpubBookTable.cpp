/*
 * Builds the books the e-book export is checked on, using ExportStore's helpers or the store
 * directly, then exports each one and copies the result aside. exportTable is the entry point: it
 * creates every book first and then exports them in table order. Each row's file is copied out of
 * the export folder before the next export empties it.
 */
#include "support/EpubBookTable.h"

#include "canvas/TextPicture.h"
#include "export/BookExport.h"
#include "shell/StyledFont.h"
#include "store/StoryBook.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace fwtest {

namespace {
// A photograph-like picture: noise over a gradient, which JPEG keeps smaller.
QImage epubTablePhoto()
{
    // The fixed seed makes the picture the same on every run. Red and green rise with x and y and
    // are capped at 255: at x = 479, 239 plus up to 39 of grain clips. Blue stays within 120 to
    // 159.
    QImage photo(480, 360, QImage::Format_RGB32);
    QRandomGenerator noise(7);
    for (int y = 0; y < photo.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const int grain = int(noise.bounded(40));
            row[x] = qRgb(qMin(255, x / 2 + grain), qMin(255, y / 2 + grain), 120 + grain);
        }
    }
    return photo;
}
} // namespace

std::shared_ptr<StoryBook> EpubBookTable::bookWithPhotoAndText()
{
    QImage portrait(64, 64, QImage::Format_RGB32);
    portrait.fill(Qt::darkCyan);
    author = root().addUserWithAName(QStringLiteral("Mia 🦄"), portrait);
    // The portrait is added and its file then removed, so no portrait file is left for this
    // author.
    QFile::remove(author->photoPath());
    auto book = author->addBookWithTitle(QStringLiteral("🐳 Whale / friends: \"🌊\""), 4);
    // An empty first page, then a second page with the photo, a text item and a 0.8 s narration.
    book->addPageWithTitle(QStringLiteral("Front"));
    auto page = book->addPageWithTitle(QStringLiteral("A whale & a <boat>"));
    page->addImageWithAImage(epubTablePhoto());
    const QImage text = TextPicture::render(QStringLiteral("Splash!"),
                                            StyledFont::font(QStringLiteral("Montserrat"), 36), Qt::black, 300, 768);
    page->addTextImage(text, QTransform(), QPointF(300, 200), QStringLiteral("Splash!"), QStringLiteral("Montserrat"),
                       1, QString());
    page->setCurrentImageWithACurrentImage(-1);
    page->save();
    EXPECT_TRUE(writeToneRecording(page->recordingPath(), 0.8));
    return book;
}

std::shared_ptr<StoryBook> EpubBookTable::bookWithBrokenNarration()
{
    auto book = makeBook(QStringLiteral("Leo"), QStringLiteral("Broken tape"), {0.6, std::nullopt});
    // makeBook gave the second page no narration; plain text written where its recording goes
    // makes it unreadable, matching page 1 in the table's row.
    writeText(book->pages()[1]->recordingPath(), "not a recording");
    return book;
}

std::vector<EpubTableBook> EpubBookTable::exportTable(Length length)
{
    std::vector<EpubTableBook> table{
        {"one narrated page, a title special to XML",
         makeBook(QStringLiteral("Ann"), QStringLiteral("Tom & Jerry's <\"Big\"> Day"), {1.5}),
         {},
         {}},
        {"pages with and without narration, Arabic",
         makeBook(QStringLiteral("ليلى"), QStringLiteral("رحلة إلى البحر"), {1.2, std::nullopt, 2.5}),
         {},
         {}},
        {"a photo and a text item, emoji, no portrait", bookWithPhotoAndText(), {}, {}},
        {"an empty book", makeBook(QStringLiteral("Bo"), QStringLiteral("Nothing yet"), {}), {}, {}},
        {"a narration that cannot be read", bookWithBrokenNarration(), {}, {}, 1},
    };
    if (length == Length::WithSixtyPages) {
        // Every fourth page is narrated, pages 0, 4, … 56: fifteen of the sixty.
        QList<std::optional<double>> narrations(60);
        for (qsizetype i = 0; i < narrations.size(); i += 4)
            narrations[i] = 0.5;
        table.push_back({"sixty pages", makeBook(QStringLiteral("Sam"), QStringLiteral("Sixty"), narrations), {}, {}});
    }
    const QString shelf = temporary() + QStringLiteral("/epub-table");
    QDir().mkpath(shelf);
    // EXPECT rather than ASSERT, so a failing row still lets the others export. Files are numbered
    // from 1 by row, book-1.epub up to book-5.epub, or book-6.epub with sixty pages.
    for (size_t i = 0; i < table.size(); ++i) {
        EpubTableBook &entry = table[i];
        entry.result = BookExport::exportBookAsEpub(*entry.book);
        EXPECT_TRUE(entry.result.succeeded) << entry.what << ": " << qPrintable(entry.result.reason);
        entry.file = shelf + QStringLiteral("/book-%1.epub").arg(i + 1);
        EXPECT_TRUE(QFile::copy(entry.result.path, entry.file)) << entry.what;
    }
    return table;
}

} // namespace fwtest
