/*
 * Runs the editor's tools popup. viewDidLoad finds the layout's controls and wires their clicks.
 * The pages are built only on the first show, after the editor has set the mode and the starting
 * selection. Setup shrinks the panel to the screen and the pages to the pager, lays the pages side
 * by side for the mode, names the tabs, marks the current brush and fills the colour and picture
 * grids. Tabs and pager follow each other: a tab change animates the scroll, and a scroll moves
 * the tab with its signals blocked, so the two never trigger each other in a loop. Choices go to
 * the session and out as signals.
 */
#include "editor/CanvasToolsViewController.h"

#include "canvas/BrushPalette.h"
#include "canvas/PictureSource.h"
#include "editor/BrushButton.h"
#include "editor/EditorSession.h"
#include "editor/RoundedColorView.h"
#include "editor/ThumbnailButton.h"
#include "editor/ToolGridView.h"
#include "editor/ToolPageTabs.h"
#include "editor/WidgetTreeScaler.h"
#include "platform/DeviceProfile.h"
#include "shell/CameraAvailability.h"
#include "shell/ColorButton.h"
#include "shell/LayoutLoader.h"
#include "shell/Resources.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryImageButton.h"
#include "shell/StoryUtils.h"
#include "shell/StoryVerticalPopoverView.h"
#include "shell/ThumbnailCache.h"

#include <QFileInfo>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>

#include <array>
#include <cmath>

namespace {
constexpr int scrollDurationMs = 300;
// The least room kept between the panel and the screen's edges.
constexpr int screenMargin = 4;
// The brush buttons, thinnest pencil first; tool pictures stand for the
// thinnest width of their tool (14 -> 10 ... 44 -> 40).
constexpr std::array<int, 14> brushTags = {10, 11, 12, 13, 20, 21, 22, 23, 30, 31, 32, 33, 40, 41};
constexpr std::array<int, 4> toolPictureTags = {14, 24, 34, 44};

// Registers a factory that builds a T under className, so a layout naming that class can create
// the control.
template <class T>
void registerControl(const char *className)
{
    LayoutLoader::registerControl(QString::fromLatin1(className), [](QWidget *parent) { return new T(parent); });
}

int brushTagFor(int tag)
{
    // Only the four tags in toolPictureTags are shifted; a brush tag such as 21 comes back
    // unchanged.
    const bool toolPicture = std::find(toolPictureTags.begin(), toolPictureTags.end(), tag) != toolPictureTags.end();
    return toolPicture ? tag - 4 : tag;
}

// The thumbnail file of a background picture: "_th" before the extension
// ("Back/02_beach.png" -> "Back/02_beach_th.png"); none for "no picture".
QString backgroundThumbnailPath(int index)
{
    const QString picturePath = BrushPalette::imageNameForIndex(index);
    // An empty path makes showThumbnail hand the cell a null image instead of asking the cache.
    if (picturePath.isEmpty())
        return {};
    const QString suffix = QFileInfo(picturePath).suffix();
    if (suffix.isEmpty())
        return picturePath + QStringLiteral("_th");
    return picturePath.left(picturePath.size() - suffix.size() - 1) + QStringLiteral("_th.") + suffix;
}

// The cell shows the thumbnail, at most pixelSide pixels on its longer side,
// as soon as it is decoded.
void showThumbnail(ThumbnailButton *cell, const QString &path, int pixelSide)
{
    const auto show = [cell](const QImage &thumbnail) {
        QPixmap shown = QPixmap::fromImage(thumbnail);
        // pixelSide was counted in device pixels, so the pixmap is tagged with the screen scale:
        // at scale 2, an 84-point cell receives a 168-pixel image and shows it at 84 points.
        shown.setDevicePixelRatio(DeviceProfile::current().scale());
        cell->setThumbnail(shown);
    };
    if (path.isEmpty())
        show({});
    else
        ThumbnailCache::shared().deliver(path, QSize(pixelSide, pixelSide), ThumbnailCache::fitted(), cell, show);
}
} // namespace

CanvasToolsViewController *CanvasToolsViewController::viewControllerItself()
{
    // Registered before the layout is read, so its BrushButton, ToolPageTabs, RoundedColorView and
    // ToolGridView elements can be built.
    registerControl<BrushButton>("BrushButton");
    registerControl<ToolPageTabs>("ToolPageTabs");
    registerControl<RoundedColorView>("RoundedColorView");
    registerControl<ToolGridView>("ToolGridView");
    return StoryViewController::fromLayout<CanvasToolsViewController>();
}

void CanvasToolsViewController::setSession(EditorSession *session)
{
    m_session = session;
    // A null session only clears the pointer; the starting style, width and colour stay as the
    // setters left them.
    if (!session)
        return;
    // The session's tool becomes the starting selection; setStyle, setWidth or setColor called
    // afterwards override it.
    const EditorSession::Tool &tool = session->tool();
    m_style = tool.style;
    m_width = tool.width;
    m_color = tool.color;
}

void CanvasToolsViewController::anchorAt(const QRectF &sourceRect)
{
    if (auto *popover = qobject_cast<StoryVerticalPopoverView *>(contentView()))
        popover->positionForSourceRect(sourceRect);
}

// Qt keeps a gesture recognizer for every grab until it is ungrabbed.
CanvasToolsViewController::~CanvasToolsViewController()
{
    if (m_pagedScrollView)
        QScroller::ungrabGesture(m_pagedScrollView->viewport());
}

int CanvasToolsViewController::pageWidth() const
{
    // Zero when there is no pager, in which case pageMostInView always answers page 0.
    return m_pagedScrollView ? m_pagedScrollView->maximumViewportSize().width() : 0;
}

CanvasToolsViewController::Mode CanvasToolsViewController::mode() const
{
    // If both exclusions are set, the background mode wins; with neither set, all four pages are
    // shown.
    if (m_excludedAllExceptBackgroundImage)
        return Mode::Backgrounds;
    return m_excludedBackgroundImage ? Mode::Brushes : Mode::Everything;
}

void CanvasToolsViewController::viewDidLoad()
{
    StoryPopupViewController::viewDidLoad();
    // Any outlet may stay null if the layout lacks that control, which is why each later use
    // checks its pointer first.
    m_pagedScrollView = outlet<QScrollArea>(QStringLiteral("pagedScrollView"));
    m_pageTabs = outlet<ToolPageTabs>(QStringLiteral("pageTabs"));
    m_cameraButton = outlet<StoryImageButton>(QStringLiteral("cameraButton"));
    m_galleryButton = outlet<StoryImageButton>(QStringLiteral("galleryButton"));
    m_brushesPage = outlet(QStringLiteral("brushesPage"));
    m_backgroundColorsPage = outlet(QStringLiteral("backgroundColorsPage"));
    m_shapesPage = outlet(QStringLiteral("shapesPage"));
    m_backgroundImagesPage = outlet(QStringLiteral("backgroundImagesPage"));
    m_brushesView = outlet<RoundedColorView>(QStringLiteral("brushesView"));
    m_backgroundColorsCollectionView = outlet<ToolGridView>(QStringLiteral("backgroundColorsCollectionView"));
    m_backgroundImagesCollectionView = outlet<ToolGridView>(QStringLiteral("backgroundImagesCollectionView"));
    wireControls();
}

void CanvasToolsViewController::wireControls()
{
    if (m_brushesView) {
        // Each FeedbackButton under the brushes view reports its tag to actionChoosePencil, so a
        // button tagged deleteAllTag there takes the Delete All branch. Only the BrushButton
        // children are kept for marking the selection.
        const QList<FeedbackButton *> tools = m_brushesView->findChildren<FeedbackButton *>();
        for (FeedbackButton *tool : tools)
            connect(tool, &QAbstractButton::clicked, this, [this, tool] { actionChoosePencil(tool->tag()); });
        m_brushButtons = m_brushesView->findChildren<BrushButton *>();
    }
    if (m_shapesPage) {
        const QList<FeedbackButton *> shapes = m_shapesPage->findChildren<FeedbackButton *>();
        for (FeedbackButton *shape : shapes)
            connect(shape, &QAbstractButton::clicked, this, [this, shape] { onShapeSelect(shape->tag()); });
    }
    if (m_pagedScrollView) {
        m_pagedScrollView->setProperty("tag", pagerTag);
        connect(m_pagedScrollView->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                &CanvasToolsViewController::pagerDidScroll);
        // The touch grab lets a swipe drag the strip; the destructor releases it.
        QScroller::grabGesture(m_pagedScrollView->viewport(), QScroller::TouchGesture);
    }
    if (m_pageTabs)
        connect(m_pageTabs, &QTabBar::currentChanged, this, &CanvasToolsViewController::onChangePage);
    if (m_galleryButton)
        connect(m_galleryButton, &QAbstractButton::clicked, this, &CanvasToolsViewController::actionBgGallery);
    if (m_cameraButton)
        connect(m_cameraButton, &QAbstractButton::clicked, this, &CanvasToolsViewController::actionBgCamera);
    if (auto *close = outlet<QAbstractButton>(QStringLiteral("closeButton")))
        connect(close, &QAbstractButton::clicked, this, &CanvasToolsViewController::actionDismissPopover);
}

// The starting selection is set after the panel is made, so the panel is set
// up as it is first shown.
void CanvasToolsViewController::showEvent(QShowEvent *event)
{
    // Runs the setup only once, however often the panel is shown. A second run would add the grid
    // cells and their connections again and subtract from m_pageCount twice.
    if (!m_setUp) {
        m_setUp = true;
        setUpPanel();
        showRememberedShapesPage();
    }
    StoryPopupViewController::showEvent(event);
}

void CanvasToolsViewController::setUpPanel()
{
    if (contentView())
        contentView()->setAccessibleName(mode() == Mode::Backgrounds ? tr("Background") : tr("Brushes & Erasers"));
    // Must run first, because arrangePages reads the shrunk pager's width and the grids size their
    // cells through m_fitScale.
    fitIntoScreen();
    arrangePages();
    setUpBrushes();
    setUpColorGrid();
    setUpPictureGrid();
    if (m_cameraButton)
        CameraAvailability::applyTo(m_cameraButton);
}

void CanvasToolsViewController::arrangePages()
{
    if (!m_pagedScrollView || !m_pagedScrollView->widget())
        return;
    const int w = pageWidth();
    // The pages are in reading order: in a language written right to left
    // the first page is at the strip's right end, where a right-to-left
    // scroll area starts, and the next ones follow to its left.
    const bool rightToLeft = m_pagedScrollView->isRightToLeft();
    // Right to left with four pages 300 wide: the first page, at x 0, goes to 900, and the fourth,
    // at x 900, goes to 0.
    auto moveTo = [this, w, rightToLeft](QWidget *page, int x) {
        if (page)
            page->move(rightToLeft ? (m_pageCount - 1) * w - x : x, page->y());
    };
    auto hide = [](QWidget *page) {
        if (page)
            page->hide();
    };
    if (mode() == Mode::Backgrounds) {
        hide(m_brushesPage);
        hide(m_shapesPage);
        // Background mode puts the pictures first and the colours second.
        m_pageCount = 2;
        moveTo(m_backgroundImagesPage, 0);
        moveTo(m_backgroundColorsPage, w);
    } else {
        if (m_excludedBackgroundImage) {
            hide(m_backgroundImagesPage);
            // Brush mode shows brushes and shapes only.
            hide(m_backgroundColorsPage);
            // m_pageCount starts at 4, so brush mode ends with 2 pages.
            m_pageCount -= 2;
        }
        moveTo(m_brushesPage, 0);
        if (m_excludedBackgroundImage) {
            moveTo(m_shapesPage, w);
        } else {
            moveTo(m_backgroundColorsPage, w);
            moveTo(m_backgroundImagesPage, 2 * w);
            moveTo(m_shapesPage, 3 * w);
        }
    }
    QWidget *strip = m_pagedScrollView->widget();
    // The strip holds the pages edge to edge: four pages 300 wide make a 1200-wide strip.
    strip->resize(m_pageCount * w, m_pagedScrollView->maximumViewportSize().height());
    // A swipe comes to rest on a whole page.
    QScroller::scroller(m_pagedScrollView->viewport())->setSnapPositionsX(0, w);
    // Named only after the page count and order are settled, and in the same order as the pages
    // were placed.
    nameTabs();
}

void CanvasToolsViewController::nameTabs()
{
    if (!m_pageTabs)
        return;
    // Blocked so that removing and adding tabs emits no currentChanged, which would start a scroll
    // through onChangePage.
    const QSignalBlocker quiet(m_pageTabs);
    while (m_pageTabs->count() > 0)
        m_pageTabs->removeTab(0);
    const auto brushes = [this] { m_pageTabs->addPage(QStringLiteral("btn_brush"), tr("Brushes")); };
    const auto shapes = [this] { m_pageTabs->addPage(QStringLiteral("tool_shapes"), tr("Shapes")); };
    const auto pictures = [this] { m_pageTabs->addPage(QStringLiteral("btn_background"), tr("Pictures")); };
    const auto colours = [this] { m_pageTabs->addPage(QString(), tr("Colours")); };
    switch (mode()) {
    case Mode::Brushes:
        brushes();
        shapes();
        break;
    case Mode::Backgrounds:
        pictures();
        colours();
        break;
    case Mode::Everything:
        brushes();
        colours();
        pictures();
        shapes();
        break;
    }
    m_pageTabs->setCurrentIndex(0);
}

// The layouts are drawn for a screen of their device's size; on a smaller
// screen the panel shrinks, everything in it alike, and stays whole.
void CanvasToolsViewController::fitIntoScreen()
{
    QWidget *content = contentView();
    if (!content)
        return;
    // The room is the controller's own rect less 4 points on each side; m_fitScale keeps the
    // factor the scaler reports.
    const QRect room = rect().adjusted(screenMargin, screenMargin, -screenMargin, -screenMargin);
    m_fitScale = WidgetTreeScaler::shrinkInto(content, room);
    // Runs after the panel shrinks, because the viewport size it compares against is then the
    // shrunk one.
    fitPagesIntoPager();
}

// A pager made smaller with its panel leaves its pages as drawn: they
// shrink to one page of the pager, everything on them alike.
void CanvasToolsViewController::fitPagesIntoPager()
{
    if (!m_pagedScrollView)
        return;
    QList<QWidget *> pages;
    for (QWidget *page : {m_brushesPage, m_backgroundColorsPage, m_backgroundImagesPage, m_shapesPage}) {
        if (page)
            pages.append(page);
    }
    if (pages.isEmpty())
        return;
    // Only the first present page is measured, and its factor is applied to every page.
    const qreal factor =
        WidgetTreeScaler::factorToFit(pages.first()->size(), m_pagedScrollView->maximumViewportSize());
    // Pages are only shrunk, never grown, so a pager already large enough leaves them as drawn.
    if (factor >= 1)
        return;
    for (QWidget *page : std::as_const(pages))
        WidgetTreeScaler::scale(page, factor);
    // The two shrinks compound: 0.9 for the panel and then 0.8 for the pages give 0.72, which
    // fitted then applies to every grid cell and mark.
    m_fitScale *= factor;
}

int CanvasToolsViewController::fitted(int points) const
{
    // Example: 62 points at a scale of 0.72 become qRound(44.64), that is 45.
    return qRound(points * m_fitScale);
}

void CanvasToolsViewController::setUpBrushes()
{
    if (!m_brushesView)
        return;
    m_brushesView->setCornerRadius(12);
    const QColor paint = BrushPalette::colorForIndex(m_color);
    m_brushesView->setFillColor(paint);
    // Brightness by luma weights; above 180 of 255 the colour counts as light. Yellow (255, 255,
    // 0) scores 225.9 and is light; pure red scores 76.2 and is not.
    const bool light = 0.299 * paint.red() + 0.587 * paint.green() + 0.114 * paint.blue() > 180;
    for (BrushButton *button : std::as_const(m_brushButtons))
        button->setStandsOnLightColor(light);
    // The inverse of actionChoosePencil's decoding: style 1 and width 3 select tag 22.
    selectBrushButton((m_style + 1) * 10 + m_width - 1);
}

void CanvasToolsViewController::selectBrushButton(int tag)
{
    for (BrushButton *button : std::as_const(m_brushButtons))
        button->setChecked(button->tag() == tag);
}

void CanvasToolsViewController::setUpColorGrid()
{
    ToolGridView *grid = m_backgroundColorsCollectionView;
    if (!grid)
        return;
    // Colours given through setColors before the first show are kept; otherwise the palette's list
    // is used.
    if (m_colors.isEmpty())
        m_colors = BrushPalette::colors();
    const QSize cell(fitted(colorCellSide), fitted(colorCellSide));
    grid->setColumns(colorColumns, cell);
    for (int index = 0; index < m_colors.size(); ++index) {
        auto *swatch = new ColorButton;
        swatch->setColor(m_colors[index]);
        swatch->setAccessibleName(BrushPalette::colorName(index));
        // Each swatch carries its index in m_colors as its tag.
        swatch->setProperty("tag", index);
        grid->addCell(swatch, cell);
    }
    grid->selectionView()->setObjectName(QStringLiteral("backgroundColorSelectionView"));
    grid->setSelectionPictures(Resources::picture(QStringLiteral("color_check")),
                               Resources::picture(QStringLiteral("color_check_black")));
    // The mark starts on the first cell and moves on the first choice.
    grid->showSelection(colorMarkFrame(0), false);
    connect(grid, &ToolGridView::cellChosen, this, &CanvasToolsViewController::chooseBackgroundColor);
}

void CanvasToolsViewController::setUpPictureGrid()
{
    ToolGridView *grid = m_backgroundImagesCollectionView;
    if (!grid)
        return;
    grid->setColumns(pictureColumns, QSize(fitted(pictureCellWidth), fitted(pictureCellHeight)));
    // Asked for in device pixels and rounded up: at scale 2 and fitScale 1, an 84-point cell asks
    // for 168 pixels.
    const int pixelSide = int(std::ceil(fitted(pictureCellHeight) * DeviceProfile::current().scale()));
    for (int index = 0; index < BrushPalette::backgroundImageCount(); ++index) {
        auto *cell = new ThumbnailButton;
        showThumbnail(cell, backgroundThumbnailPath(index), pixelSide);
        cell->setTag(index);
        cell->setAccessibleName(index == 0 ? tr("No background picture") : tr("Background picture %1").arg(index));
        // Cells are square at the cell height; the columns are 96 wide, which leaves a gap between
        // them.
        grid->addCell(cell, QSize(fitted(pictureCellHeight), fitted(pictureCellHeight)));
    }
    grid->selectionView()->setObjectName(QStringLiteral("backgroundImageSelectionView"));
    // A dark check alone is lost on a dark picture; the bright frame is not.
    grid->selectionView()->setStyleSheet(
        QStringLiteral("#backgroundImageSelectionView { border: 4px solid rgb(255, 196, 15); border-radius: 10px; }"));
    const QPixmap dark = Resources::picture(QStringLiteral("color_check_black"));
    grid->setSelectionPictures(dark, dark);
    // A negative index leaves the grid unmarked.
    if (m_backImageIndex >= 0)
        grid->showSelection(pictureMarkFrame(m_backImageIndex), true);
    connect(grid, &ToolGridView::cellChosen, this, &CanvasToolsViewController::chooseBackgroundImage);
}

QRect CanvasToolsViewController::pictureMarkFrame(int index) const
{
    // Example: index 5 in four columns is column 1, row 1, so before fitting its mark's corner is
    // at (96, 84), and the mark is 82 points square.
    return {fitted((index % pictureColumns) * pictureCellWidth), fitted((index / pictureColumns) * pictureCellHeight),
            fitted(pictureMarkSide), fitted(pictureMarkSide)};
}

QRect CanvasToolsViewController::colorMarkFrame(int index) const
{
    // Example: index 7 in six columns is column 1, row 1, so its mark covers the cell at (62, 62).
    return {fitted((index % colorColumns) * colorCellSide), fitted((index / colorColumns) * colorCellSide),
            fitted(colorCellSide), fitted(colorCellSide)};
}

void CanvasToolsViewController::showRememberedShapesPage()
{
    // Only when the last choice was a shape does the panel open on its last page, which is the
    // shapes page both in brush mode and on the full panel.
    if (!StoryUtils::sharedUtils().shouldShowShapes())
        return;
    if (m_pageTabs) {
        const QSignalBlocker quiet(m_pageTabs);
        // The tab is set with signals blocked, so onChangePage does not start a second scroll to
        // the same page.
        m_pageTabs->setCurrentIndex(m_pageCount - 1);
    }
    scrollToPage(m_pageCount - 1);
}

void CanvasToolsViewController::scrollToPage(int page)
{
    if (!m_pagedScrollView)
        return;
    // Parented to the controller and deleted when it stops. Scrolling to page 2 of width 300 ends
    // at value 600.
    auto *animation = new QPropertyAnimation(m_pagedScrollView->horizontalScrollBar(), "value", this);
    animation->setDuration(scrollDurationMs);
    animation->setEndValue(page * pageWidth());
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

int CanvasToolsViewController::pageMostInView(int offset) const
{
    const int w = pageWidth();
    // A page counts as in view once half of it shows: with width 300, offset 149 is page 0 and
    // offset 150 is page 1.
    return w > 0 ? int(std::floor((offset - w / 2.0) / w)) + 1 : 0;
}

// The tab follows a swipe without scrolling the pager itself.
void CanvasToolsViewController::pagerDidScroll(int offset)
{
    if (!m_pageTabs)
        return;
    const QSignalBlocker quiet(m_pageTabs);
    // Clamped so that an offset past either end still names a real tab.
    m_pageTabs->setCurrentIndex(std::clamp(pageMostInView(offset), 0, m_pageCount - 1));
}

void CanvasToolsViewController::onChangePage(int page)
{
    scrollToPage(page);
}

void CanvasToolsViewController::actionChoosePencil(int tag)
{
    // Any pen choice, Delete All included, forgets the shapes page, so the panel next opens on its
    // first page.
    StoryUtils::sharedUtils().setShouldShowShapes(false);
    if (tag == deleteAllTag) {
        Q_EMIT deleteAllRequested();
        closePopup();
        return;
    }
    const int brush = brushTagFor(tag);
    selectBrushButton(brush);
    // Example: tool picture 34 becomes brush 30, which is style 2 and width 1.
    const int style = brush / 10 - 1;
    const int width = brush % 10 + 1;
    if (m_session)
        m_session->choosePen(style, width);
    // Emitted even without a session, so whoever shows the tool still learns of the choice.
    Q_EMIT penChosen(style, width);
    closePopup();
}

void CanvasToolsViewController::onShapeSelect(int tag)
{
    // Remembered so that the next opening scrolls straight to the shapes page.
    StoryUtils::sharedUtils().setShouldShowShapes(true);
    if (m_session)
        m_session->chooseShape(tag);
    Q_EMIT shapeChosen(tag);
    closePopup();
}

void CanvasToolsViewController::chooseBackgroundColor(int index)
{
    m_backgroundColor = index;
    if (m_backgroundColorsCollectionView)
        m_backgroundColorsCollectionView->showSelection(colorMarkFrame(index), BrushPalette::takesDarkCheckMark(index));
    if (m_session)
        m_session->chooseBackgroundColor(index);
    Q_EMIT backgroundColorChosen(index);
}

void CanvasToolsViewController::chooseBackgroundImage(int index)
{
    m_backImageIndex = index;
    // The same dark check on the bright frame, whichever picture is chosen.
    if (m_backgroundImagesCollectionView)
        m_backgroundImagesCollectionView->showSelection(pictureMarkFrame(index), true);
    if (m_session)
        m_session->chooseBackgroundPicture(index);
    Q_EMIT backgroundPictureChosen(index);
}

void CanvasToolsViewController::actionBgGallery()
{
    pictureSource()->chooseFromFiles(window());
}

void CanvasToolsViewController::actionBgCamera()
{
    pictureSource()->takeWithCamera(window());
}

void CanvasToolsViewController::usePhotoFile(const QString &path)
{
    pictureSource()->useFile(path);
}

PictureSource *CanvasToolsViewController::pictureSource()
{
    // Made on first use and parented to the controller; its signals are connected only here, at
    // creation, so each source is wired once.
    if (!m_pictureSource) {
        m_pictureSource = new PictureSource(PictureSource::Use::Page, this);
        connect(m_pictureSource, &PictureSource::picturePicked, this, &CanvasToolsViewController::usePhoto);
        connect(m_pictureSource, &PictureSource::failed, this, &CanvasToolsViewController::showPictureProblem);
    }
    return m_pictureSource;
}

void CanvasToolsViewController::usePhoto(const QImage &photo)
{
    // Nothing happens without a session, without a page to take the photo, or with an empty image.
    if (!m_session || !m_session->currentPage() || photo.isNull())
        return;
    if (m_backgroundImagesCollectionView)
        m_backgroundImagesCollectionView->hideSelection();
    m_session->chooseBackgroundPhoto(photo);
}

void CanvasToolsViewController::showPictureProblem(const QString &reason)
{
    auto *alert = StoryAlertController::alertControllerWithTitle(tr("This picture cannot be used"), reason,
                                                                 StoryAlertController::Style::Alert);
    alert->addAction(tr("OK"), StoryAlertController::ActionStyle::Default);
    alert->presentFrom(this);
}

void CanvasToolsViewController::actionDismissPopover()
{
    closePopup();
}
