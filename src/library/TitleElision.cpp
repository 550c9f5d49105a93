/*
 * Lays out the whitespace-collapsed title with QTextLayout one line at a time at the given width,
 * keeps each wrapped line trimmed, and puts all text left over at the last allowed line into that
 * line, elided.
 */
#include "library/TitleElision.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

namespace TitleElision {

QString elided(const QString &text, const QFont &font, qreal width, int maxLines)
{
    const QString simplified = text.simplified();
    QTextLayout layout(simplified, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // With maxLines 2 the first line wraps normally and the second takes everything from its
        // own start onward, cut with an ellipsis to the width.
        if (lines.size() == maxLines - 1) {
            const QString rest = simplified.mid(line.textStart());
            lines.append(QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width));
            break;
        }
        lines.append(simplified.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

} // namespace TitleElision
