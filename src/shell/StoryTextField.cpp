#include "shell/StoryTextField.h"

#include "shell/Resources.h"
#include "shell/StyledFont.h"

#include <QAction>
#include <QEvent>
#include <QPainter>
#include <QToolButton>
#include <qdrawutil.h>

StoryTextField::StoryTextField(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::Text, QColor(0x33, 0x33, 0x33));
    setPalette(colours);
    setFont(StyledFont::font(QStringLiteral("Lato-Regular"), 18));
    setTextMargins(textIndent, 0, 0, 0);
    setClearButtonEnabled(true);
    if (auto *clear = findChild<QAction *>(QStringLiteral("_q_qlineeditclearaction")))
        clear->setIcon(QIcon(Resources::picture(QStringLiteral("tf_clearbtn"))));
    const QList<QToolButton *> iconButtons = findChildren<QToolButton *>();
    for (QToolButton *button : iconButtons)
        button->setAccessibleName(tr("Clear text"));
}

QString StoryTextField::backgroundPictureName() const
{
    return isEnabled() ? QStringLiteral("tf_bg") : QStringLiteral("tf_bg_disabled");
}

void StoryTextField::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPixmap background = Resources::picture(backgroundPictureName());
        qDrawBorderPixmap(&painter, rect(), QMargins(capInset, capInset, capInset, capInset), background);
        if (hasFocus()) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QColor(0x1e, 0x6f, 0xd9), 2));
            painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), capInset, capInset);
        }
    }
    QLineEdit::paintEvent(event);
}

void StoryTextField::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QLineEdit::changeEvent(event);
}
