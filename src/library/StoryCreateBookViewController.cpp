/*
 * Loads the book editor from its layout, connects its title field, its buttons and the ten colour
 * swatches, and then fills them with the values of the book set by setBook(), or with a blank
 * title and colour 1 for a new book. showBook() runs both at load and on each setBook(), so the
 * panel ends up the same whichever comes first. Before load it finds no outlets and only sets the
 * colour. The chosen colour lives in m_coverColor, and markSwatches() moves the checkmark to match
 * it. actionCreate() refuses a blank title with an alert; otherwise it emits bookCreated or
 * bookUpdated and closes the panel.
 */
#include "library/StoryCreateBookViewController.h"

#include "shell/ColorButton.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryButton.h"
#include "shell/StyledFont.h"
#include "store/StoryBook.h"

#include <QLabel>
#include <QLineEdit>

namespace {
// Colours 1 to 10 are both the swatch tags and the values a CoverColor is built from.
constexpr int kFirstCover = 1;
constexpr int kLastCover = 10;
} // namespace

StoryCreateBookViewController *StoryCreateBookViewController::viewControllerItself()
{
    return fromLayout<StoryCreateBookViewController>();
}

void StoryCreateBookViewController::viewDidLoad()
{
    StoryPopupViewController::viewDidLoad();
    installKeyboardDismissTap();
    m_tfName = outlet<QLineEdit>(QStringLiteral("tfName"));
    m_bookCoverLabel = outlet<QLabel>(QStringLiteral("bookCoverLabel"));
    m_cancelButton = outlet<StoryButton>(QStringLiteral("cancelButton"));
    m_createButton = outlet<StoryButton>(QStringLiteral("createButton"));
    if (auto *parentView = outlet(QStringLiteral("popoverParentView")))
        parentView->hide();
    if (m_tfName) {
        m_tfName->setFont(StyledFont::font(QStringLiteral("Montserrat-Bold"), 20));
        m_tfName->setPlaceholderText(tr("Book Title"));
        m_tfName->setAccessibleName(tr("Book Title"));
        connect(m_tfName, &QLineEdit::returnPressed, this, &StoryCreateBookViewController::actionCreate);
    }
    if (m_bookCoverLabel)
        m_bookCoverLabel->setText(tr("Book cover"));
    if (m_cancelButton) {
        m_cancelButton->setText(tr("Cancel"));
        m_cancelButton->setAccessibleName(tr("Cancel"));
        connect(m_cancelButton, &QAbstractButton::clicked, this, &StoryCreateBookViewController::actionCancel);
    }
    if (m_createButton)
        connect(m_createButton, &QAbstractButton::clicked, this, &StoryCreateBookViewController::actionCreate);
    m_exportButton = outlet<StoryButton>(QStringLiteral("exportButton"));
    m_contentView = outlet(QStringLiteral("contentView"));
    if (m_exportButton && m_contentView) {
        // Saved while the rect still leaves room for the export button; showExportButton() always
        // cuts from this rect, so repeated calls never shrink the panel twice.
        m_contentWithExport = m_contentView->geometry();
        m_exportButton->setText(tr("Export book package…"));
        m_exportButton->setAccessibleName(m_exportButton->text());
        connect(m_exportButton, &QAbstractButton::clicked, this, [this] {
            // Skips a click that arrives while the panel is closing, or when no book is set.
            if (isClosing() || !m_book)
                return;
            Q_EMIT packageExportRequested(m_book);
            closePopup();
        });
    }
    for (int color = kFirstCover; color <= kLastCover; ++color) {
        if (ColorButton *button = swatch(color)) {
            button->setAccessibleName(tr("Cover colour %1").arg(color));
            connect(button, &QAbstractButton::clicked, this, [this, button] { actionChooseColorWithSender(button); });
        }
    }
    showBook();
}

void StoryCreateBookViewController::setBook(const std::shared_ptr<StoryBook> &book)
{
    m_book = book;
    showBook();
}

ColorButton *StoryCreateBookViewController::swatch(int color) const
{
    return ColorButton::withTag(*this, color);
}

void StoryCreateBookViewController::showBook()
{
    const bool editing = m_book != nullptr;
    if (m_tfName)
        m_tfName->setText(editing ? m_book->title() : QString());
    // A stored colour outside 1 to 10 is clamped, so 12 shows as 10, and a book with no colour
    // shows as 1.
    const int color = editing ? qBound(kFirstCover, m_book->coverColor().value_or(kFirstCover), kLastCover) : kFirstCover;
    m_coverColor = CoverColor(color);
    if (m_createButton) {
        m_createButton->setText(editing ? tr("Update") : tr("Create"));
        m_createButton->setAccessibleName(m_createButton->text());
    }
    markSwatches();
    showExportButton(editing);
}

// A new book has nothing to export yet: the panel ends above the button,
// still centred where it was.
void StoryCreateBookViewController::showExportButton(bool editing)
{
    if (!m_exportButton || !m_contentView)
        return;
    m_exportButton->setVisible(editing);
    // The height of the export row is the distance from the bottom of the create button to the
    // bottom of the export button, or the export button's own height when there is no create
    // button.
    const int row = m_createButton ? m_exportButton->geometry().bottom() - m_createButton->geometry().bottom()
                                   : m_exportButton->height();
    const int cut = editing ? 0 : row;
    // The cut is split between top and bottom. For a row of 60, the top moves down 30 and the
    // bottom moves up 30. For an odd row of 61, the top moves 30 and the bottom 31.
    m_contentView->setGeometry(m_contentWithExport.adjusted(0, cut / 2, 0, -cut + cut / 2));
}

void StoryCreateBookViewController::markSwatches()
{
    for (int color = kFirstCover; color <= kLastCover; ++color) {
        if (ColorButton *button = swatch(color))
            button->setCheckmarked(m_coverColor && int(*m_coverColor) == color);
    }
}

void StoryCreateBookViewController::actionChooseColorWithSender(ColorButton *sender)
{
    // A sender whose tag is outside the cover range leaves the colour as it was.
    if (sender->tag() < kFirstCover || sender->tag() > kLastCover)
        return;
    m_coverColor = CoverColor(sender->tag());
    markSwatches();
}

void StoryCreateBookViewController::actionCreate()
{
    // Return in the field and a click on the button can both arrive; once the panel is closing,
    // neither emits a second time.
    if (isClosing())
        return;
    const QString title = m_tfName ? m_tfName->text() : QString();
    // Only the check trims the title. The title is emitted exactly as typed, spaces included.
    if (title.trimmed().isEmpty()) {
        // The panel stays, with the chosen colour, so nothing typed is lost.
        auto *alert = StoryAlertController::alertControllerWithTitle(tr("Please enter a title"), QString(),
                                                                     StoryAlertController::Style::Alert);
        // Held weakly because the field may be gone by the time OK is tapped.
        QPointer<QLineEdit> field = m_tfName;
        alert->addAction(tr("OK"), StoryAlertController::ActionStyle::Default, [field] {
            if (field)
                field->setFocus(Qt::OtherFocusReason);
        });
        alert->presentFrom(this);
        return;
    }
    // Falls back to colour 1 if no colour is set, although showBook() always sets one.
    const CoverColor color = m_coverColor.value_or(CoverColor::Color1);
    if (m_book)
        Q_EMIT bookUpdated(m_book, title, color);
    else
        Q_EMIT bookCreated(title, color);
    // Closes only after the signal, so the receiver gets the values while the panel is still open.
    closePopup();
}

void StoryCreateBookViewController::actionCancel()
{
    closePopup();
}
