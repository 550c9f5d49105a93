/*
 * Runs the author picker popup. viewDidLoad() finds the outlets and builds the models, and each
 * showing reloads the authors and creates the tile grid once. A tap on a tile passes through
 * onAuthorClicked(), guarded by m_acting, to a confirmation alert and then copyOrMove() or
 * importPackage(). Each path ends in confirm(), which reports and closes the popup; failed(),
 * which reports and lets the user pick again; or closePopup() directly. The alert callbacks hold a
 * QPointer to the controller, so they do nothing once it is gone.
 */
#include "library/AuthorsViewController.h"

#include "library/ImportRefusalText.h"
#include "library/OtherAuthorsModel.h"
#include "library/StoryBookCell.h"
#include "library/StoryLibraryViewController.h"
#include "platform/DeviceProfile.h"
#include "platform/NotificationCenter.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryButton.h"
#include "shell/StoryUtils.h"
#include "shell/TileGridView.h"
#include "store/AuthorListModel.h"
#include "store/BookPackage.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryUser.h"

#include <QFileInfo>
#include <QLabel>

#include <algorithm>

namespace {
// The done button is blue when closing finishes the popup and grey when closing would cancel a
// pending action.
const QColor kDoneBlue(52, 152, 219);
const QColor kCancelGrey(149, 165, 166);
constexpr int kGridLeftMargin = 20;
constexpr int kGridSpacing = 8;
} // namespace

AuthorsViewController *AuthorsViewController::viewControllerItself()
{
    return fromLayout<AuthorsViewController>();
}

AuthorsViewController::~AuthorsViewController() = default;

void AuthorsViewController::viewDidLoad()
{
    // Any outlet may be absent, so every later use checks the pointer first.
    m_containerView = outlet(QStringLiteral("containerView"));
    setContentView(m_containerView);
    m_titleLabel = outlet<QLabel>(QStringLiteral("titleLabel"));
    m_detailLabel = outlet<QLabel>(QStringLiteral("detailLabel"));
    if (m_titleLabel)
        m_titleLabel->setText(tr("Pick an Author"));
    if (m_detailLabel) {
        m_detailLabel->setText(tr("Please create at least one author to import your book."));
        m_detailLabel->setWordWrap(true);
    }
    m_doneButton = outlet<StoryButton>(QStringLiteral("doneButton"));
    if (m_doneButton)
        connect(m_doneButton, &QAbstractButton::clicked, this, &AuthorsViewController::onDone);
    // The grid shows m_offered, which wraps the list of all authors and can leave one of them out.
    m_authors = new AuthorListModel(StoryDataManager::sharedStoryDataManager().get(), this);
    m_offered = new OtherAuthorsModel(m_authors, this);
}

void AuthorsViewController::showEvent(QShowEvent *event)
{
    StoryPopupViewController::showEvent(event);
    // The list is read again on every showing, so authors added elsewhere appear.
    reloadUsers();
}

QSize AuthorsViewController::cellSize() const
{
    // The container's width is used when there is one; otherwise the screen's width.
    const int width = m_containerView ? m_containerView->width() : int(StoryUtils::screenWidth());
    if (DeviceProfile::current().isTablet())
        return {width / 4 - 8, 244};
    // Phones use two columns below a 568-wide screen and three otherwise: a 375-wide container
    // gives tiles 167 by 190.
    const int columns = StoryUtils::screenWidth() < 568 ? 2 : 3;
    return {width / columns - 20, 190};
}

void AuthorsViewController::reloadUsers()
{
    // A book cannot move to the author it already belongs to.
    const StoryUser *owner = m_selectedBook ? m_selectedBook->user() : nullptr;
    // Only a Move with a known owner hands that owner's id to the filter; every other case passes
    // an empty QString.
    m_offered->leaveOut(m_bookAction == BookAction::Move && owner ? owner->_id() : QString());
    StoryDataManager::sharedStoryDataManager()->loadUsers();
    // The grid is built once, on the first reload that has a container to hold it.
    if (!m_grid && m_containerView)
        createCollectionView();
    showWhetherThereAreAuthors();
}

void AuthorsViewController::createCollectionView()
{
    m_grid = new TileGridView(m_containerView);
    m_grid->setObjectName(QStringLiteral("collectionView"));
    m_grid->setAccessibleName(tr("Authors"));
    // The grid starts 8 pixels below the title and leaves the bottom 70 pixels of the container
    // free.
    const int top = m_titleLabel ? m_titleLabel->geometry().bottom() + 8 : 0;
    const int bottom = m_containerView->height() - 70;
    m_grid->setGeometry(0, top, m_containerView->width(), bottom - top);
    m_grid->setCellSize(cellSize());
    m_grid->setSpacing(kGridSpacing);
    m_grid->setGridMargins(QMargins(kGridLeftMargin, 0, 0, 0));
    m_grid->setColumnAlignment(Qt::AlignLeft);
    // Every tile comes from makeCell(), so the filler can treat it as a StoryBookCell.
    m_grid->setTiles([this](QWidget *parent) { return makeCell(parent); },
                     [](QWidget *tile, const QModelIndex &row) { static_cast<StoryBookCell *>(tile)->showAuthor(row); });
    m_grid->setModel(m_offered);
    // Any change in the grid's rows updates the labels and the button.
    connect(m_grid, &TileGridView::rowsChanged, this, &AuthorsViewController::showWhetherThereAreAuthors);
}

StoryBookCell *AuthorsViewController::makeCell(QWidget *parent)
{
    auto *cell = new StoryBookCell(parent);
    cell->resize(cellSize());
    // The click asks the grid which cell the tile shows at that moment, since a tile can show
    // different rows over time.
    connect(cell, &QAbstractButton::clicked, this,
            [this, cell] { onAuthorClicked(m_offered->authorAt(m_grid->cellOfTile(cell))); });
    return cell;
}

QList<StoryBookCell *> AuthorsViewController::cells() const
{
    QList<StoryBookCell *> shown;
    if (!m_grid)
        return shown;
    // Only the tiles the grid has laid out are returned, in the grid's order.
    const QList<int> laidOut = m_grid->laidOutCells();
    for (int cell : laidOut)
        shown.append(static_cast<StoryBookCell *>(m_grid->tileAt(cell)));
    return shown;
}

void AuthorsViewController::showWhetherThereAreAuthors()
{
    const bool none = m_offered->rowCount() == 0;
    const bool moving = m_bookAction == BookAction::Move;
    if (m_titleLabel) {
        const QString noneTitle = moving ? tr("No Other Authors") : tr("No Authors");
        m_titleLabel->setText(none ? noneTitle : tr("Pick an Author"));
    }
    if (m_detailLabel) {
        m_detailLabel->setText(moving ? tr("Please create another author to move this book to.")
                                      : tr("Please create at least one author to import your book."));
        m_detailLabel->setVisible(none);
    }
    if (m_doneButton) {
        // Until an author is picked nothing has been done: closing cancels.
        const bool pending = m_bookAction != BookAction::None && !none;
        m_doneButton->setText(pending ? tr("Cancel") : tr("Done"));
        m_doneButton->setAccessibleName(m_doneButton->text());
        m_doneButton->setButtonColor(pending ? kCancelGrey : kDoneBlue);
    }
    if (m_grid)
        m_grid->setVisible(!none);
}

void AuthorsViewController::onDone()
{
    closePopup();
}

void AuthorsViewController::onAuthorClicked(const std::shared_ptr<StoryUser> &author)
{
    // m_acting blocks a second tap while an alert or an operation is under way; it is cleared by
    // the alerts' Cancel and by failed().
    if (!author || m_acting || isClosing())
        return;
    m_acting = true;
    // The books are loaded first so that a later check of the author's books sees them.
    author->loadBooks();
    switch (m_bookAction) {
    case BookAction::Import:
        askToReplaceOrImport(author);
        break;
    case BookAction::Copy:
    case BookAction::Move:
        askToCopyOrMove(author);
        break;
    // For any other action a tap just closes the popup.
    default:
        closePopup();
        break;
    }
}

void AuthorsViewController::askToCopyOrMove(const std::shared_ptr<StoryUser> &author)
{
    if (!m_selectedBook) {
        closePopup();
        return;
    }
    const bool copying = m_bookAction == BookAction::Copy;
    const QString title = m_selectedBook->title();
    const QString question = copying ? tr("Copy \"%1\" to %2?").arg(title, author->name())
                                     : tr("Move \"%1\" to %2?").arg(title, author->name());
    auto *alert = StoryAlertController::alertControllerWithTitle(question, QString(), StoryAlertController::Style::Alert);
    // The alert may outlive the controller; each callback checks the pointer before touching it.
    QPointer<AuthorsViewController> self(this);
    // The captured shared_ptr keeps the author alive until a choice is made.
    alert->addAction(copying ? tr("Copy") : tr("Move"), StoryAlertController::ActionStyle::Default, [self, author] {
        if (self)
            self->copyOrMove(*author);
    });
    alert->addAction(tr("Cancel"), StoryAlertController::ActionStyle::Cancel, [self] {
        if (self)
            self->m_acting = false;
    });
    alert->presentFrom(this);
}

void AuthorsViewController::copyOrMove(StoryUser &author)
{
    StoryUser *source = m_selectedBook ? m_selectedBook->user() : nullptr;
    if (!source) {
        closePopup();
        return;
    }
    const bool copying = m_bookAction == BookAction::Copy;
    // This check runs even though the owner is already filtered out of the grid; failed() lets the
    // user pick another author.
    if (!copying && source->_id() == author._id()) {
        failed(tr("Couldn't move the book"), tr("The book already belongs to %1.").arg(author.name()));
        return;
    }
    const bool done = copying ? source->copyWithBook(m_selectedBook, &author)
                              : source->moveWithBook(m_selectedBook, &author);
    if (!done) {
        // A failed move is explained in this order: a folder named after the book already in the
        // target, then the target's write error, then the source's, then a general message.
        const bool inTheWay = !copying && QFileInfo::exists(author.basePath() + QLatin1Char('/') + m_selectedBook->_id());
        const QString reason = inTheWay ? tr("%1 already has a folder of this book's name; nothing was moved.").arg(author.name())
                               : !author.writeError().isEmpty() ? author.writeError()
                               : !source->writeError().isEmpty() ? source->writeError()
                                                                 : tr("The book's files could not be copied.");
        failed(copying ? tr("Couldn't copy the book") : tr("Couldn't move the book"), reason);
        return;
    }
    // The library is told to refresh only after a copy or move that succeeded.
    NotificationCenter::defaultCenter().post(StoryLibraryViewController::refreshBooksNotification);
    confirm(copying ? tr("Book Copied!") : tr("Book Moved!"));
}

void AuthorsViewController::askToReplaceOrImport(const std::shared_ptr<StoryUser> &author)
{
    // An import of a book the author already has replaces it whole.
    const QString bookId = QFileInfo(m_importedBookUrl).completeBaseName();
    const auto &books = author->books();
    const auto found = std::find_if(books.begin(), books.end(), [&bookId](const auto &book) { return book->_id() == bookId; });
    // A null pointer here means the author has no book with that id, so the import goes ahead
    // without asking.
    const std::shared_ptr<StoryBook> existing = found != books.end() ? *found : nullptr;
    if (!existing) {
        importPackage(*author);
        return;
    }
    auto *alert = StoryAlertController::alertControllerWithTitle(
        tr("Replace \"%1\"?").arg(existing->title()),
        tr("%1 already has this book. Importing it again replaces that book and all its pages.").arg(author->name()),
        StoryAlertController::Style::Alert);
    QPointer<AuthorsViewController> self(this);
    alert->addAction(tr("Replace"), StoryAlertController::ActionStyle::Destructive, [self, author] {
        if (self)
            self->importPackage(*author);
    });
    alert->addAction(tr("Cancel"), StoryAlertController::ActionStyle::Cancel, [self] {
        if (self)
            self->m_acting = false;
    });
    alert->presentFrom(this);
}

void AuthorsViewController::importPackage(StoryUser &author)
{
    const BookPackage::ImportResult result = BookPackage::importInto(author, m_importedBookUrl);
    // On refusal the popup closes instead of letting another author be tried.
    if (!result) {
        // The same file will not import into another author either.
        showMessage(ImportRefusalText::title(result.refusal), ImportRefusalText::message(result.refusal));
        closePopup();
        return;
    }
    confirm(tr("Book Imported!"));
}

void AuthorsViewController::confirm(const QString &message)
{
    // The confirmation lives in the window, so it stays over the library
    // once the picker has gone.
    showMessage(message, QString());
    // The message is presented before the popup closes.
    closePopup();
}

void AuthorsViewController::failed(const QString &title, const QString &reason)
{
    // The popup stays open and taps are accepted again, so another author can be chosen.
    m_acting = false;
    showMessage(title, reason);
}

void AuthorsViewController::showMessage(const QString &title, const QString &message)
{
    auto *alert = StoryAlertController::alertControllerWithTitle(title, message, StoryAlertController::Style::Alert);
    // OK only dismisses the alert; it has no action of its own.
    alert->addAction(tr("OK"), StoryAlertController::ActionStyle::Default);
    alert->presentFrom(this);
}
