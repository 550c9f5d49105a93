#pragma once

#include "store/RecoveredList.h"
#include "store/StoryObject.h"

#include <QImage>
#include <QList>
#include <QPointer>

#include <memory>
#include <optional>

class StoryPage;
class StoryUser;

// A titled, coloured, ordered list of pages owned by one author.
class StoryBook : public StoryObject
{
    Q_OBJECT
public:
    using PageList = QList<std::shared_ptr<StoryPage>>;

    // Light load: title, colour and the first page only.
    StoryBook(const std::optional<QString> &objectId, const QString &superPath);
    ~StoryBook() override;
    // From an entry of its author's list; null when the entry has no usable
    // "id". A book whose own file is damaged keeps the entry's title and colour.
    static std::shared_ptr<StoryBook> fromDictionary(const QVariantMap &entry, const QString &superPath);

    StoryUser *user() const;
    void setUser(StoryUser *user);
    const PageList &pages() const { return m_pages; }
    void setPages(const PageList &pages) { m_pages = pages; }
    const QString &title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    std::optional<int> coverColor() const { return m_coverColor; }
    void setCoverColor(std::optional<int> color) { m_coverColor = color; }

    void commonInitMethod();
    // Full load: every page of the book's file, in order.
    void loadPages();
    // Both loads mend a book file that cannot be read whole, or whose list
    // of pages is damaged, without writing over it: it is kept aside and
    // written again with the pages that could be read, then every page folder
    // it did not name, in folder-name order. This says what the last load
    // had to mend.
    const RecoveredList &recoveredList() const { return m_recovered; }

    // The operations answer null or false when a file cannot be written;
    // writeError() names it. A page that cannot be added is not listed.
    std::shared_ptr<StoryPage> addPageWithTitle(const QString &title);
    bool addPageWithPage(const std::shared_ptr<StoryPage> &page, qsizetype index);
    bool removePageAtIndex(qsizetype index);
    // Moves the page at from so that it ends up at index to; saved.
    bool movePageFromIndex(qsizetype from, qsizetype to);
    bool setBookTitleWithTitle(const QString &title);
    bool setBookCoverWithCover(int color);

    // The page identifiers the book's file lists, without loading the pages.
    QStringList listedPageIdentifiers() const;

    // Packs the whole book into "<id>.fablewick" in the temporary folder.
    std::optional<QString> exportBookAsFablewick();

    // The first page's thumbnail; null when there is none.
    QImage coverImage() const;
    std::optional<QVariantMap> dictionaryRepresentation() const override;

Q_SIGNALS:
    void pagesInserted(int first, int last);
    void pagesRemoved(int first, int last);
    void pageMoved(int from, int to);
    // The whole list of pages was read afresh.
    void pagesReset();
    void titleChanged();
    void coverChanged();

private:
    StoryBook(const QString &objectId, const QString &superPath, const QVariantMap &listing);
    // Reads the file, mending it when it is damaged; nothing when it is missing.
    std::optional<QVariantMap> readFileFields();
    QVariantMap recoverFile(const QVariantMap &readable);
    QStringList pageIdentifiers(const QVariantMap &file) const;
    std::shared_ptr<StoryPage> makePage(const std::optional<QString> &pageId);
    bool saveAuthor();

    QPointer<QObject> m_user;
    PageList m_pages;
    QString m_title;
    std::optional<int> m_coverColor;
    // The book's entry in its author's list, when it was built from one.
    QVariantMap m_listing;
    RecoveredList m_recovered;
    // The book's file as mended when it was read, for as long as a program
    // that only reads the store could not write it back.
    std::optional<QVariantMap> m_mendedFile;
};
