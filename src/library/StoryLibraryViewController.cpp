/*
 * Shows one author's books as a grid of tiles under a header with the author's round portrait and
 * name, and sends taps on tiles to reading, sharing, editing, moving, copying, exporting or
 * deleting a book. viewDidLoad finds the layout's buttons, builds the grid and listens for
 * thumbnails and notifications. setUser then swaps in a book model for that author, and each show
 * the app itself triggers reloads the author's books from disk. The grid's rowsChanged signal
 * drives showBooksOrAddTile, which switches between the grid and a lone add tile. Editing mode,
 * entered through the adult gate, shows each tile's remove button and changes what a tap does.
 * Alerts and delayed calls hold a QPointer to the controller, so they do nothing once it is gone.
 */
#include "library/StoryLibraryViewController.h"

#include "editor/StoryCanvasViewController.h"
#include "grownup/AdultGate.h"
#include "library/AuthorsViewController.h"
#include "library/BookPackageSaver.h"
#include "library/PackageDropTarget.h"
#include "library/RecoveredListAlert.h"
#include "library/StoryBookButton.h"
#include "library/StoryBookPopoverViewController.h"
#include "library/StoryCreateBookViewController.h"
#include "platform/DeviceProfile.h"
#include "platform/Logging.h"
#include "platform/NotificationCenter.h"
#include "shell/ReviewActivity.h"
#include "shell/Resources.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryButton.h"
#include "shell/StoryUtils.h"
#include "shell/ThumbnailCache.h"
#include "shell/TileGridView.h"
#include "store/BookListModel.h"
#include "store/StoryBook.h"
#include "store/StoryUser.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>

namespace {
// The Edit button's colour while editing is on and it reads Done; kEditBlue is its colour
// otherwise.
const QColor kEditingGreen(46, 204, 113);
const QColor kEditBlue(52, 152, 219);
// The grid starts kGridTop down and is the screen height less kGridBottomMargin tall: on a
// 768-high screen it spans y 80 to 758.
constexpr int kGridTop = 80;
constexpr int kGridBottomMargin = 90;
// The space kept between the header and the buttons beside it.
constexpr int kHeaderButtonGap = 8;
// The name of a notification whose object says what was saved; savedCameraRollSuccessful turns it
// into a message.
const QString kSaveToCameraRoll = QStringLiteral("SaveToCameraRoll");

bool onTablet()
{
    return DeviceProfile::current().isTablet();
}

// Draws the picture into a transparent circle at the resources' picture scale. The picture is
// scaled to cover the whole square with its aspect ratio kept, centred, and the overflow is
// clipped by the circle. For example, a 200x100 picture in a 50x50 circle is drawn 100x50 at x
// -25, so only its middle half shows.
QPixmap circular(const QPixmap &picture, QSize size)
{
    QPixmap round(size * Resources::pictureScale);
    round.setDevicePixelRatio(Resources::pictureScale);
    round.fill(Qt::transparent);
    QPainter painter(&round);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(QRectF(QPointF(), QSizeF(size)));
    painter.setClipPath(circle);
    const QSizeF filled = QSizeF(picture.size()).scaled(QSizeF(size), Qt::KeepAspectRatioByExpanding);
    const QRectF target(QPointF((size.width() - filled.width()) / 2, (size.height() - filled.height()) / 2), filled);
    painter.drawPixmap(target, picture, QRectF(picture.rect()));
    return round;
}
} // namespace

// Registers the book tile for layouts first, then builds the controller from its layout.
StoryLibraryViewController *StoryLibraryViewController::viewControllerItself()
{
    StoryBookButton::registerInLayouts();
    return StoryViewController::fromLayout<StoryLibraryViewController>();
}

StoryLibraryViewController::~StoryLibraryViewController() = default;

// For example, "Ana" gives "Ana's Books"; a translation may place the name elsewhere.
QString StoryLibraryViewController::headerText(const QString &name)
{
    return tr("%1's Books").arg(name);
}

void StoryLibraryViewController::viewDidLoad()
{
    PackageDropTarget::install(this);
    m_packageSaver = new BookPackageSaver(this);
    m_backButton = outlet<StoryButton>(QStringLiteral("backButton"));
    m_btnEdit = outlet<StoryButton>(QStringLiteral("btnEdit"));
    m_addBookButton = outlet<StoryButton>(QStringLiteral("addBookButton"));
    m_btnAddBook = outlet<StoryBookButton>(QStringLiteral("btnAddBook"));
    m_userInfoView = outlet(QStringLiteral("userInfoView"));
    m_userPhotoImageView = outlet<QLabel>(QStringLiteral("userPhotoImageView"));
    m_userNameLabel = outlet<QLabel>(QStringLiteral("userNameLabel"));
    // Plain text, so markup characters in an author's name are shown as typed rather than read as
    // rich text.
    if (m_userNameLabel)
        m_userNameLabel->setTextFormat(Qt::PlainText);

    // Each button with its title and the slot its click runs. Outlets the layout lacks are null
    // and are skipped.
    const std::tuple<QAbstractButton *, QString, void (StoryLibraryViewController::*)()> buttons[] = {
        {m_backButton, tr("Back"), &StoryLibraryViewController::actionBack},
        {m_addBookButton, tr("Add Book"), &StoryLibraryViewController::actionAddBook},
        {m_btnEdit, tr("Edit"), &StoryLibraryViewController::actionEdit},
        {m_btnAddBook, tr("Add Book"), &StoryLibraryViewController::actionAddBook},
    };
    for (const auto &[button, title, action] : buttons) {
        if (!button)
            continue;
        // The phone's top buttons keep their layout's symbols.
        const bool symbolButton = !onTablet() && (button == m_backButton || button == m_addBookButton);
        // btnAddBook gets its label through setName below, not as button text. Symbol buttons keep
        // their icon but still get an accessible name.
        if (button != m_btnAddBook && !symbolButton)
            button->setText(title);
        button->setAccessibleName(title);
        connect(button, &QAbstractButton::clicked, this, action);
    }
    if (m_btnAddBook) {
        m_btnAddBook->setName(tr("Add Book"));
        m_btnAddBook->setPhoto(Resources::picture(QStringLiteral("book_avatar.png")).toImage());
    }

    const qreal width = StoryUtils::screenWidth();
    // Phones narrower than 568 get two columns and everything else three. A tile is a column's
    // width less 8, and 280 high on tablets or 190 on phones: a 375-wide phone gives int(187.5) -
    // 8 = 179 wide.
    const int columns = !onTablet() && width < 568 ? 2 : 3;
    m_collectionViewItemSize = QSize(int(width / columns) - 8, onTablet() ? 280 : 190);
    // Covers are requested in device pixels, so they stay sharp on dense screens.
    m_coverSize = StoryBookButton::photoSize() * Resources::pictureScale;
    // When a thumbnail finishes, each laid-out cell whose cover path matches is bound again so it
    // shows the picture. Cells past the model's rows, such as the trailing add tile, are skipped.
    connect(&ThumbnailCache::shared(), &ThumbnailCache::thumbnailReady, this, [this](const QString &path) {
        if (!m_books)
            return;
        for (int cell : m_collectionView->laidOutCells()) {
            if (cell < m_books->rowCount() && coverPathOf(cell) == path)
                m_collectionView->rebindCell(cell);
        }
    });
    createCollectionView();

    // Reloads the books when the refresh notification is posted, and confirms saves to the camera
    // roll.
    connect(&NotificationCenter::defaultCenter(), &NotificationCenter::posted, this,
            [this](const QString &name, const QVariant &object) {
                if (name == refreshBooksNotification)
                    refreshBooks();
                else if (name == kSaveToCameraRoll)
                    savedCameraRollSuccessful(object);
            });
    // Sets the Edit button's title and colour and binds the tiles with their remove buttons
    // hidden.
    setEditing(false);
}

// The old model is replaced and the grid is pointed at the new one before the header is drawn. The
// disk is read here only if the screen is already visible; otherwise the next showEvent reads it.
void StoryLibraryViewController::setUser(const std::shared_ptr<StoryUser> &user)
{
    m_user = user;
    delete m_books;
    m_books = new BookListModel(user.get(), this);
    m_collectionView->setModel(m_books);
    showHeader();
    if (isVisible())
        refreshBooks();
}

void StoryLibraryViewController::showEvent(QShowEvent *event)
{
    StoryViewController::showEvent(event);
    layoutHeader();
    // Spontaneous show events come from the window system, for example a window being restored;
    // only shows the app triggers reload the books.
    if (!event->spontaneous())
        refreshBooks();
}

void StoryLibraryViewController::showHeader()
{
    if (!m_user)
        return;
    if (m_userPhotoImageView) {
        QPixmap photo = QPixmap::fromImage(m_user->photo());
        // An author without a photo gets the bundled picture instead.
        if (photo.isNull())
            photo = Resources::picture(QStringLiteral("user_anoymous"));
        m_userPhotoImageView->setPixmap(circular(photo, m_userPhotoImageView->size()));
        m_userPhotoImageView->setAccessibleName(tr("Portrait of %1").arg(m_user->name()));
    }
    if (!m_userNameLabel)
        return;
    // Kept so that layoutHeader can elide it again whenever the size changes.
    m_headerText = headerText(m_user->name());
    m_userNameLabel->setAccessibleName(m_headerText);
    layoutHeader();
}

// The header (portrait and name) grows with the name around the screen's
// centre; a long name shifts it within the room between the back button and
// the buttons on the right, and the name is elided where that room ends. The
// portrait leads the name: at its left, or at its right in a language
// written right to left.
void StoryLibraryViewController::layoutHeader()
{
    // There is nothing to lay out until showHeader has set the text and the header has a parent.
    if (m_headerText.isEmpty() || !m_userNameLabel || !m_userInfoView || !m_userInfoView->parentWidget())
        return;
    QWidget *bar = m_userInfoView->parentWidget();
    const HeaderRoom room = headerRoom();
    // The portrait and the gap before the name, whichever side they are on.
    const int lead = m_userInfoView->width() - m_userNameLabel->width();
    // At least one pixel more than the lead, so the name's room is never negative even when the
    // buttons leave no space.
    const int widest = qMax(lead + 1, room.right - room.left);
    const QFontMetrics metrics(m_userNameLabel->font());
    const QString shown = metrics.elidedText(m_headerText, Qt::ElideRight, widest - lead);
    m_userNameLabel->setText(shown);
    // Just wide enough for the lead and the shown name, and never wider than the room.
    const int width = qMin(widest, lead + metrics.horizontalAdvance(shown) + 1);
    const int centred = bar->width() / 2 - width / 2;
    // Centred on the bar, then pushed inside the room; when the header fills the room both bounds
    // equal room.left. With a bar 1024 wide and a room from 60 to 900, a width of 300 stays at
    // 362. A width of 840 would centre at 92 and is capped at 900 - 840 = 60.
    const int left = qBound(room.left, centred, qMax(room.left, room.right - width));
    m_userInfoView->setGeometry(left, m_userInfoView->y(), width, m_userInfoView->height());
    const QRect header(0, 0, width, m_userInfoView->height());
    const Qt::LayoutDirection direction = m_userInfoView->layoutDirection();
    // visualRect mirrors the rect inside the header for right-to-left layouts, so the name follows
    // the lead on whichever side the portrait is.
    m_userNameLabel->setGeometry(QStyle::visualRect(
        direction, header, QRect(lead, m_userNameLabel->y(), width - lead, m_userNameLabel->height())));
    if (m_userPhotoImageView) {
        const QRect portrait(0, m_userPhotoImageView->y(), m_userPhotoImageView->width(), m_userPhotoImageView->height());
        m_userPhotoImageView->setGeometry(QStyle::visualRect(direction, header, portrait));
    }
}

// Between the back button and the leftmost button on the right, in the
// coordinates of the header's parent.
StoryLibraryViewController::HeaderRoom StoryLibraryViewController::headerRoom() const
{
    QWidget *bar = m_userInfoView->parentWidget();
    // Starts as the whole bar; each visible button narrows the side it lies on.
    HeaderRoom room{0, bar->width()};
    for (QWidget *button : {static_cast<QWidget *>(m_backButton), static_cast<QWidget *>(m_addBookButton),
                            static_cast<QWidget *>(m_btnEdit)}) {
        if (!button || button->isHidden())
            continue;
        // The button's rect is mapped through the window into the bar's coordinates, because the
        // buttons need not have the bar as their parent.
        const QRect shown(bar->mapFrom(window(), button->mapTo(window(), QPoint(0, 0))), button->size());
        // A button whose centre lies left of the bar's middle bounds the room from the left; any
        // other bounds it from the right. Both keep the gap.
        if (shown.center().x() < bar->width() / 2)
            room.left = qMax(room.left, shown.right() + 1 + kHeaderButtonGap);
        else
            room.right = qMin(room.right, shown.left() - kHeaderButtonGap);
    }
    return room;
}

void StoryLibraryViewController::resizeEvent(QResizeEvent *event)
{
    StoryViewController::resizeEvent(event);
    // A new width changes the room, so the name is elided and centred again.
    layoutHeader();
}

void StoryLibraryViewController::refreshBooks()
{
    if (!m_user)
        return;
    // A false return is only logged with the author's write error. The recovered-list alert below
    // still runs.
    if (!m_user->loadBooks())
        qCWarning(lcLibrary) << "author's file not rewritten:" << m_user->writeError();
    RecoveredListAlert::tellAboutBooks(this, *m_user);
}

// Runs whenever the grid's rows change. With no books, editing is left, the grid is hidden and the
// lone add tile is centred 20 below the screen's middle. Edit is disabled because there is nothing
// to edit.
void StoryLibraryViewController::showBooksOrAddTile()
{
    const int count = m_books ? m_books->rowCount() : 0;
    if (count > 0) {
        m_collectionView->show();
        if (m_btnAddBook)
            m_btnAddBook->hide();
        if (m_btnEdit)
            m_btnEdit->setEnabled(true);
        return;
    }
    setEditing(false);
    m_collectionView->hide();
    if (m_btnAddBook) {
        m_btnAddBook->show();
        // On a 768-high screen, a 190-high tile gets its top at 384 + 20 - 95 = 309.
        m_btnAddBook->move(m_btnAddBook->x(), int(StoryUtils::screenHeight() / 2 + 20) - m_btnAddBook->height() / 2);
    }
    if (m_btnEdit)
        m_btnEdit->setEnabled(false);
}

void StoryLibraryViewController::createCollectionView()
{
    // The grid stays hidden until showBooksOrAddTile finds books. It is stacked under btnAddBook
    // so that the lone add tile stays on top.
    m_collectionView = new TileGridView(view());
    m_collectionView->setObjectName(QStringLiteral("collectionView"));
    m_collectionView->setAccessibleName(tr("Books"));
    m_collectionView->setGeometry(0, kGridTop, int(StoryUtils::screenWidth()),
                                  int(StoryUtils::screenHeight()) - kGridBottomMargin);
    m_collectionView->hide();
    if (m_btnAddBook)
        m_collectionView->stackUnder(m_btnAddBook);
    m_collectionView->setCellSize(m_collectionViewItemSize);
    m_collectionView->setColumnAlignment(Qt::AlignHCenter);
    // Tiles are made by makeTile and bound to a row by bindTile. rebindTiles runs bindTile again
    // for every tile.
    m_collectionView->setTiles([this](QWidget *parent) { return makeTile(parent); },
                               [this](QWidget *tile, const QModelIndex &row) {
                                   bindTile(static_cast<StoryBookButton *>(tile), row);
                               });
    // A trailing add tile after the last book. Its clicks arrive with a row past the model, and
    // actionClickBook sends them to actionAddBook.
    m_collectionView->setTrailingTile([this](QWidget *tile) { bindAddTile(static_cast<StoryBookButton *>(tile)); });
    connect(m_collectionView, &TileGridView::rowsChanged, this, &StoryLibraryViewController::showBooksOrAddTile);
}

// Tiles copy the add tile's title colour. The row is looked up at click time, not when the tile is
// made, because a tile can later be bound to another row.
StoryBookButton *StoryLibraryViewController::makeTile(QWidget *parent)
{
    auto *tile = new StoryBookButton(parent);
    if (m_btnAddBook)
        tile->setTitleColor(m_btnAddBook->titleColor());
    connect(tile, &QAbstractButton::clicked, this, [this, tile] { actionClickBook(m_collectionView->cellOfTile(tile)); });
    connect(tile->removeButton(), &QAbstractButton::clicked, this,
            [this, tile] { actionRemoveBook(m_collectionView->cellOfTile(tile)); });
    return tile;
}

// A missing author or an index out of range gives nullptr rather than failing.
std::shared_ptr<StoryBook> StoryLibraryViewController::bookAt(int index) const
{
    if (!m_user || index < 0 || index >= m_user->books().size())
        return nullptr;
    return m_user->books().at(index);
}

QString StoryLibraryViewController::coverPathOf(int index) const
{
    return m_books->data(m_books->index(index), StoreRole::ThumbnailPath).toString();
}

// An empty path gives a null image; otherwise the cache's thumbnail at the tile's device-pixel
// size, in its filled mode.
QImage StoryLibraryViewController::coverOf(const QString &path) const
{
    if (path.isEmpty())
        return {};
    return ThumbnailCache::shared().thumbnail(path, m_coverSize, ThumbnailCache::filled());
}

void StoryLibraryViewController::bindTile(StoryBookButton *tile, const QModelIndex &row)
{
    tile->setName(row.data(StoreRole::Title).toString());
    tile->setCover(row.data(StoreRole::CoverColor).toInt());
    tile->setPhoto(coverOf(row.data(StoreRole::ThumbnailPath).toString()));
    QAbstractButton *remove = tile->removeButton();
    remove->setAccessibleName(tr("Remove %1").arg(tile->accessibleName()));
    // Remove buttons show only in editing mode; setEditing rebinds every tile so this is
    // rechecked.
    remove->setVisible(m_editing);
}

void StoryLibraryViewController::bindAddTile(StoryBookButton *tile)
{
    tile->setName(tr("Add Book"));
    tile->setCover(1);
    tile->setPhoto(Resources::picture(QStringLiteral("book_avatar.png")).toImage());
    // The add tile never has a remove button.
    tile->removeButton()->hide();
}

// Scrolls the row into view first so its tile exists, and returns an empty rect if the grid still
// has none. The rect is in this controller's coordinates.
QRectF StoryLibraryViewController::tileRectInView(int index) const
{
    m_collectionView->scrollToCell(index);
    if (QWidget *tile = m_collectionView->tileAt(index))
        return {tile->mapTo(this, QPoint(0, 0)), QSizeF(tile->size())};
    return {};
}

void StoryLibraryViewController::actionBack()
{
    dismissViewController();
}

void StoryLibraryViewController::actionAddBook()
{
    showBookEditor(nullptr);
}

void StoryLibraryViewController::actionEdit()
{
    // Leaving editing needs no gate but entering it does. The callback checks that the controller
    // still exists, since the gate may answer later.
    if (m_editing) {
        setEditing(false);
        return;
    }
    QPointer<StoryLibraryViewController> self(this);
    AdultGate::guard(this, AdultGate::Ask::WhenArmed, [self] {
        if (self)
            self->setEditing(true);
    });
}

void StoryLibraryViewController::setEditing(bool editing)
{
    m_editing = editing;
    if (m_btnEdit) {
        m_btnEdit->setText(editing ? tr("Done") : tr("Edit"));
        m_btnEdit->setAccessibleName(m_btnEdit->text());
        m_btnEdit->setButtonColor(editing ? kEditingGreen : kEditBlue);
    }
    m_collectionView->rebindTiles();
}

// Tags at or past the book count are the trailing add tile. Outside editing, a tap offers the
// book's actions. In editing, a tablet gets a menu and a phone goes straight to the book editor.
void StoryLibraryViewController::actionClickBook(int tag)
{
    const int count = m_books ? m_books->rowCount() : 0;
    if (tag >= count) {
        actionAddBook();
        return;
    }
    if (tag < 0)
        return;
    // Remembered because carryOutBookAction runs later and reads the book through this index.
    m_selectedBookIndex = tag;
    if (!m_editing)
        showBookActions(tag);
    else if (onTablet())
        showEditingMenu(tag);
    else
        showBookEditor(bookAt(tag));
}

void StoryLibraryViewController::actionRemoveBook(int tag)
{
    askToDelete(tag);
}

void StoryLibraryViewController::showBookActions(int index)
{
    auto *popover = StoryBookPopoverViewController::viewControllerItself();
    // The popover reports the chosen action, and carryOutBookAction carries it out on the selected
    // book.
    connect(popover, &StoryBookPopoverViewController::bookActionChosen, this,
            &StoryLibraryViewController::carryOutBookAction);
    const QRectF tile = tileRectInView(index);
    popover->presentFromLibrary(this, bookAt(index), tile, coverOf(coverPathOf(index)));
}

void StoryLibraryViewController::showEditingMenu(int index)
{
    // Captured now, so each menu action works on this book. Delete instead captures the index, and
    // askToDelete looks the book up again.
    const auto book = bookAt(index);
    auto *sheet = StoryAlertController::alertControllerWithTitle(QString(), QString(),
                                                                 StoryAlertController::Style::ActionSheet);
    QPointer<StoryLibraryViewController> self(this);
    sheet->addAction(tr("Rename/Cover"), StoryAlertController::ActionStyle::Default, [self, book] {
        if (self)
            self->showBookEditor(book);
    });
    sheet->addAction(tr("Move"), StoryAlertController::ActionStyle::Default, [self, book] {
        if (self)
            self->showAuthorPicker(BookAction::Move, book);
    });
    sheet->addAction(tr("Copy"), StoryAlertController::ActionStyle::Default, [self, book] {
        if (self)
            self->showAuthorPicker(BookAction::Copy, book);
    });
    sheet->addAction(tr("Export book package…"), StoryAlertController::ActionStyle::Default, [self, book] {
        if (self)
            self->m_packageSaver->saveBook(book);
    });
    sheet->addAction(tr("Delete"), StoryAlertController::ActionStyle::Default, [self, index] {
        if (self)
            self->askToDelete(index);
    });
    const QRectF tile = tileRectInView(index);
    // The tile rect is mapped into window coordinates for the sheet's anchor.
    sheet->presentFrom(this, QRectF(mapTo(window(), tile.topLeft().toPoint()), tile.size()));
}

void StoryLibraryViewController::showBookEditor(const std::shared_ptr<StoryBook> &book)
{
    auto *editor = StoryCreateBookViewController::viewControllerItself();
    connect(editor, &StoryCreateBookViewController::bookCreated, this, &StoryLibraryViewController::createBook);
    connect(editor, &StoryCreateBookViewController::bookUpdated, this, &StoryLibraryViewController::updateBook);
    connect(editor, &StoryCreateBookViewController::packageExportRequested, m_packageSaver, &BookPackageSaver::saveBook);
    // Both creating and updating are connected. When a book is given, its pages are loaded before
    // the editor receives it.
    if (book) {
        book->loadPages();
        editor->setBook(book);
    }
    editor->presentPopupFromViewController(this);
}

void StoryLibraryViewController::showAuthorPicker(BookAction action, const std::shared_ptr<StoryBook> &book)
{
    auto *picker = AuthorsViewController::viewControllerItself();
    picker->setBookAction(action);
    picker->setSelectedBook(book);
    picker->presentPopupFromViewController(this);
}

// Does nothing for an index with no book. Confirming deletes by index; Cancel only closes the
// alert.
void StoryLibraryViewController::askToDelete(int index)
{
    const auto book = bookAt(index);
    if (!book)
        return;
    auto *alert = StoryAlertController::alertControllerWithTitle(
        tr("Warning"), tr("Delete \"%1\"? Its pages cannot be brought back.").arg(book->title()),
        StoryAlertController::Style::Alert);
    QPointer<StoryLibraryViewController> self(this);
    alert->addAction(tr("Confirm"), StoryAlertController::ActionStyle::Destructive, [self, index] {
        if (self)
            self->deleteBook(index);
    });
    alert->addAction(tr("Cancel"), StoryAlertController::ActionStyle::Cancel);
    alert->presentFrom(this);
}

void StoryLibraryViewController::deleteBook(int index)
{
    if (!m_user)
        return;
    // On failure the author's write error is shown and the selection is kept.
    if (!m_user->removeBookWithIndex(index)) {
        showMessage(tr("The book was not deleted"), m_user->writeError());
        return;
    }
    m_selectedBookIndex.reset();
    // Editing stays on after a deletion, and the tiles are rebound.
    setEditing(true);
}

void StoryLibraryViewController::createBook(const QString &title, CoverColor color)
{
    if (!m_user)
        return;
    const auto book = m_user->addBookWithTitle(title, int(color));
    if (!book) {
        showMessage(tr("The book was not created"), m_user->writeError());
        return;
    }
    // A new book with no pages gets one empty page, so the canvas has a page to open.
    if (book->pages().isEmpty() && !book->addPageWithTitle(QString())) {
        showMessage(tr("The book has no page"), book->writeError());
        return;
    }
    ReviewActivity::report(ReviewSection::bookCreated, false);
    // The new book is selected by its position in the author's list.
    m_selectedBookIndex = int(m_user->books().indexOf(book));
    QPointer<StoryLibraryViewController> self(this);
    // Opening waits for the next event-loop pass, after the editor's bookCreated signal has
    // returned.
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->carryOutBookAction(BookAction::Edit);
    });
}

void StoryLibraryViewController::updateBook(const std::shared_ptr<StoryBook> &book, const QString &title,
                                            CoverColor color)
{
    if (!book)
        return;
    // Title, cover and save run in order and stop at the first failure. The message gives the
    // book's error, or else the author's, or else nothing.
    const bool written = book->setBookTitleWithTitle(title) && book->setBookCoverWithCover(int(color)) && book->save();
    if (!written) {
        const QString reason = !book->writeError().isEmpty() ? book->writeError()
                               : m_user                      ? m_user->writeError()
                                                             : QString();
        showMessage(tr("The book was not changed"), reason);
    }
}

void StoryLibraryViewController::carryOutBookAction(BookAction action)
{
    QPointer<StoryLibraryViewController> self(this);
    // Always deferred to the next event-loop pass, so the action uses whichever book is selected
    // then. Any other action is ignored here.
    QTimer::singleShot(0, this, [self, action] {
        if (!self)
            return;
        switch (action) {
        case BookAction::Edit:
            self->openSelectedBookInEditor();
            break;
        case BookAction::Read:
            self->m_bookActions->readBook(self->selectedBook());
            break;
        case BookAction::Share:
            self->m_bookActions->shareBook(self->selectedBook(), self->selectedBookAnchor());
            break;
        default:
            break;
        }
    });
}

void StoryLibraryViewController::openSelectedBookInEditor()
{
    const auto book = m_selectedBookIndex ? bookAt(*m_selectedBookIndex) : nullptr;
    // Does nothing without a selected book, or while an editor is already open.
    if (!book || m_editor)
        return;
    // Pages are loaded before the canvas gets the book.
    book->loadPages();
    m_editor = StoryCanvasViewController::viewControllerItself();
    m_editor->setBook(book);
    connect(m_editor, &StoryCanvasViewController::didLeave, this, &StoryLibraryViewController::editorLeft);
    connect(m_editor, &QObject::destroyed, this, &StoryLibraryViewController::editorLeft);
    presentViewController(m_editor);
}

void StoryLibraryViewController::editorLeft()
{
    // The editor rewrote pages and their thumbnails: read the books again, so
    // the tiles show the covers as they are now. Leaving is told once: an
    // editor that said it left is not heard again when it is deleted.
    // (The sender, not m_editor: when it is being deleted it is no longer
    // an editor, only a QObject.)
    if (QObject *editor = sender())
        disconnect(editor, nullptr, this, nullptr);
    refreshBooks();
}

std::shared_ptr<StoryBook> StoryLibraryViewController::selectedBook() const
{
    // nullptr when nothing is selected or the index no longer holds a book.
    return m_selectedBookIndex ? bookAt(*m_selectedBookIndex) : nullptr;
}

BookActionsController::Anchor StoryLibraryViewController::selectedBookAnchor()
{
    // The book is the one chosen now, wherever the selection goes later.
    const int index = m_selectedBookIndex.value_or(-1);
    QPointer<StoryLibraryViewController> self(this);
    // Called later, so it checks the controller again and measures the tile then, which follows
    // any scrolling. An unset selection or a missing tile gives an empty rect.
    return [self, index]() -> QRectF {
        if (!self || index < 0)
            return {};
        const QRectF tile = self->tileRectInView(index);
        if (tile.isEmpty())
            return {};
        // Window coordinates, like the editing sheet's anchor.
        return {QPointF(self->mapTo(self->window(), tile.topLeft().toPoint())), tile.size()};
    };
}

void StoryLibraryViewController::savedCameraRollSuccessful(const QVariant &what)
{
    // The object "pictures" means pictures; any other value is reported as a video.
    if (what.toString() == QLatin1String("pictures"))
        showMessage(tr("Your pictures were successfully saved"), QString());
    else
        showMessage(tr("Your video was successfully saved"), QString());
}

void StoryLibraryViewController::showMessage(const QString &title, const QString &reason)
{
    StoryAlertController::presentMessage(this, title, reason, tr("OK"));
}
