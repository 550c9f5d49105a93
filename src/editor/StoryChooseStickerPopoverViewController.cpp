/*
 * Runs the media panel. A category list is loaded from a layout, and each row shows a horizontal
 * strip of sticker items. On first show it restores the saved filter text, reads the sticker
 * catalogue into a filtered model, fills the list and restores the saved scroll offset. Edits to
 * the filter refilter the model and are saved for later panels. Key presses on the filter field
 * and on each sticker item go through eventFilter to move focus across rows and strips. Choosing a
 * sticker closes the panel, saves the session's page and adds the image to it.
 */
#include "editor/StoryChooseStickerPopoverViewController.h"

#include "editor/EditorSession.h"
#include "editor/StickerViewHistory.h"
#include "editor/StoryStickerCell.h"
#include "editor/StoryStickerItem.h"
#include "editor/WidgetTreeScaler.h"
#include "platform/DeviceProfile.h"
#include "shell/CameraAvailability.h"
#include "shell/LayoutLoader.h"
#include "shell/Resources.h"
#include "shell/StoryUtils.h"
#include "shell/StoryVerticalPopoverView.h"
#include "shell/TileGridView.h"
#include "store/StoryPage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>
#include <optional>

namespace {
// The least room kept between a phone's panel and the screen's edges.
constexpr int screenMargin = 4;
// Gap between stickers in a strip, wider on tablets.
constexpr int tabletStickerSpacing = 12;
constexpr int phoneStickerSpacing = 10;

int stickerSpacing()
{
    return DeviceProfile::current().isTablet() ? tabletStickerSpacing : phoneStickerSpacing;
}

// Across a strip (x) and from row to row (y).
std::optional<QPoint> arrowStep(int key)
{
    // Answers a one-step move as (strip position, row). Keys other than the four arrows answer
    // nothing, so callers can pass those keys on.
    switch (key) {
    case Qt::Key_Left:
        return QPoint(-1, 0);
    case Qt::Key_Right:
        return QPoint(1, 0);
    case Qt::Key_Up:
        return QPoint(0, -1);
    case Qt::Key_Down:
        return QPoint(0, 1);
    default:
        return std::nullopt;
    }
}

// Walks up the parents until a StoryStickerCell is found. It answers null if none is found,
// because the static_cast of a null pointer stays null.
const StoryStickerCell *cellOf(const QWidget *widget)
{
    while (widget && !qobject_cast<const StoryStickerCell *>(widget))
        widget = widget->parentWidget();
    return static_cast<const StoryStickerCell *>(widget);
}
} // namespace

StoryChooseStickerPopoverViewController *StoryChooseStickerPopoverViewController::viewControllerItself()
{
    // The factory is registered before the layout is loaded, since the layout names TileGridView
    // and could not build the list without it.
    LayoutLoader::registerControl(QStringLiteral("TileGridView"), [](QWidget *parent) { return new TileGridView(parent); });
    return StoryViewController::fromLayout<StoryChooseStickerPopoverViewController>();
}

StoryChooseStickerPopoverViewController::~StoryChooseStickerPopoverViewController()
{
    // The list's tiles go before the model they show.
    delete m_stickersTableView;
}

// m_session is a QPointer, so a session deleted later reads as null and the panel places nothing.
void StoryChooseStickerPopoverViewController::setSession(EditorSession *session)
{
    m_session = session;
}

void StoryChooseStickerPopoverViewController::anchorAt(const QRectF &sourceRect)
{
    // Only a StoryVerticalPopoverView content view is repositioned; any other content view ignores
    // the call.
    if (auto *popover = qobject_cast<StoryVerticalPopoverView *>(contentView()))
        popover->positionForSourceRect(sourceRect);
}

void StoryChooseStickerPopoverViewController::viewDidLoad()
{
    StoryPopupViewController::viewDidLoad();
    // Each outlet may be null if the layout lacks it, so every later use checks its outlet first.
    m_stickersLabel = outlet<QLabel>(QStringLiteral("stickersLabel"));
    m_filterTextField = outlet<QLineEdit>(QStringLiteral("filterTextField"));
    m_stickersView = outlet(QStringLiteral("stickersView"));
    m_stickersTableView = outlet<TileGridView>(QStringLiteral("stickersTableView"));
    m_noStickersLabel = outlet<QLabel>(QStringLiteral("noStickersLabel"));
    wireControls();
}

void StoryChooseStickerPopoverViewController::wireControls()
{
    // Maps each layout button's name to the slot it triggers; a button missing from the layout is
    // skipped.
    const std::pair<const char *, void (StoryChooseStickerPopoverViewController::*)()> actions[] = {
        {"photoButton", &StoryChooseStickerPopoverViewController::actionPhotoLibrary},
        {"cameraButton", &StoryChooseStickerPopoverViewController::actionCamera},
        {"textButton", &StoryChooseStickerPopoverViewController::actionAddText},
        {"closeButton", &StoryChooseStickerPopoverViewController::actionDismissPopover},
    };
    for (const auto &[name, action] : actions) {
        if (auto *button = outlet<QAbstractButton>(QLatin1String(name)))
            connect(button, &QAbstractButton::clicked, this, action);
    }
    if (m_filterTextField) {
        connect(m_filterTextField, &QLineEdit::returnPressed, this,
                &StoryChooseStickerPopoverViewController::chooseFirstMatch);
        // The field is filtered so that Down can jump into the sticker list.
        m_filterTextField->installEventFilter(this);
    }
}

// The session is given after the panel is made, so the panel is set up as
// it is first shown.
void StoryChooseStickerPopoverViewController::showEvent(QShowEvent *event)
{
    // m_setUp ensures the setup runs on the first show only; later shows keep the panel as it was.
    if (!m_setUp) {
        m_setUp = true;
        setUpPanel();
    }
    StoryPopupViewController::showEvent(event);
}

void StoryChooseStickerPopoverViewController::setUpPanel()
{
    // The filter saved by an earlier panel is shown in the field and applied to the catalogue.
    const QString filter = StoryUtils::sharedUtils().stickersFilter().value_or(QString());
    showTexts(filter);
    if (auto *camera = outlet(QStringLiteral("cameraButton")))
        CameraAvailability::applyTo(camera);
    fitIntoScreen();
    // The model holds the filter before the catalogue is read, and the list gets the model only
    // afterwards. The no-match line and the scroll offset then reflect the filled list.
    m_catalog.setFilter(filter);
    m_catalog.readCatalog(Resources::stickersFolder());
    setUpList();
    showNoMatchLine();
    restoreScrollPosition();
    // Typing and the field's clear button alike.
    if (m_filterTextField)
        connect(m_filterTextField, &QLineEdit::textChanged, this,
                &StoryChooseStickerPopoverViewController::textFieldChanged);
}

void StoryChooseStickerPopoverViewController::showTexts(const QString &filter)
{
    if (contentView())
        contentView()->setAccessibleName(tr("Media"));
    if (m_stickersLabel)
        m_stickersLabel->setText(tr("Media"));
    if (m_noStickersLabel)
        m_noStickersLabel->setText(tr("No stickers match"));
    if (m_filterTextField) {
        m_filterTextField->setText(filter);
        // Only the word "Filter" in the layout's placeholder is replaced with its translation; the
        // rest of the placeholder is kept.
        m_filterTextField->setPlaceholderText(
            m_filterTextField->placeholderText().replace(QStringLiteral("Filter"), tr("Filter")));
    }
}

// The phone's layout is drawn for the larger phone; on a smaller screen the
// panel shrinks, everything in it alike.
void StoryChooseStickerPopoverViewController::fitIntoScreen()
{
    // Only phones shrink. The target is the panel's rect inset by 4 on each side, so a 375-wide
    // panel is fitted into 367.
    if (contentView() && !DeviceProfile::current().isTablet())
        WidgetTreeScaler::shrinkInto(contentView(), rect().marginsRemoved(QMargins(screenMargin, screenMargin,
                                                                                    screenMargin, screenMargin)));
}

void StoryChooseStickerPopoverViewController::setUpList()
{
    TileGridView *list = m_stickersTableView;
    if (!list)
        return;
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFocusPolicy(Qt::NoFocus);
    // Each row is as wide as the list's viewport and rowHeight (128) tall.
    list->setCellSize(QSize(list->viewport()->width(), rowHeight));
    list->setTiles([this](QWidget *parent) { return makeRowCell(parent); },
                   [](QWidget *tile, const QModelIndex &row) {
                       // A row tile is told its row number, its category text and the sticker
                       // paths the model gives for that row.
                       static_cast<StoryStickerCell *>(tile)->showCategory(
                           row.row(), row.data().toString(),
                           row.data(StickerCatalogModel::StickerPathsRole).toStringList());
                   });
    list->setModel(&m_catalog);
    // Every scroll is saved at once, so the next panel can restore the last offset.
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [](int offset) { StickerViewHistory::sharedStickerViewHistory().setVerticalOffset(offset); });
}

StoryStickerCell *StoryChooseStickerPopoverViewController::makeRowCell(QWidget *parent)
{
    auto *cell = new StoryStickerCell(parent);
    // Each row is sized to the list's cell before its strip of stickers is set up.
    cell->resize(m_stickersTableView->cellSize());
    cell->setUpStrip(StoryStickerItem::deviceSize(), stickerSpacing(),
                     [this](QWidget *stripParent) { return makeItem(stripParent); },
                     [](QWidget *tile, const QModelIndex &sticker) {
                         static_cast<StoryStickerItem *>(tile)->showSticker(sticker.data().toString());
                     });
    // The strip never takes focus itself, so the arrows stay with the sticker items and their
    // filter.
    if (TileGridView *strip = cell->collectionView())
        strip->setFocusPolicy(Qt::NoFocus);
    return cell;
}

StoryStickerItem *StoryChooseStickerPopoverViewController::makeItem(QWidget *parent)
{
    auto *item = new StoryStickerItem(parent);
    // The path is read from the item when it is clicked, so a tile that now shows another sticker
    // places that one.
    connect(item, &QAbstractButton::clicked, this, [this, item] { chooseSticker(item->stickerPath()); });
    item->installEventFilter(this);
    return item;
}

void StoryChooseStickerPopoverViewController::showNoMatchLine()
{
    // The line shows only when the filter leaves no category rows.
    if (m_noStickersLabel)
        m_noStickersLabel->setVisible(m_catalog.rowCount() == 0);
}

// At once rather than animated: the panel is fading in meanwhile, and a
// scroll under way would lay out every row it passes.
void StoryChooseStickerPopoverViewController::restoreScrollPosition()
{
    if (m_stickersTableView)
        m_stickersTableView->verticalScrollBar()->setValue(
            qRound(StickerViewHistory::sharedStickerViewHistory().verticalOffset()));
}

void StoryChooseStickerPopoverViewController::focusFirstControl()
{
    if (!m_filterTextField) {
        StoryPopupViewController::focusFirstControl();
        return;
    }
    // The cursor goes to the end of any restored text, without selecting it.
    m_filterTextField->setFocus(Qt::OtherFocusReason);
    m_filterTextField->end(false);
}

StoryStickerCell *StoryChooseStickerPopoverViewController::rowCell(int row) const
{
    // A row scrolled out of reach has no tile, so this answers null.
    return m_stickersTableView ? static_cast<StoryStickerCell *>(m_stickersTableView->tileAt(row)) : nullptr;
}

StoryStickerItem *StoryChooseStickerPopoverViewController::revealSticker(int row, int index)
{
    if (!m_stickersTableView || row < 0 || row >= m_catalog.rowCount())
        return nullptr;
    // The row is scrolled into sight first so its tile and strip exist, then the sticker is
    // scrolled into sight within the strip.
    m_stickersTableView->scrollToCell(row);
    StoryStickerCell *cell = rowCell(row);
    TileGridView *strip = cell ? cell->collectionView() : nullptr;
    if (!strip || index < 0 || index >= strip->cellCount())
        return nullptr;
    strip->scrollToCell(index);
    return static_cast<StoryStickerItem *>(strip->tileAt(index));
}

bool StoryChooseStickerPopoverViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Down from the field is consumed even when there is no first sticker to focus.
        if (watched == m_filterTextField && key == Qt::Key_Down) {
            if (StoryStickerItem *first = revealSticker(0, 0))
                first->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Non-arrow keys get false back and still reach the item, so its own keys (Enter, Space)
        // keep working.
        if (auto *item = qobject_cast<StoryStickerItem *>(watched))
            return moveFocusFrom(item, key);
    }
    return StoryPopupViewController::eventFilter(watched, event);
}

// The arrows: Left and Right along the strip, Up and Down to the same place
// in the row above or below (or the last sticker of a shorter row), Up from
// the first row to the filter field. Answers whether the key was an arrow.
bool StoryChooseStickerPopoverViewController::moveFocusFrom(const StoryStickerItem *item, int key)
{
    const std::optional<QPoint> step = arrowStep(key);
    if (!step)
        return false;
    const StoryStickerCell *cell = cellOf(item);
    if (!cell || !cell->collectionView())
        return true;
    // The target row is found first; a step left or right keeps the same row.
    const int row = cell->row() + step->y();
    if (row < 0) {
        if (m_filterTextField)
            m_filterTextField->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    if (row >= m_catalog.rowCount())
        return true;
    // The position is clamped to the target row's stickers. Example: Up from position 5 into a row
    // of 3 stickers lands on position 2.
    const int last = int(m_catalog.filteredStickers().at(row).size()) - 1;
    const int index = std::clamp(cell->collectionView()->cellOfTile(item) + step->x(), 0, last);
    if (StoryStickerItem *next = revealSticker(row, index))
        next->setFocus(Qt::TabFocusReason);
    return true;
}

void StoryChooseStickerPopoverViewController::textFieldChanged(const QString &text)
{
    // The text is saved for later panels, the model is refiltered, and the no-match line is
    // updated.
    StoryUtils::sharedUtils().setStickersFilter(text);
    m_catalog.setFilter(text);
    showNoMatchLine();
}

void StoryChooseStickerPopoverViewController::chooseFirstMatch()
{
    const QString first = m_catalog.firstMatch();
    // An empty answer means nothing matches, so Enter then does nothing.
    if (!first.isEmpty())
        chooseSticker(first);
}

void StoryChooseStickerPopoverViewController::chooseSticker(const QString &stickerPath)
{
    // Once closing has begun, further choices are ignored, so a second click cannot place the
    // sticker again.
    if (isClosing())
        return;
    closePopup();
    // The panel closes even without a session or page; only the placing is skipped.
    if (!m_session || !m_session->currentPage())
        return;
    // The page is saved before the image is added to it.
    saveCurrentPage();
    m_session->currentPage()->addImageWithAImage(QImage(stickerPath));
}

void StoryChooseStickerPopoverViewController::actionPhotoLibrary()
{
    // The panel starts to close before the editor is asked to open the photo library.
    closePopup();
    Q_EMIT photoLibraryRequested();
}

void StoryChooseStickerPopoverViewController::actionCamera()
{
    closePopup();
    Q_EMIT cameraRequested();
}

void StoryChooseStickerPopoverViewController::actionAddText()
{
    closePopup();
    Q_EMIT textToolRequested();
}

void StoryChooseStickerPopoverViewController::actionDismissPopover()
{
    // Closing by the button also saves the session's current page.
    closePopup();
    saveCurrentPage();
}

void StoryChooseStickerPopoverViewController::saveCurrentPage()
{
    // Without a session there is nothing to save.
    if (m_session)
        m_session->saveCurrentPage();
}
