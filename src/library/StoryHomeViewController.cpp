/*
 * Home screen listing the authors. It builds a grid of author tiles over an AuthorListModel of the
 * shared data store, and when the list is empty it hides the grid and shows a single "Add Author"
 * tile in the middle of the screen. A tap on a tile opens that author's library, or the author
 * editor while in editing mode. Editing is switched on through AdultGate and switched off by
 * "Done", by a removal that succeeds, by the screen showing again, or by the list becoming empty.
 * The editor's signals come back to createAuthor() and updateAuthor(). Both write on the main
 * thread under a progress overlay, then emit authorSaved.
 */
#include "library/StoryHomeViewController.h"

#include "grownup/AdultGate.h"
#include "grownup/GrownUpViewControllerNew.h"
#include "grownup/OnboardingController.h"
#include "library/PackageDropTarget.h"
#include "library/RecoveredListAlert.h"
#include "library/StoryAuthorButton.h"
#include "library/StoryCreateAuthorViewController.h"
#include "library/StoryHomeCell.h"
#include "library/StoryLibraryViewController.h"
#include "platform/DeviceProfile.h"
#include "shell/LayoutLoader.h"
#include "shell/ReviewActivity.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryButton.h"
#include "shell/StoryProgressOverlay.h"
#include "shell/StoryUtils.h"
#include "shell/TileGridView.h"
#include "store/AuthorListModel.h"
#include "store/StoryDataManager.h"
#include "store/StoryUser.h"

#include <QLabel>
#include <QShowEvent>
#include <QTimer>

namespace {
constexpr int kOverlayFirstFrameMs = 30;
const QColor kEditingColor(46, 204, 113);
const QColor kEditColor(52, 152, 219);
} // namespace

StoryHomeViewController::StoryHomeViewController() = default;
StoryHomeViewController::~StoryHomeViewController() = default;

StoryHomeViewController *StoryHomeViewController::viewControllerItself()
{
    // Registered before the layout loads, so the layout can build its add tile as a
    // StoryAuthorButton.
    LayoutLoader::registerControl(QStringLiteral("StoryAuthorButton"),
                                  [](QWidget *parent) { return new StoryAuthorButton(parent); });
    return fromLayout<StoryHomeViewController>();
}

StoryCreateAuthorViewController *StoryHomeViewController::createController() const
{
    return m_createController;
}

StoryAuthorButton *StoryHomeViewController::updatedAuthorButton() const
{
    return m_updatedAuthorButton;
}

QSizeF StoryHomeViewController::itemSizeForScreen()
{
    const qreal width = StoryUtils::screenWidth();
    // A tablet shows four tiles across and a phone two or three. On a 375-wide phone the tile is
    // 375 / 2 - 8 = 179.5 wide; on a 667-wide one it is 667 / 3 - 8, about 214.3.
    if (DeviceProfile::current().isTablet())
        return {width * 0.25 - 8, itemHeight};
    return {width < 568 ? width / 2 - 8 : width / 3 - 8, itemHeight};
}

void StoryHomeViewController::viewDidLoad()
{
    PackageDropTarget::install(this);
    ReviewActivity::report(ReviewSection::appOpened, false);
    m_root = StoryDataManager::sharedStoryDataManager();
    m_authors = std::make_unique<AuthorListModel>(m_root.get());
    // The tile size is taken once here; the grid's cell size and each new tile use it.
    m_collectionViewItemSize = itemSizeForScreen();

    m_grownUpButton = outlet<QAbstractButton>(QStringLiteral("grownUpButton"));
    m_authorsLabel = outlet(QStringLiteral("authorsLabel"));
    m_editAuthorButton = outlet<StoryButton>(QStringLiteral("editAuthorButton"));
    m_addAuthorButton = outlet<QAbstractButton>(QStringLiteral("addAuthorButton"));
    m_addAuthorButtonCell = outlet<StoryAuthorButton>(QStringLiteral("addAuthorButtonCell"));

    if (auto *caption = qobject_cast<QLabel *>(m_authorsLabel))
        caption->setText(tr("Authors"));
    if (m_grownUpButton) {
        m_grownUpButton->setAccessibleName(tr("Grown-Ups"));
        if (DeviceProfile::current().isTablet())
            m_grownUpButton->setText(tr("Grown-Ups"));
        connect(m_grownUpButton, &QAbstractButton::clicked, this, &StoryHomeViewController::actionGrownUp);
    }
    if (m_addAuthorButton) {
        m_addAuthorButton->setAccessibleName(tr("Add Author"));
        if (DeviceProfile::current().isTablet())
            m_addAuthorButton->setText(tr("Add Author"));
        connect(m_addAuthorButton, &QAbstractButton::clicked, this, &StoryHomeViewController::actionCreate);
    }
    if (m_addAuthorButtonCell) {
        m_addAuthorButtonCell->setName(tr("Add Author"));
        connect(m_addAuthorButtonCell, &QAbstractButton::clicked, this, &StoryHomeViewController::actionCreate);
    }
    if (m_editAuthorButton)
        connect(m_editAuthorButton, &QAbstractButton::clicked, this, &StoryHomeViewController::actionEdit);
    // The grid has to exist before showAuthorsOrAddTile(), which uses it without a check.
    // setEditing(false) here only gives the Edit button its label and colour.
    createCollectionView();
    setEditing(false);
    showAuthorsOrAddTile();
}

void StoryHomeViewController::showEvent(QShowEvent *event)
{
    StoryViewController::showEvent(event);
    // Show events from the window system, such as a restored window, do not reload the authors;
    // only shows the app itself causes do.
    if (!event->spontaneous())
        viewWillAppear();
    // Once the screen has appeared, the first-run tutorial decides whether it shows.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, [this] { OnboardingController::showOnboarding(this, false); });
}

void StoryHomeViewController::viewWillAppear()
{
    // The authors are reloaded before the recovered-authors notice, so that notice sees the
    // current list.
    m_root->loadUsers();
    setEditing(false);
    RecoveredListAlert::tellAboutAuthors(this, *m_root);
}

void StoryHomeViewController::setEditing(bool editing)
{
    // The tiles are rebound only when the mode really changes, which is what shows or hides their
    // remove buttons; setting the same mode again only restyles the button.
    const bool changed = editing != m_editing;
    m_editing = editing;
    if (m_editAuthorButton) {
        const QString title = editing ? tr("Done") : tr("Edit");
        m_editAuthorButton->setText(title);
        m_editAuthorButton->setAccessibleName(title);
        m_editAuthorButton->setButtonColor(editing ? kEditingColor : kEditColor);
    }
    if (changed && m_collectionView)
        m_collectionView->rebindTiles();
}

void StoryHomeViewController::showAuthorsOrAddTile()
{
    const bool empty = m_authors->rowCount() == 0;
    m_collectionView->setVisible(!empty);
    if (empty) {
        placeAddAuthorTile();
        // With no authors there is nothing left to edit, and the Edit button is disabled below.
        if (m_editing)
            setEditing(false);
    }
    if (m_addAuthorButtonCell)
        m_addAuthorButtonCell->setVisible(empty);
    if (m_editAuthorButton)
        m_editAuthorButton->setEnabled(!empty);
}

void StoryHomeViewController::placeAddAuthorTile()
{
    if (!m_addAuthorButtonCell)
        return;
    const QSize size = StoryAuthorButton::deviceSize();
    // The add tile is centred horizontally and placed addTileBelowMiddle points below the middle
    // of the screen.
    const QPoint centre(qRound(StoryUtils::screenWidth() / 2),
                        qRound(StoryUtils::screenHeight() / 2 + addTileBelowMiddle));
    // The size is halved to go from the centre to the top-left corner; for a 150 x 180 tile that
    // is 75 left and 90 up.
    m_addAuthorButtonCell->setGeometry(QRect(centre - QPoint(size.width() / 2, size.height() / 2), size));
}

void StoryHomeViewController::createCollectionView()
{
    m_collectionView = new TileGridView(view());
    m_collectionView->setObjectName(QStringLiteral("collectionView"));
    m_collectionView->setAccessibleName(tr("Authors"));
    m_collectionView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collectionView->setCellSize(m_collectionViewItemSize.toSize());
    m_collectionView->setSpacing(gridSpacing);
    m_collectionView->setColumnAlignment(Qt::AlignJustify);
    m_collectionView->setGeometry(0, gridTop, qRound(StoryUtils::screenWidth()),
                                  qRound(StoryUtils::screenHeight()) - gridTop - gridBottomMargin);
    // Keeps the add tile drawn above the grid wherever the two overlap.
    if (m_addAuthorButtonCell)
        m_collectionView->stackUnder(m_addAuthorButtonCell);
    // The binder reads m_editing when it binds, which is why setEditing() has to rebind the tiles
    // after a change.
    m_collectionView->setTiles([this](QWidget *parent) { return makeCell(parent); },
                               [this](QWidget *tile, const QModelIndex &row) {
                                   static_cast<StoryHomeCell *>(tile)->showAuthor(row, m_editing);
                               });
    m_collectionView->setModel(m_authors.get());
    // After every insert or removal the screen decides again between the grid and the lone add
    // tile.
    connect(m_collectionView, &TileGridView::rowsChanged, this, &StoryHomeViewController::showAuthorsOrAddTile);
}

StoryHomeCell *StoryHomeViewController::makeCell(QWidget *parent)
{
    auto *cell = new StoryHomeCell(parent);
    cell->resize(m_collectionViewItemSize.toSize());
    // The tile is captured rather than a row. Its current row is looked up at tap time, so a
    // reused tile reports the author it shows now.
    connect(cell, &StoryHomeCell::authorTapped, this, [this, cell] { authorTapped(cell); });
    connect(cell, &StoryHomeCell::removeTapped, this, [this, cell] { removeTapped(cell); });
    return cell;
}

StoryHomeCell *StoryHomeViewController::cellAt(int row) const
{
    return static_cast<StoryHomeCell *>(m_collectionView->tileAt(row));
}

void StoryHomeViewController::authorTapped(StoryHomeCell *cell)
{
    // A tile whose row has no author does nothing.
    const std::shared_ptr<StoryUser> user = m_authors->objectAt(m_collectionView->cellOfTile(cell));
    if (!user)
        return;
    // Remembered so that updatedAuthorButton() can return the tile that was last tapped.
    m_updatedAuthorButton = cell->authorButton();
    if (m_editing)
        presentAuthorEditor(user);
    else
        presentLibrary(user);
}

void StoryHomeViewController::presentLibrary(const std::shared_ptr<StoryUser> &user)
{
    StoryLibraryViewController *library = StoryLibraryViewController::viewControllerItself();
    library->setUser(user);
    // Coming back from the books shows the authors as they are on disk now.
    connect(library, &QObject::destroyed, this, &StoryHomeViewController::viewWillAppear);
    presentViewController(library);
}

void StoryHomeViewController::presentAuthorEditor(const std::shared_ptr<StoryUser> &user)
{
    StoryCreateAuthorViewController *editor = StoryCreateAuthorViewController::viewControllerItself();
    connect(editor, &StoryCreateAuthorViewController::authorCreated, this, &StoryHomeViewController::createAuthor);
    connect(editor, &StoryCreateAuthorViewController::authorUpdated, this, &StoryHomeViewController::updateAuthor);
    // A null user opens a blank editor for a new author.
    editor->setStoryUser(user);
    m_createController = editor;
    presentViewController(editor);
}

void StoryHomeViewController::actionCreate()
{
    presentAuthorEditor(nullptr);
}

void StoryHomeViewController::actionEdit()
{
    // Leaving editing needs no grown-up check.
    if (m_editing) {
        setEditing(false);
        return;
    }
    // The gate calls back later, so the screen is held weakly in case it is destroyed first.
    QPointer<StoryHomeViewController> self(this);
    AdultGate::guard(this, AdultGate::Ask::WhenArmed, [self] {
        if (self)
            self->setEditing(true);
    });
}

void StoryHomeViewController::actionGrownUp()
{
    QPointer<StoryHomeViewController> self(this);
    AdultGate::guard(this, AdultGate::Ask::Always, [self] {
        if (self)
            self->openGrownUpArea();
    });
}

void StoryHomeViewController::openGrownUpArea()
{
    GrownUpViewControllerNew::presentFrom(this);
}

void StoryHomeViewController::removeTapped(StoryHomeCell *cell)
{
    confirmRemoval(m_collectionView->cellOfTile(cell));
}

void StoryHomeViewController::confirmRemoval(int index)
{
    const std::shared_ptr<StoryUser> user = m_authors->objectAt(index);
    if (!user)
        return;
    auto *alert = StoryAlertController::alertControllerWithTitle(
        tr("Warning"), tr("Delete \"%1\"? Their books cannot be brought back.").arg(user->name()),
        StoryAlertController::Style::Alert);
    QPointer<StoryHomeViewController> self(this);
    // The row is captured when the alert opens; confirming removes whatever author is at that
    // index then.
    alert->addAction(tr("Confirm"), StoryAlertController::ActionStyle::Destructive, [self, index] {
        if (self)
            self->removeAuthor(index);
    });
    alert->addAction(tr("Cancel"), StoryAlertController::ActionStyle::Cancel);
    alert->presentFrom(this);
}

void StoryHomeViewController::removeAuthor(int index)
{
    // The store reports failure by returning false; the reason is then read from writeError().
    const bool removed = m_root->removeUserAtIndexWithAIndex(index);
    if (!removed) {
        showProblem(tr("The author could not be deleted"), m_root->writeError());
        return;
    }
    // Editing is left only after a successful removal; a failed one keeps the remove buttons
    // showing.
    setEditing(false);
}

void StoryHomeViewController::createAuthor(const QString &name, const QImage &photo)
{
    StoryProgressOverlay *overlay = StoryProgressOverlay::showOver(this, tr("Please wait..."));
    // The store's lists belong to the main thread, which also draws them: the
    // author is written there, once the overlay has had time to show.
    QTimer::singleShot(kOverlayFirstFrameMs, this, [this, overlay, name, photo] {
        const std::shared_ptr<StoryUser> user = m_root->addUserWithAName(name, photo);
        overlay->dismiss();
        if (user)
            ReviewActivity::report(ReviewSection::userAdded, false);
        else
            showProblem(tr("The author could not be saved"), m_root->writeError());
        // authorSaved is emitted whether or not the author was written.
        Q_EMIT authorSaved();
    });
}

void StoryHomeViewController::updateAuthor(const std::shared_ptr<StoryUser> &user, const QString &name,
                                           const QImage &photo)
{
    StoryProgressOverlay *overlay = StoryProgressOverlay::showOver(this, tr("Please wait..."));
    // Queued to the next pass of the event loop instead of a fixed delay, so the overlay is put up
    // before the write runs.
    QMetaObject::invokeMethod(
        this,
        [this, overlay, user, name, photo] {
            applyAuthorChanges(user, name, photo);
            overlay->dismiss();
            Q_EMIT authorSaved();
        },
        Qt::QueuedConnection);
}

void StoryHomeViewController::applyAuthorChanges(const std::shared_ptr<StoryUser> &user, const QString &name,
                                                 const QImage &photo)
{
    // The name is written first. If that fails the photo is not tried; if the photo then fails,
    // the new name is already written.
    if (!user->setWithUserName(name) || !user->setWithPhoto(photo)) {
        showProblem(tr("The author could not be saved"), user->writeError());
        return;
    }
    showNewPhoto(*user, photo);
}

// The author's tile shows the new photo at once, rather than the old one
// until the portrait cache has decoded the new file.
void StoryHomeViewController::showNewPhoto(const StoryUser &user, const QImage &photo)
{
    for (int row = 0; row < m_authors->rowCount(); ++row) {
        // The author is matched by object identity, not by name, so two authors with the same name
        // are never confused.
        if (m_authors->objectAt(row).get() != &user)
            continue;
        // No tile may be built for that row, for example when it is off screen; the portrait cache
        // then brings the photo when the tile is bound.
        if (StoryHomeCell *cell = cellAt(row))
            cell->authorButton()->setPhoto(photo);
        // Only one row can hold this author, so the search stops at the first match.
        return;
    }
}

void StoryHomeViewController::showProblem(const QString &title, const QString &message)
{
    auto *alert = StoryAlertController::alertControllerWithTitle(title, message, StoryAlertController::Style::Alert);
    alert->addAction(tr("OK"), StoryAlertController::ActionStyle::Default);
    alert->presentFrom(this);
}
