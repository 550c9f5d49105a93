#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

// Property-list files. Values are QVariants: QString, qlonglong (integer),
// double (real), bool, QByteArray (data), QDateTime (date), QVariantList
// (array) and QVariantMap (dict). Writes the standard XML form; reads the XML
// form with its own fast parser and binary property lists with a checked
// reader (BinaryPlistReader).
namespace PropertyList {

// How arrays of point texts are read: as lists of strings, or (for drawings)
// as a PointList when every element is a well-formed point.
enum class Points { AsStrings, AsPointLists };

// Files larger than this are not read: a page of a thousand strokes of a
// hundred points is about 4 MB.
inline constexpr qint64 kMaxFileSize = 64LL * 1024 * 1024;

// Nothing when the bytes are not a property list (or nest absurdly deep).
std::optional<QVariant> parse(const QByteArray &bytes, Points points = Points::AsStrings);
std::optional<QVariant> readFile(const QString &path, Points points = Points::AsStrings);
// The value of a file whose top level is a dictionary; nothing otherwise.
std::optional<QVariantMap> readDictionaryFile(const QString &path, Points points = Points::AsStrings);
// The same, handing over the file's bytes as well.
std::optional<QVariantMap> readDictionaryFile(const QString &path, Points points, QByteArray &bytes);

QByteArray toXml(const QVariant &value);
// Replaces the file atomically (see AtomicFile); on failure the previous file
// stays and the reason is in errorString when given.
bool writeFile(const QString &path, const QVariant &value, QString *errorString = nullptr);
bool writeBytesAtomically(const QString &path, const QByteArray &bytes,
                          QString *errorString = nullptr);

} // namespace PropertyList
