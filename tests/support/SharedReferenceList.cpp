/*
 * Assembles binary property lists by hand: each object is appended after the bplist00 header while
 * its offset goes into a table, and a trailer gives the table's place. Lengths and counts go
 * through withLength. Arrays of references are built by repeated with one byte per reference,
 * which lets a small file stand for a very large tree.
 */
#include "support/SharedReferenceList.h"

namespace fwtest {

namespace {
// A marker with a length: in its low four bits, or after it as a four-byte integer.
QByteArray withLength(quint8 type, quint32 length)
{
    QByteArray bytes;
    // Example: a string of 5 letters gets the single byte 0x55. One of 4000 gets 0x5F, one more
    // byte, and then 00 00 0F A0.
    if (length < 15)
        return bytes.append(char(type << 4 | length));
    bytes.append(char(type << 4 | 0xF)).append('\x12');
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char(length >> shift));
    return bytes;
}

QByteArray repeated(quint8 reference, quint32 count)
{
    // Each reference is a single byte holding the index of the object it points to, so only
    // objects 0 to 255 can be referenced.
    return withLength(0xA, count) + QByteArray(qsizetype(count), char(reference));
}

QByteArray bigEndian(quint64 value, int size)
{
    QByteArray bytes;
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        bytes.append(char(value >> shift));
    return bytes;
}
} // namespace

QByteArray asciiStringObject(quint32 length)
{
    QByteArray letters(qsizetype(length), 'a');
    // Example: i = 0 gives a, i = 1 gives h, and i = 26 gives b.
    for (quint32 i = 0; i < length; ++i)
        letters[i] = char('a' + (i * 7 + i / 26) % 26);
    return withLength(0x5, length) + letters;
}

QByteArray integerObject(quint8 value)
{
    return QByteArray(1, '\x10') + char(value);
}

QByteArray sharedReferenceList(const QByteArray &sharedObject, quint32 references, quint32 repeats)
{
    // Objects 1-4 are the keys, 5-8 their values, 9 the inner array, 10 the shared object.
    const QList<QByteArray> objects = {
        QByteArray("\xD4\x01\x02\x03\x04\x05\x06\x07\x08", 9),
        withLength(0x5, 5) + "title",
        withLength(0x5, 5) + "cover",
        withLength(0x5, 5) + "pages",
        withLength(0x5, 6) + "shared",
        withLength(0x5, 6) + "Shared",
        integerObject(1),
        withLength(0xA, 0),
        repeated(9, repeats),
        repeated(10, references),
        sharedObject,
    };
    // Object 0 is the top dictionary and the rest follow in list order. That makes 9 the inner
    // array and 10 the shared object, as the two repeated calls expect.
    QByteArray bytes("bplist00");
    QByteArray table;
    for (const QByteArray &object : objects) {
        // Offsets count from the start of the file, so the first object, just after the eight-byte
        // header, is at offset 8. Each offset is stored in four bytes.
        table.append(bigEndian(quint64(bytes.size()), 4));
        bytes.append(object);
    }
    const auto tableOffset = quint64(bytes.size());
    QByteArray trailer(6, '\0');
    // The trailer gives four-byte offsets and one-byte references, then the object count, the top
    // object (0) and where the table starts.
    trailer.append('\x04').append('\x01');
    trailer.append(bigEndian(quint64(objects.size()), 8)).append(bigEndian(0, 8)).append(bigEndian(tableOffset, 8));
    return bytes + table + trailer;
}

QList<NamedList> growingLists()
{
    // Sizes: 3800 one-byte references plus 4000 letters make about 7.9 KB. Seven repeats of the
    // inner array multiply the copies by seven.
    return {
        {"7.9 KB of references to a string of 4,000 letters", sharedReferenceList(asciiStringObject(4000), 3800, 7)},
        {"35 KB of references to a string of 16,000 letters", sharedReferenceList(asciiStringObject(16000), 19000, 7)},
        {"1 MB of references to a string of 500,000 letters", sharedReferenceList(asciiStringObject(500000), 500000, 7)},
        {"a million references to one number", sharedReferenceList(integerObject(7), 1000000, 1)},
    };
}

} // namespace fwtest
