#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// What readers and file managers show about a PDF book: its title, its
// author and the program that made it. Qt's PDF writer has no author entry,
// so the whole information dictionary is added to the finished file as a
// standard incremental update: a new dictionary, a cross-reference section
// for it and a trailer that names it and points back at the file's own.
struct PdfDocumentInfo {
    QString title;
    QString author;
    QString creator;

    // Appends the update to a finished PDF open for reading and writing.
    // False when the file has no trailer to build on or the write failed.
    bool appendTo(QIODevice &file) const;

    // A PDF text string: printable ASCII as a literal string, anything else
    // as UTF-16BE with its byte order mark, written in hex.
    static QByteArray textString(const QString &text);
};
