/*
 * Shows one StoryPage as a graphics item and turns its input into page operations. Stacking lives
 * in m_subviews, whose index becomes each child's z value: item views below the drawing, then the
 * back buffer with the strokes, then the items above it, with the hairline frame over everything.
 * Touch, mouse and pen input are each turned into contacts for the PageInputRouter that is built
 * with this view. The page signals connected in followPage drive reloading, selection and
 * restacking. The background is either filled as a flat colour or drawn from a cached bitmap,
 * which is rebuilt when the colour, the picture or the scale changes.
 */
#include "canvas/StoryPageView.h"

#include "canvas/BackBufferView.h"
#include "canvas/BitmapContext.h"
#include "canvas/DevicePixels.h"
#include "canvas/BrushPalette.h"
#include "canvas/LiveStroke.h"
#include "canvas/AreaFilteredPicture.h"
#include "canvas/PageInputRouter.h"
#include "canvas/ShownPictureReader.h"
#include "canvas/StoryImageView.h"
#include "platform/DeviceProfile.h"
#include "platform/Logging.h"
#include "store/StoryImage.h"
#include "store/StoryPage.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTabletEvent>
#include <QTouchEvent>

#include <algorithm>

namespace {
// These are the fixed contact ids the router sees for the mouse and the pen, so the two stay
// apart.
constexpr int mouseContact = -1;
constexpr int penContact = -2;
// This is the hairline frame's z value, above any index that restack hands out.
constexpr qreal topOfEverything = 1e6;

// A pen that cannot feel pressure draws as a finger does.
qreal penPressure(const QTabletEvent &event)
{
    const QPointingDevice *device = event.pointingDevice();
    if (!device || !device->capabilities().testFlag(QInputDevice::Capability::Pressure))
        return StoryLine::noPressure;
    return event.pressure();
}

qreal pixelScaleOf(const QPainter &painter)
{
    // m11 of the device transform is the pixels per point across. A zero or negative value falls
    // back to 1, so the cache scale stays positive.
    const qreal scale = painter.deviceTransform().m11();
    return scale > 0 ? scale : 1;
}
} // namespace

StoryPageView::StoryPageView(StoryPage &page, qreal rebuildScale, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_page(&page), m_rebuildScale(rebuildScale), m_size(StoryPage::pageRect().size()),
      m_backBuffer(new BackBufferView(m_size, this)), m_hairlineFrame(new QGraphicsRectItem(this)),
      m_input(std::make_unique<PageInputRouter>(*this))
{
    // Clipping to the page rectangle keeps item views and their buttons inside the page. The
    // extended style option supplies the exposedRect that paint uses.
    setFlags(ItemClipsChildrenToShape | ItemUsesExtendedStyleOption);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    // Before any item view exists, only the back buffer is stacked.
    m_subviews = {m_backBuffer};
    m_strokeLayers.archiveAs(&page);
    // The rectangle is inset by half of the 0.5 pen width, so the hairline falls wholly inside the
    // clipped page.
    m_hairlineFrame->setRect(boundingRect().adjusted(0.25, 0.25, -0.25, -0.25));
    m_hairlineFrame->setPen(QPen(QColor::fromRgbF(0.898f, 0.898f, 0.898f), 0.5));
    m_hairlineFrame->setAcceptedMouseButtons(Qt::NoButton);
    m_hairlineFrame->setZValue(topOfEverything);
    m_backgroundColor = BrushPalette::colorForIndex(page.currentBackgroundColor());
    // An empty path leaves only the colour.
    if (!page.getCurrentBgImagePath().isEmpty())
        showBackgroundImage(page.getCurrentBgImagePath());
    followPage();
    reloadPage();
}

StoryPageView::~StoryPageView()
{
    // m_page is a QPointer, so a page destroyed first reads as null here and is not called.
    if (m_page)
        m_page->detachDisplay(this);
}

void StoryPageView::followPage()
{
    // Registers this view as the page's PageDisplay, which answers itemCenter and
    // shownBackgroundImage.
    m_page->attachDisplay(this);
    connect(m_page, &StoryPage::pageReloaded, this, &StoryPageView::reloadPage);
    connect(m_page, &StoryPage::backgroundColorChanged, this, &StoryPageView::backgroundColorChanged);
    connect(m_page, &StoryPage::backgroundImageChanged, this, &StoryPageView::showBackgroundImage);
    connect(m_page, &StoryPage::selectionChanged, this, &StoryPageView::selectionChanged);
    connect(m_page, &StoryPage::itemAdded, this, &StoryPageView::itemAdded);
    connect(m_page, &StoryPage::itemsReordered, this, &StoryPageView::restackByPage);
    connect(m_page, &StoryPage::itemChanged, this, [this](StoryImage *item) {
        // Only the changed item's view repaints; an item with no view is ignored.
        if (StoryImageView *view = item ? viewForItem(*item) : nullptr)
            view->update();
    });
}

QRectF StoryPageView::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

void StoryPageView::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    // Only the exposed part that lies inside the page is painted.
    const QRectF area = option->exposedRect & boundingRect();
    if (area.isEmpty())
        return;
    // A colour alone is filled in place: a picture of it the size of the
    // screen would only cost time to make and memory to keep.
    if (m_backgroundPicture.isNull()) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(area, m_backgroundColor);
        painter->restore();
        return;
    }
    // The cache is fetched at the painter's scale, so a screen at 2 pixels per point builds it at
    // 2 once and then reuses it.
    const QImage &background = backgroundAtScale(pixelScaleOf(*painter));
    if (DevicePixels::drawPart(*painter, area, background))
        return;
    const qreal scale = background.devicePixelRatio();
    // When drawPart does not handle the area, the source rectangle is the area times the image's
    // ratio: area (10, 20, 100, 50) at ratio 2 reads pixels (20, 40, 200, 100).
    painter->drawImage(area, background,
                       QRectF(area.x() * scale, area.y() * scale, area.width() * scale, area.height() * scale));
}

// The colour with the picture over it, filling the view with its proportions
// kept and its overflow cut off, kept ready at the scale it is shown at.
const QImage &StoryPageView::backgroundAtScale(qreal scale)
{
    // The cache is reused only at the exact same ratio; any other scale rebuilds it.
    if (!m_backgroundCache.isNull() && m_backgroundCache.devicePixelRatio() == scale)
        return m_backgroundCache;
    BitmapContext bitmap(m_size, scale);
    bitmap.painter().fillRect(boundingRect(), m_backgroundColor);
    if (!m_backgroundPicture.isNull()) {
        // KeepAspectRatioByExpanding covers the page and overflows one side. A 400×300 picture on
        // a 1000×1000 page becomes 1333.3×1000 at origin (−166.7, 0), and the bitmap's edges cut
        // off the excess.
        const QSizeF filled = m_backgroundPicture.deviceIndependentSize().scaled(m_size, Qt::KeepAspectRatioByExpanding);
        const QPointF origin((m_size.width() - filled.width()) / 2, (m_size.height() - filled.height()) / 2);
        AreaFilteredPicture(m_backgroundPicture).draw(bitmap.painter(), QRectF(origin, filled));
    }
    m_backgroundCache = bitmap.takeImage();
    return m_backgroundCache;
}

void StoryPageView::backgroundColorChanged(int colorIndex)
{
    m_backgroundColor = BrushPalette::colorForIndex(colorIndex);
    // Dropping the cache makes the next paint rebuild it with the new colour.
    m_backgroundCache = QImage();
    update();
}

void StoryPageView::showBackgroundImage(const QString &reference)
{
    const QString file = BrushPalette::backgroundFile(reference);
    m_backgroundPicture = file.isEmpty() ? QImage() : ShownPictureReader::read(file);
    // A null picture comes from an empty file or an unreadable one, but only a non-empty path that
    // failed is kept for unreadablePictures.
    m_unreadableBackground = m_backgroundPicture.isNull() ? file : QString();
    m_backgroundCache = QImage();
    update();
}

void StoryPageView::reloadPage()
{
    // The live stroke is dropped before the strokes are rendered again from the page's lines.
    m_backBuffer->setCurrentLine(nullptr);
    // Without a page, the back buffer gets a null image and nothing else is rebuilt.
    m_backBuffer->setImageBack(m_page ? m_strokeLayers.render(m_page->lines(), m_size, m_rebuildScale) : QImage());
    if (!m_page)
        return;

    // Views of items that have left the page go first, so only live items are stacked.
    dropViewsOfRemovedItems();
    // Stacking restarts from the back buffer alone, and each item is then put on its side of it in
    // the page's order.
    m_subviews = {m_backBuffer};
    const auto &items = m_page->images();
    for (qsizetype i = 0; i < items.size(); ++i) {
        StoryImage &item = *items[i];
        StoryImageView *view = viewForItem(item);
        if (!view)
            view = makeItemView(item);
        // Each view is put back at the page centre, its origin; any offset comes from the view's
        // transform.
        view->setPos(center());
        stackByLayer(view, item.aboveDrawing());
        // The views show the page's selection, so that a selected item stays
        // selectable after its page is redrawn.
        const bool selected = i == m_page->currentImage();
        item.setSelected(selected);
        view->setSelected(selected);
    }
    restack();
}

void StoryPageView::dropViewsOfRemovedItems()
{
    QList<StoryImageView *> kept;
    for (StoryImageView *view : std::as_const(m_itemViews)) {
        // A view is dropped when its item was destroyed, which makes the QPointer null, or when
        // the item is no longer in the page's list.
        if (view->storyImage() && indexOfItem(view->storyImage()) >= 0) {
            kept.append(view);
            continue;
        }
        // The view may be in the middle of handling one of its own buttons.
        view->hide();
        // deleteLater defers destruction to the event loop, and hide stops the view painting or
        // being hit until then.
        view->deleteLater();
    }
    m_itemViews = kept;
}

int StoryPageView::indexOfItem(const StoryImage *item) const
{
    // Items are matched by pointer identity; −1 means the item is not in the list.
    const auto &items = m_page->images();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].get() == item)
            return int(i);
    }
    return -1;
}

StoryImageView *StoryPageView::makeItemView(StoryImage &item)
{
    auto *view = new StoryImageView(item, this);
    connect(view, &StoryImageView::editRequested, this, [this](StoryImage *edited) {
        if (edited)
            Q_EMIT textEditRequested(*edited);
    });
    // An item without a stored transform gets the identity.
    view->applyTransform(item.transform().value_or(QTransform()));
    view->setPos(center());
    // The view is not stacked here; the callers place it in m_subviews.
    m_itemViews.append(view);
    return view;
}

StoryImageView *StoryPageView::itemView(StoryImage &item)
{
    if (StoryImageView *view = viewForItem(item))
        return view;
    StoryImageView *view = makeItemView(item);
    // A newly made view goes on its layer's side, and every z value is numbered again.
    stackByLayer(view, item.aboveDrawing());
    restack();
    return view;
}

StoryImageView *StoryPageView::viewForItem(const StoryImage &item) const
{
    for (StoryImageView *view : m_itemViews) {
        if (view->storyImage() == &item)
            return view;
    }
    return nullptr;
}

void StoryPageView::stackByLayer(StoryImageView *view, bool aboveDrawing)
{
    // Removing first keeps a restacked view from appearing twice. Below the drawing, a view goes
    // just under the back buffer, above the earlier items there: items A then B, both below, give
    // A, B, back buffer.
    m_subviews.removeOne(view);
    if (aboveDrawing)
        m_subviews.append(view);
    else
        m_subviews.insert(m_subviews.indexOf(m_backBuffer), view);
}

void StoryPageView::restackByPage()
{
    if (!m_page)
        return;
    // itemView makes any missing view, so every page item ends up stacked.
    m_subviews = {m_backBuffer};
    for (const auto &item : m_page->images())
        stackByLayer(itemView(*item), item->aboveDrawing());
    restack();
}

void StoryPageView::restack()
{
    // The z values are the list indices 0 to n−1, all under the hairline frame.
    for (qsizetype i = 0; i < m_subviews.size(); ++i)
        m_subviews[i]->setZValue(qreal(i));
}

void StoryPageView::selectionChanged(int itemIndex)
{
    if (!m_page)
        return;
    const auto &items = m_page->images();
    // itemView makes views for items that have none. An index of −1, or one out of range,
    // deselects them all.
    for (qsizetype i = 0; i < items.size(); ++i)
        itemView(*items[i])->setSelected(i == itemIndex);
}

void StoryPageView::itemAdded(StoryImage *item, std::optional<QPointF> center)
{
    StoryImageView *view = itemView(*item);
    view->applyTransform(item->transform().value_or(QTransform()));
    // The new view goes on top of everything whatever its layer, until the next reload or reorder
    // puts it on its side.
    view->setPos(center.value_or(this->center()));
    m_subviews.removeOne(view);
    m_subviews.append(view);
    restack();
}

std::optional<QPointF> StoryPageView::itemCenter(const StoryImage &item) const
{
    // This is the view's position, which is the page centre unless itemAdded placed the item
    // elsewhere.
    if (const StoryImageView *view = viewForItem(item))
        return view->pos();
    return std::nullopt;
}

// The page's selection, or else the item that kept its frame while the page
// paints again (after a colour or tool choice): the child sees it selected,
// so it moves, scales, turns and goes away as a selected item does.
StoryImageView *StoryPageView::selectedItemView() const
{
    if (!m_page)
        return nullptr;
    // An in-range page selection wins; otherwise the first view with touch enabled is used.
    const int selected = m_page->currentImage();
    if (selected >= 0 && selected < m_page->images().size())
        return viewForItem(*m_page->images()[selected]);
    const auto framed = std::find_if(m_itemViews.cbegin(), m_itemViews.cend(),
                                     [](const StoryImageView *view) { return view->touchEnabled(); });
    return framed == m_itemViews.cend() ? nullptr : *framed;
}

StoryImageView *StoryPageView::selectedItemViewAt(QPointF location) const
{
    StoryImageView *view = selectedItemView();
    // The point is mapped into the view's coordinates, and contains tests its bounding rectangle,
    // button margin included.
    if (view && view->touchEnabled() && view->contains(view->mapFromParent(location)))
        return view;
    return nullptr;
}

// Every item view counts, selected or not, the top-most first.
StoryImageView *StoryPageView::itemViewAt(QPointF location) const
{
    // The walk goes from the top of m_subviews; the back buffer fails the cast and is skipped.
    for (auto it = m_subviews.crbegin(); it != m_subviews.crend(); ++it) {
        auto *view = dynamic_cast<StoryImageView *>(*it);
        // Hidden views, such as those waiting for deletion, are skipped.
        if (view && view->isVisible() && view->contains(view->mapFromParent(location)))
            return view;
    }
    return nullptr;
}

void StoryPageView::touchesBegan(QPointF location, qreal pressure)
{
    // The start point is recorded even when no stroke begins.
    m_startPt = location;
    // Any selected item, meaning a currentImage other than −1, blocks drawing.
    if (!m_page || m_page->currentImage() != -1)
        return;
    qCDebug(lcCanvas) << "Current line width:" << m_page->currentWidth();
    qCDebug(lcCanvas) << "Current line currentStyle:" << m_page->currentStyle();
    qCDebug(lcCanvas) << "Current line currentColor:" << m_page->currentColor();
    // The stroke takes the page's colour, width and style as they are at the moment it begins.
    m_currentLine = std::make_shared<LiveStroke>(m_page->currentColor(), m_page->currentWidth(),
                                                 m_page->currentStyle());
    m_currentLine->addVertex(location, pressure);
}

void StoryPageView::touchesMoved(QPointF location, qreal pressure)
{
    // A move without a begun stroke, or a vertex that addVertex refuses, changes nothing.
    if (!m_currentLine || !m_currentLine->addVertex(location, pressure))
        return;
    m_backBuffer->setCurrentLine(m_currentLine);
    // Only the newest segment's area is repainted, not the whole page.
    if (!m_currentLine->extendPath().isEmpty())
        m_backBuffer->update(m_currentLine->newestSegmentArea());
}

void StoryPageView::touchesEnded()
{
    finishCurrentLine();
}

void StoryPageView::touchesCancelled()
{
    finishCurrentLine();
}

// The flattened picture already holds the stroke, so the back buffer stops
// drawing it live: drawn twice, a marker or pencil stroke would darken
// wherever the page is repainted.
void StoryPageView::finishCurrentLine()
{
    if (!m_page || !m_currentLine)
        return;
    // Moving out of m_currentLine empties it first, so a second end or cancel finds no stroke.
    const std::shared_ptr<LiveStroke> line = std::move(m_currentLine);
    m_page->addLineWithALine(line->line());
    m_backBuffer->flattenLine(*line);
    // The back buffer's live line is cleared only when it is this stroke.
    if (m_backBuffer->currentLine() == line.get())
        m_backBuffer->setCurrentLine(nullptr);
}

void StoryPageView::handleTap(QPointF location)
{
    if (!m_page)
        return;
    const StoryImageView *view = itemViewAt(location);
    // A tap on no item, or on a view whose item has left the page, selects −1, nothing.
    m_page->setCurrentImageWithACurrentImage(view ? indexOfItem(view->storyImage()) : -1);
}

void StoryPageView::handleDoubleTap(QPointF location)
{
    if (!m_page)
        return;
    StoryImageView *view = itemViewAt(location);
    const int index = view ? indexOfItem(view->storyImage()) : -1;
    // A double tap on empty page clears the selection; on an item it switches that item's layer.
    if (index < 0)
        m_page->setCurrentImageWithACurrentImage(-1);
    else
        m_page->switchImageLayer(index);
}

void StoryPageView::render(QPainter &painter, const QRectF &target)
{
    // The deselected views are remembered so that exactly these are selected again afterwards.
    QList<StoryImageView *> selected;
    for (StoryImageView *view : std::as_const(m_itemViews)) {
        if (view->touchEnabled()) {
            view->setSelected(false);
            selected.append(view);
        }
    }
    if (scene()) {
        scene()->render(&painter, target, sceneBoundingRect());
    } else {
        // Off screen, a temporary scene holds the view just for the render. Removing the view
        // before the scene is destroyed keeps the scene from deleting it.
        QGraphicsScene stage;
        stage.addItem(this);
        stage.render(&painter, target, sceneBoundingRect());
        stage.removeItem(this);
    }
    for (StoryImageView *view : std::as_const(selected))
        view->setSelected(true);
}

// The scale goes into the painter, not into the bitmap: the scene leaves out
// every item beyond the bitmap's size in pixels taken as points, so a bitmap
// below one pixel per point would lose the items right of and below it.
QStringList StoryPageView::unreadablePictures() const
{
    QStringList files;
    if (!m_unreadableBackground.isEmpty())
        files.append(m_unreadableBackground);
    for (const StoryImageView *view : m_itemViews) {
        // Views whose item is gone are not listed.
        if (!view->pictureLoaded() && view->storyImage())
            files.append(view->storyImage()->resolvedImagePath());
    }
    return files;
}

QImage StoryPageView::renderImage(qreal pixelsPerPoint)
{
    // The bitmap is made at ratio 1 at the full pixel size, and the scale comes in through the
    // target rectangle: at 2 pixels per point a 500×400 page renders into 1000×800 pixels.
    const QSizeF pixels = m_size * pixelsPerPoint;
    BitmapContext bitmap(pixels, 1);
    render(bitmap.painter(), QRectF(QPointF(0, 0), pixels));
    QImage picture = bitmap.takeImage();
    // Setting the ratio afterwards makes the image report the page's size in points.
    picture.setDevicePixelRatio(pixelsPerPoint);
    return picture;
}

bool StoryPageView::sceneEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        routeTouch(*static_cast<QTouchEvent *>(event));
        // Accepting the begin, the updates and the end lets the scene keep delivering the sequence
        // to this view.
        event->accept();
        return true;
    case QEvent::TouchCancel:
        // A cancelled touch sequence cancels every contact in the router.
        m_input->contactsCancelled();
        event->accept();
        return true;
    default:
        return QGraphicsObject::sceneEvent(event);
    }
}

void StoryPageView::routeTouch(const QTouchEvent &event)
{
    QList<PageInputRouter::Contact> pressed;
    QList<PageInputRouter::Contact> moved;
    QList<PageInputRouter::Contact> released;
    // Points are sorted by state and mapped into page-view coordinates; stationary points count as
    // moved.
    for (const QEventPoint &point : event.points()) {
        const PageInputRouter::Contact contact{point.id(), mapFromScene(point.scenePosition())};
        if (point.state() == QEventPoint::Pressed)
            pressed.append(contact);
        else if (point.state() == QEventPoint::Released)
            released.append(contact);
        else
            moved.append(contact);
    }
    // The order is began, moved, ended, so a press and a release in one event reach the router in
    // that order.
    if (!pressed.isEmpty())
        m_input->contactsBegan(pressed);
    if (!moved.isEmpty())
        m_input->contactsMoved(moved);
    if (!released.isEmpty())
        m_input->contactsEnded(released);
}

void StoryPageView::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // Presses of other buttons are ignored so that they pass on.
        event->ignore();
        return;
    }
    // The accepted press makes this view the grabber of the moves and the release that follow.
    m_input->contactsBegan({{mouseContact, event->pos()}});
}

void StoryPageView::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    m_input->contactsMoved({{mouseContact, event->pos()}});
}

void StoryPageView::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_input->contactsEnded({{mouseContact, event->pos()}});
}

// The second press of a double click is a press like any other; the tap
// recognizer tells the double tap.
void StoryPageView::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    mousePressEvent(event);
}

void StoryPageView::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    // A wheel turn the router does not use is ignored, so the scene can pass it on.
    if (!m_input->wheelTurned(event->delta(), event->modifiers()))
        event->ignore();
}

bool StoryPageView::tabletEvent(QTabletEvent *event, QPointF location)
{
    // The pen's pressure travels with the contact; the location is already in page-view points.
    const QList<PageInputRouter::Contact> contact{{penContact, location, penPressure(*event)}};
    switch (event->type()) {
    case QEvent::TabletPress:
        m_input->contactsBegan(contact);
        return true;
    case QEvent::TabletMove:
        // Moves while the router tracks nothing, as with a hovering pen, are taken but not routed.
        if (m_input->isTracking())
            m_input->contactsMoved(contact);
        return true;
    case QEvent::TabletRelease:
        m_input->contactsEnded(contact);
        return true;
    default:
        // Other tablet events return false and are left to the caller.
        return false;
    }
}
