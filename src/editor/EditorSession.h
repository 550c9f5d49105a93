#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class StoryBook;
class StoryPage;

// What the page editor and its panels work on, without any widget: the book
// being edited, the page shown and the tool the child paints and writes with.
//
// The current page stays the same page when the book's pages are inserted,
// moved or removed around it; when it is itself removed, the page that took
// its place (or the last one) becomes current. The tool belongs to the
// session, not to a page: it is written into a page as that page is shown,
// and into the page shown as it changes. Saving and its failures go through
// here too, so every screen of the editor reports them alike.
class EditorSession : public QObject
{
    Q_OBJECT
public:
    // The colour a session starts with: black.
    static constexpr int startColorIndex = 1;
    static inline const QString startTextFont = QStringLiteral("Montserrat");

    struct Tool
    {
        int style = 0;
        int width = 1;
        int color = startColorIndex;
        QString textFont = startTextFont;
        int textColor = startColorIndex;
        bool operator==(const Tool &) const = default;
    };

    explicit EditorSession(QObject *parent = nullptr);
    ~EditorSession() override;

    // Starts on the book's first page with the start colour and the pen that
    // page was left with; a book without pages leaves no page current.
    void setBook(const std::shared_ptr<StoryBook> &book);
    const std::shared_ptr<StoryBook> &book() const { return m_book; }

    const std::shared_ptr<StoryPage> &currentPage() const { return m_currentPage; }
    // The current page's place in the book; -1 with none.
    int currentIndex() const { return m_currentIndex; }
    // Makes a page of the book current and gives it the tool; a page that is
    // not in the book is refused, the current one stays as it is.
    bool showPage(const std::shared_ptr<StoryPage> &page);

    const Tool &tool() const { return m_tool; }
    void choosePen(int style, int width);
    void chooseShape(int style);
    void chooseColor(int colorIndex);
    void chooseTextFont(const QString &family);
    void chooseTextColor(int colorIndex);

    // The current page's background.
    void chooseBackgroundColor(int colorIndex);
    void chooseBackgroundPicture(int index);
    void chooseBackgroundPhoto(const QImage &photo);

    // The item of the current page that touches move; -1 lets them paint.
    void select(int itemIndex);
    void clearSelection();

    // Saves the current page: its file, a fresh thumbnail, no stale
    // renderings; a page unchanged since it was last saved is left as it is.
    void saveCurrentPage();

Q_SIGNALS:
    // Another page became current (or none); its index comes with it.
    void currentPageChanged();
    // The current page stayed but moved within the book.
    void currentIndexChanged(int index);
    void toolChanged();
    // A save of the current page failed, in plain words for a parent. Said
    // once until a save succeeds again, however often it keeps failing.
    void saveFailed(const QString &reason);

private:
    void followBook();
    void pagesInserted(int first, int last);
    void pagesRemoved(int first, int last);
    void pageMoved(int from, int to);
    void pagesReset();
    void becomeCurrent(int index);
    void moveCurrentIndexTo(int index);
    void writeToolInto(StoryPage &page) const;
    void setTool(const Tool &tool);
    template <class Value>
    void changeTool(Value Tool::*field, const Value &value)
    {
        Tool tool = m_tool;
        tool.*field = value;
        setTool(tool);
    }
    void checkSaved();

    std::shared_ptr<StoryBook> m_book;
    std::shared_ptr<StoryPage> m_currentPage;
    int m_currentIndex = -1;
    Tool m_tool;
    bool m_saveFailureTold = false;
};
