#pragma once

#include <QString>
#include <QTransform>

#include <optional>

// What a page item keeps, apart from its page and view: the fields of its
// record, in on-screen points. Page history snapshots hold these by value.
struct ItemState {
    QString imagePath;                    // null when absent
    std::optional<QTransform> transform;
    bool isFlipped = false;
    bool aboveDrawing = false;
    QString text;                         // null when absent
    QString fontName;                     // null when absent
    int textColor = 0;

    // The picture's file name: the last component of imagePath, whatever
    // folder it names.
    QString pictureName() const
    {
        const qsizetype slash = imagePath.lastIndexOf(QLatin1Char('/'));
        return slash < 0 ? imagePath : imagePath.mid(slash + 1);
    }

    bool operator==(const ItemState &other) const = default;
};
