/*
 * Paints a focusable colour swatch as a rounded rectangle with a focus ring. While checkmarked, it
 * shows a checkmark picture in a child label. The tag gives the swatch its default screen-reader
 * name and lets withTag find it among a parent's descendants. White swatches get the dark
 * checkmark, and phones get the small one.
 */
#include "shell/ColorButton.h"

#include "platform/DeviceProfile.h"
#include "shell/Resources.h"

#include <QLabel>
#include <QPainter>

ColorButton::ColorButton(QWidget *parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void ColorButton::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void ColorButton::setCheckmarked(bool checkmarked)
{
    m_checkmarked = checkmarked;
    updateCheckmark();
    update();
}

void ColorButton::setTag(int tag)
{
    m_tag = tag;
    // Only fills an empty name: after setTag(3) gives "Colour 3", a later setTag(5) keeps "Colour
    // 3", and a name set beforehand is kept too.
    if (accessibleName().isEmpty())
        setAccessibleName(tr("Colour %1").arg(tag));
}

ColorButton *ColorButton::withTag(const QWidget &parent, int tag)
{
    // findChildren searches recursively, so any descendant counts; with duplicate tags, the first
    // one found is returned.
    const QList<ColorButton *> swatches = parent.findChildren<ColorButton *>();
    for (ColorButton *button : swatches) {
        if (button->tag() == tag)
            return button;
    }
    return nullptr;
}

QString ColorButton::checkmarkPictureName() const
{
    // The white swatch on a phone gets "color_check_black_small".
    QString name = tag() == whiteTag ? QStringLiteral("color_check_black") : QStringLiteral("color_check");
    if (!DeviceProfile::current().isTablet())
        name += QStringLiteral("_small");
    return name;
}

void ColorButton::updateCheckmark()
{
    // The label is made only once, so setting the checkmark again changes nothing but the
    // description.
    if (m_checkmarked && !m_checkmark) {
        m_checkmark = new QLabel(this);
        m_checkmark->setObjectName(QStringLiteral("checkmark"));
        m_checkmark->setAlignment(Qt::AlignCenter);
        // Clicks pass through the label to the button underneath.
        m_checkmark->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_checkmark->setPixmap(Resources::picture(checkmarkPictureName()));
        // The label covers the whole button with the picture centred; resizeEvent keeps it matched
        // to the button's size.
        m_checkmark->setGeometry(rect());
        m_checkmark->show();
    } else if (!m_checkmarked && m_checkmark) {
        delete m_checkmark;
        m_checkmark = nullptr;
    }
    setAccessibleDescription(m_checkmarked ? tr("Chosen") : QString());
}

void ColorButton::resizeEvent(QResizeEvent *event)
{
    if (m_checkmark)
        m_checkmark->setGeometry(rect());
    QPushButton::resizeEvent(event);
}

void ColorButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel border on pixel centres, inside the widget.
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(Qt::lightGray), 1));
    painter.setBrush(m_color);
    painter.drawRoundedRect(bounds, cornerRadius, cornerRadius);
    if (hasFocus()) {
        painter.setPen(QPen(QColor(0x1e, 0x6f, 0xd9), 3));
        painter.setBrush(Qt::NoBrush);
        // The 3-pixel ring is inset by 1.5 so it lies fully inside the widget. QPushButton's own
        // painting is never called, so no text or native look is drawn.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), cornerRadius, cornerRadius);
    }
}
