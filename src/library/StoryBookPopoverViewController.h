#pragma once

#include "library/BookAction.h"
#include "shell/StoryPopupViewController.h"

#include <QRectF>

#include <memory>

class QLabel;
class StoryBook;
class StoryBookButton;
class StoryButton;

// The book actions: read, edit or share the tapped book. On a tablet the
// panel points at the tile and a copy of the tile lies over the original
// (tapping it again opens the book for editing); on a phone the title is
// written above the buttons. The chosen action is reported once.
class StoryBookPopoverViewController : public StoryPopupViewController
{
    Q_OBJECT
public:
    static StoryBookPopoverViewController *viewControllerItself();

    // Shows the panel over the library for the book whose tile lies at
    // tileRect (in the library's coordinates), with the tile's cover picture.
    void presentFromLibrary(StoryViewController *library, const std::shared_ptr<StoryBook> &book,
                            const QRectF &tileRect, const QImage &cover);

    StoryButton *readButton() const { return m_readButton; }
    StoryButton *editButton() const { return m_editButton; }
    StoryButton *shareButton() const { return m_shareButton; }
    StoryBookButton *tapAgainButton() const { return m_tapAgainButton; }

    void onViewStory() { choose(BookAction::Read); }
    void onEditStory() { choose(BookAction::Edit); }
    void onShareStory() { choose(BookAction::Share); }

Q_SIGNALS:
    void bookActionChosen(BookAction action);

protected:
    void viewDidLoad() override;

private:
    void choose(BookAction action);
    void showBook(const std::shared_ptr<StoryBook> &book, const QRectF &tileRect, const QImage &cover);

    StoryButton *m_readButton = nullptr;
    StoryButton *m_editButton = nullptr;
    StoryButton *m_shareButton = nullptr;
    StoryBookButton *m_tapAgainButton = nullptr;
    QLabel *m_bookLabel = nullptr;
};
