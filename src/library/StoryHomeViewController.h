#pragma once

#include "library/StoryAuthorButton.h"
#include "library/StoryCreateAuthorViewController.h"
#include "shell/PopoverTransitioningDelegate.h"
#include "shell/StoryViewController.h"

#include <QAbstractButton>
#include <QPointer>
#include <QSizeF>

#include <memory>

class AuthorListModel;
class QModelIndex;
class StoryButton;
class StoryDataManager;
class StoryHomeCell;
class StoryProgressOverlay;
class TileGridView;

// The first screen: every author as a tile with a round portrait and the
// name; a tap opens the author's books. From here authors are added, and in
// editing mode (behind the adult gate) renamed, given another photo or
// deleted with all of their books. The authors are read from disk again
// every time the screen appears.
class StoryHomeViewController : public StoryViewController
{
    Q_OBJECT
public:
    static constexpr qreal itemHeight = 244;
    static constexpr int gridTop = 80;
    static constexpr int gridBottomMargin = 10;
    static constexpr int gridSpacing = 10;
    static constexpr qreal addTileBelowMiddle = 40;

    static StoryHomeViewController *viewControllerItself();
    StoryHomeViewController();
    ~StoryHomeViewController() override;

    void actionCreate();
    void actionEdit();
    void actionGrownUp();
    void setEditing(bool editing);
    bool isEditing() const { return m_editing; }

    // Write what the author editor reported, under the progress overlay.
    void createAuthor(const QString &name, const QImage &photo);
    void updateAuthor(const std::shared_ptr<StoryUser> &user, const QString &name, const QImage &photo);

    // Reads the authors from disk again, leaves editing mode and shows them.
    void viewWillAppear();

    TileGridView *collectionView() const { return m_collectionView; }
    // The tile of the author in that row of the grid, once it is on screen.
    StoryHomeCell *cellAt(int row) const;
    QSizeF collectionViewItemSize() const { return m_collectionViewItemSize; }
    StoryCreateAuthorViewController *createController() const;
    StoryAuthorButton *updatedAuthorButton() const;

    // The tile size for the current device's screen.
    static QSizeF itemSizeForScreen();

Q_SIGNALS:
    // An author was created or changed, or it failed (and an alert says so).
    void authorSaved();

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;

private:
    void showAuthorsOrAddTile();
    void createCollectionView();
    StoryHomeCell *makeCell(QWidget *parent);
    void placeAddAuthorTile();
    void authorTapped(StoryHomeCell *cell);
    void removeTapped(StoryHomeCell *cell);
    void showNewPhoto(const StoryUser &user, const QImage &photo);
    void presentAuthorEditor(const std::shared_ptr<StoryUser> &user);
    void presentLibrary(const std::shared_ptr<StoryUser> &user);
    void confirmRemoval(int index);
    void removeAuthor(int index);
    void openGrownUpArea();
    void applyAuthorChanges(const std::shared_ptr<StoryUser> &user, const QString &name, const QImage &photo);
    void showProblem(const QString &title, const QString &message);

    std::shared_ptr<StoryDataManager> m_root;
    std::unique_ptr<AuthorListModel> m_authors;
    TileGridView *m_collectionView = nullptr;
    QSizeF m_collectionViewItemSize;
    QPointer<StoryAuthorButton> m_updatedAuthorButton;
    QPointer<StoryCreateAuthorViewController> m_createController;
    PopoverTransitioningDelegate m_popoverDelegate;
    bool m_editing = false;

    QPointer<QAbstractButton> m_grownUpButton;
    QPointer<QWidget> m_authorsLabel;
    QPointer<StoryButton> m_editAuthorButton;
    QPointer<QAbstractButton> m_addAuthorButton;
    QPointer<StoryAuthorButton> m_addAuthorButtonCell;
};
