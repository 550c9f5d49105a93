/*
 * Lists one author's books. source() gives the base class the author's book list, and any
 * booksChanged resets the whole model. dataOf maps roles to a book's title, cover colour and
 * thumbnail path. followRow reports a row change when one of those can change.
 */
#include "store/BookListModel.h"

#include "store/CoverColor.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"

BookListModel::BookListModel(StoryUser *author, QObject *parent) : StoreListModel(parent), m_author(author)
{
    if (!author)
        return;
    connect(author, &StoryUser::booksChanged, this, &BookListModel::reset);
    reset();
}

const BookListModel::List &BookListModel::source() const
{
    // A null or destroyed author gives an empty list, so the model shows no rows.
    static const StoryUser::BookList none;
    return m_author ? m_author->books() : none;
}

QVariant BookListModel::dataOf(const StoryBook &book, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case StoreRole::Title:
        return book.title();
    case StoreRole::CoverColor:
        // A book with no cover colour of its own reports kDefaultCoverColor, so the role always
        // holds a colour.
        return book.coverColor().value_or(kDefaultCoverColor);
    case StoreRole::ThumbnailPath:
        // The first page's cover image serves as the book's thumbnail; a book with no pages
        // reports an empty path.
        return book.pages().isEmpty() ? QString() : book.pages().first()->coverImagePath();
    default:
        return {};
    }
}

void BookListModel::followRow(StoryBook &book)
{
    const auto changed = [this, &book] { rowChanged(&book); };
    connect(&book, &StoryBook::titleChanged, this, changed);
    connect(&book, &StoryBook::coverChanged, this, changed);
    // Page resets, inserts, removals and moves can change which page is first, and so the
    // thumbnail; each one refreshes the row.
    connect(&book, &StoryBook::pagesReset, this, changed);
    connect(&book, &StoryBook::pagesInserted, this, changed);
    connect(&book, &StoryBook::pagesRemoved, this, changed);
    connect(&book, &StoryBook::pageMoved, this, changed);
}
