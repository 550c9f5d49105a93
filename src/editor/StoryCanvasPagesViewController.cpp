/*
 * A popup that lists a book's pages in a TileGridView, one StoryCanvasPagesCell per row. setBook
 * wraps the book in a PageListModel; the grid creates cells through makeCell and fills them
 * through bindCell, and every cell signal is turned into a row with rowOf at the moment it fires.
 * Opening, selecting, duplicating, deleting after a confirmation, retitling and moving rows (by
 * dragging a grip or with Alt+Up and Alt+Down) go to the book, and each failure is shown in an
 * alert that carries the write error. m_selectedPage, m_shouldScroll and m_pagesOrderChanged are
 * shared by these paths, and finish reports the first page when the order changed. While the
 * on-screen keyboard is up for a subtitle, the content slides up.
 */
#include "editor/StoryCanvasPagesViewController.h"

#include "canvas/StretchableImage.h"
#include "editor/PageRowDrag.h"
#include "editor/ReorderHandle.h"
#include "editor/StoryCanvasPagesCell.h"
#include "editor/StoryPageButton.h"
#include "platform/DeviceProfile.h"
#include "shell/LayoutLoader.h"
#include "shell/Resources.h"
#include "shell/StoryAlertController.h"
#include "shell/ThumbnailCache.h"
#include "shell/TileGridView.h"
#include "store/PageListModel.h"
#include "store/StoryBook.h"
#include "store/StoryPage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QScrollPrepareEvent>
#include <QShortcut>

namespace {
bool onTablet()
{
    return DeviceProfile::current().isTablet();
}
} // namespace

StoryCanvasPagesViewController *StoryCanvasPagesViewController::viewControllerItself()
{
    // The grid's factory is registered before fromLayout, so the layout can build the grid.
    LayoutLoader::registerControl(QStringLiteral("TileGridView"), [](QWidget *parent) { return new TileGridView(parent); });
    return fromLayout<StoryCanvasPagesViewController>();
}

StoryCanvasPagesViewController::~StoryCanvasPagesViewController() = default;

void StoryCanvasPagesViewController::viewDidLoad()
{
    StoryPopupViewController::viewDidLoad();
    wireOutlets();
    setUpTable();
    // Only moves made while the panel is open make finish report the first page.
    m_pagesOrderChanged = false;
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this,
            &StoryCanvasPagesViewController::followKeyboard);
    // Alt+Up and Alt+Down reach the panel from whichever of its controls has
    // the focus.
    for (const auto &[keys, step] : {std::pair{Qt::ALT | Qt::Key_Up, -1}, std::pair{Qt::ALT | Qt::Key_Down, 1}}) {
        auto *shortcut = new QShortcut(QKeySequence(keys), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            // Shortcuts do nothing while the popup is closing.
            if (!isClosing())
                moveFocusedRow(step);
        });
    }
}

void StoryCanvasPagesViewController::wireOutlets()
{
    m_tableView = outlet<TileGridView>(QStringLiteral("tableView"));
    m_pageManagerLabel = outlet<QLabel>(QStringLiteral("pageManagerLabel"));
    m_pagesOverlay = outlet<QLabel>(QStringLiteral("pagesOverlay"));
    m_doneButton = outlet<QAbstractButton>(QStringLiteral("doneButton"));
    m_addPageButton = outlet<QAbstractButton>(QStringLiteral("addPageButton"));
    wireTitledButton(m_doneButton, tr("Done"), &StoryCanvasPagesViewController::onBackClicked);
    wireTitledButton(m_addPageButton, tr("Add Page"), &StoryCanvasPagesViewController::actionAddPage);
    if (m_pageManagerLabel)
        m_pageManagerLabel->setText(tr("Page Manager"));
    if (m_pagesOverlay) {
        // The frame is rendered at pictureScale times the label's size, and its device pixel ratio
        // brings it back to the label's logical size, so it stays sharp.
        QPixmap frame(m_pagesOverlay->size() * Resources::pictureScale);
        frame.setDevicePixelRatio(Resources::pictureScale);
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        // The overlay picture is drawn stretched over the whole label, with overlayCaps as the
        // margin on each side.
        StretchableImage(Resources::picture(QStringLiteral("imgbtn_overlay")).toImage(),
                         QMarginsF(overlayCaps, overlayCaps, overlayCaps, overlayCaps))
            .draw(painter, QRectF(QPointF(), QSizeF(m_pagesOverlay->size())));
        painter.end();
        m_pagesOverlay->setPixmap(frame);
        // The overlay lets clicks through to the rows under it and is raised above them.
        m_pagesOverlay->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_pagesOverlay->raise();
    }
}

int StoryCanvasPagesViewController::rowHeight() const
{
    return onTablet() ? tabletRowHeight : phoneRowHeight;
}

void StoryCanvasPagesViewController::setUpTable()
{
    if (!m_tableView)
        return;
    m_tableView->setAccessibleName(tr("Pages"));
    // Rows take the whole width; the list scrolls by finger, wheel and keys.
    m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A finger's scroll is seen before the list starts it.
    m_tableView->viewport()->installEventFilter(this);
    m_tableView->viewport()->setAutoFillBackground(true);
    m_tableView->viewport()->setBackgroundRole(QPalette::Base);
    QPalette white = m_tableView->palette();
    white.setColor(QPalette::Base, Qt::white);
    m_tableView->setPalette(white);
    // The viewport takes the grid's size only once shown: no frame, no scroll bar.
    m_tableView->setCellSize(QSize(m_tableView->width(), rowHeight()));
    m_tableView->setColumnAlignment(Qt::AlignLeft);
    // makeCell builds a tile, and bindCell fills it for the row the grid gives it.
    m_tableView->setTiles([this](QWidget *parent) { return makeCell(parent); },
                          [this](QWidget *tile, const QModelIndex &row) {
                              bindCell(static_cast<StoryCanvasPagesCell *>(tile), row);
                          });
    m_rowDrag = new PageRowDrag(
        m_tableView, [this](int from, int before) { movePage(from, before > from ? before - 1 : before); }, this);
    // Thumbnails that were not ready when a row was bound arrive later through this signal.
    connect(&ThumbnailCache::shared(), &ThumbnailCache::thumbnailReady, this,
            &StoryCanvasPagesViewController::showArrivedThumbnail);
}

void StoryCanvasPagesViewController::setBook(const std::shared_ptr<StoryBook> &book)
{
    m_book = book;
    // The old model is deleted before the new one is made and handed to the grid.
    delete m_pages;
    m_pages = new PageListModel(book.get(), this);
    if (m_tableView)
        m_tableView->setModel(m_pages);
}

void StoryCanvasPagesViewController::setSelectedPage(const std::shared_ptr<StoryPage> &page)
{
    m_selectedPage = page;
    markSelectedRow();
    const int row = rowOfPage(page);
    // Only selections that do not come from a tap on a row scroll it to the middle: each tap
    // handler clears m_shouldScroll first, so the list does not jump under the child's finger.
    if (m_shouldScroll && row >= 0 && m_tableView)
        scrollToMiddle(row);
}

// The grid's own height: its viewport takes it only once shown.
void StoryCanvasPagesViewController::scrollToMiddle(int row)
{
    QScrollBar *bar = m_tableView->verticalScrollBar();
    // cellRect gives the row's top in the viewport, so adding the bar's value gives its position
    // in the content. For example, a top of 300 with a value of 100 is 400; a grid 500 high with
    // rows 80 high gives 400 - 210 = 190, and the scroll bar clamps the value to its range.
    bar->setValue(m_tableView->cellRect(row).top() + bar->value() - (m_tableView->height() - rowHeight()) / 2);
}

StoryCanvasPagesCell *StoryCanvasPagesViewController::makeCell(QWidget *parent)
{
    auto *cell = new StoryCanvasPagesCell(parent);
    cell->resize(m_tableView->cellSize());
    // The thumbnail size, in pixels, is taken once from the first cell's page button; until then
    // thumbnailOf returns null images.
    if (m_thumbnailSize.isEmpty() && cell->pageButton())
        m_thumbnailSize = cell->pageButton()->size() * Resources::pictureScale;
    // The row is looked up when the signal fires, not when the cell is made, because one cell can
    // be bound to different rows over time.
    connect(cell, &StoryCanvasPagesCell::openRequested, this, [this, cell] { openPage(rowOf(cell)); });
    connect(cell, &StoryCanvasPagesCell::selectRequested, this, [this, cell] { selectRow(rowOf(cell)); });
    connect(cell, &StoryCanvasPagesCell::duplicateRequested, this, [this, cell] { duplicatePage(rowOf(cell)); });
    connect(cell, &StoryCanvasPagesCell::removeRequested, this, [this, cell] { askToRemovePage(rowOf(cell)); });
    connect(cell, &StoryCanvasPagesCell::subtitleEdited, this,
            [this, cell](const QString &text) { setSubtitle(rowOf(cell), text); });
    if (ReorderHandle *handle = cell->reorderHandle()) {
        connect(handle, &ReorderHandle::dragStarted, this,
                [this, cell](QPoint at) { m_rowDrag->begin(rowOf(cell), at); });
        connect(handle, &ReorderHandle::dragMoved, m_rowDrag, &PageRowDrag::moveTo);
        connect(handle, &ReorderHandle::dragFinished, m_rowDrag, &PageRowDrag::finish);
        connect(handle, &ReorderHandle::dragCancelled, m_rowDrag, &PageRowDrag::cancel);
    }
    return cell;
}

void StoryCanvasPagesViewController::bindCell(StoryCanvasPagesCell *cell, const QModelIndex &row)
{
    // A row is selected when its page is the same object as m_selectedPage.
    const bool selected = m_selectedPage && m_pages->objectAt(row.row()) == m_selectedPage;
    cell->showPage(row.row(), row.data(StoreRole::Subtitle).toString(),
                   thumbnailOf(row.data(StoreRole::ThumbnailPath).toString()), selected);
}

// Missing or unreadable, a thumbnail is null and the page shows white.
QImage StoryCanvasPagesViewController::thumbnailOf(const QString &path) const
{
    // With no path, or before any cell has set the size, the image is null.
    if (path.isEmpty() || m_thumbnailSize.isEmpty())
        return {};
    return ThumbnailCache::shared().thumbnail(path, m_thumbnailSize, ThumbnailCache::fitted());
}

void StoryCanvasPagesViewController::showArrivedThumbnail(const QString &path)
{
    if (!m_tableView || !m_pages)
        return;
    // Only cells that are laid out are updated now; other rows get the thumbnail from the cache
    // when they are bound.
    const QList<int> rows = m_tableView->laidOutCells();
    for (int row : rows) {
        const auto page = m_pages->objectAt(row);
        if (page && page->coverImagePath() == path)
            static_cast<StoryCanvasPagesCell *>(m_tableView->tileAt(row))->setThumbnail(thumbnailOf(path));
    }
}

StoryCanvasPagesCell *StoryCanvasPagesViewController::cellForRow(int row)
{
    if (!m_tableView || !m_pages || row < 0 || row >= m_pages->rowCount())
        return nullptr;
    // The row is scrolled into view first, so that its tile exists when it is fetched.
    m_tableView->scrollToCell(row);
    return static_cast<StoryCanvasPagesCell *>(m_tableView->tileAt(row));
}

int StoryCanvasPagesViewController::rowOf(const QObject *cellWidget) const
{
    return m_tableView ? m_tableView->cellOfTile(qobject_cast<const QWidget *>(cellWidget)) : -1;
}

int StoryCanvasPagesViewController::rowOfPage(const std::shared_ptr<StoryPage> &page) const
{
    // This is the page's index in the book, or -1 when it is absent or there is no book.
    return m_book && page ? int(m_book->pages().indexOf(page)) : -1;
}

void StoryCanvasPagesViewController::markSelectedRow()
{
    if (!m_tableView)
        return;
    const QList<int> rows = m_tableView->laidOutCells();
    for (int row : rows) {
        auto *cell = static_cast<StoryCanvasPagesCell *>(m_tableView->tileAt(row));
        if (cell->pageButton())
            cell->pageButton()->setRowSelected(m_selectedPage && m_pages->objectAt(row) == m_selectedPage);
    }
}

void StoryCanvasPagesViewController::selectPage(const std::shared_ptr<StoryPage> &page)
{
    setSelectedPage(page);
    // A null page clears the selection without emitting a signal.
    if (page)
        Q_EMIT pageChosen(page);
}

void StoryCanvasPagesViewController::selectRow(int row)
{
    if (!m_pages || !m_pages->objectAt(row))
        return;
    m_shouldScroll = false;
    selectPage(m_pages->objectAt(row));
}

void StoryCanvasPagesViewController::openPage(int row)
{
    if (!m_pages || !m_pages->objectAt(row))
        return;
    m_shouldScroll = false;
    selectPage(m_pages->objectAt(row));
    // The panel closes once the opened page has been reported.
    finish();
}

void StoryCanvasPagesViewController::onBackClicked()
{
    finish();
}

void StoryCanvasPagesViewController::finish()
{
    // std::exchange reads the flag and clears it. After a reorder, the first page is reported even
    // if openPage has just reported another page.
    if (std::exchange(m_pagesOrderChanged, false) && m_book && !m_book->pages().isEmpty())
        Q_EMIT pageChosen(m_book->pages().first());
    closePopup();
}

void StoryCanvasPagesViewController::onDismiss()
{
    closePopup();
}

void StoryCanvasPagesViewController::actionAddPage()
{
    if (!m_book)
        return;
    m_shouldScroll = false;
    // On failure the book's write error is shown and the list stays where it is.
    if (!m_book->addPageWithTitle(QString())) {
        showFailure(tr("Your page could not be added"), m_book->writeError());
        return;
    }
    if (!m_tableView)
        return;
    // The list is scrolled to its end with an animation.
    QScrollBar *bar = m_tableView->verticalScrollBar();
    auto *scroll = new QPropertyAnimation(bar, "value", bar);
    scroll->setEndValue(bar->maximum());
    scroll->setDuration(keyboardAnimationMs);
    scroll->start(QAbstractAnimation::DeleteWhenStopped);
}

void StoryCanvasPagesViewController::duplicatePage(int row)
{
    const auto page = m_pages ? m_pages->objectAt(row) : nullptr;
    if (!page || !m_book)
        return;
    page->pushToHistory();
    const auto copy = page->duplicate();
    // The copy counts as written only when it exists and has no write error of its own.
    const bool written = copy && copy->writeError().isEmpty();
    if (copy)
        copy->setBook(m_book.get());
    if (!written || !m_book->addPageWithPage(copy, row + 1)) {
        // The copy's own error is shown when it has one; otherwise the book's.
        const QString reason = copy && !copy->writeError().isEmpty() ? copy->writeError() : m_book->writeError();
        // A failed copy's file is deleted so the failure leaves nothing behind.
        if (copy)
            copy->deleteFileLocally();
        showFailure(tr("The page could not be duplicated"), reason);
    }
}

void StoryCanvasPagesViewController::askToRemovePage(int row)
{
    const auto page = m_pages ? m_pages->objectAt(row) : nullptr;
    if (!page)
        return;
    auto *alert = StoryAlertController::alertControllerWithTitle(
        tr("Warning"), tr("Are you sure you want to delete this page?"), StoryAlertController::Style::Alert);
    // The QPointer lets Confirm do nothing if the panel is gone. The page itself is captured
    // rather than its row, because rows can change before the child answers.
    QPointer<StoryCanvasPagesViewController> self(this);
    alert->addAction(tr("Confirm"), StoryAlertController::ActionStyle::Destructive, [self, page] {
        if (self)
            self->removePage(page);
    });
    alert->addAction(tr("Cancel"), StoryAlertController::ActionStyle::Cancel);
    alert->presentFrom(this);
}

bool StoryCanvasPagesViewController::removePage(const std::shared_ptr<StoryPage> &page)
{
    // Both rows are looked up afresh. Nothing is removed when the page has left the book or when
    // no page is selected.
    const int removed = rowOfPage(page);
    int selected = rowOfPage(m_selectedPage);
    if (removed < 0 || selected < 0)
        return false;
    if (!m_book->removePageAtIndex(removed)) {
        showFailure(tr("The page was not deleted"), m_book->writeError());
        return false;
    }
    // A page after the deleted one stays selected; the deleted one hands
    // over to the page before it, or, when it was the first, to the new first.
    if (selected >= removed)
        selected = qMax(selected - 1, 0);
    // Worked cases: with row 3 selected and row 1 removed, row 2 is selected, which is the same
    // page; with row 2 selected and removed, row 1 is selected; with row 0 selected and removed,
    // row 0 is selected, which is the new first page.
    std::shared_ptr<StoryPage> next;
    // When the last page is gone, a blank page is added to take the selection. If that fails, the
    // selection is cleared, yet true is returned, because the removal itself succeeded.
    if (m_book->pages().isEmpty()) {
        next = m_book->addPageWithTitle(QString());
        if (!next) {
            m_selectedPage.reset();
            showFailure(tr("Your page could not be added"), m_book->writeError());
            return true;
        }
    } else {
        next = m_book->pages().at(selected);
    }
    selectPage(next);
    return true;
}

void StoryCanvasPagesViewController::setSubtitle(int row, const QString &text)
{
    const auto page = m_pages ? m_pages->objectAt(row) : nullptr;
    // Row 0 is the cover, which has no subtitle; this repeats the cell's own refusal.
    if (!page || row == 0)
        return;
    page->setPageTitle(text);
    // setPageTitle's failure is read from the page's writeError.
    if (!page->writeError().isEmpty())
        showFailure(tr("The subtitle could not be saved"), page->writeError());
}

bool StoryCanvasPagesViewController::movePage(int from, int to)
{
    const int count = m_book ? int(m_book->pages().size()) : 0;
    // Both indices must lie within the book: for example, Alt+Up on row 0 asks for -1 and is
    // refused.
    if (from == to || from < 0 || to < 0 || from >= count || to >= count)
        return false;
    // The subtitle being typed is saved before the rows move, so it is not bound to the wrong
    // page.
    commitSubtitleEditing();
    if (!m_book->movePageFromIndex(from, to)) {
        showFailure(tr("The page could not be moved"), m_book->writeError());
        return false;
    }
    // finish reads this flag.
    m_pagesOrderChanged = true;
    return true;
}

// A subtitle being typed is stored before the rows change places under it.
void StoryCanvasPagesViewController::commitSubtitleEditing()
{
    // Emitting editingFinished on the focused field runs that cell's finishEditing, which saves
    // only changed text.
    auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (field && m_tableView && m_tableView->viewport()->isAncestorOf(field))
        Q_EMIT field->editingFinished();
}

// The row with the keyboard focus, or else the selected one.
int StoryCanvasPagesViewController::focusedRow() const
{
    QWidget *focus = QApplication::focusWidget();
    if (m_tableView && focus && m_tableView->viewport()->isAncestorOf(focus))
        return m_tableView->cellOfTile(focus);
    return rowOfPage(m_selectedPage);
}

void StoryCanvasPagesViewController::moveFocusedRow(int step)
{
    const int from = focusedRow();
    QWidget *focus = QApplication::focusWidget();
    // The focused control's object name is kept so that the same control can be focused in the
    // tile that now holds the moved row.
    const QString focusedControl = focus && m_tableView && m_tableView->viewport()->isAncestorOf(focus)
                                       ? focus->objectName()
                                       : QString();
    if (from < 0 || !movePage(from, from + step))
        return;
    // The row's new place is scrolled into view so that its tile is laid out before it is looked
    // up.
    m_tableView->scrollToCell(from + step);
    if (focusedControl.isEmpty())
        return;
    if (QWidget *tile = m_tableView->tileAt(from + step)) {
        if (auto *control = tile->findChild<QWidget *>(focusedControl))
            control->setFocus(Qt::OtherFocusReason);
    }
}

bool StoryCanvasPagesViewController::eventFilter(QObject *watched, QEvent *event)
{
    // A finger on a grip moves the row; the list does not scroll under it.
    if (event->type() == QEvent::ScrollPrepare && m_tableView && watched == m_tableView->viewport()) {
        const auto *prepare = static_cast<QScrollPrepareEvent *>(event);
        QWidget *hit = m_tableView->viewport()->childAt(prepare->startPos().toPoint());
        // While a row is being dragged, no scroll may start anywhere in the list.
        if (qobject_cast<ReorderHandle *>(hit) || m_rowDrag->isDragging()) {
            // Ignoring ScrollPrepare keeps QScroller from starting a scroll for this touch.
            event->ignore();
            return true;
        }
    }
    return StoryPopupViewController::eventFilter(watched, event);
}

void StoryCanvasPagesViewController::followKeyboard()
{
    QWidget *focus = QApplication::focusWidget();
    // The content moves up only while the keyboard is visible and the focus is in a subtitle field
    // of the list.
    const bool editing = focus && m_tableView && m_tableView->viewport()->isAncestorOf(focus)
                         && qobject_cast<QLineEdit *>(focus);
    setPushedUp(QGuiApplication::inputMethod()->isVisible() && editing);
}

void StoryCanvasPagesViewController::setPushedUp(bool pushedUp)
{
    QWidget *content = contentView();
    // An unchanged state starts no new animation.
    if (m_pushedUp == pushedUp || !content)
        return;
    m_pushedUp = pushedUp;
    int y = 0;
    // A tablet uses two fixed positions. A phone subtracts the grid's own y from phoneRaisedY: for
    // example, 20 and 60 give a content y of -40.
    if (onTablet())
        y = pushedUp ? tabletRaisedY : tabletRestingY;
    else
        y = pushedUp ? phoneRaisedY - (m_tableView ? m_tableView->y() : 0) : 0;
    auto *slide = new QPropertyAnimation(content, "pos", content);
    slide->setEndValue(QPoint(content->x(), y));
    slide->setDuration(keyboardAnimationMs);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void StoryCanvasPagesViewController::showFailure(const QString &title, const QString &reason)
{
    // Every failure uses this one alert, with a single OK button.
    auto *alert = StoryAlertController::alertControllerWithTitle(title, reason, StoryAlertController::Style::Alert);
    alert->addAction(tr("OK"), StoryAlertController::ActionStyle::Default);
    alert->presentFrom(this);
}
