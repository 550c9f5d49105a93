#pragma once

#include "export/EpubBook.h"

#include <QByteArray>
#include <QString>

// The text documents of a fixed-layout EPUB 3 book, written with an XML
// writer so whatever the store holds is escaped; characters XML cannot
// carry at all are left out.
namespace EpubDocuments {

// Where the package document lies in the archive.
QString packagePath();
// Folder of the package document, in which every other file lies.
QString contentFolder();

QByteArray container();
QByteArray package(const EpubBook &book);
QByteArray navigation(const EpubBook &book);
QByteArray styleSheet(const EpubBook &book);
QByteArray page(const EpubBook &book, int index);
// The media overlay of a page that has a narration.
QByteArray mediaOverlay(const EpubBook &book, int index);

// "h:mm:ss.fff", the clock value of media overlays.
QString clockValue(qint64 milliseconds);

} // namespace EpubDocuments
