#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVariant>

#include <optional>

// Reads binary property lists ("bplist00"), which come from other programs
// and other devices, so nothing in them is trusted: the trailer and offset
// table must fit the file, every reference must name an object of the table,
// strings and keys must hold no NUL character, no container may contain
// itself, and references that repeat a container (which would copy it again
// and again, doubling the work with each level) are refused beyond a small
// budget. Values are QVariants as PropertyList describes them.
//
// A shared object is one value in memory but a full copy at every reference
// once the values are written out, so what is read is also bounded by its
// size as XML, counted at every reference while reading: a small file of
// references to one long string or one list cannot become gigabytes.
class BinaryPlistReader
{
public:
    explicit BinaryPlistReader(const QByteArray &bytes);

    // Nothing when the bytes are not a well-formed binary list within limits.
    std::optional<QVariant> read();

    // Bytes of XML the values read may become; outputLimitFor(the file's
    // size) unless set.
    void setOutputLimit(quint64 bytes) { m_outputLimit = bytes; }
    // About the size of the values read so far as XML.
    quint64 outputSize() const { return m_outputSize; }
    // Whether the last read was refused for growing beyond the output limit
    // (rather than for a fault of the file).
    bool exceededOutputLimit() const { return m_outputSize > m_outputLimit; }
    // A limit in proportion to what the values come from, within a floor that
    // leaves small honest files their shared strings and numbers and a ceiling
    // that the store still reads (PropertyList::kMaxFileSize).
    static quint64 outputLimitFor(quint64 sourceBytes);

    static constexpr int kMaxDepth = 256;
    static constexpr int kRepeatedContainerBudget = 64;
    static constexpr quint64 kOutputPerSourceByte = 16;
    static constexpr quint64 kMinOutputLimit = 4ULL * 1024 * 1024;
    static constexpr quint64 kMaxOutputLimit = 64ULL * 1024 * 1024;

private:
    struct Length {
        quint64 count = 0;
        quint64 start = 0; // where the object's content begins
    };

    bool readTrailer();
    std::optional<quint64> uintAt(quint64 position, int size) const;
    std::optional<quint64> objectOffset(quint64 index) const;
    std::optional<Length> lengthOf(quint64 offset, int info) const;
    std::optional<QVariant> readObject(quint64 index, int depth);
    std::optional<QVariant> readScalar(quint64 offset, int type, int info);
    std::optional<QVariant> readInteger(quint64 offset, int info) const;
    std::optional<QVariant> readReal(quint64 offset, int info) const;
    std::optional<QVariant> readDate(quint64 offset, int info) const;
    std::optional<QVariant> readString(quint64 offset, int type, int info) const;
    // A string or data object, made once however often it is referenced and
    // counted at every reference.
    std::optional<QVariant> readSharedString(quint64 index, quint64 offset, int type, int info, int depth);
    std::optional<QVariant> readArray(quint64 offset, int info, int depth);
    std::optional<QVariant> readDictionary(quint64 offset, int info, int depth);
    // The object references of a container starting at position.
    std::optional<quint64> referenceAt(quint64 position) const;
    bool enterContainer(quint64 index);
    // Counts a value of the given content size written at depth; false
    // beyond the output limit.
    bool spend(quint64 contentBytes, int depth);

    QByteArray m_bytes;
    int m_offsetSize = 0;
    int m_referenceSize = 0;
    quint64 m_objectCount = 0;
    quint64 m_topObject = 0;
    quint64 m_tableOffset = 0;
    quint64 m_visits = 0;
    int m_repeatedContainers = 0;
    QList<quint8> m_containerState; // per object: 0 unseen, 1 open, 2 done
    struct SharedString {
        QVariant value;
        quint64 xmlBytes = 0;
    };
    QHash<quint64, SharedString> m_strings;
    quint64 m_outputLimit = 0;
    quint64 m_outputSize = 0;
};
