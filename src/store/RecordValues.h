#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// Typed reads of values from store files, which are untrusted: a value of the
// wrong type reads as absent, numbers are clamped into range.
namespace RecordValues {

bool isNumber(const QVariant &value);
// The integer value of a number (truncated, clamped to int); nothing for an
// infinity or what is not a number.
std::optional<int> integer(const QVariant &value);
int integerOr(const QVariantMap &map, const QString &key, int fallback);
// The truth value of a number; false otherwise.
bool truthOf(const QVariantMap &map, const QString &key);
// The string, when the value is one.
std::optional<QString> string(const QVariantMap &map, const QString &key);

// Names, titles and subtitles are for a screen to show; a longer one in a
// file (damaged or made to harm) is cut to this many characters.
inline constexpr qsizetype kMaxTextLength = 1000;
// The string, when the value is one, cut to kMaxTextLength without splitting
// a character; a cut is logged.
std::optional<QString> text(const QVariantMap &map, const QString &key);
// An identifier that can safely name a folder, when the value is one.
std::optional<QString> identifier(const QVariant &value);

} // namespace RecordValues
