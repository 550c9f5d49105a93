#pragma once

#include <QByteArray>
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
class BinaryPlistReader
{
public:
    explicit BinaryPlistReader(const QByteArray &bytes);

    // Nothing when the bytes are not a well-formed binary list within limits.
    std::optional<QVariant> read();

    static constexpr int kMaxDepth = 256;
    static constexpr int kRepeatedContainerBudget = 64;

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
    std::optional<QVariant> readArray(quint64 offset, int info, int depth);
    std::optional<QVariant> readDictionary(quint64 offset, int info, int depth);
    // The object references of a container starting at position.
    std::optional<quint64> referenceAt(quint64 position) const;
    bool enterContainer(quint64 index);

    QByteArray m_bytes;
    int m_offsetSize = 0;
    int m_referenceSize = 0;
    quint64 m_objectCount = 0;
    quint64 m_topObject = 0;
    quint64 m_tableOffset = 0;
    quint64 m_visits = 0;
    int m_repeatedContainers = 0;
    QList<quint8> m_containerState; // per object: 0 unseen, 1 open, 2 done
};
