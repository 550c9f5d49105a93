/*
 * Runs the book actions popup. The layout supplies three action buttons, a label and a tile copy,
 * and viewDidLoad titles and wires them. presentFromLibrary shows the popup, fills it for the
 * given book, and places the tile copy and the panel around the tapped tile. Every action passes
 * through choose, which ignores clicks once closing, emits the signal, logs a usage event and
 * closes the popup.
 */
#include "library/StoryBookPopoverViewController.h"

#include "library/StoryBookButton.h"
#include "platform/DeviceProfile.h"
#include "shell/StoryButton.h"
#include "shell/StoryVerticalPopoverView.h"
#include "shell/UsageReporter.h"
#include "store/CoverColor.h"
#include "store/StoryBook.h"

#include <QLabel>

namespace {
struct ActionEvent {
    BookAction action;
    const char *itemId;
    const char *itemName;
};

// Maps each action to its usage event's id and name. choose logs the row that matches.
constexpr ActionEvent kActionEvents[] = {
    {BookAction::Read, "id-viewstory", "View Story"},
    {BookAction::Edit, "id-editstory", "Edit Story"},
    {BookAction::Share, "id-sharestory", "Share Story"},
};
} // namespace

StoryBookPopoverViewController *StoryBookPopoverViewController::viewControllerItself()
{
    // Registered before loading, so a layout that names StoryBookButton can build it.
    StoryBookButton::registerInLayouts();
    return fromLayout<StoryBookPopoverViewController>();
}

void StoryBookPopoverViewController::viewDidLoad()
{
    StoryPopupViewController::viewDidLoad();
    m_readButton = outlet<StoryButton>(QStringLiteral("readButton"));
    m_editButton = outlet<StoryButton>(QStringLiteral("editButton"));
    m_shareButton = outlet<StoryButton>(QStringLiteral("shareButton"));
    m_tapAgainButton = outlet<StoryBookButton>(QStringLiteral("tapAgainButton"));
    m_bookLabel = outlet<QLabel>(QStringLiteral("bookLabel"));
    const bool tablet = DeviceProfile::current().isTablet();
    // A tablet gets the longer button titles.
    wireTitledButton(m_readButton, tablet ? tr("View Book") : tr("View"), &StoryBookPopoverViewController::onViewStory);
    wireTitledButton(m_editButton, tablet ? tr("Edit Book") : tr("Edit"), &StoryBookPopoverViewController::onEditStory);
    wireTitledButton(m_shareButton, tablet ? tr("Share Book") : tr("Share"),
                     &StoryBookPopoverViewController::onShareStory);
    // Tapping the tile copy counts as Edit.
    if (m_tapAgainButton)
        connect(m_tapAgainButton, &QAbstractButton::clicked, this, &StoryBookPopoverViewController::onEditStory);
}

void StoryBookPopoverViewController::presentFromLibrary(StoryViewController *library,
                                                        const std::shared_ptr<StoryBook> &book,
                                                        const QRectF &tileRect, const QImage &cover)
{
    presentPopupFromViewController(library);
    showBook(book, tileRect, cover);
}

void StoryBookPopoverViewController::showBook(const std::shared_ptr<StoryBook> &book, const QRectF &tileRect,
                                              const QImage &cover)
{
    // A null book gives an empty title and the default cover colour.
    const QString title = book ? book->title() : QString();
    if (m_bookLabel)
        m_bookLabel->setText(title);
    if (m_tapAgainButton) {
        m_tapAgainButton->setName(title);
        // A book without a cover colour also falls back to kDefaultCoverColor.
        m_tapAgainButton->setCover(book ? book->coverColor().value_or(kDefaultCoverColor) : kDefaultCoverColor);
        m_tapAgainButton->setPhoto(cover);
        QRectF tile(QPointF(), QSizeF(m_tapAgainButton->size()));
        // The copy keeps its own size and is centred on the original tile, so it lies over it.
        tile.moveCenter(tileRect.center());
        m_tapAgainButton->setGeometry(tile.toRect());
        m_tapAgainButton->raise();
    }
    // Only a vertical popover content view is pointed at the tile. Any other content view keeps
    // its place.
    if (auto *popover = qobject_cast<StoryVerticalPopoverView *>(contentView()))
        popover->positionForSourceRect(tileRect);
}

void StoryBookPopoverViewController::choose(BookAction action)
{
    // A second choice while the popup closes is ignored, so each action is reported once.
    if (isClosing())
        return;
    // The signal goes out before the usage log and the close.
    Q_EMIT bookActionChosen(action);
    for (const ActionEvent &event : kActionEvents) {
        if (event.action == action) {
            UsageReporter::logEvent(QStringLiteral("select_content"),
                                    {{QStringLiteral("item_id"), QLatin1String(event.itemId)},
                                     {QStringLiteral("item_name"), QLatin1String(event.itemName)},
                                     {QStringLiteral("content_type"), QStringLiteral("cont")}});
        }
    }
    closePopup();
}
