/*
 * A line edit that paints its own rounded fill and border behind the text and carries its own
 * clear button. paintEvent draws the outline and then lets QLineEdit draw the text over it.
 * resizeEvent places the button and reserves a text margin for it. Text, enabled and read-only
 * changes decide whether the button shows. A click on the button clears the text, takes focus and
 * emits textEdited as typing would.
 */
#include "shell/StoryTextField.h"

#include "shell/Resources.h"
#include "shell/StyledFont.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace {
const QColor kFill(255, 255, 255);
const QColor kDisabledFill(236, 240, 241);
const QColor kBorder(189, 195, 199);
const QColor kDisabledBorder(223, 228, 230);
const QColor kFocusBorder(0x1e, 0x6f, 0xd9);
constexpr qreal kBorderWidth = 1.5;
constexpr qreal kFocusBorderWidth = 2;
constexpr int kLargestClearButtonSide = 44;
constexpr int kClearIconSide = 20;
} // namespace

StoryTextField::StoryTextField(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette colours = palette();
    // A transparent Base keeps QLineEdit's own background from painting over the outline drawn in
    // paintEvent.
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::Text, QColor(0x33, 0x33, 0x33));
    setPalette(colours);
    setFont(StyledFont::font(QStringLiteral("Lato-Regular"), 18));

    // Our own clear button: the line edit's is a fixed 22 x 18 points.
    m_clearButton = new QToolButton(this);
    m_clearButton->setObjectName(QStringLiteral("clearButton"));
    m_clearButton->setIcon(QIcon(Resources::picture(QStringLiteral("tf_clearbtn"))));
    m_clearButton->setIconSize(QSize(kClearIconSide, kClearIconSide));
    m_clearButton->setAccessibleName(tr("Clear text"));
    m_clearButton->setToolTip(tr("Clear text"));
    m_clearButton->setFocusPolicy(Qt::NoFocus);
    m_clearButton->setCursor(Qt::ArrowCursor);
    m_clearButton->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    connect(m_clearButton, &QToolButton::clicked, this, &StoryTextField::clearByButton);
    connect(this, &QLineEdit::textChanged, this, &StoryTextField::showClearButtonForText);
    // Both are done once here, so the button has a place and the right visibility before any
    // resize or text change arrives.
    placeClearButton();
    showClearButtonForText();
}

QColor StoryTextField::fillColour() const
{
    return isEnabled() ? kFill : kDisabledFill;
}

QColor StoryTextField::borderColour() const
{
    if (!isEnabled())
        return kDisabledBorder;
    return hasFocus() ? kFocusBorder : kBorder;
}

void StoryTextField::paintEvent(QPaintEvent *event)
{
    {
        // The painter lives in its own block, so it is finished before QLineEdit::paintEvent opens
        // another painter on the same widget.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The wider border is used only while the field is both focused and enabled. A disabled
        // field that keeps focus gets the thin border.
        const qreal borderWidth = hasFocus() && isEnabled() ? kFocusBorderWidth : kBorderWidth;
        // The path is inset by half the pen width because the stroke is centred on it. At 2
        // points, the path runs 1 point inside each edge, so the whole stroke stays inside the
        // widget.
        const QRectF field = QRectF(rect()).adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2,
                                                     -borderWidth / 2);
        // The radius is capped at half the inset height, so a short field gets round ends: a
        // 12-point field with a 1.5 border is 10.5 tall, which gives a radius of 5.25.
        const qreal radius = qMin(cornerRadius, field.height() / 2);
        QPainterPath outline;
        outline.addRoundedRect(field, radius, radius);
        painter.fillPath(outline, fillColour());
        painter.strokePath(outline, QPen(borderColour(), borderWidth));
    }
    QLineEdit::paintEvent(event);
}

void StoryTextField::changeEvent(QEvent *event)
{
    // The fill, the border and the button all depend on the enabled and read-only states, so the
    // field refreshes both.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ReadOnlyChange) {
        showClearButtonForText();
        update();
    }
    QLineEdit::changeEvent(event);
}

void StoryTextField::resizeEvent(QResizeEvent *event)
{
    // The base handler runs first, and the button is then placed from the new width and height.
    QLineEdit::resizeEvent(event);
    placeClearButton();
}

// A square at the right end, as tall as the field allows within the limits;
// the text stops before it.
void StoryTextField::placeClearButton()
{
    // The field height minus 8 is clamped to the range 32 to 44. A 30-tall field gets 32, a
    // 40-tall field also gets 32, and a 60-tall field gets 44 with a margin of (60 - 44) / 2 = 8.
    // A margin below 2, as for the 30-tall field, becomes 2.
    const int side = qBound(minimumClearButtonSide, height() - 8, kLargestClearButtonSide);
    const int margin = qMax(2, (height() - side) / 2);
    m_clearButton->setGeometry(width() - side - margin, (height() - side) / 2, side, side);
    // The right margin covers the button and its gap even while the button is hidden, so the text
    // never runs under it.
    setTextMargins(textIndent, 0, side + margin, 0);
}

void StoryTextField::showClearButtonForText()
{
    m_clearButton->setVisible(!text().isEmpty() && isEnabled() && !isReadOnly());
}

void StoryTextField::clearByButton()
{
    // clear() emits textChanged, which hides the button through showClearButtonForText.
    clear();
    // QLineEdit emits textEdited only for user input, not for clear(), so the field emits it by
    // hand below to make listeners react as they would to typing.
    setFocus(Qt::MouseFocusReason);
    // As when a person deletes the text with the keyboard.
    Q_EMIT textEdited(text());
}
