#pragma once

#include "editor/StoryCanvasViewController.h"
#include "library/BookAction.h"
#include "share/BookActionsController.h"
#include "shell/PopoverTransitioningDelegate.h"
#include "shell/StoryViewController.h"
#include "store/CoverColor.h"

#include <QPointer>

#include <memory>
#include <optional>

class BookListModel;
class BookPackageSaver;
class QLabel;
class QModelIndex;
class StoryBook;
class StoryBookButton;
class StoryButton;
class StoryUser;
class TileGridView;

// The books of one author: a header with the author's portrait and name, a
// grid of book tiles and the "Add Book" tile. A tap on a book offers read,
// edit and share; editing mode (behind the adult gate) adds remove buttons
// and, on a tablet, a menu to rename, recolour, move, copy or delete.
// The authors' home makes it with viewControllerItself(), sets the user and
// presents it.
class StoryLibraryViewController : public StoryViewController
{
    Q_OBJECT
public:
    // Posted by whoever changes an author's books behind the library's back.
    static inline const QString refreshBooksNotification = QStringLiteral("refreshBooks");

    static StoryLibraryViewController *viewControllerItself();
    ~StoryLibraryViewController() override;

    void setUser(const std::shared_ptr<StoryUser> &user);
    const std::shared_ptr<StoryUser> &user() const { return m_user; }

    // The header's text for an author's name: "Anna's Books", one sentence
    // each language orders itself.
    static QString headerText(const QString &name);

    std::optional<int> selectedBookIndex() const { return m_selectedBookIndex; }
    bool isEditing() const { return m_editing; }
    void setEditing(bool editing);

    // Reads the author's books again and shows them.
    void refreshBooks();
    // A saved movie, or the pictures when what says "pictures".
    void savedCameraRollSuccessful(const QVariant &what = {});

    void actionBack();
    void actionAddBook();
    void actionEdit();
    void actionClickBook(int tag);
    void actionRemoveBook(int tag);

    // Write what the book editor reported; a new book opens in the page editor.
    void createBook(const QString &title, CoverColor color);
    void updateBook(const std::shared_ptr<StoryBook> &book, const QString &title, CoverColor color);
    // Carries out the action chosen for the selected book, once the popover has had its turn.
    void carryOutBookAction(BookAction action);

    TileGridView *collectionView() const { return m_collectionView; }
    StoryBookButton *bigAddBookButton() const { return m_btnAddBook; }
    StoryButton *editButton() const { return m_btnEdit; }
    QLabel *userNameLabel() const { return m_userNameLabel; }
    BookActionsController *bookActions() const { return m_bookActions; }
    BookPackageSaver *packageSaver() const { return m_packageSaver; }
    // The page editor presented over the library, while it is there.
    StoryCanvasViewController *presentedEditor() const { return m_editor; }

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Left and right ends of the room the header may take.
    struct HeaderRoom {
        int left;
        int right;
    };

    void showHeader();
    void layoutHeader();
    HeaderRoom headerRoom() const;
    void showBooksOrAddTile();
    void createCollectionView();
    StoryBookButton *makeTile(QWidget *parent);
    void bindTile(StoryBookButton *tile, const QModelIndex &row);
    void bindAddTile(StoryBookButton *tile);
    std::shared_ptr<StoryBook> bookAt(int index) const;
    QString coverPathOf(int index) const;
    // The cover picture of that thumbnail file as kept, or null while it decodes.
    QImage coverOf(const QString &path) const;
    QRectF tileRectInView(int index) const;

    void showBookActions(int index);
    void showEditingMenu(int index);
    void showBookEditor(const std::shared_ptr<StoryBook> &book);
    void showAuthorPicker(BookAction action, const std::shared_ptr<StoryBook> &book);
    void askToDelete(int index);
    void deleteBook(int index);
    void openSelectedBookInEditor();
    void editorLeft();
    std::shared_ptr<StoryBook> selectedBook() const;
    BookActionsController::Anchor selectedBookAnchor();
    // An alert with one "OK" button.
    void showMessage(const QString &title, const QString &message);

    std::shared_ptr<StoryUser> m_user;
    std::optional<int> m_selectedBookIndex;
    bool m_editing = false;
    QSize m_collectionViewItemSize;
    PopoverTransitioningDelegate m_popoverTransitionDelegate;
    BookListModel *m_books = nullptr;
    QSize m_coverSize;
    TileGridView *m_collectionView = nullptr;
    StoryButton *m_backButton = nullptr;
    StoryButton *m_btnEdit = nullptr;
    StoryButton *m_addBookButton = nullptr;
    StoryBookButton *m_btnAddBook = nullptr;
    QWidget *m_userInfoView = nullptr;
    QLabel *m_userPhotoImageView = nullptr;
    QLabel *m_userNameLabel = nullptr;
    QString m_headerText;
    QPointer<StoryCanvasViewController> m_editor;
    BookActionsController *m_bookActions = new BookActionsController(this);
    BookPackageSaver *m_packageSaver = nullptr;
};
