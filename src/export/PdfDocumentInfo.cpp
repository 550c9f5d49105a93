/*
 * Adds an information dictionary to a finished PDF as an incremental update. The file's last bytes
 * are searched for its final trailer, which gives the object count, root, ID and the current
 * cross-reference offset. The dictionary becomes object number Size. It is followed by a one-entry
 * cross-reference section and a trailer whose /Prev names the file's own section, and startxref
 * points at the new one. Values are written as PDF text strings by textString.
 */
#include "export/PdfDocumentInfo.h"

#include <QDateTime>
#include <QIODevice>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {
// The trailer and "startxref" of a finished file sit in its last bytes.
constexpr qint64 kPdfInfoTailLength = 4096;

// previousXref is the offset after the last startxref, size is /Size, and root and id are copied
// as raw trailer text.
struct PdfInfoTrailer {
    qint64 previousXref = 0;
    qint64 size = 0;
    QByteArray root;
    QByteArray id;
};

// Gives an empty array when the pattern does not match.
QByteArray pdfInfoCapture(const QString &text, const QString &pattern)
{
    return QRegularExpression(pattern).match(text).captured(1).toLatin1();
}

// Looks for "trailer" only before the last "startxref", so that pair belongs together. There is no
// value when either word is missing, or when the offset, a positive Size or the Root cannot be
// read.
std::optional<PdfInfoTrailer> pdfInfoReadTrailer(QIODevice &file)
{
    const qint64 end = file.size();
    // A file shorter than the tail is read whole.
    const qint64 start = qMax<qint64>(0, end - kPdfInfoTailLength);
    if (!file.seek(start))
        return std::nullopt;
    const QByteArray tail = file.read(end - start);
    const qsizetype startxref = tail.lastIndexOf("startxref");
    const qsizetype trailerStart = startxref < 0 ? -1 : tail.lastIndexOf("trailer", startxref);
    if (trailerStart < 0)
        return std::nullopt;
    const QString trailer = QString::fromLatin1(tail.mid(trailerStart));
    PdfInfoTrailer found;
    bool offsetRead = false;
    bool sizeRead = false;
    found.previousXref = pdfInfoCapture(trailer, QStringLiteral("startxref\\s+(\\d+)")).toLongLong(&offsetRead);
    found.size = pdfInfoCapture(trailer, QStringLiteral("/Size\\s+(\\d+)")).toLongLong(&sizeRead);
    found.root = pdfInfoCapture(trailer, QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)"));
    found.id = pdfInfoCapture(trailer, QStringLiteral("/ID\\s*(\\[[^\\]]*\\])"));
    if (!offsetRead || !sizeRead || found.size <= 0 || found.root.isEmpty())
        return std::nullopt;
    return found;
}

// An empty value leaves the entry out.
void pdfInfoAddEntry(QByteArray &dictionary, const char *key, const QString &text)
{
    if (!text.isEmpty())
        dictionary += QByteArray("/") + key + ' ' + PdfDocumentInfo::textString(text) + '\n';
}
} // namespace

QByteArray PdfDocumentInfo::textString(const QString &text)
{
    // Only characters from 0x20 through 0x7E count as printable.
    const bool printableAscii = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f;
    });
    if (printableAscii) {
        QByteArray literal = "(";
        for (const char c : text.toLatin1()) {
            // Parentheses and backslashes are escaped: a(b) becomes (a\(b\)).
            if (c == '(' || c == ')' || c == '\\')
                literal += '\\';
            literal += c;
        }
        return literal + ')';
    }
    // Each UTF-16 code unit becomes four uppercase hex digits after the mark: "é" gives
    // <FEFF00E9>.
    QByteArray hex = "<FEFF";
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

bool PdfDocumentInfo::appendTo(QIODevice &file) const
{
    const std::optional<PdfInfoTrailer> trailer = pdfInfoReadTrailer(file);
    if (!trailer)
        return false;
    // Objects are numbered 0 to Size-1, so the new object takes Size and the new Size is one more.
    const qint64 infoNumber = trailer->size;
    const qint64 end = file.size();
    QByteArray update;
    // Starts the update on a new line when the file does not end with one; the offsets below
    // include that byte.
    if (!file.seek(end - 1) || file.read(1) != "\n")
        update += '\n';

    const qint64 infoOffset = end + update.size();
    update += QByteArray::number(infoNumber) + " 0 obj\n<<\n";
    pdfInfoAddEntry(update, "Title", title);
    pdfInfoAddEntry(update, "Author", author);
    pdfInfoAddEntry(update, "Creator", creator);
    pdfInfoAddEntry(update, "Producer", QStringLiteral("Qt ") + QString::fromLatin1(qVersion()));
    // The creation date is written in UTC in the PDF date form, ending in Z.
    update += "/CreationDate (" + QDateTime::currentDateTimeUtc().toString(QStringLiteral("'D:'yyyyMMddHHmmss'Z'")).toLatin1() + ")\n";
    update += ">>\nendobj\n";

    const qint64 xrefOffset = end + update.size();
    // A subsection of one entry starting at the new object's number.
    update += "xref\n" + QByteArray::number(infoNumber) + " 1\n";
    // Every cross-reference entry is exactly 20 bytes.
    update += QByteArray::number(infoOffset).rightJustified(10, '0') + " 00000 n \n";
    // The new trailer repeats the Root, and the ID when there is one, because readers use the last
    // trailer.
    update += "trailer\n<<\n/Size " + QByteArray::number(infoNumber + 1) + "\n/Root " + trailer->root + "\n/Info "
              + QByteArray::number(infoNumber) + " 0 R\n";
    if (!trailer->id.isEmpty())
        update += "/ID " + trailer->id + '\n';
    update += "/Prev " + QByteArray::number(trailer->previousXref) + "\n>>\nstartxref\n" + QByteArray::number(xrefOffset)
              + "\n%%EOF\n";
    // True only when every byte of the update was written at the old end.
    return file.seek(end) && file.write(update) == update.size();
}
