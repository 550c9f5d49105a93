/*
 * Tests the list models that present a StoryBook's pages, the root's authors and an author's
 * books. Each model is wrapped by Qt's model tester through watch(), so any inconsistent change
 * notification fails at once. The tests change the underlying store objects and read rows back by
 * role through column(), checking that the rows follow moves, additions, removals, renames and
 * reloads. The page model is also driven from the view side: moveRows and drag-and-drop mime data
 * must move pages in the book, refuse invalid ranges and copies, and never remove a row.
 */
#include "store/AuthorListModel.h"
#include "store/BookListModel.h"
#include "store/PageListModel.h"
#include "store/StoryBook.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"
#include "support/TempStore.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QSignalSpy>

namespace {

using fwtest::TempStore;

// Collects the role value of each row in column 0 as a string, giving a model's whole order in one
// list.
QStringList column(const QAbstractItemModel &model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.index(row, 0).data(role).toString());
    return values;
}

// Every model is checked by Qt's model tester while the test changes it.
void watch(QAbstractItemModel &model)
{
    // Parented to the model, so the tester lives as long as the model it checks; Fatal mode stops
    // at the first violation.
    new QAbstractItemModelTester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal, &model);
}

class PageListModelTest : public TempStore
{
protected:
    void SetUp() override
    {
        TempStore::SetUp();
        book = std::make_unique<StoryBook>(std::nullopt, dataFolder() + QStringLiteral("/U"));
        for (const char *title : {"cover", "one", "two", "three"})
            book->addPageWithTitle(QString::fromLatin1(title));
        // The model is made after the four pages exist, so the first test checks that it starts
        // with all of them.
        model = std::make_unique<PageListModel>(book.get());
        watch(*model);
    }
    QStringList subtitles() const { return column(*model, StoreRole::Subtitle); }

    std::unique_ptr<StoryBook> book;
    std::unique_ptr<PageListModel> model;
};

TEST_F(PageListModelTest, RowsFollowTheBooksPages)
{
    EXPECT_EQ(subtitles(), (QStringList{"cover", "one", "two", "three"}));
    // The thumbnail role returns the page's cover image path.
    EXPECT_EQ(model->index(1, 0).data(StoreRole::ThumbnailPath).toString(), book->pages()[1]->coverImagePath());

    QSignalSpy moved(model.get(), &QAbstractItemModel::rowsMoved);
    // Moving page 3 to index 1 must reach the model as exactly one rowsMoved.
    book->movePageFromIndex(3, 1);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(subtitles(), (QStringList{"cover", "three", "one", "two"}));

    book->addPageWithTitle(QStringLiteral("four"));
    ASSERT_TRUE(book->removePageAtIndex(0));
    EXPECT_EQ(subtitles(), (QStringList{"three", "one", "two", "four"}));

    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // Renaming the page at row 2 emits one dataChanged whose first argument, the top-left index,
    // is row 2.
    book->pages()[2]->setPageTitle(QStringLiteral("deux"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().toModelIndex().row(), 2);
    EXPECT_EQ(model->index(2, 0).data().toString(), QStringLiteral("deux"));

    // Reloading the pages from disk still leaves four rows.
    book->loadPages();
    EXPECT_EQ(model->rowCount(), 4);
}

TEST_F(PageListModelTest, MovingRowsMovesThePagesInTheBook)
{
    struct Case {
        int from, before;
        QStringList order;
    };
    // The destination row is the row the moved row lands before: from 0 before 4 puts cover last,
    // from 3 before 0 brings it back, and from 1 before 3 swaps one and two.
    const Case cases[] = {
        {0, 4, {"one", "two", "three", "cover"}},
        {3, 0, {"cover", "one", "two", "three"}},
        {1, 3, {"cover", "two", "one", "three"}},
    };
    for (const Case &c : cases) {
        EXPECT_TRUE(model->moveRows({}, c.from, 1, {}, c.before));
        EXPECT_EQ(subtitles(), c.order);
        EXPECT_EQ(book->listedPageIdentifiers().size(), 4);
    }
    // Moving two rows at once, or to a destination past the end (5 with four rows), is refused.
    EXPECT_FALSE(model->moveRows({}, 0, 2, {}, 3));
    EXPECT_FALSE(model->moveRows({}, 0, 1, {}, 5));
}

TEST_F(PageListModelTest, ADraggedPageIsMovedAndNothingIsRemoved)
{
    EXPECT_TRUE(model->flags(model->index(0, 0)) & Qt::ItemIsDragEnabled);
    std::unique_ptr<QMimeData> dragged(model->mimeData({model->index(0, 0)}));
    ASSERT_TRUE(dragged);
    // Only a move action is accepted. Dropping cover before row 3 reports false, yet it still
    // moves cover to index 2.
    EXPECT_TRUE(model->canDropMimeData(dragged.get(), Qt::MoveAction, 3, 0, {}));
    EXPECT_FALSE(model->canDropMimeData(dragged.get(), Qt::CopyAction, 3, 0, {}));
    EXPECT_FALSE(model->dropMimeData(dragged.get(), Qt::MoveAction, 3, 0, {}));
    EXPECT_EQ(subtitles(), (QStringList{"one", "two", "cover", "three"}));

    // Dropped on a row, or after the last one.
    std::unique_ptr<QMimeData> last(model->mimeData({model->index(3, 0)}));
    // With row -1 and a valid parent, the drop lands at that parent's row, so three goes first.
    model->dropMimeData(last.get(), Qt::MoveAction, -1, -1, model->index(0, 0));
    EXPECT_EQ(subtitles(), (QStringList{"three", "one", "two", "cover"}));
    std::unique_ptr<QMimeData> first(model->mimeData({model->index(0, 0)}));
    // With row -1 and an invalid parent, the drop lands after the last row, so three goes back to
    // the end.
    model->dropMimeData(first.get(), Qt::MoveAction, -1, -1, {});
    EXPECT_EQ(subtitles(), (QStringList{"one", "two", "cover", "three"}));

    QMimeData foreign;
    // Page-row data naming row 9, when only four rows exist, is refused and changes nothing.
    foreign.setData(QStringLiteral("application/x-fablewick-page-row"), "9");
    EXPECT_FALSE(model->canDropMimeData(&foreign, Qt::MoveAction, 0, 0, {}));
    EXPECT_EQ(model->rowCount(), 4);
}

TEST_F(TempStore, AuthorAndBookModelsFollowTheirObjects)
{
    AuthorListModel authors(&root());
    watch(authors);
    const auto zoe = root().addUserWithAName(QStringLiteral("Zoe"), QImage());
    root().addUserWithAName(QStringLiteral("adam"), QImage());
    EXPECT_EQ(column(authors, StoreRole::Name), (QStringList{"Zoe", "adam"}));
    QSignalSpy renamed(&authors, &QAbstractItemModel::dataChanged);
    zoe->setWithUserName(QStringLiteral("Zora"));
    EXPECT_EQ(renamed.count(), 1);
    EXPECT_EQ(authors.index(0, 0).data().toString(), QStringLiteral("Zora"));
    EXPECT_EQ(authors.index(0, 0).data(StoreRole::ThumbnailPath).toString(), zoe->photoPath());

    BookListModel books(zoe.get());
    watch(books);
    const auto bears = zoe->addBookWithTitle(QStringLiteral("Bears"), 3);
    zoe->addBookWithTitle(QStringLiteral("Boats"), 5);
    // Boats is row 0 and Bears row 1, which the checks below rely on.
    EXPECT_EQ(column(books, StoreRole::Title), (QStringList{"Boats", "Bears"}));
    bears->setBookCoverWithCover(7);
    EXPECT_EQ(books.index(1, 0).data(StoreRole::CoverColor).toInt(), 7);
    bears->setBookTitleWithTitle(QStringLiteral("Big bears"));
    EXPECT_EQ(books.index(1, 0).data().toString(), QStringLiteral("Big bears"));
    // Removing book row 0 (Boats) leaves only the renamed book, and removing author index 1 (adam)
    // leaves Zora.
    ASSERT_TRUE(zoe->removeBookWithIndex(0));
    EXPECT_EQ(column(books, StoreRole::Title), (QStringList{"Big bears"}));
    ASSERT_TRUE(root().removeUserAtIndexWithAIndex(1));
    EXPECT_EQ(column(authors, StoreRole::Name), (QStringList{"Zora"}));
}

} // namespace
