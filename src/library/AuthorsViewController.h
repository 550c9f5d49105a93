#pragma once

#include "library/BookAction.h"
#include "shell/StoryPopupViewController.h"

#include <QPointer>

#include <memory>

class QLabel;
class QScrollArea;
class StoryBook;
class StoryBookCell;
class StoryButton;
class StoryLibraryViewController;
class StoryUser;

// "Pick an Author": the authors as tiles (for a move, every author but the
// book's own); tapping one asks whether to copy or move the chosen book there
// and does it (or imports a book package into that author), shows the
// outcome and closes. Its button cancels while nothing has been done.
class AuthorsViewController : public StoryPopupViewController
{
    Q_OBJECT
public:
    static AuthorsViewController *viewControllerItself();
    ~AuthorsViewController() override;

    void setPopupPresentingViewController(StoryLibraryViewController *library);
    void setBookAction(BookAction action) { m_bookAction = action; }
    BookAction bookAction() const { return m_bookAction; }
    void setSelectedBook(const std::shared_ptr<StoryBook> &book) { m_selectedBook = book; }
    void setImportedBookUrl(const QString &path) { m_importedBookUrl = path; }

    // Reads the authors afresh and shows them (done when the panel shows).
    void reloadUsers();
    const QList<StoryBookCell *> &cells() const { return m_cells; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *detailLabel() const { return m_detailLabel; }

    void onDone();
    void onAuthorClicked(const std::shared_ptr<StoryUser> &author);

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;

private:
    void leaveOutTheBooksAuthor();
    void askToCopyOrMove(const std::shared_ptr<StoryUser> &author);
    void copyOrMove(StoryUser &author);
    void importPackage(StoryUser &author);
    void confirm(const QString &message);
    void failed(const QString &title, const QString &reason);
    void showMessage(const QString &title, const QString &message);
    QSize cellSize() const;

    QPointer<StoryLibraryViewController> m_library;
    BookAction m_bookAction = BookAction::None;
    std::shared_ptr<StoryBook> m_selectedBook;
    QString m_importedBookUrl;
    QList<std::shared_ptr<StoryUser>> m_users;
    QList<StoryBookCell *> m_cells;
    QWidget *m_containerView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
    StoryButton *m_doneButton = nullptr;
    QScrollArea *m_grid = nullptr;
    bool m_acting = false;
};
