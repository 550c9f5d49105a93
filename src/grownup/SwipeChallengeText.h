#pragma once

#include <QFont>
#include <QImage>
#include <QString>

// The adult gate's challenge sentence, with the direction word shown as a
// blue badge where the sentence has its marker "_##_".
namespace SwipeChallengeText {

inline constexpr QLatin1StringView marker{"_##_"};

// The sentence's face: the interface's "Lato-Bold" at 40 points.
QFont sentenceFont();

// The badge: 118 x 64 points at the given scale (wider for a longer word, up
// to 260 points), rounded corners of 6 points, filled (51, 152, 218), the word
// in white ("Lato-Bold", 32 points), centred and cut short with an ellipsis
// when it is still too long.
QImage wordBadge(const QString &word, qreal scale);
QSize badgeSize(const QString &word);

// Rich text of the sentence, in sentenceFont(), with the badge in place of
// its first marker (shown 133 x 72 points or wider as the badge is, placed so that its word sits on
// the sentence's baseline). The rest of the sentence is plain text, escaped.
QString richText(const QString &sentence, const QString &word, qreal scale);

// The sentence as a screen reader says it: the word in place of the marker.
QString plainText(const QString &sentence, const QString &word);

} // namespace SwipeChallengeText
