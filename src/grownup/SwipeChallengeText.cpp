#include "grownup/SwipeChallengeText.h"

#include "shell/StyledFont.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>

namespace SwipeChallengeText {

namespace {
constexpr QSize kBadgeSize(118, 64);
constexpr QSize kBadgeShownSize(133, 72);
constexpr qreal kBadgeCornerRadius = 6;
constexpr qreal kBadgeWordPoints = 32;
constexpr qreal kSentencePoints = 40;
const QColor kBadgeColor(51, 152, 218);

QFont helveticaNeueMedium(qreal points)
{
    QFont font = StyledFont::font(QStringLiteral("Helvetica"), points);
    font.setWeight(QFont::Medium);
    return font;
}

QString pngDataUrl(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}
} // namespace

QFont sentenceFont()
{
    return helveticaNeueMedium(kSentencePoints);
}

QImage wordBadge(const QString &word, qreal scale)
{
    QImage badge(kBadgeSize * scale, QImage::Format_ARGB32_Premultiplied);
    badge.setDevicePixelRatio(scale);
    badge.fill(Qt::transparent);
    QPainter painter(&badge);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF bounds(QPointF(0, 0), QSizeF(kBadgeSize));
    QPainterPath corners;
    corners.addRoundedRect(bounds, kBadgeCornerRadius, kBadgeCornerRadius);
    painter.fillPath(corners, kBadgeColor);
    const QFont font = helveticaNeueMedium(kBadgeWordPoints);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QString shown = QFontMetrics(font).elidedText(word, Qt::ElideRight, kBadgeSize.width());
    painter.drawText(bounds, Qt::AlignCenter, shown);
    return badge;
}

QString richText(const QString &sentence, const QString &word, qreal scale)
{
    const qsizetype at = sentence.indexOf(marker);
    if (at < 0)
        return sentence.toHtmlEscaped();
    const QString badge = QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"%4\" "
                                         "style=\"vertical-align: middle\">")
                              .arg(pngDataUrl(wordBadge(word, scale)))
                              .arg(kBadgeShownSize.width())
                              .arg(kBadgeShownSize.height())
                              .arg(word.toHtmlEscaped());
    return sentence.left(at).toHtmlEscaped() + badge + sentence.mid(at + marker.size()).toHtmlEscaped();
}

QString plainText(const QString &sentence, const QString &word)
{
    QString text = sentence;
    if (const qsizetype at = text.indexOf(marker); at >= 0)
        text.replace(at, marker.size(), word);
    return text;
}

} // namespace SwipeChallengeText
