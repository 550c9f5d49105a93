/*
 * Paints a picture button. The picture is clipped to rounded corners, dimmed when disabled or
 * pressed, and tinted red when checked; the stretched overlay frame and the focus ring go on top.
 * Setting imageName loads the device's picture and repaints.
 */
#include "shell/StoryImageButton.h"

#include "shell/Resources.h"

#include <QPainter>
#include <QPainterPath>
#include <qdrawutil.h>

StoryImageButton::StoryImageButton(QWidget *parent)
    : FeedbackButton(parent), m_overlay(Resources::picture(QStringLiteral("imgbtn_overlay")))
{
}

void StoryImageButton::setImageName(const QString &name)
{
    m_imageName = name;
    m_picture = Resources::devicePicture(name);
    update();
}

void StoryImageButton::setShowsOverlay(bool shows)
{
    m_showsOverlay = shows;
    update();
}

QSize StoryImageButton::sizeHint() const
{
    // Without a picture, the button asks for 60 by 60.
    return m_picture.isNull() ? QSize(60, 60) : m_picture.deviceIndependentSize().toSize();
}

void StoryImageButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paintLayer(painter);
    QPainterPath corners;
    corners.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.save();
    painter.setClipPath(corners);
    // Opacities multiply: a button that is both disabled and pressed draws at 0.4 × 0.7 = 0.28.
    if (!isEnabled())
        painter.setOpacity(painter.opacity() * 0.4);
    if (isDown())
        painter.setOpacity(painter.opacity() * 0.7);
    painter.drawPixmap(rect(), m_picture);
    // A selected button (the recording or playback that runs) glows red.
    if (isChecked())
        painter.fillPath(corners, QColor(230, 40, 40, 110));
    if (m_showsOverlay && !m_overlay.isNull()) {
        // The caps are measured in points on the button and in pixels in the picture.
        const QSizeF overlay = m_overlay.deviceIndependentSize();
        // Caps of half the overlay less one point stay unstretched. A 20-point overlay keeps 9
        // points on each side, which is 18 pixels at ratio 2, and only its middle stretches.
        const int capX = qRound(overlay.width() / 2) - 1;
        const int capY = qRound(overlay.height() / 2) - 1;
        const qreal scale = m_overlay.devicePixelRatio();
        const int pixelCapX = qRound(capX * scale);
        const int pixelCapY = qRound(capY * scale);
        qDrawBorderPixmap(&painter, rect(), QMargins(capX, capY, capX, capY), m_overlay, m_overlay.rect(),
                          QMargins(pixelCapX, pixelCapY, pixelCapX, pixelCapY));
    }
    // The ring is drawn after restore, so the clip and opacity do not touch it.
    painter.restore();
    paintFocusRing(painter, cornerRadius);
}
