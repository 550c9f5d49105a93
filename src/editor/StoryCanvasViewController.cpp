/*
 * Runs the page editor screen: it loads a tablet or phone layout, finds its controls by object
 * name, wires their clicks and the keyboard shortcuts to its actions, and shows whatever page the
 * shared EditorSession holds. Page turns go through showPageLater, which asks the session to show
 * a page after a zero delay; the session's currentPageChanged signal then brings in that page's
 * canvas, taken from the recent canvases or made afresh, and refreshes the tool, narration and
 * page buttons. Panels (tools, stickers, text, page manager) are presented as children working on
 * the same session. While one is open, shortcuts other than Esc are dropped, and a tap on its
 * background can pass through to an editor control underneath.
 */
#include "editor/StoryCanvasViewController.h"

#include "canvas/BrushPalette.h"
#include "canvas/PageCanvasWidget.h"
#include "canvas/PageInputRouter.h"
#include "canvas/PictureSource.h"
#include "canvas/StoryImageView.h"
#include "canvas/StoryPageView.h"
#include "editor/BrushesButton.h"
#include "editor/CanvasToolsViewController.h"
#include "editor/NarrationController.h"
#include "editor/StoryAddTextViewController.h"
#include "editor/StoryCanvasPagesViewController.h"
#include "editor/StoryChooseColorView.h"
#include "editor/StoryChooseStickerPopoverViewController.h"
#include "platform/DeviceProfile.h"
#include "platform/Logging.h"
#include "shell/ReviewActivity.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryImageButton.h"
#include "shell/StoryPopupViewController.h"
#include "shell/StoryUtils.h"
#include "shell/Preferences.h"
#include "store/StoryBook.h"
#include "store/StoryImage.h"
#include "store/StoryPage.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

namespace {
// Shared by the style sheet's radius and by the colour strip's side margins, so the two stay in
// step.
constexpr int kColorPanelCornerRadius = 10;

// The border and the background share one colour, so the container reads as a single rounded grey
// plate.
QString styledColorPanel()
{
    return QStringLiteral("#colorPanelContainer { border: 1px solid #d3d3d3; border-radius: %1px; background: #d3d3d3; }")
        .arg(kColorPanelCornerRadius);
}
} // namespace

StoryCanvasViewController *StoryCanvasViewController::viewControllerItself()
{
    // The custom widget types are registered before loadView, so the layout can build them when it
    // names them.
    StoryChooseColorView::registerWithLayouts();
    BrushesButton::registerWithLayouts();
    auto *screen = new StoryCanvasViewController;
    // Tablets load the "StoryCanvasViewController" layout; every other device loads
    // "StoryCanvasViewControllerNew".
    screen->loadView(DeviceProfile::current().isTablet() ? QStringLiteral("StoryCanvasViewController")
                                                         : QStringLiteral("StoryCanvasViewControllerNew"));
    return screen;
}

StoryCanvasViewController::~StoryCanvasViewController()
{
    // The shown canvas is hidden and dropped before the kept canvases are cleared.
    setAsideCanvas();
    m_recentCanvases.clear();
}

void StoryCanvasViewController::viewDidLoad()
{
    // Any outlet may be null when a layout lacks that name, which is why each use below is
    // guarded.
    m_previousPageButton = outlet<StoryImageButton>(QStringLiteral("previousPageButton"));
    m_nextPageButton = outlet<StoryImageButton>(QStringLiteral("nextPageButton"));
    m_brushesButton = outlet<BrushesButton>(QStringLiteral("btnBrushes"));
    m_doneButton = outlet<QAbstractButton>(QStringLiteral("doneButton"));
    m_playButton = outlet<QAbstractButton>(QStringLiteral("btnPlayAudio"));
    m_removeRecordingButton = outlet<QAbstractButton>(QStringLiteral("btnRemoveAudio"));
    m_wavFormView = outlet<QWidget>(QStringLiteral("wavFormView"));
    m_colorPanelContainer = outlet<QWidget>(QStringLiteral("colorPanelContainer"));
    m_colorPanel = outlet<StoryChooseColorView>(QStringLiteral("colorPanel"));
    if (m_colorPanel)
        connect(m_colorPanel, &StoryChooseColorView::colorChosen, this, &StoryCanvasViewController::chooseColor);
    if (m_doneButton)
        m_doneButton->setText(tr("Done"));
    if (m_wavFormView)
        m_wavFormView->hide();
    // The panel is styled first; then clicks, session signals and shortcuts are wired, all after
    // every outlet has been looked up.
    styleColorPanel();
    connectActions();
    followSession();
    installShortcuts();
}

void StoryCanvasViewController::followSession()
{
    // The session drives the view: a page change brings in a canvas, an index change only moves
    // the page buttons, a tool change restyles the strip and the brushes button.
    connect(&m_session, &EditorSession::currentPageChanged, this, &StoryCanvasViewController::showCurrentPage);
    connect(&m_session, &EditorSession::currentIndexChanged, this, &StoryCanvasViewController::followCurrentIndex);
    connect(&m_session, &EditorSession::toolChanged, this, &StoryCanvasViewController::showTool);
    connect(&m_session, &EditorSession::saveFailed, this,
            [this](const QString &reason) { showAlert(tr("Your page could not be saved"), reason); });
}

void StoryCanvasViewController::styleColorPanel()
{
    if (!m_colorPanelContainer)
        return;
    m_colorPanelContainer->setAttribute(Qt::WA_StyledBackground);
    m_colorPanelContainer->setStyleSheet(styledColorPanel());
    if (m_colorPanel) {
        // The strip's cells stay inside the container's rounded corners.
        const int inset = kColorPanelCornerRadius / 2;
        m_colorPanel->setContentsMargins(inset, 0, inset, 0);
    }
}

void StoryCanvasViewController::connectActions()
{
    // Object names paired with slots; both layouts can use one table because a name missing from a
    // layout is skipped.
    const std::pair<const char *, void (StoryCanvasViewController::*)()> actions[] = {
        {"doneButton", &StoryCanvasViewController::actionBack},
        {"btnPages", &StoryCanvasViewController::actionPages},
        {"btnBrushes", &StoryCanvasViewController::actionChoosePencil},
        {"btnChooseBgImages", &StoryCanvasViewController::onBackgroundImageClicked},
        {"btnMediaGallery", &StoryCanvasViewController::actionChooseImages},
        {"btnRecordAudio", &StoryCanvasViewController::actionRecord},
        {"btnPlayAudio", &StoryCanvasViewController::actionPlay},
        {"btnRemoveAudio", &StoryCanvasViewController::actionRemoveRecording},
        {"undoButton", &StoryCanvasViewController::actionUndo},
        {"redoButton", &StoryCanvasViewController::actionRedo},
        {"previousPageButton", &StoryCanvasViewController::onPreviousPage},
        {"nextPageButton", &StoryCanvasViewController::onNextPage},
    };
    for (const auto &[name, action] : actions) {
        if (auto *button = outlet<QAbstractButton>(QLatin1String(name)))
            connect(button, &QAbstractButton::clicked, this, action);
    }
}

void StoryCanvasViewController::installShortcuts()
{
    // Redo has two bindings (Ctrl+Shift+Z and Ctrl+Y), and the previous and next page have two
    // each; Delete and Backspace both remove the selected item.
    const std::pair<QKeySequence, void (StoryCanvasViewController::*)()> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Z), &StoryCanvasViewController::actionUndo},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &StoryCanvasViewController::actionRedo},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), &StoryCanvasViewController::actionRedo},
        {QKeySequence(Qt::Key_PageUp), &StoryCanvasViewController::onPreviousPage},
        {QKeySequence(Qt::ALT | Qt::Key_Left), &StoryCanvasViewController::onPreviousPage},
        {QKeySequence(Qt::Key_PageDown), &StoryCanvasViewController::onNextPage},
        {QKeySequence(Qt::ALT | Qt::Key_Right), &StoryCanvasViewController::onNextPage},
        {QKeySequence(Qt::Key_Delete), &StoryCanvasViewController::deleteSelectedItem},
        {QKeySequence(Qt::Key_Backspace), &StoryCanvasViewController::deleteSelectedItem},
        {QKeySequence(Qt::Key_Escape), &StoryCanvasViewController::escape},
    };
    for (const auto &[sequence, action] : keys) {
        auto *shortcut = new QShortcut(sequence, this);
        // Qt's widget contexts never match inside a graphics view, where the
        // application's window shows the screens: ownsKeys() decides.
        shortcut->setContext(Qt::ApplicationShortcut);
        // Kept so that actionBack can switch every shortcut off at once.
        m_shortcuts.append(shortcut);
        // The init-capture copies this entry's member pointer into the lambda, so each shortcut
        // calls its own action.
        connect(shortcut, &QShortcut::activated, this, [this, action = action] {
            if (!ownsKeys())
                return;
            // Keys belong to an open panel; only Esc reaches past it, to close it.
            if (StoryPopupViewController *panel = openPanel()) {
                if (action == &StoryCanvasViewController::escape)
                    panel->closePopup();
                return;
            }
            (this->*action)();
        });
    }
}

bool StoryCanvasViewController::ownsKeys() const
{
    // No keys while leaving, while hidden, while another controller is presented over this one, or
    // while the active window is neither this window nor the view showing it.
    if (m_leaving || !isVisible() || presentedViewController() || !keysReachThisWindow())
        return false;
    const QWidget *focus = window()->focusWidget();
    // With no focus widget at all the keys still count as the editor's; a focus in some other
    // widget of the same window gives them up.
    return !focus || focus == this || isAncestorOf(focus);
}

// The screens' widget may be shown by a graphics view (the application's
// scaled window), which is then the window that takes the keys.
bool StoryCanvasViewController::keysReachThisWindow() const
{
    const QWidget *active = QApplication::activeWindow();
    // A null active window is treated as reaching this one.
    if (!active || active == window())
        return true;
    const QGraphicsProxyWidget *proxy = window()->graphicsProxyWidget();
    const auto *view = qobject_cast<const QGraphicsView *>(active);
    // Otherwise the active window must be a graphics view whose scene holds the proxy that embeds
    // this window.
    return proxy && view && view->scene() == proxy->scene();
}

StoryPopupViewController *StoryCanvasViewController::openPanel() const
{
    // Only direct children are searched; the first visible panel that is not already closing is
    // returned, in the order Qt lists the children.
    const auto panels = findChildren<StoryPopupViewController *>(QString(), Qt::FindDirectChildrenOnly);
    for (StoryPopupViewController *panel : panels) {
        if (panel->isVisible() && !panel->isClosing())
            return panel;
    }
    return nullptr;
}

void StoryCanvasViewController::setBook(const std::shared_ptr<StoryBook> &book)
{
    // Hiding the shown canvas and clearing the kept ones keeps a canvas of the previous book from
    // ever being reused.
    setAsideCanvas();
    m_recentCanvases.clear();
    m_session.setBook(book);
}

void StoryCanvasViewController::showEvent(QShowEvent *event)
{
    // The buttons are brought up to date before the base class handles the show.
    updatePageButtons();
    StoryViewController::showEvent(event);
}

void StoryCanvasViewController::showPage(const std::shared_ptr<StoryPage> &page)
{
    showPageLater(page);
}

void StoryCanvasViewController::showPageLater(const std::shared_ptr<StoryPage> &page)
{
    // The shared_ptr captured here keeps the page alive until the timer fires, even if the book
    // drops it in between.
    QTimer::singleShot(0, this, [this, page] {
        // A page taken out of the book meanwhile is not shown.
        if (!m_session.showPage(page))
            followCurrentIndex(std::max(m_session.currentIndex(), 0));
    });
}

// The canvas left stays among the recent ones, hidden, for a turn back.
void StoryCanvasViewController::setAsideCanvas()
{
    if (m_canvas)
        m_canvas->hide();
    m_canvas = nullptr;
}

PageCanvasWidget *StoryCanvasViewController::canvasFor(const std::shared_ptr<StoryPage> &page)
{
    // A kept canvas is removed from the recent set while it is shown; canvasFor puts newly made
    // canvases straight into that set.
    if (PageCanvasWidget *kept = m_recentCanvases.take(*page)) {
        // Frames as the page's selection says, as on a canvas made afresh:
        // a frame kept while the page painted again does not outlast the turn.
        kept->pageView().selectionChanged(page->currentImage());
        return kept;
    }
    // A new canvas is parented to view() when there is one, else to the editor, and placed at the
    // page rectangle's top-left.
    auto *canvas = new PageCanvasWidget(*page, view() ? view() : this);
    canvas->setObjectName(QStringLiteral("pageCanvas"));
    canvas->setAccessibleName(tr("Page"));
    canvas->move(StoryPage::pageRect().topLeft().toPoint());
    connect(&canvas->pageView(), &StoryPageView::textEditRequested, this,
            &StoryCanvasViewController::willEditTextWithImage);
    m_recentCanvases.keep(page, canvas);
    return canvas;
}

void StoryCanvasViewController::showCurrentPage()
{
    setAsideCanvas();
    // A session index of −1 (no page) is shown as index 0.
    m_selectedPageIndex = std::max(m_session.currentIndex(), 0);
    if (const std::shared_ptr<StoryPage> &page = m_session.currentPage()) {
        m_canvas = canvasFor(page);
        // lower() puts the canvas beneath its sibling widgets, so the toolbar and panels stay
        // above the painting.
        m_canvas->lower();
        m_canvas->show();
        showTool();
        letNextTouchPaint();
    }
    // The narration is told even when there is no page, in which case currentPage() is null.
    narration().setPage(currentPage());
    updateRecordingButtons();
    updatePageButtons();
}

void StoryCanvasViewController::followCurrentIndex(int index)
{
    m_selectedPageIndex = index;
    updatePageButtons();
}

void StoryCanvasViewController::updatePageButtons()
{
    if (!book() || !m_previousPageButton || !m_nextPageButton)
        return;
    // Example: with 3 pages, index 2 counts as the last page, so "next" turns into the plus button
    // that adds a page; index 1 shows the right arrow.
    const bool onLastPage = m_selectedPageIndex >= book()->pages().size() - 1;
    m_previousPageButton->setEnabled(m_selectedPageIndex > 0);
    // Next is never disabled, because on the last page it adds a page instead of turning.
    m_nextPageButton->setEnabled(true);
    m_nextPageButton->setImageName(onLastPage ? QStringLiteral("plus") : QStringLiteral("arrow_right"));
    m_nextPageButton->setAccessibleName(onLastPage ? tr("Add a page") : tr("Next page"));
    m_nextPageButton->setToolTip(m_nextPageButton->accessibleName());
}

void StoryCanvasViewController::updateRecordingButtons()
{
    // A page counts as having a recording only while its recording file exists on disk.
    m_hasRecording = currentPage() && QFile::exists(currentPage()->recordingPath());
    if (m_playButton)
        m_playButton->setVisible(m_hasRecording);
    if (m_removeRecordingButton)
        m_removeRecordingButton->setVisible(m_hasRecording);
}

std::optional<QString> StoryCanvasViewController::brushesPictureForStyle(int style)
{
    static const QString tools[] = {QStringLiteral("btn_pencil"), QStringLiteral("btn_brush"),
                                    QStringLiteral("btn_marker"), QStringLiteral("btn_eraser")};
    // Styles 0 to 3 map to pencil, brush, marker and eraser; for example, style 2 gives
    // "btn_marker".
    if (style >= 0 && style < int(std::size(tools)))
        return tools[style];
    // Negative styles and 4 to 100 keep the current picture; for example, 50 gives nullopt while
    // 101 gives "tool_shapes".
    if (style <= unchangedPictureStyle)
        return std::nullopt;
    return QStringLiteral("tool_shapes");
}

void StoryCanvasViewController::showTool()
{
    const EditorSession::Tool &tool = m_session.tool();
    if (m_colorPanel)
        m_colorPanel->setColorIndexWithCIndex(tool.color);
    if (!m_brushesButton)
        return;
    m_brushesButton->setPaintColor(BrushPalette::colorForIndex(tool.color));
    // With no picture the button keeps its image, and only the paint colour changes.
    if (const auto picture = brushesPictureForStyle(tool.style))
        m_brushesButton->setImageName(*picture);
}

void StoryCanvasViewController::chooseColor(int colorIndex)
{
    m_session.chooseColor(colorIndex);
    letNextTouchPaint();
}

void StoryCanvasViewController::letNextTouchPaint()
{
    // The framed view is read before the session's selection is cleared, so that same view can be
    // framed again afterwards.
    StoryImageView *framed = m_canvas ? m_canvas->pageView().selectedItemView() : nullptr;
    m_session.clearSelection();
    // The frame stays on the item the child had chosen, as a reminder.
    if (framed)
        framed->setSelected(true);
}

void StoryCanvasViewController::saveCurrentPage()
{
    m_session.saveCurrentPage();
}

void StoryCanvasViewController::showAlert(const QString &title, const QString &message)
{
    auto *alert = StoryAlertController::alertControllerWithTitle(title, message, StoryAlertController::Style::Alert);
    alert->addAction(tr("OK"), StoryAlertController::ActionStyle::Default);
    alert->presentFrom(this);
}

void StoryCanvasViewController::onPreviousPage()
{
    if (!currentPage())
        return;
    saveCurrentPage();
    // On the first page the index stays 0, and page 0 is asked for again.
    m_selectedPageIndex = std::max(m_selectedPageIndex - 1, 0);
    // The index moves now, before the page shows, so that quick repeated presses step from the
    // page that was asked for.
    showPageLater(book()->pages().at(m_selectedPageIndex));
}

void StoryCanvasViewController::onNextPage()
{
    if (!currentPage())
        return;
    saveCurrentPage();
    ++m_selectedPageIndex;
    // Example: with 3 pages and index 1, the index becomes 2 and page 2 is shown; from index 2 it
    // becomes 3, equal to the size, so a page is added.
    if (m_selectedPageIndex < book()->pages().size()) {
        showPageLater(book()->pages().at(m_selectedPageIndex));
        return;
    }
    const std::shared_ptr<StoryPage> added = book()->addPageWithTitle(QString());
    if (!added) {
        // When the add fails, the index goes back to the page still shown, and the book's write
        // error is reported.
        m_selectedPageIndex = m_session.currentIndex();
        showAlert(tr("Your page could not be added"), book()->writeError());
        return;
    }
    showPageLater(added);
}

void StoryCanvasViewController::confirmDeleteAll()
{
    auto *alert = StoryAlertController::alertControllerWithTitle(
        tr("Delete Canvas"), tr("Are you sure you want to delete everything on the canvas?"),
        StoryAlertController::Style::Alert);
    alert->addAction(tr("Cancel"), StoryAlertController::ActionStyle::Cancel);
    // The QPointer lets a page destroyed before the choice is made be skipped instead of cleared.
    alert->addAction(tr("Delete All"), StoryAlertController::ActionStyle::Destructive, [page = QPointer(currentPage())] {
        if (page)
            page->clearPage();
    });
    alert->presentFrom(this);
}

void StoryCanvasViewController::openToolsPanel(ToolsMode mode)
{
    StoryPage *page = currentPage();
    if (!page)
        return;
    CanvasToolsViewController *panel = CanvasToolsViewController::viewControllerItself();
    panel->setSession(&m_session);
    panel->setBackgroundColor(page->currentBackgroundColor());
    panel->setBackImageIndex(page->currentSelectedIndex());
    connect(panel, &CanvasToolsViewController::penChosen, this, &StoryCanvasViewController::letNextTouchPaint);
    connect(panel, &CanvasToolsViewController::shapeChosen, this, &StoryCanvasViewController::letNextTouchPaint);
    connect(panel, &CanvasToolsViewController::deleteAllRequested, this, &StoryCanvasViewController::confirmDeleteAll);
    // The brushes mode leaves out the background image tools, and the background mode leaves out
    // all but those.
    panel->setExcludedBackgroundImage(mode == ToolsMode::Brushes);
    panel->setExcludedAllExceptBackgroundImage(mode == ToolsMode::Background);
    // The editor stays visible around the panel, and a tap on that area reaches letTapsThrough's
    // background.
    panel->setCoversPresenter(false);
    panel->presentPopupFromViewController(this);
    const char *opener = mode == ToolsMode::Brushes ? "btnBrushes" : "btnChooseBgImages";
    auto *button = outlet<QWidget>(QLatin1String(opener));
    // The panel is anchored to its opener only on tablets.
    if (button && DeviceProfile::current().isTablet())
        panel->anchorAt(QRectF(button->mapTo(this, QPoint(0, 0)), QSizeF(button->size())));
    letTapsThrough(*panel, button);
}

void StoryCanvasViewController::letTapsThrough(StoryPopupViewController &panel, QWidget *opener)
{
    // Both are QPointers, so a background or opener that is destroyed later becomes null here.
    m_panelBackground = panel.backgroundButton();
    m_panelOpener = opener;
    if (m_panelBackground)
        m_panelBackground->installEventFilter(this);
}

bool StoryCanvasViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched == m_panelBackground) {
        const auto *release = static_cast<QMouseEvent *>(event);
        // Only a release that ends inside the background counts as a tap; a press dragged off it
        // does nothing.
        if (m_panelBackground->rect().contains(release->position().toPoint()))
            tapThrough(release->globalPosition().toPoint());
    }
    // The event always goes on to the base filter, so the background still gets its own click and
    // closes the panel.
    return StoryViewController::eventFilter(watched, event);
}

void StoryCanvasViewController::tapThrough(const QPoint &globalPosition)
{
    QAbstractButton *control = controlAt(globalPosition);
    // A tap on the opener only closes the panel, so the same panel is not opened again at once.
    if (!control || control == m_panelOpener)
        return;
    // After the background's own click has closed the panel.
    QTimer::singleShot(0, control, [control = QPointer(control)] {
        if (control && control->isEnabled())
            control->click();
    });
}

QAbstractButton *StoryCanvasViewController::controlAt(const QPoint &globalPosition) const
{
    if (!view())
        return nullptr;
    // Every button under the view is searched, and the first visible, enabled one whose visible
    // region covers the point wins, in the order Qt lists them.
    const QList<QAbstractButton *> controls = view()->findChildren<QAbstractButton *>();
    for (QAbstractButton *control : controls) {
        if (control->isVisible() && control->isEnabled()
            && control->visibleRegion().contains(control->mapFromGlobal(globalPosition)))
            return control;
    }
    return nullptr;
}

void StoryCanvasViewController::actionChoosePencil()
{
    openToolsPanel(ToolsMode::Brushes);
}

void StoryCanvasViewController::onBackgroundImageClicked()
{
    openToolsPanel(ToolsMode::Background);
}

void StoryCanvasViewController::actionChooseImages()
{
    if (!currentPage())
        return;
    auto *panel = StoryChooseStickerPopoverViewController::viewControllerItself();
    panel->setSession(&m_session);
    connect(panel, &StoryChooseStickerPopoverViewController::photoLibraryRequested, this,
            &StoryCanvasViewController::openPhotoLibrary);
    connect(panel, &StoryChooseStickerPopoverViewController::cameraRequested, this,
            &StoryCanvasViewController::openCamera);
    connect(panel, &StoryChooseStickerPopoverViewController::textToolRequested, this,
            &StoryCanvasViewController::openTextTool);
    panel->presentPopupFromViewController(this);
    auto *button = outlet<QWidget>(QStringLiteral("btnMediaGallery"));
    if (button && DeviceProfile::current().isTablet())
        panel->anchorAt(QRectF(button->mapTo(this, QPoint(0, 0)), QSizeF(button->size())));
    letTapsThrough(*panel, button);
}

void StoryCanvasViewController::actionPages()
{
    if (!book())
        return;
    // Saved first, so that the manager lists the page as it is now, with a fresh thumbnail.
    saveCurrentPage();
    auto *manager = StoryCanvasPagesViewController::viewControllerItself();
    manager->setBook(book());
    manager->setShouldScroll(true);
    manager->setSelectedPage(m_session.currentPage());
    connect(manager, &StoryCanvasPagesViewController::pageChosen, this, &StoryCanvasViewController::showPage);
    // A removed page's canvas is not kept for a turn back to it.
    connect(book().get(), &StoryBook::pagesRemoved, manager,
            [this] { m_recentCanvases.forgetPagesNotIn(book()->pages()); });
    // The page the manager selects shows live below it.
    manager->setCoversPresenter(false);
    manager->presentPopupFromViewController(this);
}

void StoryCanvasViewController::actionRecord()
{
    narration().actionRecord();
}

void StoryCanvasViewController::actionPlay()
{
    narration().actionPlay();
}

void StoryCanvasViewController::actionRemoveRecording()
{
    narration().actionRemoveRecording();
}

NarrationController &StoryCanvasViewController::narration()
{
    // Made on first use with the record, play and remove buttons and the waveform, then pointed at
    // the page shown at that moment.
    if (!m_narration) {
        m_narration = new NarrationController(*this, {outlet<QAbstractButton>(QStringLiteral("btnRecordAudio")),
                                                      m_playButton, m_removeRecordingButton, m_wavFormView});
        m_narration->setPage(currentPage());
    }
    return *m_narration;
}

void StoryCanvasViewController::actionUndo()
{
    stepThroughHistory(&StoryPage::undo);
}

void StoryCanvasViewController::actionRedo()
{
    stepThroughHistory(&StoryPage::redo);
}

void StoryCanvasViewController::stepThroughHistory(bool (StoryPage::*step)())
{
    if (!currentPage())
        return;
    // A wheel gesture still running on an item is its own undo step.
    if (m_canvas)
        m_canvas->pageView().input().finishWheelGesture();
    (currentPage()->*step)();
}

void StoryCanvasViewController::deleteSelectedItem()
{
    StoryImageView *selected = m_canvas ? m_canvas->pageView().selectedItemView() : nullptr;
    // Needs both a page and a framed item; the item is removed from the page through its model,
    // the StoryImage.
    if (currentPage() && selected)
        currentPage()->removeImageWithAImage(selected->storyImage());
}

void StoryCanvasViewController::escape()
{
    deselect();
}

// Also the frame an item kept while the page paints again.
void StoryCanvasViewController::deselect()
{
    // The session's selection and the view's frame are both cleared, since letNextTouchPaint can
    // leave a frame that the session no longer holds.
    m_session.clearSelection();
    if (StoryImageView *framed = m_canvas ? m_canvas->pageView().selectedItemView() : nullptr)
        framed->setSelected(false);
}

void StoryCanvasViewController::openPhotoLibrary()
{
    // The page is saved before the file chooser or camera opens.
    saveCurrentPage();
    pictureSource()->chooseFromFiles(this);
}

void StoryCanvasViewController::openCamera()
{
    saveCurrentPage();
    pictureSource()->takeWithCamera(this);
}

PictureSource *StoryCanvasViewController::pictureSource()
{
    // Made on first use for page pictures; a picked picture goes onto the page shown, and a
    // failure is shown in an alert.
    if (!m_pictureSource) {
        m_pictureSource = new PictureSource(PictureSource::Use::Page, this);
        connect(m_pictureSource, &PictureSource::picturePicked, this, &StoryCanvasViewController::placePicture);
        connect(m_pictureSource, &PictureSource::failed, this,
                [this](const QString &reason) { showAlert(tr("This picture cannot be used"), reason); });
    }
    return m_pictureSource;
}

void StoryCanvasViewController::placePicture(const QImage &picture)
{
    if (currentPage())
        currentPage()->addImageWithAImage(picture);
}

void StoryCanvasViewController::openTextTool()
{
    if (!currentPage())
        return;
    StoryAddTextViewController *panel = StoryAddTextViewController::viewControllerItself();
    panel->setSession(&m_session);
    panel->presentPopupFromViewController(this);
}

void StoryCanvasViewController::willEditTextWithImage(StoryImage &image)
{
    // A text edit asked for by the canvas is ignored while any panel is open.
    if (!currentPage() || openPanel())
        return;
    StoryAddTextViewController *panel = StoryAddTextViewController::viewControllerItself();
    panel->setSession(&m_session);
    panel->setTextStoryImage(&image);
    panel->presentPopupFromViewController(this);
}

void StoryCanvasViewController::actionBack()
{
    // The flag makes a second press do nothing; it also makes ownsKeys refuse every key from here
    // on.
    if (m_leaving)
        return;
    m_leaving = true;
    // Keys go to the screen shown next, not to this one fading out.
    for (QShortcut *shortcut : std::as_const(m_shortcuts))
        shortcut->setEnabled(false);
    deselect();
    // The sticker filter and the session font preference are put back to their starting values
    // before the page is saved and didLeave is sent.
    StoryUtils::sharedUtils().setStickersFilter(QString());
    Preferences::shared().setSessionFont(sessionFont);
    narration().leave();
    ReviewActivity::report(ReviewSection::bookSaved, true);
    saveCurrentPage();
    Q_EMIT didLeave();
    // Dismisses only when a controller presented this one; didLeave is sent in either case.
    if (presentingViewController())
        dismissViewController();
}
