#pragma once

#include <QFont>
#include <QString>

namespace TitleElision {
// The text broken into at most maxLines lines of at most width pixels in the
// font (at word boundaries where it can, anywhere where it must), the last
// line elided when the text does not fit; lines joined by '\n'. Emoji,
// accents and right-to-left text keep their shaping.
QString elided(const QString &text, const QFont &font, qreal width, int maxLines);
} // namespace TitleElision
