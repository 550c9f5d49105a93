/*
 * Paints a rounded, filled button with a centred title, over FeedbackButton's feedback layer and
 * under its focus ring. The colour setters only store the colour and repaint.
 */
#include "shell/StoryButton.h"

#include "shell/StyledFont.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

QFont StoryButton::BUTTONFONT()
{
    return StyledFont::font(QStringLiteral("Lato-Bold"), 20);
}

StoryButton::StoryButton(QWidget *parent) : FeedbackButton(parent)
{
    // The rounded fill leaves the rectangle's corners unpainted, so whatever lies below must show
    // through them.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFont(BUTTONFONT());
}

void StoryButton::setButtonColor(const QColor &color)
{
    m_buttonColor = color;
    update();
}

void StoryButton::setTitleColor(const QColor &color)
{
    m_titleColor = color;
    update();
}

QColor StoryButton::fillColor() const
{
    return isEnabled() ? m_buttonColor : QColor(Qt::lightGray);
}

QSize StoryButton::sizeHint() const
{
    // A text of 100 by 24 gives a hint of 140 by 48: 20 padding on each side, 10 above and below,
    // and a height of at least 48.
    const QSize text = fontMetrics().size(Qt::TextSingleLine, this->text());
    return {text.width() + 40, qMax(text.height() + 20, 48)};
}

void StoryButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintLayer(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fillColor());
    painter.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    QColor title = m_titleColor;
    // While the button is held down, its title is drawn at half opacity.
    if (isDown())
        title.setAlphaF(0.5);
    painter.setPen(title);
    painter.setFont(font());
    painter.drawText(rect().adjusted(6, 0, -6, 0), Qt::AlignCenter | Qt::TextWordWrap, text());
    paintFocusRing(painter, cornerRadius);
}

void StoryButton::changeEvent(QEvent *event)
{
    // The fill colour depends on isEnabled, so enabling or disabling the button repaints it.
    if (event->type() == QEvent::EnabledChange)
        update();
    FeedbackButton::changeEvent(event);
}
