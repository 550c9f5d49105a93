/*
 * A row widget for the page manager, built from a loaded layout whose controls are looked up by
 * object name; any of them may be missing, so every use checks for null. The constructor loads the
 * layout, styles the subtitle field, then forwards the three button clicks as request signals.
 * showPage binds the row to a page, and for the cover row (row 0) it turns the field into a
 * read-only, unfocusable note that fitFont shrinks to fit. keepToTheRight moves the right-hand
 * buttons and widens the field by however much the row's width changed. finishEditing emits
 * subtitleEdited only when the text differs from the one last bound or reported.
 */
#include "editor/StoryCanvasPagesCell.h"

#include "editor/ReorderHandle.h"
#include "editor/StoryPageButton.h"
#include "shell/LayoutLoader.h"
#include "shell/StoryTextField.h"
#include "shell/StyledFont.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Colour of the one-pixel line that paintEvent draws along the row's bottom edge.
const QColor kSeparator(226, 230, 232);
const QColor kSubtitleText(0x33, 0x33, 0x33);
const QColor kCoverText(149, 165, 166);
// The cover note never shrinks below this size, so a very narrow row can still clip it; kFitSlack
// is extra room, in pixels, kept free beside the margins.
constexpr qreal kSmallestNoteSize = 12;
constexpr int kFitSlack = 6;
} // namespace

StoryCanvasPagesCell::StoryCanvasPagesCell(QWidget *parent) : QWidget(parent)
{
    loadControls();
    setUpTitleField();
    // Each button is paired with the signal that reports its click; a button absent from the
    // layout is null and is skipped.
    const std::pair<QAbstractButton *, void (StoryCanvasPagesCell::*)()> actions[] = {
        {m_pageButton, &StoryCanvasPagesCell::openRequested},
        {m_duplicateButton, &StoryCanvasPagesCell::duplicateRequested},
        {m_removeButton, &StoryCanvasPagesCell::removeRequested},
    };
    for (const auto &[button, report] : actions) {
        if (button)
            connect(button, &QAbstractButton::clicked, this, report);
    }
}

void StoryCanvasPagesCell::loadControls()
{
    // The factories must be registered before loadLayout, or the layout could not build these two
    // custom classes.
    LayoutLoader::registerControl(QStringLiteral("StoryPageButton"),
                                  [](QWidget *parent) { return new StoryPageButton(parent); });
    LayoutLoader::registerControl(QStringLiteral("ReorderHandle"),
                                  [](QWidget *parent) { return new ReorderHandle(parent); });
    m_view = LayoutLoader::loadLayout(QStringLiteral("StoryCanvasPagesCell"), this);
    // Without a layout every control pointer stays null and m_drawnSize stays empty, which also
    // turns keepToTheRight into a no-op.
    if (!m_view)
        return;
    // The layout's designed size becomes the cell's starting size; keepToTheRight later measures
    // width changes against m_view's width.
    m_drawnSize = m_view->size();
    resize(m_drawnSize);
    m_view->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_pageButton = m_view->findChild<StoryPageButton *>(QStringLiteral("pageButton"));
    m_titleField = m_view->findChild<StoryTextField *>(QStringLiteral("titleField"));
    m_duplicateButton = m_view->findChild<QAbstractButton *>(QStringLiteral("duplicateButton"));
    m_removeButton = m_view->findChild<QAbstractButton *>(QStringLiteral("removeButton"));
    m_reorderHandle = m_view->findChild<ReorderHandle *>(QStringLiteral("reorderHandle"));
}

void StoryCanvasPagesCell::setUpTitleField()
{
    if (!m_titleField)
        return;
    m_titleField->setFont(StyledFont::font(QStringLiteral("Montserrat-Bold"), subtitleFontSize));
    m_titleField->setPlaceholderText(tr("Enter page text here"));
    // The layout's own margins are kept here, so a cell that was bound to the cover and is later
    // bound to another row gets its clear-button room back.
    m_editingMargins = m_titleField->textMargins();
    // Return only drops the focus; QLineEdit emits editingFinished for both Return and the loss of
    // focus, and finishEditing's comparison with m_boundTitle makes the second call do nothing.
    connect(m_titleField, &QLineEdit::returnPressed, m_titleField, [this] { m_titleField->clearFocus(); });
    connect(m_titleField, &QLineEdit::editingFinished, this, &StoryCanvasPagesCell::finishEditing);
}

void StoryCanvasPagesCell::showPage(int row, const QString &title, const QImage &thumbnail, bool selected)
{
    // m_row is set first because isCoverRow, used below, reads it.
    m_row = row;
    // Row numbers shown to the child start at 1: row 0 is named "Page 1".
    const QString number = QString::number(row + 1);
    if (m_pageButton) {
        m_pageButton->setTitle(title);
        m_pageButton->setThumbnail(thumbnail);
        m_pageButton->setRowSelected(selected);
        m_pageButton->setAccessibleName(tr("Page %1").arg(number));
    }
    if (m_duplicateButton)
        m_duplicateButton->setAccessibleName(tr("Duplicate page %1").arg(number));
    if (m_removeButton)
        m_removeButton->setAccessibleName(tr("Delete page %1").arg(number));
    if (m_reorderHandle)
        m_reorderHandle->setAccessibleName(tr("Move page %1").arg(number));
    if (!m_titleField)
        return;
    m_titleField->setAccessibleName(tr("Subtitle of page %1").arg(number));
    // What the child is typing stays while the row is bound again to the
    // subtitle it was bound with (a thumbnail arrived).
    if (m_titleField->hasFocus() && !isCoverRow() && title == m_boundTitle)
        return;
    // The cover keeps an empty bound title, so its fixed note is never compared against or
    // reported as a subtitle.
    m_boundTitle = isCoverRow() ? QString() : title;
    m_titleField->setText(isCoverRow() ? tr("Cover page - no subtitle") : title);
    // A long subtitle shows its beginning.
    m_titleField->setCursorPosition(0);
    m_titleField->setReadOnly(isCoverRow());
    // The cover's note needs no room for a clear button.
    QMargins margins = m_editingMargins;
    if (isCoverRow())
        margins.setRight(margins.left());
    m_titleField->setTextMargins(margins);
    // fitFont runs after the text and margins are set, because it measures both.
    fitFont();
    QPalette colours = m_titleField->palette();
    colours.setColor(QPalette::Text, isCoverRow() ? kCoverText : kSubtitleText);
    m_titleField->setPalette(colours);
    // The cover's field takes neither focus nor clicks; mouse events pass to the widgets beneath
    // it, so a tap on the note acts as a tap on the row.
    m_titleField->setFocusPolicy(isCoverRow() ? Qt::NoFocus : Qt::StrongFocus);
    m_titleField->setAttribute(Qt::WA_TransparentForMouseEvents, isCoverRow());
}

// Subtitles are written at one size; the cover's note shrinks to fit a
// narrow row whole.
void StoryCanvasPagesCell::fitFont()
{
    // The size goes down one point at a time until the note fits. For example, with a field 300
    // wide, margins of 8 and 8 and slack 6, room is 278, and a note measuring 320 at size 20 is
    // tried at 19, 18 and so on, stopping at 12 at the latest.
    qreal size = subtitleFontSize;
    QFont font = StyledFont::font(QStringLiteral("Montserrat-Bold"), size);
    if (isCoverRow()) {
        const QMargins margins = m_titleField->textMargins();
        const int room = m_titleField->width() - margins.left() - margins.right() - kFitSlack;
        while (size > kSmallestNoteSize && QFontMetrics(font).horizontalAdvance(m_titleField->text()) > room)
            font = StyledFont::font(QStringLiteral("Montserrat-Bold"), --size);
    }
    m_titleField->setFont(font);
}

void StoryCanvasPagesCell::setThumbnail(const QImage &thumbnail)
{
    if (m_pageButton)
        m_pageButton->setThumbnail(thumbnail);
}

void StoryCanvasPagesCell::finishEditing()
{
    // The cover row, a missing field and unchanged text report nothing, so the
    // Return-then-focus-loss pair yields at most one signal.
    if (isCoverRow() || !m_titleField || m_titleField->text() == m_boundTitle)
        return;
    // The reported text becomes the bound one, so a later finish with the same text is not
    // reported again.
    m_boundTitle = m_titleField->text();
    Q_EMIT subtitleEdited(m_boundTitle);
}

void StoryCanvasPagesCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    keepToTheRight();
}

// The buttons keep their distance from the right end; the field takes the
// width that is left between them and the thumbnail.
void StoryCanvasPagesCell::keepToTheRight()
{
    if (!m_view || m_drawnSize.isEmpty())
        return;
    // The shift is the width change since the last resize, because m_view still has the old width.
    // For example, going from 400 to 460 gives a shift of 60: both buttons move 60 to the right
    // and the field grows by 60.
    const int shift = width() - m_view->width();
    m_view->setGeometry(0, 0, width(), height());
    // A height-only resize refits m_view but moves nothing.
    if (shift == 0)
        return;
    for (QWidget *control : {static_cast<QWidget *>(m_duplicateButton), static_cast<QWidget *>(m_removeButton)}) {
        if (control)
            control->move(control->x() + shift, control->y());
    }
    if (m_titleField) {
        // qMax stops the field's width from going negative when the row narrows by more than the
        // field's width.
        m_titleField->resize(qMax(0, m_titleField->width() + shift), m_titleField->height());
        fitFont();
    }
}

// A press on the row itself is the row's, so that its release selects it.
void StoryCanvasPagesCell::mousePressEvent(QMouseEvent *event)
{
    // Accepting the left press makes the release come to this cell; presses with other buttons are
    // ignored and passed on to the parent.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void StoryCanvasPagesCell::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the row, after a finger slid off it, does not select it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT selectRequested();
    QWidget::mouseReleaseEvent(event);
}

void StoryCanvasPagesCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The separator is the row's bottom pixel line, drawn under the layout's children.
    painter.fillRect(QRect(0, height() - 1, width(), 1), kSeparator);
}
