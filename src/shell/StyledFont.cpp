#include "shell/StyledFont.h"

#include "shell/Resources.h"

#include <QWidget>

namespace StyledFont {

QFont font(const QString &name, qreal points)
{
    QFont font = Resources::font(name, points).value_or(QFont());
    font.setPixelSize(qMax(1, qRound(points)));
    return font;
}

void apply(QWidget *widget, const QString &name)
{
    const QFont current = widget->font();
    const qreal points = current.pixelSize() > 0 ? current.pixelSize() : current.pointSizeF();
    widget->setFont(font(name, points));
}

} // namespace StyledFont
