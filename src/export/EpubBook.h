#pragma once

#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>

// What an e-book's documents say about one page: its text, its picture and
// its narration. File names inside the book are made from the page's
// position only, never from anything the child wrote.
struct EpubPage {
    QString subtitle;
    bool jpegPicture = false; // PNG otherwise
    std::optional<qint64> narrationMilliseconds;

    QString pictureFile(int index) const;
    QString pictureType() const;
};

// What an e-book's documents say about the book. Geometry is in CSS pixels,
// which a fixed-layout page takes as its points.
struct EpubBook {
    QString title;
    QString author;
    QString identifier; // the book's UUID
    QString language; // BCP 47
    QDateTime modified;
    QSize pageSize;
    QRectF subtitleArea;
    QRectF authorArea; // where the front page shows "by" and the author
    QList<EpubPage> pages;

    bool hasNarration() const;
    qint64 narrationMilliseconds() const;

    // "page-001.xhtml", "audio/page-001.m4a", ...: numbered from 1.
    static QString pageFile(int index, const QString &suffix, const QString &folder = {});
};
