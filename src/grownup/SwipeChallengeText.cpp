#include "grownup/SwipeChallengeText.h"

#include "shell/StyledFont.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QtMath>
#include <QPainter>
#include <QPainterPath>

namespace SwipeChallengeText {

namespace {
constexpr QSize kBadgeSize(118, 64);
constexpr QSize kBadgeShownSize(133, 72);
// A longer word (in another language) widens the badge up to this, then is cut.
constexpr int kBadgeWidestWidth = 260;
constexpr int kBadgeWordPadding = 12;
constexpr qreal kBadgeCornerRadius = 6;
constexpr qreal kBadgeWordPoints = 32;
constexpr qreal kSentencePoints = 40;
const QColor kBadgeColor(51, 152, 218);

// The sentence and the word in the interface's text face, as the gate's
// other texts and buttons.
QFont houseFont(qreal points)
{
    return StyledFont::font(QStringLiteral("Lato-Bold"), points);
}

// The word's baseline in the badge, from its top: the word centred on its
// ascent and descent, so every word sits at the same height.
qreal wordBaseline(const QFont &font)
{
    const QFontMetricsF metrics(font);
    return (kBadgeSize.height() + metrics.ascent() - metrics.descent()) / 2;
}

QString pngDataUrl(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// Rich text centres a picture that is aligned "middle" half an x-height
// above the baseline. The badge is shown in a taller, partly clear picture
// whose centre lies where that puts the word on the sentence's baseline.
struct BadgePlacement {
    qreal pictureHeight;
    qreal badgeTop;
};

BadgePlacement placeOnBaseline(qreal shownWordBaseline)
{
    const qreal halfXHeight = QFontMetricsF(sentenceFont()).xHeight() / 2;
    const qreal badgeHeight = kBadgeShownSize.height();
    // The baseline lies (height + halfXHeight) / 2 below the picture's top;
    // the word's baseline, badgeTop + shownWordBaseline, must lie there.
    const qreal heightWithBadgeOnTop = 2 * shownWordBaseline - halfXHeight;
    if (heightWithBadgeOnTop >= badgeHeight)
        return {heightWithBadgeOnTop, 0};
    const qreal top = badgeHeight + halfXHeight - 2 * shownWordBaseline;
    return {badgeHeight + top, top};
}
} // namespace

QFont sentenceFont()
{
    return houseFont(kSentencePoints);
}

QSize badgeSize(const QString &word)
{
    const qreal advance = QFontMetricsF(houseFont(kBadgeWordPoints)).horizontalAdvance(word);
    const int width = qBound(kBadgeSize.width(), qCeil(advance) + 2 * kBadgeWordPadding, kBadgeWidestWidth);
    return {width, kBadgeSize.height()};
}

QImage wordBadge(const QString &word, qreal scale)
{
    const QSize size = badgeSize(word);
    QImage badge(size * scale, QImage::Format_ARGB32_Premultiplied);
    badge.setDevicePixelRatio(scale);
    badge.fill(Qt::transparent);
    QPainter painter(&badge);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF bounds(QPointF(0, 0), QSizeF(size));
    QPainterPath corners;
    corners.addRoundedRect(bounds, kBadgeCornerRadius, kBadgeCornerRadius);
    painter.fillPath(corners, kBadgeColor);
    const QFont font = houseFont(kBadgeWordPoints);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QFontMetricsF metrics(font);
    const QString shown = metrics.elidedText(word, Qt::ElideRight, size.width() - kBadgeWordPadding);
    painter.drawText(QPointF((size.width() - metrics.horizontalAdvance(shown)) / 2, wordBaseline(font)), shown);
    return badge;
}

QString richText(const QString &sentence, const QString &word, qreal scale)
{
    const qsizetype at = sentence.indexOf(marker);
    if (at < 0)
        return sentence.toHtmlEscaped();
    const qreal shownScale = qreal(kBadgeShownSize.height()) / kBadgeSize.height();
    const BadgePlacement placement = placeOnBaseline(wordBaseline(houseFont(kBadgeWordPoints)) * shownScale);
    const QSize shownSize(qRound(badgeSize(word).width() * shownScale), kBadgeShownSize.height());
    const QSize pictureSize(shownSize.width(), qCeil(placement.pictureHeight));
    QImage picture(pictureSize * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, placement.badgeTop), QSizeF(shownSize)), wordBadge(word, scale));
    }
    const QString badge = QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"%4\" "
                                         "style=\"vertical-align: middle\">")
                              .arg(pngDataUrl(picture))
                              .arg(pictureSize.width())
                              .arg(pictureSize.height())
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
