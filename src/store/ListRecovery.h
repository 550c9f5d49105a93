#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Reading the store's lists so that a damaged one never costs what it
// listed: a file that cannot be read whole still gives what could be read of
// it, and the folders on disk tell which authors, books and pages exist.
class ListRecovery
{
public:
    struct ListFile {
        bool exists = false;
        // False when the file is not a whole property list.
        bool whole = false;
        // The file's dictionary; for a damaged file, the part of it that
        // could be read (values and entries cut short are left out).
        QVariantMap content;
    };

    static ListFile read(const QString &path);
    // What can be read of the property list's bytes, up to the first fault.
    static QVariant readablePart(const QByteArray &bytes);
    // The sub-folders of folder, other than the listed ones, that a list may
    // name (plain identifiers, never the hidden working folders) and that
    // hold a readable data.plist or one of the alsoEnough files, in name order.
    static QStringList unlistedFolders(const QString &folder, const QSet<QString> &listed,
                                       const QStringList &alsoEnough = {});
    template <typename List>
    static QSet<QString> identifiersOf(const List &objects)
    {
        QSet<QString> identifiers;
        for (const auto &object : objects)
            identifiers.insert(object->_id());
        return identifiers;
    }
    // Whether the name could be an identifier written by the store.
    static bool isPlainIdentifier(const QString &name);
};
