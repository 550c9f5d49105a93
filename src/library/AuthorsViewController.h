#pragma once

#include "library/BookAction.h"
#include "shell/StoryPopupViewController.h"

#include <memory>

class AuthorListModel;
class OtherAuthorsModel;
class QLabel;
class QModelIndex;
class StoryBook;
class StoryBookCell;
class StoryButton;
class StoryUser;
class TileGridView;

// "Pick an Author": the authors as tiles (for a move, every author but the
// book's own); tapping one asks whether to copy or move the chosen book there
// and does it (or imports a book package into that author), shows the
// outcome and closes. Its button cancels while nothing has been done. A
// book copied or moved is announced with the "refreshBooks" notification.
class AuthorsViewController : public StoryPopupViewController
{
    Q_OBJECT
public:
    static AuthorsViewController *viewControllerItself();
    ~AuthorsViewController() override;

    void setBookAction(BookAction action) { m_bookAction = action; }
    BookAction bookAction() const { return m_bookAction; }
    void setSelectedBook(const std::shared_ptr<StoryBook> &book) { m_selectedBook = book; }
    void setImportedBookUrl(const QString &path) { m_importedBookUrl = path; }

    // Reads the authors afresh and shows them (done when the panel shows).
    void reloadUsers();
    TileGridView *collectionView() const { return m_grid; }
    // The authors' tiles on screen, in order.
    QList<StoryBookCell *> cells() const;
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *detailLabel() const { return m_detailLabel; }

    void onDone();
    void onAuthorClicked(const std::shared_ptr<StoryUser> &author);

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;

private:
    void createCollectionView();
    StoryBookCell *makeCell(QWidget *parent);
    void showWhetherThereAreAuthors();
    void askToCopyOrMove(const std::shared_ptr<StoryUser> &author);
    void copyOrMove(StoryUser &author);
    void askToReplaceOrImport(const std::shared_ptr<StoryUser> &author);
    void importPackage(StoryUser &author);
    void confirm(const QString &message);
    void failed(const QString &title, const QString &reason);
    void showMessage(const QString &title, const QString &message);
    QSize cellSize() const;

    BookAction m_bookAction = BookAction::None;
    std::shared_ptr<StoryBook> m_selectedBook;
    QString m_importedBookUrl;
    AuthorListModel *m_authors = nullptr;
    OtherAuthorsModel *m_offered = nullptr;
    QWidget *m_containerView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
    StoryButton *m_doneButton = nullptr;
    TileGridView *m_grid = nullptr;
    bool m_acting = false;
};
